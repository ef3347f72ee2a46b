#include "config/settings_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/log.h"
#include "config/settings.h"

namespace quillmore {
namespace {

// Lines go to the log in batches: a file of thousands of unknown names must neither open the
// log once per name nor hold every line at once.
constexpr std::size_t kBatchLines = 1024;

void Add(std::vector<std::string>& batch, std::string&& line) {
  batch.push_back(std::move(line));
  if (batch.size() < kBatchLines) return;
  WriteLogLines(batch);
  batch.clear();
}

}  // namespace

void ReportSettingsMistakes(const Settings& settings) {
  std::vector<std::string> batch;
  for (const std::string_view name : settings.NamesInFile()) {
    if (IsKnownSetting(name)) continue;
    std::string line = "unknown setting \"";
    line.append(name);
    line.append("\" is ignored; names are case-sensitive, with no spaces around the '='");
    Add(batch, std::move(line));
  }
  for (const SettingRow& row : kSettingRows) {
    std::string mistake = settings.ValueMistake(row.setting);
    if (!mistake.empty()) Add(batch, std::move(mistake));
  }
  WriteLogLines(batch);
  settings.bindings().ReportMistakes();
  settings.buttonBindings().ReportMistakes();
}

}  // namespace quillmore
