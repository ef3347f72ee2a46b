// The one judge of a correct frame and a correct game, run after every frame by the game
// fuzzer, the soak test and quillmore-sim. It reads what the frame left in the simulated game
// (native calls, money moves, screen items, faults), the log lines the plug-in wrote, and,
// where the plug-in is linked in, the tracker's own state; the first rule that breaks is said
// in one line. Rules that need what is not at hand (the multiplier under Wine, the plug-in's
// heap outside the fuzzer) are left out rather than guessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/state_inference.h"
#include "core/simulator.h"
#include "stakes/tracker.h"

namespace check {

struct Limits {
  // Generous for the busiest pass (tools on, a Z press, a full event queue), far below a loop.
  std::size_t nativeCallsPerPass = 200;
  // Besides one line per line of Quillmore.ini on a pass that reads it.
  std::size_t logLinesPerPass = 12;
  // What one pass may put on screen, kind by kind. The busiest draws a state text and a
  // target's flag, hands over the one timed help the pass before asked for (its messages joined
  // into one text), shows one notice, and feeds a message for each of a few of its own events (a
  // reload, the tools switched, the history unwritable, a fault) besides one for each game event
  // it reads; a text shown pass after pass is drawn anew each pass.
  std::size_t messagesPerPass = 4;  // besides one per event of the game the pass read
  std::size_t helpTextsPerPass = 4;
  std::size_t timedHelpsPerPass = 1;
  // What the game takes of a timed help's text.
  std::size_t timedHelpBytes = 499;
  std::size_t noticesPerPass = 1;
  // The plug-in's own heap: its settings, log and tracker take a few kilobytes, a settings
  // file of the fuzzer's largest input a few more.
  std::size_t pluginHeapBytes = 64 * 1024;
  std::int64_t notificationTimeoutMs = 5000;
  // The game's actions on the four D-pad directions, each disabled at most once a pass.
  std::size_t disabledActionsPerPass = 12;
  // Frames the tracker may take to settle once the notification showed or the wait ran out.
  std::uint64_t settleFrames = 3;
};

// The game as the pass found it: taken just before the frame runs, after the driver's changes.
struct PassStart {
  std::int32_t money = 0;
  bool minigameRunning = false;
  bool notificationShowing = false;
  int scriptStarts = 0;
  std::uint64_t minigame = 0;  // the running-minigame query's answer
  std::size_t events = 0;      // of the game, for the pass to read
  // The buttons held on the connected pads, a bit per button (XInput's wButtons bits, the
  // triggers from 128 on as bits 16 and 17), when the machine has XInput; 0 otherwise.
  std::uint32_t padHeld = 0;
  static PassStart Of(const sim::Simulator& simulator);
};

// What the plug-in says about itself after the frame; natively only (check/plugin_state.h).
struct PluginState {
  quillmore::StakesState state = quillmore::StakesState::Idle;
  std::int32_t startMoney = 0;
  std::int32_t buyIn = 0;
  std::int32_t delta = 0;
  std::int32_t factor = 0;
  // The multiplier the settings as read give the followed minigame now; nullopt when it reads
  // as no whole number.
  std::optional<std::int32_t> multiplier;
  // SessionLossLimit as read, in cents; 0: no limit.
  std::int64_t lossLimit = 0;
  // The held buttons of the chords that can fire, as the settings were read (a bit per button,
  // as PassStart::padHeld has them).
  std::optional<std::uint32_t> chordHolds;
  // Bytes of heap the plug-in's own code holds, where the build counts them.
  std::optional<std::size_t> heapBytes;
};

// What the games came to, for drivers that report figures.
struct Tally {
  int games = 0;  // followed from their start
  int paid = 0;
  int cappedLosses = 0;
  int cappedGains = 0;
  int skipped = 0;
  int timedOut = 0;
  int leftBeforeBuyIn = 0;
};

class Checker {
 public:
  explicit Checker(Limits limits = {}) : limits_(limits) {}

  // After each frame: empty while every rule holds, otherwise the first that broke. log: the
  // lines written in the frame, without time stamps; logReadable: false while another program
  // holds Quillmore.log, so its silence says nothing. history: the lines appended to
  // Quillmore-history.csv in the frame, with or without their times, where the driver follows
  // the file; null where it does not.
  std::string AfterFrame(const PassStart& pass, const sim::Simulator& simulator,
                         const std::vector<std::string>& log,
                         const std::optional<PluginState>& plugin, bool logReadable = true,
                         const std::vector<std::string>* history = nullptr);

  // For a driver that starts watching a plug-in whose process has already played: its tally may
  // hold games this checker never saw, so this session's total is unknown until a line gives it.
  void WatchFromMidProcess() { sessionFromStart_ = false; }

  // The tracker's state as the log and state texts tell it (the timeline shows it).
  quillmore::StakesState inferredState() const { return inference_.state(); }
  const Tally& tally() const { return tally_; }

 private:
  // A game followed from its start, as the money the checker saw measures it.
  struct Followed {
    std::int64_t startMoney = 0;
    std::uint64_t minigame = 0;  // as the game named it when the game started
    std::optional<std::int32_t> buyIn;
    std::optional<std::int32_t> factor;  // from the buy-in pass on, where known
    std::optional<std::int32_t> result;  // from the pass that took it
    bool paid = false;
  };
  // The game the pass paid out, as the checker measured it: what its tally line and history row
  // must say.
  struct Paid {
    std::uint64_t minigame = 0;
    std::optional<std::int32_t> factor;
    std::optional<std::int32_t> buyIn;
    std::int64_t result = 0;
    std::int64_t moved = 0;
    std::int64_t balance = 0;  // after the move
  };
  // A tally's figures as its log line gives them.
  struct Figures {
    std::int64_t cents = 0;
    std::int64_t games = 0;
  };
  struct End {
    std::uint64_t frame = 0;
    std::optional<std::int32_t> waitFrom;  // the game timer when the wait began
    std::optional<std::uint64_t> dueFrame;
  };

  std::string Broken(const char* rule, const std::string& detail) const;
  std::string Faults(const sim::Game& game);
  std::string Work(const sim::Game& game, const std::vector<std::string>& log,
                   const std::optional<PluginState>& plugin);
  std::string Agreement(const std::optional<PluginState>& plugin);
  std::string Steps(const PassStart& pass, const std::optional<PluginState>& plugin,
                    const std::vector<std::string>& log);
  std::string BuyIn(const PassStart& pass, const std::optional<PluginState>& plugin,
                    const std::vector<std::string>& log);
  std::string Moves(const PassStart& pass, const sim::Game& game);
  std::string Shown(const sim::Game& game, std::size_t events) const;
  std::string Controls(const PassStart& pass, const sim::Game& game,
                       const std::optional<PluginState>& plugin) const;
  std::string Payout(const sim::Game& game, std::int64_t balanceBefore, std::int64_t moved);
  std::string Settled(const PassStart& pass);
  // sim/check/tally_rule.cpp
  std::string Counted(const std::vector<std::string>& log, const std::vector<std::string>* history);
  // written: whether the pass wrote the game's history row; nullopt where it is not followed.
  std::string TallyLine(const std::string& line, std::optional<bool> written);
  // counted: whether the figures must count the game; nullopt: they may or may not.
  std::string Figure(const char* which, const std::string& text, std::optional<Figures>& last,
                     std::optional<bool> counted);
  std::string HistoryRow(const std::string& row);

  Limits limits_;
  StateInference inference_;
  Tally tally_;
  std::uint64_t frame_ = 0;
  std::int32_t timer_ = 0;  // the game timer the frame's pass read
  std::size_t faultsSeen_ = 0;
  // Since a pass whose log could not be read, until nothing can be under way that the log did
  // not show: the inference may lag behind the tracker.
  bool logBlind_ = false;
  bool stateKnown_ = true;  // the tracker's word, or an inference that is not blind
  quillmore::StakesState before_ = quillmore::StakesState::Idle;
  quillmore::StakesState now_ = quillmore::StakesState::Idle;
  PassStart previous_;
  std::optional<Followed> followed_;
  std::optional<End> end_;
  std::optional<Paid> paid_;  // on the payout pass alone
  bool logReadable_ = true;
  // The tally's last figures, this session's and all time; unknown until a line gives them. The
  // tally lives as long as the plug-in's process, across session reloads.
  std::optional<Figures> session_;
  std::optional<Figures> allTime_;
  // False once a tally line may have been missed: without a line, the session's total is then
  // not known to be 0.
  bool sessionFromStart_ = true;
};

}  // namespace check
