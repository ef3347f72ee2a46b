// What a pass of the script loop costs while the tracker dwells in a state, with the developer
// tools off and on: no heap allocation and no file opened, since players run it every frame.
// Idle passes include the look at Quillmore.ini once per second of game time.
//
// This program replaces the global allocation functions, so it is a program of its own.
// Allocations count only on the plug-in's script thread and outside the host's operations:
// the simulator records every call on the plug-in's behalf, and that is not the plug-in's cost.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "support/counted_new.h"
#include "support/stakes_game.h"

namespace {

std::atomic<bool> Counting{false};
// Static initialisation runs on the main thread, where the test drives the simulator.
const std::thread::id TestThread = std::this_thread::get_id();

}  // namespace

// Only the plug-in's allocations count: on its script thread, outside the host's operations.
bool counted_new::CountsNow() {
  return Counting.load(std::memory_order_relaxed) && std::this_thread::get_id() != TestThread &&
         !sim::InHostOperation();
}

namespace {

using quillmore::StakesState;
using testing_support::Poker;
using testing_support::StakesTest;

constexpr std::uint32_t kShift = 16;
constexpr std::uint32_t kPageUp = 0x21;

// Files opened in the test's working folder, the only place the plug-in opens files.
class FileOpens {
 public:
  explicit FileOpens(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
  }
  ~FileOpens() {
    if (fd_ >= 0) close(fd_);
  }
  FileOpens(const FileOpens&) = delete;
  FileOpens& operator=(const FileOpens&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // Opens since the last call. The kernel merges an open repeated before it was read, so
  // beyond zero this says that files were opened rather than how often.
  int Take() {
    int opens = 0;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
      const ssize_t length = read(fd_, buffer.data(), buffer.size());
      if (length <= 0) return opens;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if ((event->mask & IN_OPEN) != 0) ++opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
};

struct Cost {
  std::uint64_t allocations = 0;
  int fileOpens = 0;
};

struct Settings {
  const char* name;
  const char* ini;
  bool toolsOn;
  // Before every measured pass, Shift+PageUp: a key release that makes the pass compare every
  // binding without one that takes it.
  bool keyReleased = false;
  // A pad on slot 0 (read every pass), holding these XInput buttons throughout: RightThumb, the
  // held button of the default chords, makes every pass disable the game's D-pad actions.
  bool padConnected = false;
  std::uint16_t padHeld = 0;
};

void PrintTo(const Settings& settings, std::ostream* out) {
  *out << settings.name;
}

class PerFrameCost : public StakesTest, public ::testing::WithParamInterface<Settings> {
 protected:
  void WatchFileOpens() {
    opens_ = std::make_unique<FileOpens>(folder.string());
    ASSERT_TRUE(opens_->Watching());
  }

  Cost Measure(int frames) {
    opens_->Take();
    const std::uint64_t before = counted_new::Count();
    Counting = true;
    bool ran = true;
    for (int i = 0; i < frames && ran; ++i) {
      if (GetParam().keyReleased) {
        sim.SendKey(kShift, false);
        sim.PressKey(kPageUp);
        sim.SendKey(kShift, true);
      }
      ran = sim.RunFrame();
    }
    Counting = false;
    EXPECT_TRUE(ran);
    return {counted_new::Count() - before, opens_->Take()};
  }

  // Passes that only look: nothing allocated, nothing opened. The first passes of a state may
  // grow per-pass storage to its size (the help-text copies, drawn with the tools on).
  void ExpectFreeDwelling(StakesState state, int frames = 20) {
    SCOPED_TRACE(static_cast<int>(state));
    ASSERT_TRUE(sim.RunFrames(70));
    ASSERT_EQ(State(), state);
    const Cost cost = Measure(frames);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(cost.allocations, 0u);
    EXPECT_EQ(cost.fileOpens, 0);
  }

  std::unique_ptr<FileOpens> opens_;
};

TEST_P(PerFrameCost, DwellingPassesAllocateNothingAndOpenNoFile) {
  WatchFileOpens();
  game.pads[0] = {GetParam().padConnected, GetParam().padHeld};
  Start(GetParam().ini);
  if (GetParam().toolsOn) TurnDevToolsOn();
  game.keepHistory = false;
  game.money = 10000;
  ASSERT_TRUE(sim.RunFrames(5));  // the simulator's per-frame storage grows to its size
  ExpectFreeDwelling(StakesState::Idle, 100);  // 3.3 s of game time: three looks at the file

  // A pass that logs both allocates and opens the log: the counters see the plug-in's work.
  game.runningMinigame = Poker();
  const Cost starting = Measure(1);
  EXPECT_GT(starting.allocations, 0u);
  EXPECT_GE(starting.fileOpens, 1);

  ExpectFreeDwelling(StakesState::AwaitingBuyIn);
  game.money = 9500;
  ASSERT_TRUE(sim.RunFrame());
  ExpectFreeDwelling(StakesState::InProgress);
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrames(2));
  ExpectFreeDwelling(StakesState::AwaitingNotification);

  game.frameMs = 6000;  // the notification never comes
  ASSERT_TRUE(sim.RunFrame());
  game.frameMs = 33;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::Idle);
  game.runningMinigame = Poker();
  ASSERT_TRUE(sim.RunFrame());
  game.money = 0;  // far more than a tenth of the money: skipped
  ASSERT_TRUE(sim.RunFrame());
  ExpectFreeDwelling(StakesState::Skipped);
}

// The developer tools may be allowed and still be off.
INSTANTIATE_TEST_SUITE_P(
    Ini, PerFrameCost,
    ::testing::Values(Settings{"Defaults", "", false},
                      Settings{"DevToolsAllowedButOff", "DevTools=1\nShowHelpMessages=1\n", false},
                      Settings{"DevToolsOn", "DevTools=1\nAnnounceStakes=1\n", true},
                      Settings{"KeysReleased", "", false, true},
                      Settings{"KeysReboundAndReleasedWithTheToolsOn",
                               "DevTools=1\nStakesUpKey=Ctrl+PageUp\nStakesDownKey=None\n"
                               "TallyKey=Alt+Shift+End\n",
                               true, true},
                      Settings{"PadConnected", "", false, false, true},
                      Settings{"PadHoldingAChordsHeldButton", "", false, false, true, 0x0080}),
    [](const ::testing::TestParamInfo<Settings>& param) { return std::string(param.param.name); });

}  // namespace
