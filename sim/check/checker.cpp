#include "check/checker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "config/log_texts.h"
#include "core/game.h"
#include "host/natives.h"
#include "stakes/notice_colours.h"
#include "stakes/tracker_log_texts.h"

namespace check {
namespace {

using quillmore::StakesState;
namespace natives = quillmore::natives;

constexpr std::int64_t kLargestBalance = INT32_MAX;

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The game time from one reading of the timer to a later one. The timer wraps at 2^32 ms and the
// plug-in measures in 32 bits, so a wait across the wrap reads small, and a timer that jumped
// back (or on by more than 2^31 ms, which no game does) reads below 0.
std::int64_t GameTimeFrom(std::int32_t from, std::int32_t to) {
  constexpr std::int64_t kWrap = std::int64_t{1} << 32;
  std::int64_t difference = std::int64_t{to} - from;
  if (difference < 0) difference += kWrap;
  return difference > INT32_MAX ? difference - kWrap : difference;
}

// The money natives carry 32 bits: an amount beyond that is one move made of calls in one
// direction, each but the last carrying the most a call carries.
// Whether the text ends where a UTF-8 character ends: its last lead byte is followed by all the
// continuation bytes it announces. Counted here, apart from the plug-in's own cutting.
bool EndsWithWholeCharacter(const std::string& text) {
  std::size_t following = 0;
  for (auto it = text.rbegin(); it != text.rend() && following < 4; ++it) {
    const auto byte = static_cast<unsigned char>(*it);
    if (byte < 0x80 || byte >= 0xC0) {
      const std::size_t announced = byte >= 0xF8   ? 0
                                    : byte >= 0xF0 ? 3
                                    : byte >= 0xE0 ? 2
                                    : byte >= 0xC0 ? 1
                                                   : 0;
      return following >= announced;
    }
    ++following;
  }
  return true;
}

bool OneMove(const std::vector<sim::MoneyChange>& changes) {
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
    const bool sameWay = (changes[i].cents > 0) == (changes.back().cents > 0);
    if (!sameWay || std::llabs(changes[i].cents) != kLargestBalance) return false;
  }
  return true;
}

std::string Cents(std::int64_t cents) {
  return std::to_string(cents) + " cents";
}

// The pass read Quillmore.ini: it may then name each of its lines.
bool ReadTheSettings(const std::vector<std::string>& log) {
  return std::find(log.begin(), log.end(), quillmore::log_texts::kSettingsLoaded) != log.end();
}

// A stakes key acts after the tracker's step: in the buy-in's pass it may read Quillmore.ini
// again or change the multiplier once the game was already left alone, so the settings seen
// after the pass are not the ones the buy-in was judged by.
bool SettingsChangedAfterBuyIn(const std::vector<std::string>& log) {
  static const std::string kByKey = " from the keyboard";
  return ReadTheSettings(log) || std::any_of(log.begin(), log.end(), [](const std::string& line) {
           return line.size() >= kByKey.size() &&
                  line.compare(line.size() - kByKey.size(), kByKey.size(), kByKey) == 0;
         });
}

std::size_t SettingsFileLines() {
  std::ifstream in("Quillmore.ini", std::ios::binary);
  return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>(), '\n')) +
         1;
}

// "multiplier for this game: 3 (PokerMultiplier)": the one word the log gives on the factor.
std::optional<std::int32_t> LoggedFactor(const std::vector<std::string>& log) {
  static const std::string kPrefix = quillmore::log_texts::kMultiplierForGame;
  for (const std::string& line : log) {
    if (line.compare(0, kPrefix.size(), kPrefix) == 0) {
      return static_cast<std::int32_t>(std::strtol(line.c_str() + kPrefix.size(), nullptr, 10));
    }
  }
  return std::nullopt;
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

std::size_t FirstCall(const sim::Game& game, std::uint64_t a, std::uint64_t b = 0) {
  for (std::size_t i = 0; i < game.frameCalls.size(); ++i) {
    if (game.frameCalls[i].hash == a || (b != 0 && game.frameCalls[i].hash == b)) return i;
  }
  return game.frameCalls.size();
}

// What the plug-in may read from a pad in this pass, written out from XInput's own rules: the
// buttons of every connected pad, since the one in use is the plug-in's choice.
std::uint32_t PadHeld(const sim::Game& game) {
  if (game.xinputLibrary.empty()) return 0;
  std::uint32_t held = 0;
  for (const sim::PadSlot& pad : game.pads) {
    if (!pad.connected) continue;
    held |= pad.buttons;
    if (pad.leftTrigger >= 128) held |= 1u << 16;
    if (pad.rightTrigger >= 128) held |= 1u << 17;
  }
  return held;
}

}  // namespace

PassStart PassStart::Of(const sim::Simulator& simulator) {
  const sim::Game& game = simulator.game();
  return {game.money,
          game.runningMinigame != 0,
          game.moneyNotificationShowing,
          simulator.ScriptStarts(),
          game.runningMinigame,
          game.events.size(),
          PadHeld(game)};
}

std::string Checker::Broken(const char* rule, const std::string& detail) const {
  return std::string("rule \"") + rule + "\" broken at frame " + std::to_string(frame_) + ": " +
         detail;
}

std::string Checker::AfterFrame(const PassStart& pass, const sim::Simulator& simulator,
                                const std::vector<std::string>& log,
                                const std::optional<PluginState>& plugin, bool logReadable,
                                const std::vector<std::string>* history) {
  const sim::Game& game = simulator.game();
  frame_ = game.frame;
  timer_ = game.gameTimer;
  const bool started = simulator.ScriptStarts() != pass.scriptStarts;
  const bool running = simulator.ScriptRunning();
  if (started) {
    inference_.Reset(StakesState::Idle);
    now_ = StakesState::Idle;
    followed_.reset();
    end_.reset();
    logBlind_ = false;
  }
  before_ = now_;
  paid_.reset();
  logReadable_ = logReadable;
  // The inference stays the log's alone, so that the timeline reads the same natively and
  // under Wine; the tracker's word, where at hand, takes over while the log says nothing.
  inference_.Step(game.frameScreen, log, pass.minigameRunning);
  const bool withTracker = plugin && running;
  if (!logReadable) {
    logBlind_ = true;
  } else if (logBlind_ && !pass.minigameRunning && inference_.state() == StakesState::Idle &&
             (!withTracker || plugin->state == StakesState::Idle)) {
    logBlind_ = false;  // nothing can be under way that the log did not show
  }
  stateKnown_ = withTracker || !logBlind_;
  now_ = !running ? StakesState::Idle : withTracker ? plugin->state : inference_.state();

  std::string broken = Faults(game);
  if (broken.empty()) broken = Work(game, log, plugin);
  if (broken.empty()) broken = Shown(game, pass.events);
  if (broken.empty()) broken = Controls(pass, game, plugin);
  if (broken.empty() && running && stateKnown_) {
    if (!logBlind_) broken = Agreement(plugin);
    if (broken.empty()) broken = Steps(pass, plugin, log);
  }
  if (broken.empty()) broken = Moves(pass, game);
  if (broken.empty()) broken = Counted(log, history);
  if (broken.empty() && running && stateKnown_) broken = Settled(pass);
  if (now_ == StakesState::Idle || !running) followed_.reset();
  previous_ = pass;
  return broken;
}

// Whatever the simulated game caught: a nested, unknown or misused native, a stale text.
std::string Checker::Faults(const sim::Game& game) {
  if (game.faults.size() < faultsSeen_) faultsSeen_ = 0;  // a new game
  if (game.faults.size() == faultsSeen_) return {};
  const std::string& fault = game.faults[faultsSeen_];
  faultsSeen_ = game.faults.size();
  return Broken("no fault", "the simulated game caught one: " + fault);
}

std::string Checker::Work(const sim::Game& game, const std::vector<std::string>& log,
                          const std::optional<PluginState>& plugin) {
  if (game.frameCalls.size() > limits_.nativeCallsPerPass) {
    return Broken("bounded work", std::to_string(game.frameCalls.size()) +
                                      " native calls in one pass, more than " +
                                      std::to_string(limits_.nativeCallsPerPass));
  }
  if (log.size() > limits_.logLinesPerPass) {
    const std::size_t allowed =
        limits_.logLinesPerPass + (ReadTheSettings(log) ? SettingsFileLines() : 0);
    if (log.size() > allowed) {
      return Broken("bounded work",
                    std::to_string(log.size()) + " log lines in one pass, more than " +
                        std::to_string(allowed) + "; the last \"" + log.back() + "\"");
    }
  }
  if (plugin && plugin->heapBytes && *plugin->heapBytes > limits_.pluginHeapBytes) {
    return Broken("bounded work", "the plug-in holds " + std::to_string(*plugin->heapBytes) +
                                      " bytes of heap, more than " +
                                      std::to_string(limits_.pluginHeapBytes) +
                                      ": something is kept or leaked pass after pass");
  }
  return {};
}

// What the pass put on screen, kind by kind: a text shown on every pass is drawn anew each time,
// never piled up.
std::string Checker::Shown(const sim::Game& game, std::size_t events) const {
  struct Kind {
    sim::ScreenKind kind;
    const char* name;
    std::size_t bound;
  };
  const Kind kinds[] = {
      {sim::ScreenKind::Message, "feed messages", limits_.messagesPerPass + events},
      {sim::ScreenKind::HelpText, "help texts", limits_.helpTextsPerPass},
      {sim::ScreenKind::TimedHelp, "timed helps", limits_.timedHelpsPerPass},
      {sim::ScreenKind::MoneyNotification, "money notices", limits_.noticesPerPass},
  };
  for (const Kind& kind : kinds) {
    const auto count = static_cast<std::size_t>(
        std::count_if(game.frameScreen.begin(), game.frameScreen.end(),
                      [&](const sim::ScreenItem& item) { return item.kind == kind.kind; }));
    if (count > kind.bound) {
      return Broken("bounded work", std::to_string(count) + " " + kind.name +
                                        " in one pass, more than " + std::to_string(kind.bound));
    }
  }
  for (const sim::ScreenItem& item : game.frameScreen) {
    if (item.kind != sim::ScreenKind::TimedHelp) continue;
    if (item.text.size() > limits_.timedHelpBytes) {
      return Broken("a timed help fits the game", std::to_string(item.text.size()) +
                                                      " bytes, more than " +
                                                      std::to_string(limits_.timedHelpBytes));
    }
    if (!EndsWithWholeCharacter(item.text)) {
      return Broken("a timed help fits the game", "it ends in the middle of a character");
    }
  }
  return {};
}

// What the log and the state texts tell is what the tracker holds.
std::string Checker::Agreement(const std::optional<PluginState>& plugin) {
  if (!plugin || plugin->state == inference_.state()) return {};
  return Broken("the log tells the tracker's state",
                std::string("the log and state texts tell ") + StateName(inference_.state()) +
                    ", but the tracker is " + StateName(plugin->state));
}

// The game's start, buy-in and result, measured from the money as each pass found it.
std::string Checker::Steps(const PassStart& pass, const std::optional<PluginState>& plugin,
                           const std::vector<std::string>& log) {
  if (before_ == now_) return {};
  if (before_ == StakesState::Idle && now_ == StakesState::AwaitingBuyIn) {
    ++tally_.games;
    // The pass before, an Idle pass without a minigame, read the balance the game starts from.
    followed_ =
        Followed{previous_.money, pass.minigame, std::nullopt, std::nullopt, std::nullopt, false};
    if (plugin && plugin->startMoney != previous_.money) {
      return Broken("the game is measured from the money",
                    "the game started from a balance of " + Cents(plugin->startMoney) +
                        ", but the player held " + Cents(previous_.money) + " on the pass before");
    }
    return {};
  }
  if (before_ == StakesState::Idle && now_ == StakesState::Skipped) ++tally_.skipped;
  if (before_ == StakesState::AwaitingBuyIn) {
    if (now_ == StakesState::Idle) ++tally_.leftBeforeBuyIn;
    if (now_ == StakesState::InProgress || now_ == StakesState::Skipped) {
      return BuyIn(pass, plugin, log);
    }
  }
  if (before_ == StakesState::Finished && now_ == StakesState::AwaitingNotification && followed_) {
    followed_->result = Saturated(std::int64_t{pass.money} - followed_->startMoney);
    if (plugin && plugin->delta != *followed_->result) {
      return Broken("the game is measured from the money",
                    "the tracker took a result of " + Cents(plugin->delta) +
                        ", but the balance went from " + Cents(followed_->startMoney) + " to " +
                        Cents(pass.money));
    }
  }
  return {};
}

// The buy-in pass raises the game or leaves it alone, by the multiplier the settings as read
// give (the tracker's word natively, the log's where it says) and what the player holds.
std::string Checker::BuyIn(const PassStart& pass, const std::optional<PluginState>& plugin,
                           const std::vector<std::string>& log) {
  const bool raised = now_ == StakesState::InProgress;
  if (!raised) ++tally_.skipped;
  if (!followed_) return {};
  const std::int64_t start = followed_->startMoney;
  const std::int32_t buyIn = Saturated(start - pass.money);
  followed_->buyIn = buyIn;
  if (!plugin) {
    followed_->factor = LoggedFactor(log);
    return {};
  }
  if (plugin->buyIn != buyIn) {
    return Broken("the game is measured from the money",
                  "the tracker took a buy-in of " + Cents(plugin->buyIn) +
                      ", but the balance went from " + Cents(start) + " to " + Cents(pass.money));
  }
  const std::optional<std::int32_t> multiplier = plugin->multiplier;
  const bool affordable = multiplier && Saturated(std::int64_t{*multiplier} * buyIn) <= start;
  // A game that would be raised may be left alone by the session loss limit; once reached, the
  // limit holds whatever the total does, so only a raised game is judged by it.
  const bool limited = plugin->lossLimit > 0 && multiplier && *multiplier != 1;
  if (!raised) {
    if (multiplier && *multiplier >= 0 && affordable && !limited &&
        !SettingsChangedAfterBuyIn(log)) {
      return Broken("the multiplier comes from the settings as read",
                    "a game the player could afford was left alone: x" +
                        std::to_string(*multiplier) + " of a buy-in of " + Cents(buyIn) +
                        " on a balance of " + Cents(start));
    }
    return {};
  }
  if (!multiplier) {
    return Broken("the multiplier comes from the settings as read",
                  "a game was raised although its multiplier reads as no whole number");
  }
  if (*multiplier < 0) {
    return Broken("the multiplier comes from the settings as read",
                  "a game was raised with the multiplier " + std::to_string(*multiplier) +
                      "; one below 0 leaves the game alone");
  }
  if (plugin->factor != *multiplier) {
    return Broken("the multiplier comes from the settings as read",
                  "the tracker holds x" + std::to_string(plugin->factor) +
                      " where the settings give x" + std::to_string(*multiplier));
  }
  if (!affordable) {
    return Broken("the multiplier comes from the settings as read",
                  "a game was raised although x" + std::to_string(*multiplier) +
                      " of its buy-in of " + Cents(buyIn) + " exceeds the balance of " +
                      Cents(start));
  }
  if (limited && (session_ || sessionFromStart_)) {
    const std::int64_t total = session_ ? session_->cents : 0;
    const std::int64_t worst = total - std::int64_t{*multiplier} * buyIn;
    if (total <= -plugin->lossLimit || worst < -plugin->lossLimit) {
      return Broken("no game is raised past the session loss limit",
                    "x" + std::to_string(*multiplier) + " of a buy-in of " + Cents(buyIn) +
                        " was raised with this session at " + Cents(total) +
                        " and a loss limit of " + Cents(plugin->lossLimit));
    }
  }
  followed_->factor = *multiplier;
  return {};
}

// Every move of the plug-in: never past the balance's bounds, and only as the payout of the
// game just over, once, on the pass that takes the game's notification away.
std::string Checker::Moves(const PassStart& pass, const sim::Game& game) {
  const std::size_t removedAt = FirstCall(game, natives::kRemoveNotification);
  const bool payoutPass = before_ == StakesState::AwaitingNotification &&
                          now_ == StakesState::Idle && removedAt < game.frameCalls.size();
  if (game.frameMoney.empty() && !payoutPass) {
    if (before_ == StakesState::AwaitingNotification && now_ == StakesState::Idle) {
      ++tally_.timedOut;
    }
    return {};
  }
  std::int64_t balance = pass.money;
  std::int64_t moved = 0;
  for (const sim::MoneyChange& change : game.frameMoney) {
    const std::string what = Cents(change.cents) + " on a balance of " + Cents(balance);
    balance += change.cents;
    moved += change.cents;
    if (balance > kLargestBalance) {
      return Broken("the balance never wraps", "a gain of " + what + " passes 2147483647");
    }
    if (change.cents < 0 && balance < 0) {
      return Broken("the balance never wraps",
                    "a loss of " + what + " takes more than the player has");
    }
  }
  if (!stateKnown_) return {};
  if (!game.frameMoney.empty()) {
    const std::size_t firstMove = FirstCall(game, natives::kAddMoney, natives::kRemoveMoney);
    if (!payoutPass || !pass.notificationShowing || removedAt > firstMove) {
      return Broken(
          "one payout per game",
          "moved " + Cents(moved) +
              " on a pass that did not take the game's notification away (the tracker went from " +
              StateName(before_) + " to " + StateName(now_) + ")");
    }
    if (!OneMove(game.frameMoney)) {
      return Broken("one payout per game", "moved money " + std::to_string(game.frameMoney.size()) +
                                               " times in one payout, " + Cents(moved) + " in all");
    }
  }
  return Payout(game, pass.money, moved);
}

// The payout moves (multiplier - 1) x the game's result, a loss stopped at what the player
// holds and a gain at the largest balance, and its notice shows what the player got in all.
std::string Checker::Payout(const sim::Game& game, std::int64_t balanceBefore, std::int64_t moved) {
  if (!followed_ || !followed_->result) {
    return Broken("one payout per game",
                  "paid " + Cents(moved) + " for a game not followed from its start to its result");
  }
  if (followed_->paid) return Broken("one payout per game", "a second payout for the same game");
  followed_->paid = true;
  ++tally_.paid;
  const std::int64_t result = *followed_->result;
  paid_ = Paid{followed_->minigame,  followed_->factor, followed_->buyIn, result, moved,
               balanceBefore + moved};
  const std::int64_t low = -std::max<std::int64_t>(balanceBefore, 0);
  const std::int64_t high = kLargestBalance - balanceBefore;
  bool exact = false;
  if (followed_->factor) {
    const std::int64_t factor = *followed_->factor;
    const std::int64_t due = (factor - 1) * result;
    const std::int64_t expected = std::clamp(due, low, high);
    if (expected != due) ++(due < 0 ? tally_.cappedLosses : tally_.cappedGains);
    // The plug-in multiplies in 32 bits, saturating; past that only the direction and the
    // bound hold.
    exact = std::llabs(factor * result) <= kLargestBalance;
    const bool right =
        exact ? moved == expected
              : (expected >= 0 ? moved >= 0 && moved <= expected : moved <= 0 && moved >= expected);
    if (!right) {
      return Broken("the payout moves (multiplier - 1) x the result",
                    "moved " + Cents(moved) + " for a game whose result was " + Cents(result) +
                        " at x" + std::to_string(factor) + " on a balance of " +
                        Cents(balanceBefore) + "; " + Cents(expected) + " should move");
    }
  }
  const auto notice = std::find_if(
      game.frameScreen.begin(), game.frameScreen.end(),
      [](const sim::ScreenItem& item) { return item.kind == sim::ScreenKind::MoneyNotification; });
  if (notice == game.frameScreen.end()) {
    return Broken("the notice shows what the player got", "the payout showed no money notice");
  }
  const std::int64_t got = result + moved;
  // The notice shows no sign: its colour tells a loss from a gain.
  static const std::uint32_t kLossColour = sim::NameHash(quillmore::kLossColourName);
  const std::uint32_t colour = got < 0 ? kLossColour : quillmore::kGainColour;
  if (notice->colour != colour) {
    return Broken("the notice shows what the player got",
                  std::string("the notice of ") + (got < 0 ? "a loss of " : "a gain of ") +
                      Cents(std::llabs(got)) + " is in the colour " + Hex(notice->colour) +
                      " where " + Hex(colour) + (got < 0 ? " (a loss)" : " (a gain)") + " belongs");
  }
  if ((exact || !followed_->factor) && std::llabs(got) <= kLargestBalance &&
      notice->amount != std::llabs(got)) {
    return Broken("the notice shows what the player got",
                  "the notice shows " + Cents(notice->amount) + " for a result of " +
                      Cents(result) + " and a move of " + Cents(moved));
  }
  return {};
}

// Once the minigame is over and the notification showed or the wait ran out, the tracker is
// back in Idle within a few frames.
std::string Checker::Settled(const PassStart& pass) {
  if (!pass.minigameRunning && previous_.minigameRunning)
    end_ = End{frame_, std::nullopt, std::nullopt};
  if (!end_) return {};
  if (now_ == StakesState::Idle) {
    end_.reset();
    return {};
  }
  // The wait runs from the pass after the end, which took the result.
  // The wait is measured as the game timer tells it, wrapping as the plug-in's measure does: a
  // timer that jumped by more than 2^31 ms between two frames (no game does that) tells less.
  if (frame_ == end_->frame + 1) end_->waitFrom = timer_;
  const std::int64_t waited = end_->waitFrom ? GameTimeFrom(*end_->waitFrom, timer_) : 0;
  if (!end_->dueFrame) {
    const bool shown = pass.notificationShowing && frame_ >= end_->frame + 2;
    // A timer that went back ends the wait as well.
    const bool timedOut = waited > limits_.notificationTimeoutMs || waited < 0;
    if (shown || timedOut) end_->dueFrame = frame_;
  }
  if (end_->dueFrame && frame_ >= *end_->dueFrame + limits_.settleFrames) {
    return Broken("the tracker is never stuck",
                  std::string("still ") + StateName(now_) + " " +
                      std::to_string(frame_ - end_->frame) +
                      " frames after the minigame ended (frame " + std::to_string(end_->frame) +
                      ") and " + std::to_string(waited) + " ms after its result");
  }
  return {};
}

}  // namespace check
