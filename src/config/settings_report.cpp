#include "config/settings_report.h"

#include <string>
#include <string_view>

#include "config/key_bindings.h"
#include "config/log.h"
#include "config/setting_values.h"
#include "config/settings.h"

namespace quillmore {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ReportUnknownName(const std::string& name) {
  if (name.starts_with(kByteOrderMark)) {
    // Editors that save "UTF-8 with BOM" put it in front of the first name; quoting the name
    // as stored would show invisible bytes.
    WriteLogLine("unknown setting \"" + name.substr(kByteOrderMark.size()) +
                 "\" is ignored; the file begins with a byte-order mark, save it as UTF-8 "
                 "without one");
    return;
  }
  WriteLogLine("unknown setting \"" + name +
               "\" is ignored; names are case-sensitive, with no spaces around the '='");
}

}  // namespace

void ReportSettingsMistakes() {
  for (const std::string& name : NamesInFile()) {
    if (!IsKnownSetting(name) && !IsKeyActionSetting(name)) ReportUnknownName(name);
  }
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const auto setting = static_cast<Setting>(i);
    if (ValueOf(setting).number.failure == NumberFailure::None) continue;
    WriteLogLine(std::string("bad value for ") + SettingName(setting) + ": \"" +
                 GetSettingText(SettingName(setting)) + "\" (a whole number is expected)");
  }
  ReportKeyBindingMistakes();
}

}  // namespace quillmore
