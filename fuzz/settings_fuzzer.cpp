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

namespace {

// The file's rules, written out independently of the parser: lines end at LF, a CR before the
// LF is dropped, empty lines and lines starting with / ; [ or \ are skipped, a line splits at
// every '=' with a trailing '=' dropped, and only two-part lines count, the last one winning.
struct Model {
  std::map<std::string, std::string> store;
  std::set<std::string> otherNames;  // first parts of lines that did not count
};

Model Expected(std::string_view text) {
  Model model;
  for (const auto& [name, value] : quillmore::DefaultSettings()) model.store[name] = value;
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
Reading ExpectedNumber(const std::string& text, std::int64_t& number) {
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

  const Model model = Expected(text);
  for (const auto& [name, value] : model.store) CheckSetting(name, value);
  for (const std::string& name : model.otherNames) {
    if (model.store.count(name) == 0)
      Check(quillmore::GetSettingText(name).empty(), "a name no line set", name);
  }
  return 0;
}
