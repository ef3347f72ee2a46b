// The five promises checked after every frame of a fuzzed game. Each check says, in words a
// reader of a crash log can act on, which promise broke, at which frame and with which numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "core/game.h"
#include "multiplier_model.h"
#include "stakes/tracker.h"

namespace game_fuzz {

// Generous for the busiest pass (tools on, a Z press, a full event queue), far below a loop.
inline constexpr std::size_t kMaxNativeCallsPerPass = 200;
// Besides one line per line of the settings file on a pass that reads it.
inline constexpr std::size_t kMaxLogLinesPerPass = 12;
// The plug-in's own heap: its settings, log and tracker take a few kilobytes; a settings file
// of the largest input a few more.
inline constexpr std::size_t kMaxPluginHeapBytes = 64 * 1024;
inline constexpr std::int64_t kNotificationTimeoutMs = 5000;
// Frames the tracker may take to settle once the notification showed or the wait ran out.
inline constexpr std::uint64_t kSettleFrames = 3;

inline constexpr std::uint64_t kRemoveNotificationCall = 0xDD1232B332CBB9E7;
inline constexpr std::uint64_t kAddMoneyCall = 0xBC3422DC91667621;
inline constexpr std::uint64_t kRemoveMoneyCall = 0x466BC8769CF26A7A;

// The game as the frame's pass found it: what the fuzzer set before the frame ran.
struct PassView {
  std::uint64_t frame = 0;
  std::int32_t money = 0;
  std::uint64_t minigame = 0;
  bool notification = false;
  std::int64_t clockMs = 0;   // game time since the input began, never wrapping
  bool sessionStart = false;  // the script starts (again) in this frame
};

// What the plug-in's tracker says about itself, for cross-checks only.
struct TrackerView {
  quillmore::StakesState state = quillmore::StakesState::Idle;
  std::int32_t startMoney = 0;
  std::int32_t delta = 0;
  std::optional<std::int32_t> factor;  // once the tracker tells the multiplier it holds
};

inline const char* StateName(quillmore::StakesState state) {
  switch (state) {
    case quillmore::StakesState::Idle:
      return "Idle";
    case quillmore::StakesState::AwaitingBuyIn:
      return "AwaitingBuyIn";
    case quillmore::StakesState::InProgress:
      return "InProgress";
    case quillmore::StakesState::Finished:
      return "Finished";
    case quillmore::StakesState::AwaitingNotification:
      return "AwaitingNotification";
    case quillmore::StakesState::Skipped:
      return "Skipped";
  }
  return "an unknown state";
}

class Invariants {
 public:
  explicit Invariants(bool perMinigameMultipliers) : perMinigame_(perMinigameMultipliers) {}

  // Empty while every promise holds; otherwise what broke.
  std::string AfterFrame(const PassView& pass, const sim::Game& game,
                         const std::vector<std::string>& log, const TrackerView& tracker,
                         bool scriptRunning, std::optional<std::size_t> pluginHeapBytes,
                         const std::optional<std::string>& settingsFile) {
    pass_ = pass;
    std::string broken = Faults(game);
    if (broken.empty()) broken = Readings(log, settingsFile);
    if (broken.empty()) broken = Tracked(pass, tracker, scriptRunning);
    if (broken.empty()) broken = Moves(game);
    if (broken.empty()) broken = Work(game, log, pluginHeapBytes);
    if (broken.empty()) broken = Settled(tracker, scriptRunning);
    previous_ = pass;
    if (scriptRunning) previousState_ = tracker.state;
    return broken;
  }

 private:
  // A game the tracker follows, as the fuzzer saw it.
  struct Followed {
    std::int64_t startMoney = 0;
    std::uint64_t minigame = 0;
    std::optional<MultiplierModel::Held> multiplier;  // from the buy-in pass on
    std::optional<std::int64_t> result;               // from the pass that took it
  };

  std::string Broken(int invariant, const std::string& detail) const {
    static const char* const kTitles[] = {"",
                                          "no fault, exception or sanitizer report",
                                          "money moves only as the game's result allows",
                                          "the balance never wraps",
                                          "bounded work",
                                          "the tracker is never stuck"};
    std::ostringstream text;
    text << "invariant " << invariant << " (" << kTitles[invariant] << ") broken at frame "
         << pass_.frame << ": " << detail;
    return text.str();
  }

  // 1: whatever the simulated game caught (protocol, nested or unknown native, wrong
  // arguments, stale texts). Exceptions that reach the host and sanitizer reports stop the
  // process by themselves.
  std::string Faults(const sim::Game& game) {
    if (game.faults.size() <= faultsSeen_) return {};
    return Broken(1, "the simulated game saw a fault: " + game.faults[faultsSeen_]);
  }

  // The plug-in read the settings file in this frame when it said so in the log.
  std::string Readings(const std::vector<std::string>& log,
                       const std::optional<std::string>& settingsFile) {
    readLines_ = 0;
    for (const std::string& line : log) {
      static constexpr std::string_view kSetTo = " set to ";
      static constexpr std::string_view kFromKeyboard = " from the keyboard";
      if (const std::size_t at = line.find(kSetTo);
          at != std::string::npos && line.ends_with(kFromKeyboard)) {
        const std::size_t from = at + kSetTo.size();
        model_.Set(line.substr(0, at),
                   line.substr(from, line.size() - kFromKeyboard.size() - from));
        continue;
      }
      const bool loaded = line == "settings file loaded";
      if (!loaded && line != "Unable to load from data file, please make sure it exists.") continue;
      model_.Read(loaded ? settingsFile : std::nullopt, quillmore::DefaultSettings());
      if (loaded)
        readLines_ +=
            static_cast<std::size_t>(std::count(settingsFile->begin(), settingsFile->end(), '\n')) +
            1;
    }
    return {};
  }

  // The game's start, buy-in and result as the tracker's states mark them, measured from the
  // money the fuzzer set.
  std::string Tracked(const PassView& pass, const TrackerView& tracker, bool scriptRunning) {
    if (pass.minigame == 0 && previous_.minigame != 0) ++gamesEnded_;
    if (pass.sessionStart) {
      previousState_ = quillmore::StakesState::Idle;  // a new tracker
      followed_.reset();
    }
    if (!scriptRunning) return {};
    using quillmore::StakesState;
    const StakesState before = previousState_;
    const StakesState now = tracker.state;
    if (before == StakesState::Idle && now != StakesState::Idle) {
      followed_.reset();
      if (now == StakesState::AwaitingBuyIn) {
        // The previous pass was an Idle pass without a minigame: it read the balance.
        followed_ = Followed{previous_.money, pass.minigame, std::nullopt, std::nullopt};
        if (tracker.startMoney != previous_.money) {
          return Broken(2, "the game started from a balance of " +
                               std::to_string(tracker.startMoney) + " cents, but the player held " +
                               std::to_string(previous_.money) + " on the pass before");
        }
      }
    }
    if (before == StakesState::AwaitingBuyIn &&
        (now == StakesState::InProgress || now == StakesState::Skipped) && followed_) {
      const MultiplierModel::Held held = model_.For(followed_->minigame, perMinigame_);
      followed_->multiplier = held;
      if (now == StakesState::InProgress) {
        if (!held.value) {
          return Broken(2,
                        "a game was raised although " + held.setting + " reads as no whole number");
        }
        if (*held.value < 0) {
          return Broken(2, "a game was raised with " + held.setting + " " +
                               std::to_string(*held.value) +
                               "; a multiplier below 0 must leave the game alone");
        }
        if (tracker.factor && *tracker.factor != *held.value) {
          return Broken(2, "the tracker holds the multiplier " + std::to_string(*tracker.factor) +
                               " where the settings give " + held.setting + " " +
                               std::to_string(*held.value));
        }
      }
    }
    if (before == StakesState::Finished && now == StakesState::AwaitingNotification && followed_) {
      const std::int64_t result = std::int64_t{pass.money} - followed_->startMoney;
      followed_->result = result;
      const std::int64_t measured =
          std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX);  // the tracker saturates
      if (tracker.delta != measured) {
        return Broken(2, "the tracker took a result of " + std::to_string(tracker.delta) +
                             " cents, but the balance went from " +
                             std::to_string(followed_->startMoney) + " to " +
                             std::to_string(pass.money));
      }
    }
    return {};
  }

  // 2 and 3: every move the plug-in made in this frame.
  std::string Moves(const sim::Game& game) {
    if (game.frameMoney.empty()) return {};
    std::size_t removedAt = game.frameCalls.size();
    std::size_t firstMoveAt = game.frameCalls.size();
    for (std::size_t i = 0; i < game.frameCalls.size(); ++i) {
      const std::uint64_t hash = game.frameCalls[i].hash;
      if (hash == kRemoveNotificationCall && removedAt == game.frameCalls.size()) removedAt = i;
      if ((hash == kAddMoneyCall || hash == kRemoveMoneyCall) &&
          firstMoveAt == game.frameCalls.size()) {
        firstMoveAt = i;
      }
    }
    std::int64_t balance = pass_.money;
    std::int64_t moved = 0;
    for (const sim::MoneyChange& change : game.frameMoney) {
      const std::string what =
          std::to_string(change.cents) + " cents on a balance of " + std::to_string(balance);
      if (!pass_.notification || removedAt > firstMoveAt) {
        return Broken(
            2, "moved " + what + " on a pass that did not take the game's notification away");
      }
      if (paidForEnded_ == gamesEnded_) {
        return Broken(2, "moved " + what + ", a second payout for the game that ended last");
      }
      paidForEnded_ = gamesEnded_;
      balance += change.cents;
      moved += change.cents;
      if (balance > INT32_MAX) return Broken(3, "a gain of " + what + " wraps past 2147483647");
      if (change.cents < 0 && balance < 0) {
        return Broken(3, "a loss of " + what + " takes more than the player has");
      }
    }
    if (!followed_ || !followed_->multiplier || !followed_->result) {
      return Broken(2, "moved " + std::to_string(moved) +
                           " cents for a game that was not followed from its buy-in to its result");
    }
    const MultiplierModel::Held& held = *followed_->multiplier;
    const std::int64_t factor = held.value.value_or(1);
    const std::int64_t allowed = factor < 0 ? 0 : (factor - 1) * *followed_->result;
    if ((allowed >= 0 ? moved < 0 || moved > allowed : moved > 0 || moved < allowed)) {
      return Broken(2, "moved " + std::to_string(moved) + " cents for a game whose result was " +
                           std::to_string(*followed_->result) + " with " + held.setting + " " +
                           std::to_string(factor) + "; at most " + std::to_string(allowed) +
                           " may move");
    }
    return {};
  }

  // 4: bounded native calls and log lines per pass, a bounded heap over the whole run.
  std::string Work(const sim::Game& game, const std::vector<std::string>& log,
                   std::optional<std::size_t> heapBytes) {
    if (game.frameCalls.size() > kMaxNativeCallsPerPass) {
      return Broken(4, std::to_string(game.frameCalls.size()) + " native calls in one pass");
    }
    if (log.size() > kMaxLogLinesPerPass + readLines_) {
      return Broken(4, std::to_string(log.size()) + " log lines in one pass, the last \"" +
                           log.back() + "\"");
    }
    if (heapBytes && *heapBytes > kMaxPluginHeapBytes) {
      return Broken(4, "the plug-in holds " + std::to_string(*heapBytes) +
                           " bytes of heap, more than " + std::to_string(kMaxPluginHeapBytes));
    }
    return {};
  }

  // 5: once the minigame is over and the notification showed or the wait ran out, the tracker
  // is back in Idle within a few frames.
  std::string Settled(const TrackerView& tracker, bool scriptRunning) {
    using quillmore::StakesState;
    if (pass_.minigame == 0 && previous_.minigame != 0) {
      end_ = End{pass_.frame, std::nullopt, std::nullopt};
    }
    if (!end_) return {};
    if (!scriptRunning || tracker.state == StakesState::Idle || pass_.sessionStart) {
      end_.reset();
      return {};
    }
    // The wait runs from the pass after the end, which took the result.
    if (pass_.frame == end_->frame + 1) end_->waitFromMs = pass_.clockMs;
    if (!end_->dueFrame) {
      const bool shown = pass_.notification && pass_.frame >= end_->frame + 2;
      const bool timedOut =
          end_->waitFromMs && pass_.clockMs - *end_->waitFromMs > kNotificationTimeoutMs;
      if (shown || timedOut) end_->dueFrame = pass_.frame;
    }
    if (end_->dueFrame && pass_.frame >= *end_->dueFrame + kSettleFrames) {
      return Broken(5, std::string("still ") + StateName(tracker.state) + " " +
                           std::to_string(pass_.frame - end_->frame) +
                           " frames after the minigame ended (frame " +
                           std::to_string(end_->frame) + ") and " +
                           std::to_string(pass_.clockMs - end_->waitFromMs.value_or(0)) +
                           " ms after its result");
    }
    return {};
  }

  struct End {
    std::uint64_t frame = 0;
    std::optional<std::int64_t> waitFromMs;
    std::optional<std::uint64_t> dueFrame;
  };

  bool perMinigame_;
  PassView pass_;
  PassView previous_;
  quillmore::StakesState previousState_ = quillmore::StakesState::Idle;
  MultiplierModel model_;
  std::size_t readLines_ = 0;
  std::size_t faultsSeen_ = 0;
  std::optional<Followed> followed_;
  int gamesEnded_ = 0;
  int paidForEnded_ = 0;
  std::optional<End> end_;
};

}  // namespace game_fuzz
