/*
 * Translates between the written form of a key and its code with modifier bits, both ways from the
 * same tables. ParseKeyName takes modifiers off the left and hands the last part to KeyCode;
 * KeyNameText joins the pieces again. A code of 0 means both a failed lookup and an off binding,
 * so ParseKeyName tests for None before it looks a name up.
 */
#include "config/key_names.h"

#include <array>
#include <string>
#include <utility>

#include "config/name_match.h"

namespace quillmore {
namespace {

struct NamedKey {
  const char* name;
  std::uint32_t code;
};

// Besides these: F1-F24, A-Z, 0-9 and Numpad0-Numpad9, which follow a pattern.
constexpr std::array<NamedKey, 19> kNamedKeys = {{
    {"Add", 0x6B},     {"Subtract", 0x6D}, {"Multiply", 0x6A},  {"Divide", 0x6F},
    {"Decimal", 0x6E}, {"PageUp", 0x21},   {"PageDown", 0x22},  {"Home", 0x24},
    {"End", 0x23},     {"Insert", 0x2D},   {"Delete", 0x2E},    {"Up", 0x26},
    {"Down", 0x28},    {"Left", 0x25},     {"Right", 0x27},     {"Space", 0x20},
    {"Enter", 0x0D},   {"Tab", 0x09},      {"Backspace", 0x08},
}};

constexpr std::uint32_t kF1 = 0x70;
constexpr std::uint32_t kNumpad0 = 0x60;

bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

// "1" to "24" without a leading zero; 0 otherwise.
std::uint32_t SmallNumber(std::string_view digits) {
  // Two digits at most keep the number below 100, so it cannot overflow. F5 reads, F05 does not.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  std::uint32_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return number;
}

// The key code of a name without modifiers; 0 when it is not in the list.
std::uint32_t KeyCode(std::string_view name) {
  if (name.size() == 1) {
    // A letter's key code is the ASCII code of its capital; left as it is, 'a' would be 0x61, the
    // code of Numpad1. The inner cast keeps negative chars out of toupper, where they are
    // undefined.
    const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (SameLetters(name, key.name)) return key.code;
  }
  if (StartsWithLetters(name, "Numpad") && name.size() == 7 && name[6] >= '0' && name[6] <= '9') {
    return kNumpad0 + static_cast<std::uint32_t>(name[6] - '0');
  }
  if (StartsWithLetters(name, "F")) {
    const std::uint32_t number = SmallNumber(name.substr(1));
    // F24 gives 0x70 + 23 = 0x87. A plain F never comes this far, as one-character names are
    // settled above.
    if (number >= 1 && number <= 24) return kF1 + number - 1;
  }
  return 0;
}

// The '+' stays in the text so that KeyNameText can append it as it is; ModifierBit cuts it off to
// compare.
constexpr std::array<std::pair<const char*, std::uint32_t>, 3> kModifiers = {{
    {"Ctrl+", kModifierCtrl},
    {"Shift+", kModifierShift},
    {"Alt+", kModifierAlt},
}};

std::uint32_t ModifierBit(std::string_view name) {
  for (const auto& [prefix, bit] : kModifiers) {
    const std::string_view word(prefix);
    if (SameLetters(name, word.substr(0, word.size() - 1))) return bit;
  }
  return 0;
}

}  // namespace

std::optional<KeyBinding> ParseKeyName(std::string_view text) {
  KeyBinding binding;
  // Every part before the last '+' names a modifier, each once.
  for (std::size_t plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
    const std::uint32_t bit = ModifierBit(TrimBlanks(text.substr(0, plus)));
    // "Ctrl + Shift+K" takes two turns and leaves "K"; "K+Ctrl" ends here, since K is no modifier.
    if (bit == 0 || (binding.modifiers & bit) != 0) return std::nullopt;
    binding.modifiers |= bit;
    text.remove_prefix(plus + 1);
  }
  text = TrimBlanks(text);
  if (SameLetters(text, "None")) {
    // "Ctrl+None" does not read, so None gives just the default binding.
    if (binding.modifiers != 0) return std::nullopt;
    return KeyBinding{};
  }
  binding.key = KeyCode(text);
  if (binding.key == 0) return std::nullopt;
  return binding;
}

std::string KeyNameText(const KeyBinding& binding) {
  if (binding.IsOff()) return "None";
  std::string text;
  for (const auto& [prefix, bit] : kModifiers) {
    if ((binding.modifiers & bit) != 0) text += prefix;
  }
  const std::uint32_t key = binding.key;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    text += static_cast<char>(key);
  } else if (key >= kF1 && key < kF1 + 24) {
    text += 'F';
    text += std::to_string(key - kF1 + 1);
  } else if (key >= kNumpad0 && key < kNumpad0 + 10) {
    text += "Numpad";
    text += std::to_string(key - kNumpad0);
  } else {
    for (const NamedKey& named : kNamedKeys) {
      // A code that no list holds adds nothing, and the text is then its modifiers alone.
      if (named.code == key) text += named.name;
    }
  }
  return text;
}

}  // namespace quillmore
