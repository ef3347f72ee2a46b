#include "stakes/tally.h"

#include "config/log.h"
#include "host/platform.h"
#include "stakes/history_file.h"
#include "stakes/tracker_log_texts.h"

namespace quillmore {
namespace {

constexpr std::int32_t kTallyDisplayMs = 8000;
constexpr std::int32_t kLimitReachedDisplayMs = 10000;
constexpr const char* kCannotWriteHistory =
    "Quillmore cannot write Quillmore-history.csv (is it open in another program?), so this game "
    "is not in it.";

bool KeepHistory(const Settings& settings) {
  return settings.SettingFlag(Setting::KeepHistory);
}

std::string Figures(const TallyFigures& figures) {
  if (figures.games == 0) return "no games yet";
  return SignedDollarText(figures.cents) + " in " + std::to_string(figures.games) +
         (figures.games == 1 ? " game" : " games");
}

void TellLimitReached(const Settings& settings, TimedHelp& timedHelp, std::int64_t total) {
  const std::int64_t limit = LossLimitCents(settings);
  WriteLogLine(LimitReachedLogLine(limit, total));
  if (settings.SettingFlag(Setting::ShowHelpMessages)) {
    timedHelp.Show(LimitReachedHelp(limit, total).c_str(), kLimitReachedDisplayMs);
  }
}

}  // namespace

void Tally::KeepInHistory(const SettledGame& game) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const std::optional<std::string> failure =
      AppendHistoryRow(kHistoryFileName, HistoryRow(game, now));
  if (!failure) {
    written_.cents += game.total();
    ++written_.games;
    lastWriteFailed_ = false;
    return;
  }
  WriteLogLine(log_texts::kCannotWriteHistory + *failure);
  if (!lastWriteFailed_) ShowMessage(kCannotWriteHistory);
  lastWriteFailed_ = true;
}

void Tally::Prepare(const Settings& settings) {
  if (historyRead_ || !KeepHistory(settings)) return;
  historyRead_ = true;
  HistoryTotals totals;
  if (const std::optional<std::string> failure = ReadHistoryTotals(kHistoryFileName, totals)) {
    WriteLogLine(log_texts::kCannotReadHistory + *failure);
    return;
  }
  kept_ = {totals.cents, totals.games};
  if (totals.badLines > 0) WriteLogLine(BadLinesText(totals));
}

void Tally::ReadLossLimit(const Settings& settings, TimedHelp& timedHelp) {
  if (lossLimit_.Read(LossLimitCents(settings), session_.cents)) {
    TellLimitReached(settings, timedHelp, session_.cents);
  }
}

void Tally::Count(const SettledGame& game, const Settings& settings, TimedHelp& timedHelp) {
  session_.cents += game.total();
  ++session_.games;
  const bool keep = KeepHistory(settings);
  // Written first: all time counts the game only once the file holds it.
  if (keep) KeepInHistory(game);
  const TallyFigures allTime = AllTimeFigures();
  WriteLogLine(TallyLogLine(session_, keep ? &allTime : nullptr));
  if (lossLimit_.Count(LossLimitCents(settings), session_.cents)) {
    TellLimitReached(settings, timedHelp, session_.cents);
  }
}

void Tally::Show(const Settings& settings, TimedHelp& timedHelp) const {
  const TallyFigures allTime = AllTimeFigures();
  const std::string text =
      TallyHelpText(session_, KeepHistory(settings) ? &allTime : nullptr) +
      LimitTallyText(LossLimitCents(settings), session_.cents, lossLimit_.reached());
  timedHelp.Show(text.c_str(), kTallyDisplayMs);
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
