// Any bytes as Quillmore.ini: loading them must not crash, leak or misbehave, the store must
// hold exactly what the file's rules say, and every known setting must count as its row's rule
// says, worked out here independently: a number, a flag's word, or for a value that does not
// read its default, off or a skipped game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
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

Expected ExpectedReading(const std::string& text, quillmore::SettingKind kind) {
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

void CheckRow(const quillmore::SettingRow& row, const fuzz_model::SettingsModel& model) {
  const auto found = model.store.find(row.name);
  const bool present = found != model.store.end();
  const quillmore::SettingValue& value = quillmore::ValueOf(row.setting);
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
  Check(quillmore::LoadSettingsFile("Quillmore.ini", quillmore::DefaultSettings()),
        "the file is read", "");

  const fuzz_model::SettingsModel model =
      fuzz_model::ExpectedSettings(bytes, quillmore::DefaultSettings());
  for (const auto& [name, value] : model.store) {
    Check(quillmore::GetSettingText(name) == value, "the stored text", name);
  }
  for (const std::string& name : model.otherNames) {
    if (model.store.count(name) == 0)
      Check(quillmore::GetSettingText(name).empty(), "a name no line set", name);
  }
  for (const quillmore::SettingRow& row : quillmore::kSettingRows) CheckRow(row, model);
  return 0;
}
