// Any text as Quillmore.ini: loading it must not crash, leak or misbehave, the store must hold
// exactly what the file's rules say, and every setting must read as a number or fail with one
// of the two documented exceptions.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/log.h"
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

void CheckSetting(const std::string& name, const std::string& value) {
  Check(quillmore::GetSettingText(name) == value, "the stored text", name);
  if (value.empty()) {
    Check(quillmore::GetSettingInt(name) == -1, "an empty value reads as -1", name);
    Check(!quillmore::GetSettingFlag(name), "an empty value is off", name);
    return;
  }
  std::int64_t number = 0;
  const Reading expected = ExpectedNumber(value, number);
  try {
    const std::int32_t read = quillmore::GetSettingInt(name);
    Check(expected == Reading::Number && read == number, "the number", name);
    Check(quillmore::GetSettingFlag(name) == (read != 0 && read != -1), "the flag", name);
  } catch (const std::invalid_argument& e) {
    Check(expected == Reading::Invalid && std::string_view(e.what()) == "invalid stoi argument",
          "invalid argument", name);
  } catch (const std::out_of_range& e) {
    Check(expected == Reading::OutOfRange &&
              std::string_view(e.what()) == "stoi argument out of range",
          "out of range", name);
  }
  // The flag shares the conversion, and so its failures.
  try {
    quillmore::GetSettingFlag(name);
    Check(expected == Reading::Number, "the flag converts", name);
  } catch (const std::invalid_argument&) {
    Check(expected == Reading::Invalid, "the flag's invalid argument", name);
  } catch (const std::out_of_range&) {
    Check(expected == Reading::OutOfRange, "the flag's out of range", name);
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
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream("Quillmore.ini", std::ios::binary | std::ios::trunc) << text;
  quillmore::ResetLog();  // the malformed-line reports would otherwise pile up
  quillmore::LoadSettingsFile("Quillmore.ini", quillmore::DefaultSettings());

  const fuzz_model::SettingsModel model =
      fuzz_model::ExpectedSettings(text, quillmore::DefaultSettings());
  for (const auto& [name, value] : model.store) CheckSetting(name, value);
  for (const std::string& name : model.otherNames) {
    if (model.store.count(name) == 0)
      Check(quillmore::GetSettingText(name).empty(), "a name no line set", name);
  }
  return 0;
}
