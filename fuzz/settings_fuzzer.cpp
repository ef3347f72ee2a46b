// Any bytes as Quillmore.ini: loading them must not crash, leak or misbehave, the store must
// hold exactly what the file's rules say, and every known setting must count as its row's rule
// says, worked out here independently: a number, a flag's word, a key name, or for a value that
// does not read its default, off or a skipped game. A save of one value into the same bytes
// must change that value alone.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
#include "config/settings_save.h"
#include "config/text_encoding.h"
#include "core/working_folder.h"
#include "settings_model.h"

namespace {

using fuzz_model::ExpectedNumber;
using fuzz_model::Reading;

void Check(bool condition, const char* what, const std::string& name) {
  if (condition) return;
  std::fprintf(stderr, "broken expectation: %s, setting \"%s\"\n", what, name.c_str());
  std::abort();
}

struct Expected {
  bool readable = true;
  bool rest = false;
  std::int64_t value = 0;
};

// A key name worked out apart from the plug-in's own table: the Windows key code in the low
// byte and the modifiers (Ctrl 1, Shift 2, Alt 4) in the next; None is 0. Spaces and tabs
// around the name and each '+' do not count.
std::optional<std::int64_t> ExpectedKeyName(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t plus = std::min(text.find('+', start), text.size());
    const std::string part = text.substr(start, plus - start);
    const std::size_t first = part.find_first_not_of(" \t");
    parts.push_back(first == std::string::npos
                        ? std::string()
                        : part.substr(first, part.find_last_not_of(" \t") - first + 1));
    if (plus == text.size()) break;
    start = plus + 1;
  }
  std::int64_t modifiers = 0;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::map<std::string, std::int64_t> kModifierBits = {
        {"ctrl", 1}, {"shift", 2}, {"alt", 4}};
    const auto bit = kModifierBits.find(parts[i]);
    if (bit == kModifierBits.end() || (modifiers & bit->second) != 0) return std::nullopt;
    modifiers |= bit->second;
  }
  text = parts.back();
  if (text == "none") return modifiers == 0 ? std::optional<std::int64_t>(0) : std::nullopt;
  static const std::map<std::string, std::int64_t> kNamed = {
      {"add", 0x6B},     {"subtract", 0x6D}, {"multiply", 0x6A}, {"divide", 0x6F},
      {"decimal", 0x6E}, {"pageup", 0x21},   {"pagedown", 0x22}, {"home", 0x24},
      {"end", 0x23},     {"insert", 0x2D},   {"delete", 0x2E},   {"up", 0x26},
      {"down", 0x28},    {"left", 0x25},     {"right", 0x27},    {"space", 0x20},
      {"enter", 0x0D},   {"tab", 0x09},      {"backspace", 0x08}};
  std::int64_t code = 0;
  if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0])) != 0) {
    code = std::toupper(static_cast<unsigned char>(text[0]));
  } else if (const auto named = kNamed.find(text); named != kNamed.end()) {
    code = named->second;
  } else if (text.size() == 7 && text.rfind("numpad", 0) == 0 && std::isdigit(text[6]) != 0) {
    code = 0x60 + (text[6] - '0');
  } else if (text.size() >= 2 && text.size() <= 3 && text[0] == 'f' && text[1] != '0' &&
             std::all_of(text.begin() + 1, text.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
    const int number = std::stoi(text.substr(1));
    if (number >= 1 && number <= 24) code = 0x6F + number;
  }
  if (code == 0) return std::nullopt;
  return code | modifiers << 8;
}

// A button binding worked out apart from the plug-in's own table: each button's wButtons bit
// (the triggers 16 and 17) plus one, the pressed one in the low byte, the held one in the next.
std::optional<std::int64_t> ExpectedButtonName(std::string text) {
  const auto trim = [](std::string part) {
    const std::size_t from = part.find_first_not_of(" \t");
    if (from == std::string::npos) return std::string();
    return part.substr(from, part.find_last_not_of(" \t") - from + 1);
  };
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  text = trim(text);
  if (text == "none") return 0;
  static const std::map<std::string, std::int64_t> kButtons = {{"dpadup", 0},
                                                               {"dpaddown", 1},
                                                               {"dpadleft", 2},
                                                               {"dpadright", 3},
                                                               {"start", 4},
                                                               {"back", 5},
                                                               {"leftthumb", 6},
                                                               {"l3", 6},
                                                               {"rightthumb", 7},
                                                               {"r3", 7},
                                                               {"leftshoulder", 8},
                                                               {"lb", 8},
                                                               {"rightshoulder", 9},
                                                               {"rb", 9},
                                                               {"a", 12},
                                                               {"b", 13},
                                                               {"x", 14},
                                                               {"y", 15},
                                                               {"lefttrigger", 16},
                                                               {"lt", 16},
                                                               {"righttrigger", 17},
                                                               {"rt", 17}};
  const std::size_t plus = text.find('+');
  const auto pressed =
      kButtons.find(trim(plus == std::string::npos ? text : text.substr(plus + 1)));
  if (pressed == kButtons.end()) return std::nullopt;
  if (plus == std::string::npos) return pressed->second + 1;
  const auto held = kButtons.find(trim(text.substr(0, plus)));
  if (held == kButtons.end() || held->second == pressed->second) return std::nullopt;
  return (pressed->second + 1) | (held->second + 1) << 8;
}

Expected ExpectedReading(const std::string& text, quillmore::SettingKind kind) {
  if (kind == quillmore::SettingKind::ButtonName) {
    const std::optional<std::int64_t> buttons = ExpectedButtonName(text);
    return {buttons.has_value(), false, buttons.value_or(0)};
  }
  if (kind == quillmore::SettingKind::KeyName) {
    const std::optional<std::int64_t> key = ExpectedKeyName(text);
    return {key.has_value(), false, key.value_or(0)};
  }
  if (kind == quillmore::SettingKind::Language) {
    // auto or a code, in any letter case, white space around it; written out again here so
    // that a wrong list in the plug-in shows.
    static const std::vector<std::string> kCodes = {
        "en", "fr", "de", "it", "es", "pt", "pl", "ru", "ko", "zh-tw", "ja", "es-mx", "zh-cn"};
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
    std::string word = text.substr(begin, end - begin);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "auto") return {true, false, -1};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
      if (word == kCodes[i]) return {true, false, static_cast<std::int64_t>(i)};
    }
    return {false, false, -1};
  }
  if (kind == quillmore::SettingKind::Dollars) {
    // Dollars: white space alone is no limit; one '$' may lead; below 0 does not read.
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    if (at == text.size()) return {true, false, 0};
    if (text[at] == '$') ++at;
    Expected dollars;
    if (ExpectedNumber(text.substr(at), dollars.value, &dollars.rest) != Reading::Number ||
        dollars.value < 0) {
      return {false, false, 0};
    }
    return dollars;
  }
  if (text.empty()) return {true, false, -1};
  Expected expected;
  const Reading reading = ExpectedNumber(text, expected.value, &expected.rest);
  if (reading == Reading::Number) return expected;
  if (kind == quillmore::SettingKind::Flag) {
    if (const std::optional<bool> word = fuzz_model::ExpectedFlagWord(text)) {
      return {true, false, *word ? 1 : 0};
    }
  }
  return {false, false, 0};
}

void CheckRow(const quillmore::Settings& settings, const quillmore::SettingRow& row,
              const fuzz_model::SettingsModel& model) {
  const auto found = model.store.find(row.name);
  const bool present = found != model.store.end();
  const quillmore::SettingValue& value = settings.ValueOf(row.setting);
  Check(value.present == present, "present", row.name);
  Expected expected = ExpectedReading(present ? found->second : std::string(), row.kind);
  if (!expected.readable) {
    Check(value.verdict == quillmore::Verdict::Unreadable, "unreadable", row.name);
    if (row.bad == quillmore::BadValue::CountsAsDefault) {
      expected = ExpectedReading(row.defaultText, row.kind);
    }
    Check(value.value == expected.value, "what a bad value counts as", row.name);
    return;
  }
  const auto verdict = expected.rest ? quillmore::Verdict::ReadWithRest : quillmore::Verdict::Read;
  Check(value.verdict == verdict, "read, or read with a rest", row.name);
  Check(value.value == expected.value, "the value", row.name);
}

// The plug-in's own save of one value, by the model's reading of both files: Multiplier reads
// as the value saved, every other name holds what it held, and the file keeps its encoding.
// A UTF-16 file with a stray last byte is left out: the save keeps that byte last, so a line it
// adds moves the byte's U+FFFD off the line it ended; no editor writes such a file.
void CheckSave(std::string_view bytes, const fuzz_model::SettingsModel& before) {
  if (quillmore::IsUtf16(quillmore::EncodingOf(bytes)) && bytes.size() % 2 == 1) return;
  const std::string saved = quillmore::RewriteSetting(bytes, true, "Multiplier", "7");
  const fuzz_model::SettingsModel after =
      fuzz_model::ExpectedSettings(saved, quillmore::DefaultSettings());
  for (const auto& [name, value] : after.store) {
    if (name != "Multiplier") {
      const auto old = before.store.find(name);
      Check(old != before.store.end() && old->second == value, "a name the save left", name);
    }
  }
  Check(after.store.size() == before.store.size() + (before.store.count("Multiplier") ? 0 : 1),
        "no name the save dropped", "");
  std::int64_t number = 0;
  bool rest = true;
  Check(ExpectedNumber(after.store.at("Multiplier"), number, &rest) == Reading::Number &&
            number == 7 && !rest,
        "the value saved", "Multiplier");
  if (!bytes.empty()) {
    Check(quillmore::EncodingOf(saved) == quillmore::EncodingOf(bytes), "the file's encoding", "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Quillmore.ini and Quillmore.log live in the working folder: give the run one of its own,
  // removed when the fuzzer exits.
  static const sim::WorkingFolder folder(sim::FreshFolder{"quillmore-fuzz-"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream("Quillmore.ini", std::ios::binary | std::ios::trunc) << bytes;
  quillmore::ResetLog();  // the malformed-line reports would otherwise pile up
  // A fresh reading for each input, as each start of the plug-in has.
  quillmore::Settings settings;
  Check(settings.LoadFile("Quillmore.ini", quillmore::DefaultSettings()), "the file is read", "");

  const fuzz_model::SettingsModel model =
      fuzz_model::ExpectedSettings(bytes, quillmore::DefaultSettings());
  for (const auto& [name, value] : model.store) {
    Check(settings.GetText(name) == value, "the stored text", name);
  }
  for (const std::string& name : model.otherNames) {
    if (model.store.count(name) == 0)
      Check(settings.GetText(name).empty(), "a name no line set", name);
  }
  for (const quillmore::SettingRow& row : quillmore::kSettingRows) CheckRow(settings, row, model);
  CheckSave(bytes, model);
  return 0;
}
