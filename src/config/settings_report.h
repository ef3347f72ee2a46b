// Mistakes in Quillmore.ini said once per reading, instead of being silently ignored or
// failing again on every frame.
#pragma once

#include <string_view>

namespace quillmore {

class Settings;  // config/settings.h

// The mistakes of the file's lines, in file order, each line's as it is read: a line that is no
// setting, a name the plug-in does not know (at its first line), a known setting whose value
// does not read plainly (config/setting_table.h, ValueMistake; at the last line that sets it,
// the one the reading takes). Text: the file as read, in UTF-8 without its mark.
void ReportSettingsLines(const Settings& settings, std::string_view text);

}  // namespace quillmore
