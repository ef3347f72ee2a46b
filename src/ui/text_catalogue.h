// Every text the plug-in shows a player on screen, by name, in English. A text is one whole
// sentence (or a name) with its values as named placeholders in braces, so that a translation
// or a player's Quillmore-texts.ini can put them in its own order. Help of several sentences
// joins them with one space (ScreenText). To add a text: its enumerator in TextId and its row in
// kTextRows at the same place, then its translation in every built-in translation.
// Not here, on purpose: the log, files, the script loop's failure messages and the developer
// tools' texts, which stay English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace quillmore {

// The values a text can hold; each is written in braces by its name: {minigame}.
enum class Placeholder : std::uint8_t {
  Minigame,    // a minigame's name, itself a text (PokerName)
  Multiplier,  // a whole number, written after an x: x{multiplier}
  Raise,       // the key that raises the stakes, as Quillmore.ini names it
  Lower,       // the key that lowers them
  Left,        // an amount: what is left of the loss limit
  Limit,       // an amount: the loss limit
  Total,       // an amount with its sign: what the player got in all
  Games,       // a count of games
  Setting,     // a setting's name
  Value,       // a value as the player wrote it, cut to 40 characters
};
inline constexpr std::string_view kPlaceholderNames[] = {
    "minigame", "multiplier", "raise", "lower",   "left",
    "limit",    "total",      "games", "setting", "value",
};
inline constexpr std::size_t kPlaceholderCount = std::size(kPlaceholderNames);

enum class TextId : std::uint16_t {
  StakesAtTable,
  StakesAtTableSentence,
  StakesAway,
  StakesAwaySentence,
  StakesAwayOwnKept,
  StakesAwayOwnKeptSentence,
  KeysRaiseLower,
  KeyRaises,
  KeyLowers,
  LossLimitReached,
  LossLimitLeft,
  StakesSetForGame,
  SaveFailed,
  StakesRaised,
  StakesUndone,
  NotEnoughMoney,
  MultiplierBelowZero,
  MultiplierNotWhole,
  LossLimitReachedHelp,
  LossLimitTooClose,
  TallySessionNone,
  TallySessionOneGame,
  TallySession,
  TallyAllTimeNone,
  TallyAllTimeOneGame,
  TallyAllTime,
  TallyLossLimitLeft,
  TallyLossLimitReached,
  SettingsReloaded,
  SettingsGone,
  HistoryNotWritten,
  NoLog,
  StakesNotRaisedAtTable,
  StakesNotRaisedAway,
  QuillmoreOff,
  StakesFromNextGame,
  PokerName,
  BlackjackName,
  DominoesName,
  FiveFingerFilletName,
};

struct TextRow {
  TextId id;
  const char* name;     // as Quillmore-texts.ini and the README name it
  const char* english;  // the built-in English text, with its placeholders
};

inline constexpr TextRow kTextRows[] = {
    // The stakes keys' help; the Sentence forms end the sentence when more follows.
    {TextId::StakesAtTable, "StakesAtTable", "{minigame} stakes: x{multiplier}"},
    {TextId::StakesAtTableSentence, "StakesAtTableSentence", "{minigame} stakes: x{multiplier}."},
    {TextId::StakesAway, "StakesAway", "Stakes: x{multiplier}"},
    {TextId::StakesAwaySentence, "StakesAwaySentence", "Stakes: x{multiplier}."},
    {TextId::StakesAwayOwnKept, "StakesAwayOwnKept",
     "Stakes: x{multiplier} (tables with their own multiplier keep it)"},
    {TextId::StakesAwayOwnKeptSentence, "StakesAwayOwnKeptSentence",
     "Stakes: x{multiplier} (tables with their own multiplier keep it)."},
    // After the stakes in the announcement at a table.
    {TextId::KeysRaiseLower, "KeysRaiseLower", "{raise} raises them, {lower} lowers them."},
    {TextId::KeyRaises, "KeyRaises", "{raise} raises them."},
    {TextId::KeyLowers, "KeyLowers", "{lower} lowers them."},
    {TextId::LossLimitReached, "LossLimitReached", "Loss limit reached."},
    {TextId::LossLimitLeft, "LossLimitLeft", "{left} left of your loss limit."},
    {TextId::StakesSetForGame, "StakesSetForGame", "The stakes are set until this game is over."},
    {TextId::SaveFailed, "SaveFailed",
     "Quillmore cannot save Quillmore.ini (is it read-only or open in another program?). "
     "x{multiplier} holds until you quit the game or the file is changed."},
    // When a game's buy-in is taken.
    {TextId::StakesRaised, "StakesRaised", "Stakes raised x{multiplier} for this game."},
    {TextId::StakesUndone, "StakesUndone", "Stakes set to x0: this game's result will be undone."},
    {TextId::NotEnoughMoney, "NotEnoughMoney",
     "You do not have enough money to raise the stakes right now, so the original amounts will "
     "remain in place."},
    {TextId::MultiplierBelowZero, "MultiplierBelowZero",
     "The stakes multiplier in Quillmore.ini is below 0, so the original amounts will remain in "
     "place."},
    {TextId::MultiplierNotWhole, "MultiplierNotWhole",
     "The stakes multiplier in Quillmore.ini is not a whole number, so the original amounts will "
     "remain in place."},
    {TextId::LossLimitReachedHelp, "LossLimitReachedHelp",
     "Your session loss limit of {limit} is reached (this session {total}): Quillmore leaves the "
     "stakes alone until the game is restarted or the limit is raised."},
    {TextId::LossLimitTooClose, "LossLimitTooClose",
     "Only {left} is left of your session loss limit of {limit}, so this game is played at its "
     "own stakes."},
    // The tally key.
    {TextId::TallySessionNone, "TallySessionNone", "This session: no games yet."},
    {TextId::TallySessionOneGame, "TallySessionOneGame", "This session: {total} in 1 game."},
    {TextId::TallySession, "TallySession", "This session: {total} in {games} games."},
    {TextId::TallyAllTimeNone, "TallyAllTimeNone", "All time: no games yet."},
    {TextId::TallyAllTimeOneGame, "TallyAllTimeOneGame", "All time: {total} in 1 game."},
    {TextId::TallyAllTime, "TallyAllTime", "All time: {total} in {games} games."},
    {TextId::TallyLossLimitLeft, "TallyLossLimitLeft", "Loss limit: {left} left of {limit}."},
    {TextId::TallyLossLimitReached, "TallyLossLimitReached", "Loss limit of {limit} reached."},
    // Feed messages.
    {TextId::SettingsReloaded, "SettingsReloaded", "Quillmore settings reloaded"},
    {TextId::SettingsGone, "SettingsGone",
     "Quillmore.ini is gone, so the built-in settings apply."},
    {TextId::HistoryNotWritten, "HistoryNotWritten",
     "Quillmore cannot write Quillmore-history.csv (is it open in another program?), so this "
     "game is not in it."},
    {TextId::NoLog, "NoLog",
     "Quillmore cannot write Quillmore.log in the game folder, so it runs without a log."},
    // What the stakes keys show of a multiplier that raises nothing, with Enabled off, and
    // while a game is left alone.
    {TextId::StakesNotRaisedAtTable, "StakesNotRaisedAtTable",
     "{minigame} stakes: not raised ({setting} in Quillmore.ini is \"{value}\")"},
    {TextId::StakesNotRaisedAway, "StakesNotRaisedAway",
     "Stakes: not raised ({setting} in Quillmore.ini is \"{value}\")"},
    {TextId::QuillmoreOff, "QuillmoreOff", "Quillmore is off (Enabled in Quillmore.ini)."},
    {TextId::StakesFromNextGame, "StakesFromNextGame",
     "{minigame} stakes: x{multiplier} from the next game"},
    // The minigames' names, in the texts above; the history file keeps its own English ones.
    {TextId::PokerName, "PokerName", "Poker"},
    {TextId::BlackjackName, "BlackjackName", "Blackjack"},
    {TextId::DominoesName, "DominoesName", "Dominoes"},
    {TextId::FiveFingerFilletName, "FiveFingerFilletName", "Five finger fillet"},
};
inline constexpr std::size_t kTextCount = std::size(kTextRows);

constexpr bool RowsFollowTheIds() {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    if (static_cast<std::size_t>(kTextRows[i].id) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheIds(), "kTextRows must list the texts in the order of TextId");

constexpr std::size_t TextIndex(TextId id) {
  return static_cast<std::size_t>(id);
}

}  // namespace quillmore
