#include "config/log.h"

#include <ctime>
#include <fstream>
#include <string>

namespace quillmore {
namespace {

constexpr const char* kLogFileName = "Quillmore.log";

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &now);
#else
  localtime_r(&now, &parts);
#endif
  return parts;
}

std::string TimeStamp() {
  const std::tm t = LocalNow();
  std::string stamp = "[";
  stamp += std::to_string(t.tm_mday) + "/" + std::to_string(t.tm_mon + 1) + "/" +
           std::to_string(t.tm_year + 1900) + " " + std::to_string(t.tm_hour) + ":" +
           std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + "] ";
  return stamp;
}

// Each call opens the file afresh and closes it, so nothing of the log is kept between calls.
// Text mode: in the Windows build every line end becomes CR LF.
void AppendLines(const std::string& stamp, const std::vector<std::string>& lines) {
  std::ofstream log(kLogFileName, std::ios::out | std::ios::app);
  if (!log.is_open()) return;  // the lines are lost; the next call tries again
  for (const std::string& line : lines) log << stamp << line << '\n';
}

void AppendLine(const std::string& line) {
  std::ofstream log(kLogFileName, std::ios::out | std::ios::app);
  if (!log.is_open()) return;  // the line is lost; the next call tries again
  log << line << '\n';
}

}  // namespace

bool ResetLog() {
  const std::ofstream log(kLogFileName, std::ios::out | std::ios::trunc);
  return log.is_open();
}

void WriteLogLine(const char* message) {
  std::string line = TimeStamp();
  line += message;
  AppendLine(line);
}

void WriteLogLine(std::string&& message) {
  std::string line = TimeStamp();
  line += message;
  message.clear();
  AppendLine(line);
}

void WriteLogLines(const std::vector<std::string>& messages) {
  if (!messages.empty()) AppendLines(TimeStamp(), messages);
}

}  // namespace quillmore
