/*
 * Cuts a leading bracketed stamp off a log line, provided that each character in the brackets
 * could belong to a date and time.
 */
#include "core/log_text.h"

namespace sim {
namespace {

bool IsStampCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '/' || c == ':' || c == ' ';
}

}  // namespace

std::string WithoutTimeStamp(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::string(line);
  const std::size_t end = line.find("] ");
  if (end == std::string_view::npos) return std::string(line);
  // "[debug] x" fails at 'd' and is kept whole.
  for (std::size_t i = 1; i < end; ++i) {
    if (!IsStampCharacter(line[i])) return std::string(line);
  }
  return std::string(line.substr(end + 2));
}

}  // namespace sim
