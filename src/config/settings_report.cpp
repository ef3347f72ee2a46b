#include "config/settings_report.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/log.h"
#include "config/settings.h"
#include "config/settings_lines.h"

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

std::optional<Setting> KnownSetting(std::string_view name) {
  for (const SettingRow& row : kSettingRows) {
    if (name == row.name) return row.setting;
  }
  return std::nullopt;
}

// Calls visit(line, parts) for each line that is no blank line or comment; parts empty for a
// line that is no setting.
template <typename Visit>
void ForEachSettingLine(std::string_view text, Visit visit) {
  ForEachLine(text, [&](std::size_t begin, std::size_t end) {
    const std::string_view line = text.substr(begin, end - begin);
    if (line.empty() || IsCommentStart(static_cast<unsigned char>(line.front()))) return;
    visit(line, SplitSettingsLine(line));
  });
}

}  // namespace

void ReportSettingsLines(const Settings& settings, std::string_view text) {
  // How many lines set each known setting: its mistake goes with the last of them.
  std::array<std::uint32_t, kSettingCount> linesLeft{};
  ForEachSettingLine(text, [&](std::string_view, const auto& parts) {
    if (!parts) return;
    if (const std::optional<Setting> known = KnownSetting(parts->first)) {
      ++linesLeft[static_cast<std::size_t>(*known)];
    }
  });
  const std::vector<std::string_view>& names = settings.NamesInFile();
  std::size_t firstSeen = 0;  // NamesInFile lists each name at its first line
  std::vector<std::string> batch;
  ForEachSettingLine(text, [&](std::string_view line, const auto& parts) {
    if (!parts) {
      std::string report = "cannot parse line: ";
      report.append(line);
      report.append(
          ", please make sure it is assembled of the correct format "
          "(<setting_name>=<settings_value>).");
      Add(batch, std::move(report));
      return;
    }
    const bool first = firstSeen < names.size() && names[firstSeen] == parts->first;
    if (first) ++firstSeen;
    const std::optional<Setting> known = KnownSetting(parts->first);
    if (!known) {
      if (!first) return;
      std::string report = "unknown setting \"";
      report.append(parts->first);
      report.append("\" is ignored; names are case-sensitive, with no spaces around the '='");
      Add(batch, std::move(report));
      return;
    }
    if (--linesLeft[static_cast<std::size_t>(*known)] != 0) return;
    std::string mistake = settings.ValueMistake(*known);
    if (!mistake.empty()) Add(batch, std::move(mistake));
  });
  WriteLogLines(batch);
}

}  // namespace quillmore
