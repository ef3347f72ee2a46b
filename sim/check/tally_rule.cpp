// The rule "the tally and the history tell the game": each game the plug-in pays out is counted
// once, in its tally's log line and, where the history is kept and followed, in one row of
// Quillmore-history.csv, with the figures the checker measured from the money. All time counts
// what the file holds: it moves by the game when the game's row was written, and stays when it
// was not (the log then says why). The texts are read with the checker's own reading of dollars,
// so that a fault in the plug-in's money texts shows rather than cancels out.
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "core/game.h"
#include "stakes/history_file.h"
#include "stakes/tracker_log_texts.h"

namespace check {
namespace {

constexpr const char* kRule = "the tally and the history tell the game";

// "12.34" or "-0.05": whole cents, as the history writes them; nullopt for anything else.
std::optional<std::int64_t> Dollars(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.size() < 4 || text.size() > 18 || text[text.size() - 3] != '.') return std::nullopt;
  std::int64_t cents = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == text.size() - 3) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    cents = cents * 10 + (text[i] - '0');
  }
  return negative ? -cents : cents;
}

// "+$12.34 in 3 games", "-$0.05 in 1 game", "no games yet": the tally's figures.
struct Read {
  std::int64_t cents = 0;
  std::int64_t games = 0;
};
std::optional<Read> TallyFigures(std::string_view text) {
  if (text == "no games yet") return Read{};
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-') || text[1] != '$') return std::nullopt;
  const std::size_t in = text.find(" in ");
  if (in == std::string_view::npos) return std::nullopt;
  const std::optional<std::int64_t> dollars = Dollars(text.substr(2, in - 2));
  if (!dollars || (*dollars < 0)) return std::nullopt;
  std::string_view count = text.substr(in + 4);
  const std::size_t space = count.find(' ');
  if (space == std::string_view::npos || space == 0 || space > 12) return std::nullopt;
  const std::string_view word = count.substr(space + 1);
  std::int64_t games = 0;
  for (const char c : count.substr(0, space)) {
    if (c < '0' || c > '9') return std::nullopt;
    games = games * 10 + (c - '0');
  }
  if (word != (games == 1 ? "game" : "games")) return std::nullopt;
  return Read{text[0] == '-' ? -*dollars : *dollars, games};
}

// The history's name of the minigame the game named: English, whatever language the screen
// is in.
const char* HistoryName(std::uint64_t minigame) {
  struct Name {
    const char* game;
    const char* history;
  };
  static const Name kNames[] = {{"MINIGAMEPOKER", "Poker"},
                                {"MinigameBlackjack", "Blackjack"},
                                {"MinigameDominoes", "Dominoes"},
                                {"MinigameFiveFingerFillet", "Five finger fillet"}};
  for (const Name& name : kNames) {
    if (minigame == sim::NameHash(name.game)) return name.history;
  }
  return "None";
}

std::string Cents(std::int64_t cents) {
  return std::to_string(cents) + " cents";
}

std::string Text(std::int64_t cents) {
  const std::int64_t magnitude = std::llabs(cents);
  std::string text = std::to_string(magnitude / 100) + ".";
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return cents < 0 ? "-" + text : text;
}

}  // namespace

std::string Checker::Counted(const std::vector<std::string>& log,
                             const std::vector<std::string>* history) {
  // Lines the log lost would leave the last figures behind.
  if (!logReadable_) {
    session_ = allTime_ = std::nullopt;
    sessionFromStart_ = false;
  }
  // Whether the pass wrote a row: the file itself says, where the driver follows it.
  std::optional<bool> written;
  if (history != nullptr) {
    written = false;
    for (const std::string& row : *history) {
      if (row.empty() || row == quillmore::kHistoryHeader) continue;
      if (*written) return Broken(kRule, "a second history row in one pass: \"" + row + "\"");
      written = true;
      std::string broken = HistoryRow(row);
      if (!broken.empty()) return broken;
    }
  }
  bool tallied = false;
  bool allTimeTold = false;
  bool writeFailureTold = false;
  for (const std::string& line : log) {
    if (line.rfind(quillmore::log_texts::kCannotWriteHistory, 0) == 0) writeFailureTold = true;
    if (line.rfind(quillmore::log_texts::kTally, 0) != 0) continue;
    if (tallied) return Broken(kRule, "a second tally line in one pass: \"" + line + "\"");
    tallied = true;
    allTimeTold = line.find(quillmore::log_texts::kTallyAllTime) != std::string::npos;
    std::string broken = TallyLine(line, written);
    if (!broken.empty()) return broken;
  }
  if (paid_ && logReadable_ && !tallied) {
    return Broken(kRule, "the game paid out was not counted: no tally line followed the payout");
  }
  if (!paid_ || !logReadable_ || !written) return {};
  if (*written && !allTimeTold) {
    return Broken(kRule,
                  "the game's history row was written, but its tally line gives no all time");
  }
  if (*written && writeFailureTold) {
    return Broken(kRule, "the game's history row was written, but the log says it could not be");
  }
  if (!*written && allTimeTold && !writeFailureTold) {
    return Broken(kRule,
                  "the history is kept, but the game's row was not written and the log "
                  "does not say why");
  }
  return {};
}

// "tally: this session +$10.00 in 1 game, all time +$25.00 in 3 games": this session's figures
// one game and what the player got on from the last it gave; all time the same when the game's
// row was written, unchanged when it was not, and either where the history is not followed.
std::string Checker::TallyLine(const std::string& line, std::optional<bool> written) {
  if (!paid_) {
    if (!stateKnown_) {
      session_ = allTime_ = std::nullopt;  // what it counted cannot be told
      sessionFromStart_ = false;
      return {};
    }
    return Broken(kRule, "a tally line on a pass that paid out no game: \"" + line + "\"");
  }
  const std::string_view figures =
      std::string_view(line).substr(std::string_view(quillmore::log_texts::kTally).size());
  const std::size_t allTime = figures.find(quillmore::log_texts::kTallyAllTime);
  std::string broken =
      Figure("this session", std::string(figures.substr(0, allTime)), session_, true);
  if (broken.empty() && allTime != std::string_view::npos) {
    broken = Figure("all time",
                    std::string(figures.substr(
                        allTime + std::string_view(quillmore::log_texts::kTallyAllTime).size())),
                    allTime_, written);
  }
  return broken;
}

std::string Checker::Figure(const char* which, const std::string& text,
                            std::optional<Figures>& last, std::optional<bool> counted) {
  const std::optional<Read> read = TallyFigures(text);
  if (!read) return Broken(kRule, std::string("the tally's ") + which + " reads \"" + text + "\"");
  const std::int64_t got = paid_->result + paid_->moved;
  // This session's tally starts at nothing; the first all-time figures add the kept rows.
  std::optional<Figures> before = last;
  if (!before && read->games == 1 && std::string_view(which) == "this session") before = Figures{};
  last = Figures{read->cents, read->games};
  if (!before) return {};
  const Figures moved{before->cents + got, before->games + 1};
  const bool isMoved = read->games == moved.games && read->cents == moved.cents;
  const bool isSame = read->games == before->games && read->cents == before->cents;
  if (counted ? (*counted ? isMoved : isSame) : (isMoved || isSame)) return {};
  const std::string why = !counted   ? ""
                          : *counted ? " (its history row was written)"
                                     : " (its history row was not written)";
  return Broken(kRule, std::string("the tally's ") + which + " went from " + Cents(before->cents) +
                           " in " + std::to_string(before->games) + " games to " +
                           Cents(read->cents) + " in " + std::to_string(read->games) +
                           " for a game in which the player got " + Cents(got) + why);
}

// "2026-12-16 21:04:11,Poker,3,5.00,5.00,10.00,15.00,11500.00", its time perhaps left out.
std::string Checker::HistoryRow(const std::string& row) {
  if (!paid_) {
    if (!stateKnown_) return {};
    return Broken(kRule, "a history row on a pass that paid out no game: \"" + row + "\"");
  }
  std::vector<std::string_view> columns;
  for (std::string_view rest = row;;) {
    const std::size_t comma = rest.find(',');
    columns.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (columns.size() == 8) columns.erase(columns.begin());  // the time: the clock's, not the game's
  if (columns.size() != 7) {
    return Broken(
        kRule, "a history row of " + std::to_string(columns.size()) + " columns: \"" + row + "\"");
  }
  const Paid& paid = *paid_;
  const std::string expected[] = {
      HistoryName(paid.minigame),
      paid.factor ? std::to_string(*paid.factor) : std::string(columns[1]),
      paid.buyIn ? Text(*paid.buyIn) : std::string(columns[2]),
      Text(paid.result),
      Text(paid.moved),
      Text(paid.result + paid.moved),
      Text(paid.balance)};
  static const char* const kNames[] = {"minigame", "multiplier", "buy_in", "result",
                                       "added",    "total",      "balance"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Amounts by value, so that "-0.00" and "0.00" agree.
    const std::optional<std::int64_t> cents = i >= 2 ? Dollars(columns[i]) : std::nullopt;
    const bool same = i >= 2 ? cents && cents == Dollars(expected[i]) : columns[i] == expected[i];
    if (!same) {
      return Broken(kRule, std::string("the history row's ") + kNames[i] + " is \"" +
                               std::string(columns[i]) + "\" where the game gives \"" +
                               expected[i] + "\": \"" + row + "\"");
    }
  }
  return {};
}

}  // namespace check
