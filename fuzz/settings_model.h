// The settings file's rules, written out independently of the plug-in's parser, so that a
// fuzzer can tell what the store must hold after a reading and what a setting reads as.
#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace fuzz_model {

// Lines end at LF, a CR before the LF is dropped, empty lines and lines starting with /, ;, [ or
// a backslash are skipped, a line splits at every '=' with a trailing '=' dropped, and only
// two-part lines count, the last one winning.
struct SettingsModel {
  std::map<std::string, std::string> store;
  std::set<std::string> otherNames;  // first parts of lines that did not count
};

template <class Defaults>
SettingsModel ExpectedSettings(std::string_view text, const Defaults& defaults) {
  SettingsModel model;
  for (const auto& [name, value] : defaults) model.store[std::string(name)] = value;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (terminated && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || std::string_view("/;[\\").find(line.front()) != std::string_view::npos) {
      continue;
    }
    std::string_view body = line;
    if (body.back() == '=') body.remove_suffix(1);
    const std::size_t equals = body.find('=');
    const std::string first(body.substr(0, equals));
    if (equals != std::string_view::npos && body.find('=', equals + 1) == std::string_view::npos) {
      model.store[first] = std::string(body.substr(equals + 1));
    } else {
      model.otherNames.insert(first);
    }
  }
  return model;
}

enum class Reading { Number, Invalid, OutOfRange };

// Base-10 conversion as the C library does it: white space, a sign, digits, anything after.
inline Reading ExpectedNumber(const std::string& text, std::int64_t& number) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  number = 0;
  bool huge = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = number * 10 + (text[i] - '0');
    if (number > (std::int64_t{1} << 32)) {
      huge = true;
      number = std::int64_t{1} << 32;
    }
  }
  if (i == digits) return Reading::Invalid;
  if (negative) number = -number;
  if (huge || number < INT32_MIN || number > INT32_MAX) return Reading::OutOfRange;
  return Reading::Number;
}

}  // namespace fuzz_model
