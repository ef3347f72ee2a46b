// Quillmore-history.csv as the run's fixture (the plug-in's own reader and writer are
// src/stakes/history_file.*): a run can start with one, the timeline shows the
// rows the plug-in appends, and the expectations read it at the end. Times differ between the
// native build and Windows, so the tool compares rows without them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::app {

inline constexpr const char* kHistoryFileName = "Quillmore-history.csv";

// "2026-12-16 21:04:11,Poker,10,..." -> "Poker,10,..."; a line that does not begin with a time
// of that shape stays as it is.
std::string WithoutRowTime(std::string_view line);

// The scenario's history, each line end written CRLF as the plug-in writes them; without one,
// no file. The error line when it cannot be done.
std::optional<std::string> PrepareHistory(const std::filesystem::path& folder,
                                          const std::optional<std::string>& text);

// As another program that holds the file would: locked, the plug-in can neither read nor append
// to it (a folder takes its name, as for the log), while its rows stay, set aside beside it;
// unlocked, they are back under its name. The error line when that cannot be done.
std::optional<std::string> LockHistory(const std::filesystem::path& folder, bool locked);

// The file's whole text, the rows set aside while it is locked; nothing when there is no file.
std::optional<std::string> ReadHistory(const std::filesystem::path& folder);

// Its lines without their CRLF and without the rows' times; a line end that is not CRLF is
// reported in `badEnds`.
std::vector<std::string> HistoryLines(const std::string& text, int& badEnds);

}  // namespace sim::app
