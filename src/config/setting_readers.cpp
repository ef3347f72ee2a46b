/*
 * Turns the text of one setting into a number and a verdict, so that bad text comes back as a
 * result and not as an exception. The whole-number reader is the base: flags try it before their
 * words, and dollars pass it what follows the '$'. Key and button names are parsed elsewhere and
 * only packed into the number here. No reader keeps state between calls.
 */
#include "config/setting_readers.h"

#include "config/button_names.h"
#include "config/key_names.h"
#include "config/language_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

namespace quillmore {
namespace {

// Written out so that the locale plays no part and a negative char may be passed, which
// std::isspace does not allow.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// What may follow a number without being named: a decimal part, then white space.
bool IsPlainEnd(std::string_view rest) {
  // For "2.5 " the rest is ".5 ": the point, the 5 and the blank are passed and the end is
  // reached. For "0x10" the rest is "x10", which stops at once and so is no plain end.
  std::size_t at = 0;
  if (at < rest.size() && rest[at] == '.') at = SkipDigits(rest, at + 1);
  return SkipSpace(rest, at) == rest.size();
}

// Only the text is folded to lower case, so the word must already be in lower case, as those of
// kFlagWords are.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

struct FlagWord {
  std::string_view word;
  std::int32_t value;
};

constexpr std::array<FlagWord, 6> kFlagWords = {
    {{"true", 1}, {"yes", 1}, {"on", 1}, {"false", 0}, {"no", 0}, {"off", 0}}};

}  // namespace

Reading ReadWholeNumber(std::string_view text) {
  // Only the truly empty text is -1; text of nothing but white space finds no digit below and is
  // unreadable.
  if (text.empty()) return {-1, Verdict::Read};
  std::size_t at = SkipSpace(text, 0);
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digits = at;
  // Counted past the 32-bit range only as far as needed to know it is out of it.
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    // Growth stops at 2147483649 or above, so the largest value reached is 2147483648 * 10 + 9,
    // well inside 64 bits. 2147483648 itself stays exact, which "-2147483648" needs. The loop
    // still passes the remaining digits, so the rest starts after the whole number.
    if (magnitude < kBeyond) magnitude = magnitude * 10 + (text[at] - '0');
  }
  if (at == digits) return {0, Verdict::Unreadable};
  const std::int64_t number = negative ? -magnitude : magnitude;
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return {0, Verdict::Unreadable};
  }
  return {static_cast<std::int32_t>(number),
          IsPlainEnd(text.substr(at)) ? Verdict::Read : Verdict::ReadWithRest};
}

Reading ReadLanguage(std::string_view text) {
  const std::size_t begin = SkipSpace(text, 0);
  std::size_t end = text.size();
  while (end > begin && IsSpace(text[end - 1])) --end;
  const std::string_view word = text.substr(begin, end - begin);
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const auto same = [&](std::string_view code) {
    return word.size() == code.size() &&
           std::equal(word.begin(), word.end(), code.begin(),
                      [&](char a, char b) { return lower(a) == lower(b); });
  };
  // Tested before the codes, as it stands for no entry of kLanguageCodes.
  if (same("auto")) return {kGameLanguage, Verdict::Read};
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    if (same(kLanguageCodes[i])) {
      // The value is the index into kLanguageCodes, so reordering that table changes what each
      // number means.
      return {static_cast<std::int32_t>(i), Verdict::Read};
    }
  }
  return {kGameLanguage, Verdict::Unreadable};
}

Reading ReadFlag(std::string_view text) {
  const Reading number = ReadWholeNumber(text);
  // A number with a rest is taken here too: "0x10" is 0, so off, and never reaches the words. A
  // number outside 32 bits goes on, matches no word and ends as unreadable.
  if (number.verdict != Verdict::Unreadable) return number;
  const std::size_t begin = SkipSpace(text, 0);
  std::size_t end = text.size();
  while (end > begin && IsSpace(text[end - 1])) --end;
  const std::string_view word = text.substr(begin, end - begin);
  for (const FlagWord& flag : kFlagWords) {
    if (EqualsIgnoringCase(word, flag.word)) return {flag.value, Verdict::Read};
  }
  return {0, Verdict::Unreadable};
}

Reading ReadDollars(std::string_view text) {
  std::size_t at = SkipSpace(text, 0);
  // Caught before ReadWholeNumber, which would make the empty text -1 and so an unreadable amount.
  if (at == text.size()) return {0, Verdict::Read};
  if (text[at] == '$') ++at;
  const Reading number = ReadWholeNumber(text.substr(at));
  // The sign test also catches a lone "$": what follows it is empty, reads as -1 and is refused.
  if (number.verdict == Verdict::Unreadable || number.value < 0) return {0, Verdict::Unreadable};
  return number;
}

Reading ReadKeyName(std::string_view text) {
  const std::optional<KeyBinding> binding = ParseKeyName(text);
  if (!binding) return {0, Verdict::Unreadable};
  return {PackKeyBinding(*binding), Verdict::Read};
}

Reading ReadButtonName(std::string_view text) {
  const std::optional<ButtonBinding> binding = ParseButtonName(text);
  if (!binding) return {0, Verdict::Unreadable};
  return {PackButtonBinding(*binding), Verdict::Read};
}

}  // namespace quillmore
