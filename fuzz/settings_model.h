// The settings file's rules, written out independently of the plug-in's parser, so that a
// fuzzer can tell what the store must hold after a reading and what a setting reads as.
#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz_model {

// Lines end at CR LF, LF or a lone CR, empty lines and lines starting with /, ;, [ or a
// backslash are skipped, a comment (blanks, then ; or #) after the first '=' is cut off, a line
// splits at every '=' with a trailing '=' dropped, and only two-part lines count, the last one
// winning.
struct SettingsModel {
  std::map<std::string, std::string> store;
  std::set<std::string> otherNames;  // first parts of lines that did not count
};

// The file's bytes as text: a UTF-8 mark dropped; after a UTF-16 mark, or without one in a file
// with a NUL byte (little endian when the first NUL is at an odd offset), code units in that
// byte order, pairs of surrogates joined, anything else that is no character (and an odd last
// byte) U+FFFD, all written as UTF-8.
inline std::string ExpectedText(std::string_view bytes, bool& utf16) {
  utf16 = false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return std::string(bytes.substr(3));
  bool little = bytes.substr(0, 2) == "\xFF\xFE";
  std::size_t start = 2;
  if (!little && bytes.substr(0, 2) != "\xFE\xFF") {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) return std::string(bytes);
    little = nul % 2 == 1;
    start = 0;
  }
  utf16 = true;
  std::vector<std::uint32_t> units;
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(little ? (b << 8 | a) : (a << 8 | b));
  }
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      points.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      points.push_back(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
    }
  }
  if (bytes.size() % 2 == 1) points.push_back(0xFFFD);
  std::string text;
  for (const std::uint32_t p : points) {
    if (p < 0x80) {
      text += static_cast<char>(p);
    } else if (p < 0x800) {
      text += static_cast<char>(0xC0 | p >> 6);
      text += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
      text += static_cast<char>(0xE0 | p >> 12);
      text += static_cast<char>(0x80 | (p >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (p & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | p >> 18);
      text += static_cast<char>(0x80 | (p >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (p >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (p & 0x3F));
    }
  }
  return text;
}

template <class Defaults>
SettingsModel ExpectedSettings(std::string_view bytes, const Defaults& defaults) {
  SettingsModel model;
  bool utf16 = false;
  const std::string decoded = ExpectedText(bytes, utf16);
  const std::string_view text = decoded;
  for (const auto& [name, value] : defaults) model.store[std::string(name)] = value;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    if (line.empty() || std::string_view("/;[\\").find(line.front()) != std::string_view::npos) {
      continue;
    }
    std::string body(line);
    const std::size_t firstEquals = body.find('=');
    if (firstEquals != std::string::npos) {
      for (std::size_t mark = firstEquals + 2; mark < body.size(); ++mark) {
        if ((body[mark] == ';' || body[mark] == '#') &&
            (body[mark - 1] == ' ' || body[mark - 1] == '\t')) {
          std::size_t cut = mark - 1;
          while (cut > firstEquals + 1 && (body[cut - 1] == ' ' || body[cut - 1] == '\t')) --cut;
          body.resize(cut);
          break;
        }
      }
    }
    if (body.back() == '=') body.pop_back();
    const std::size_t equals = body.find('=');
    const std::string first(body.substr(0, equals));
    if (equals != std::string::npos && body.find('=', equals + 1) == std::string::npos) {
      model.store[first] = std::string(body.substr(equals + 1));
    } else {
      model.otherNames.insert(first);
    }
  }
  return model;
}

enum class Reading { Number, Invalid, OutOfRange };

// Base-10 conversion as the C library does it: white space, a sign, digits, anything after.
// `rest`: more after the digits than a decimal part and white space.
inline Reading ExpectedNumber(const std::string& text, std::int64_t& number, bool* rest = nullptr) {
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
  if (rest != nullptr) {
    std::size_t j = i;
    if (j < text.size() && text[j] == '.') {
      ++j;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    }
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j])) != 0) ++j;
    *rest = j != text.size();
  }
  if (negative) number = -number;
  if (huge || number < INT32_MIN || number > INT32_MAX) return Reading::OutOfRange;
  return Reading::Number;
}

}  // namespace fuzz_model

namespace fuzz_model {

// A flag's words, any letter case, white space around them allowed; nullopt for other text.
inline std::optional<bool> ExpectedFlagWord(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
  std::string word;
  for (std::size_t i = begin; i < end; ++i) {
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  if (word == "true" || word == "yes" || word == "on") return true;
  if (word == "false" || word == "no" || word == "off") return false;
  return std::nullopt;
}

}  // namespace fuzz_model
