/*
 * Keeps the running result of the settled games and reports it to the log, the screen and the
 * history file. Count takes each settled game through the session figures, then the history row,
 * then the log line, and last the loss limit, which is judged on the updated session total.
 * Prepare reads the earlier games from the file once. The session counts a game whether or not its
 * row could be written.
 */
#include "stakes/tally.h"

#include "config/log.h"
#include "host/platform.h"
#include "stakes/history_file.h"
#include "stakes/tracker_log_texts.h"

namespace quillmore {
namespace {

constexpr std::int32_t kTallyDisplayMs = 8000;
constexpr std::int32_t kLimitReachedDisplayMs = 10000;

bool KeepHistory(const Settings& settings) {
  return settings.SettingFlag(Setting::KeepHistory);
}

std::string Figures(const TallyFigures& figures) {
  if (figures.games == 0) return "no games yet";
  return SignedDollarText(figures.cents) + " in " + std::to_string(figures.games) +
         (figures.games == 1 ? " game" : " games");
}

// "This session: +$120.00 in 7 games.", or "All time: ..." with the other three texts.
void AddFigures(ScreenText& text, const Texts& texts, const TallyFigures& figures, TextId none,
                TextId one, TextId many) {
  // No games has a text of its own, so a sum of zero is shown only when games were played.
  if (figures.games == 0) {
    text.Add(texts, none);
    return;
  }
  const DollarText total = DollarText::Signed(figures.cents);
  const NumberText games(figures.games);
  text.Add(texts, figures.games == 1 ? one : many,
           {{Placeholder::Total, total.view()}, {Placeholder::Games, games.view()}});
}

void TellLimitReached(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                      std::int64_t total) {
  const std::int64_t limit = LossLimitCents(settings);
  // The log gets this line even when help messages are off; the setting below governs only the
  // screen.
  WriteLogLine(LimitReachedLogLine(limit, total));
  if (settings.SettingFlag(Setting::ShowHelpMessages)) {
    ScreenText help;
    AddLimitReachedHelp(help, texts, limit, total);
    timedHelp.Show(help.c_str(), kLimitReachedDisplayMs);
  }
}

}  // namespace

void Tally::KeepInHistory(const SettledGame& game, const Texts& texts) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const std::optional<std::string> failure =
      AppendHistoryRow(kHistoryFileName, HistoryRow(game, now));
  if (!failure) {
    // Only rows that reached the file are added, so written_ stays in step with it.
    written_.cents += game.total();
    ++written_.games;
    lastWriteFailed_ = false;
    return;
  }
  WriteLogLine(log_texts::kCannotWriteHistory + *failure);
  // The player is told once per run of failures, while the log gets a line for each. A successful
  // write clears the flag, so the next failure is shown again.
  if (!lastWriteFailed_) ShowMessage(texts.Template(TextId::HistoryNotWritten));
  lastWriteFailed_ = true;
}

void Tally::Prepare(const Settings& settings) {
  if (historyRead_ || !KeepHistory(settings)) return;
  // Set before reading, so a failed read is not tried again, and a second read cannot take in rows
  // that written_ already counts. With KeepHistory off it stays unset, and a later call can still
  // read.
  historyRead_ = true;
  HistoryTotals totals;
  if (const std::optional<std::string> failure = ReadHistoryTotals(kHistoryFileName, totals)) {
    WriteLogLine(log_texts::kCannotReadHistory + *failure);
    return;
  }
  kept_ = {totals.cents, totals.games};
  // Unreadable lines do not discard the totals; they are only logged.
  if (totals.badLines > 0) WriteLogLine(BadLinesText(totals));
}

void Tally::ReadLossLimit(const Settings& settings, const Texts& texts, TimedHelp& timedHelp) {
  // Read is true only when this reading makes the limit reached, so reading the settings again
  // does not repeat the message.
  if (lossLimit_.Read(LossLimitCents(settings), session_.cents)) {
    TellLimitReached(settings, texts, timedHelp, session_.cents);
  }
}

void Tally::Count(const SettledGame& game, const Settings& settings, const Texts& texts,
                  TimedHelp& timedHelp) {
  // The total includes what the plug-in moved: a delta of -1000 with -2000 moved counts as -3000
  // here and towards the limit.
  session_.cents += game.total();
  ++session_.games;
  const bool keep = KeepHistory(settings);
  // Written first: all time counts the game only once the file holds it.
  if (keep) KeepInHistory(game, texts);
  const TallyFigures allTime = AllTimeFigures();
  WriteLogLine(TallyLogLine(session_, keep ? &allTime : nullptr));
  if (lossLimit_.Count(LossLimitCents(settings), session_.cents)) {
    TellLimitReached(settings, texts, timedHelp, session_.cents);
  }
}

void Tally::Show(const Settings& settings, const Texts& texts, TimedHelp& timedHelp) const {
  const TallyFigures allTime = AllTimeFigures();
  ScreenText text;
  // A null pointer leaves the all-time sentence out, which differs from the text for no games.
  AddTallyText(text, texts, session_, KeepHistory(settings) ? &allTime : nullptr);
  AddLimitTally(text, texts, LossLimitCents(settings), session_.cents, lossLimit_.reached());
  timedHelp.Show(text.c_str(), kTallyDisplayMs);
}

void AddTallyText(ScreenText& text, const Texts& texts, const TallyFigures& session,
                  const TallyFigures* allTime) {
  AddFigures(text, texts, session, TextId::TallySessionNone, TextId::TallySessionOneGame,
             TextId::TallySession);
  if (allTime != nullptr) {
    AddFigures(text, texts, *allTime, TextId::TallyAllTimeNone, TextId::TallyAllTimeOneGame,
               TextId::TallyAllTime);
  }
}

std::string TallyLogLine(const TallyFigures& session, const TallyFigures* allTime) {
  std::string line = log_texts::kTally + Figures(session);
  if (allTime != nullptr) line += log_texts::kTallyAllTime + Figures(*allTime);
  return line;
}

}  // namespace quillmore
