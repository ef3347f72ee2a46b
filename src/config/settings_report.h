// Mistakes in Quillmore.ini said once per reading, instead of being silently ignored or
// failing again on every frame.
#pragma once

namespace quillmore {

class Settings;  // config/settings.h

// One log line per name in the file that the plug-in does not know, in file order; then one
// per known setting whose value does not read plainly (config/setting_table.h, ValueMistake),
// in the table's order; then the clashes of the key bindings.
void ReportSettingsMistakes(const Settings& settings);

}  // namespace quillmore
