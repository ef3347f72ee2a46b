#include "stakes/tally.h"

#include "config/log.h"
#include "config/setting_table.h"
#include "host/platform.h"
#include "stakes/history_file.h"
#include "stakes/tracker_log_texts.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr std::int32_t kTallyDisplayMs = 8000;
constexpr const char* kCannotWriteHistory =
    "Quillmore cannot write Quillmore-history.csv, so this session's games are not kept.";

// Process-wide on purpose: a session reload starts the script again, not the player's session.
TallyFigures Session;
TallyFigures Kept;  // the rows the history file held when it was read
bool HistoryRead = false;
bool WriteFailureShown = false;

bool KeepHistory() {
  return SettingFlag(Setting::KeepHistory);
}

std::string Figures(const TallyFigures& figures) {
  if (figures.games == 0) return "no games yet";
  return SignedDollarText(figures.cents) + " in " + std::to_string(figures.games) +
         (figures.games == 1 ? " game" : " games");
}

void LogUnreadableLines(std::int64_t lines) {
  WriteLogLine(std::string(kHistoryFileName) + ": " + std::to_string(lines) +
               (lines == 1 ? " line could not be read and is left out of the totals"
                           : " lines could not be read and are left out of the totals"));
}

void KeepInHistory(const SettledGame& game) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  if (AppendHistoryRow(kHistoryFileName, HistoryRow(game, now)) || WriteFailureShown) return;
  WriteFailureShown = true;
  ShowMessage(kCannotWriteHistory);
}

}  // namespace

void PrepareTally() {
  if (HistoryRead || !KeepHistory()) return;
  HistoryRead = true;
  const HistoryTotals totals = ReadHistoryTotals(kHistoryFileName);
  Kept = {totals.cents, totals.games};
  if (totals.unreadableLines > 0) LogUnreadableLines(totals.unreadableLines);
}

void CountGame(const SettledGame& game) {
  Session.cents += game.total();
  ++Session.games;
  const bool keep = KeepHistory();
  const TallyFigures allTime = AllTimeTally();
  WriteLogLine(TallyLogLine(Session, keep ? &allTime : nullptr));
  if (keep) KeepInHistory(game);
}

void ShowTally() {
  const TallyFigures allTime = AllTimeTally();
  ShowTimedHelp(TallyHelpText(Session, KeepHistory() ? &allTime : nullptr).c_str(),
                kTallyDisplayMs);
}

TallyFigures SessionTally() {
  return Session;
}

TallyFigures AllTimeTally() {
  return {Kept.cents + Session.cents, Kept.games + Session.games};
}

std::string TallyHelpText(const TallyFigures& session, const TallyFigures* allTime) {
  std::string text = "This session: " + Figures(session) + ".";
  if (allTime != nullptr) text += " All time: " + Figures(*allTime) + ".";
  return text;
}

std::string TallyLogLine(const TallyFigures& session, const TallyFigures* allTime) {
  std::string line = log_texts::kTally + Figures(session);
  if (allTime != nullptr) line += log_texts::kTallyAllTime + Figures(*allTime);
  return line;
}

}  // namespace quillmore
