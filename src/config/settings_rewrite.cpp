// RewriteSetting (config/settings_save.h) works on text alone, apart from the file system, so
// the settings fuzzer builds it with the reading and holds the two to the same rules.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "config/settings_lines.h"
#include "config/settings_save.h"
#include "config/text_encoding.h"

namespace quillmore {
namespace {

// The file as code units (bytes, or UTF-16 units), with the bytes in front of them (the mark)
// and an odd last byte of a UTF-16 file kept aside, both written back as they were.
struct Units {
  TextEncoding encoding = TextEncoding::Utf8;
  std::string mark;
  std::vector<std::uint32_t> units;
  std::string oddByte;
};

Units Decode(std::string_view file) {
  Units decoded;
  decoded.encoding = EncodingOf(file);
  decoded.mark = MarkOf(decoded.encoding);
  if (!IsUtf16(decoded.encoding)) {
    for (const char c : file.substr(decoded.mark.size())) {
      decoded.units.push_back(static_cast<unsigned char>(c));
    }
    return decoded;
  }
  const bool little = !IsBigEndian(decoded.encoding);
  std::size_t at = decoded.mark.size();
  for (; at + 1 < file.size(); at += 2) {
    const auto first = static_cast<unsigned char>(file[at]);
    const auto second = static_cast<unsigned char>(file[at + 1]);
    decoded.units.push_back(little ? first | (second << 8) : (first << 8) | second);
  }
  decoded.oddByte = file.substr(at);
  return decoded;
}

std::string Encode(const Units& decoded) {
  std::string file = decoded.mark;
  for (const std::uint32_t unit : decoded.units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>((unit >> 8) & 0xFF);
    if (!IsUtf16(decoded.encoding)) {
      file += low;
    } else if (IsBigEndian(decoded.encoding)) {
      file += {high, low};
    } else {
      file += {low, high};
    }
  }
  return file + decoded.oddByte;
}

// A line as the reading sees it: anything beyond plain ASCII can never be part of a known name.
std::string LineText(const std::vector<std::uint32_t>& units, std::size_t begin, std::size_t end) {
  std::string text;
  for (std::size_t i = begin; i < end; ++i) {
    text += units[i] < 0x80 ? static_cast<char>(units[i]) : '\x80';
  }
  return text;
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Where the value of a line that sets the name is, within the line: the value the reading takes,
// without white space around it, so that a save keeps that and a comment after it.
std::optional<Span> ValueSpan(const std::string& line, std::string_view name) {
  if (line.empty() || IsCommentStart(static_cast<unsigned char>(line.front()))) return std::nullopt;
  const auto parts = SplitSettingsLine(line);
  if (!parts || parts->first != name) return std::nullopt;
  const std::string_view value = parts->second;
  std::size_t begin = static_cast<std::size_t>(value.data() - line.data());
  std::size_t end = begin + value.size();
  while (begin < end && IsBlank(line[begin])) ++begin;
  while (end > begin && IsBlank(line[end - 1])) --end;
  return Span{begin, end};
}

// The value of the last line that sets the name, as the reading would take it, in units of the
// file.
std::optional<Span> LastValueSetting(const std::vector<std::uint32_t>& units,
                                     std::string_view name) {
  std::optional<Span> found;
  ForEachLine(units, [&](std::size_t begin, std::size_t end) {
    if (const std::optional<Span> value = ValueSpan(LineText(units, begin, end), name)) {
      found = Span{begin + value->begin, begin + value->end};
    }
  });
  return found;
}

std::vector<std::uint32_t> UnitsOf(std::string_view text) {
  std::vector<std::uint32_t> units;
  for (const char c : text) units.push_back(static_cast<unsigned char>(c));
  return units;
}

bool EndsLine(std::uint32_t unit) {
  return unit == '\n' || unit == '\r';
}

}  // namespace

std::string RewriteSetting(std::string_view file, bool exists, std::string_view name,
                           std::string_view value) {
  const std::string line = std::string(name) + "=" + std::string(value);
  if (!exists) return line + "\r\n";
  Units decoded = Decode(file);
  std::vector<std::uint32_t>& units = decoded.units;
  if (const std::optional<Span> span = LastValueSetting(units, name)) {
    const std::vector<std::uint32_t> replacement = UnitsOf(value);
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(span->begin),
                units.begin() + static_cast<std::ptrdiff_t>(span->end));
    units.insert(units.begin() + static_cast<std::ptrdiff_t>(span->begin), replacement.begin(),
                 replacement.end());
    return Encode(decoded);
  }
  const std::string_view lineEnd = FirstLineEnd(units);
  std::string added;
  if (!units.empty() && !EndsLine(units.back())) added += lineEnd;
  added += line;
  added += lineEnd;
  const std::vector<std::uint32_t> more = UnitsOf(added);
  units.insert(units.end(), more.begin(), more.end());
  return Encode(decoded);
}

}  // namespace quillmore
