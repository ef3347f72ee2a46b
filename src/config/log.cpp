#include "config/log.h"

#include <ctime>
#include <fstream>
#include <string>

namespace quillmore {
namespace {

constexpr const char* kLogFileName = "Quillmore.log";

// Text mode: in the Windows build every line end becomes CR LF.
std::ofstream LogStream;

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

void AppendLines(const std::string& stamp, const std::vector<std::string>& lines) {
  LogStream.clear();
  LogStream.open(kLogFileName, std::ios::out | std::ios::app);
  if (!LogStream.is_open()) return;  // the lines are lost; the next call tries again
  for (const std::string& line : lines) LogStream << stamp << line << '\n';
  LogStream.close();
  LogStream.clear();
}

void AppendLine(const std::string& line) {
  LogStream.clear();
  LogStream.open(kLogFileName, std::ios::out | std::ios::app);
  if (!LogStream.is_open()) return;  // the line is lost; the next call tries again
  LogStream << line << '\n';
  LogStream.close();
  LogStream.clear();
}

}  // namespace

bool ResetLog() {
  LogStream.clear();
  LogStream.open(kLogFileName, std::ios::out | std::ios::trunc);
  const bool opened = LogStream.is_open();
  LogStream.close();
  LogStream.clear();
  return opened;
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
