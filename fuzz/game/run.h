// Plays one decoded input against the plug-in in a simulated game of its own, in the working
// folder, checking every frame with the one checker (check/checker.h).
//
// Every input starts as a session reload in a game that runs on: the script is dropped at its
// wait and starts again, the game's state is new, Quillmore.ini is as the input gives it and
// every key is released. The plug-in keeps what it keeps across a reload in the game, and the
// simulated game keeps its composed texts as the game does; a new Simulator per input would
// leave the plug-in holding text handles of a game that no longer exists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/keys.h"
#include "check/checker.h"
#include "check/plugin_state.h"
#include "core/edit_time.h"
#include "core/log_follower.h"
#include "core/simulator.h"
#include "host/platform.h"
#include "input.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace game_fuzz {

inline constexpr std::uint64_t kMaxFrames = 600;
inline constexpr std::size_t kMaxQueuedEvents = 8;
inline constexpr std::int32_t kFramesBeforeWrap = 200;

// History rows as written, times and all.
inline std::string WholeRow(std::string_view line) {
  return std::string(line);
}

class GameRun {
 public:
  // The rows the plug-in appended in a frame, before the checker reads them.
  using RowHook = void (*)(std::vector<std::string>& rows);

  // pluginHeap: the bytes the plug-in holds on the heap, where the build can tell. rowHook: a
  // planted fault for the fuzzer to find, changing the rows as a faulty plug-in would write
  // them; none in the real fuzzer.
  explicit GameRun(std::function<std::size_t()> pluginHeap = nullptr, RowHook rowHook = nullptr)
      : pluginHeap_(std::move(pluginHeap)), rowHook_(rowHook) {}

  // The first broken rule, or empty.
  std::string Play(const GameInput& input) {
    std::error_code ignored;
    std::filesystem::remove("Quillmore.log", ignored);
    // Each input's rows alone: the plug-in read the file's totals once, at its first start.
    std::filesystem::remove("Quillmore-history.csv", ignored);
    if (input.settings) {
      WriteSettings(*input.settings);
    } else {
      std::filesystem::remove("Quillmore.ini", ignored);
    }
    std::filesystem::remove("Quillmore-texts.ini", ignored);
    simulator_ = &Simulator();
    // The plug-in's tally outlives the reload: after the first input its session total is
    // whatever the inputs before left, which this input's checker did not see.
    static bool firstInput = true;
    if (!firstInput) checker_.WatchFromMidProcess();
    firstInput = false;
    simulator_->ReloadSession();
    const std::uint64_t frame = simulator_->game().frame;  // the game's texts expire by frame
    sim::Game& game = simulator_->game() = sim::Game{};
    game.frame = frame;
    game.keepHistory = false;
    game.recordCallDetails = false;
    if (input.timerNearWrap) game.gameTimer = INT32_MAX - kFramesBeforeWrap * game.frameMs;
    // The key table outlives a script; a key left down or a press left from the previous input
    // must not count: every key is let up and what that completes is taken away.
    for (std::uint32_t key = 0; key < 255; ++key) simulator_->SendKey(key, true);
    quillmore::TakeKeyReleases();
    quillmore::TakeKeyPresses();
    log_.Restart();
    history_.Restart();

    for (const Command& command : input.commands) {
      std::string broken = Apply(command);
      if (!broken.empty() || frames_ >= kMaxFrames) return broken;
    }
    return {};
  }

  std::uint64_t frames() const { return frames_; }

 private:
  // One for the process, with the library attached once, as in the game.
  static sim::Simulator& Simulator() {
    static sim::Simulator simulator;
    static const bool attached =
        DllMain(reinterpret_cast<HINSTANCE>(0x180000000ull), 1, nullptr) != 0;
    (void)attached;
    return simulator;
  }

  std::string Apply(const Command& command) {
    sim::Game& game = simulator_->game();
    switch (command.op) {
      case Op::RunFrames:
      case Op::RunLongFrames:
        for (std::int64_t i = 0; i < command.value && frames_ < kMaxFrames; ++i) {
          std::string broken = Frame();
          if (!broken.empty()) return broken;
        }
        break;
      case Op::SetMoney:
        game.money = static_cast<std::int32_t>(command.value);
        break;
      case Op::ChangeMoney:
        game.money = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(game.money + command.value, INT32_MIN, INT32_MAX));
        break;
      case Op::Minigame: {
        static const char* const kNames[] = {"MINIGAMEPOKER", "MinigameBlackjack",
                                             "MinigameDominoes", "MinigameFiveFingerFillet"};
        game.runningMinigame = command.value == 0 ? 0 : sim::NameHash(kNames[command.value - 1]);
        break;
      }
      case Op::Notification:
        game.moneyNotificationShowing = command.value != 0;
        break;
      case Op::Key: {
        const auto key = static_cast<std::uint32_t>(command.value);
        if (command.extra == 3) {
          // Ctrl down before the key and up before it: the press counts with Ctrl, a rule a
          // press with Ctrl held around it cannot tell from one judged at the release.
          constexpr std::uint32_t kCtrl = 17;
          simulator_->SendKey(kCtrl, false);
          simulator_->SendKey(key, false);
          simulator_->SendKey(kCtrl, true);
          simulator_->SendKey(key, true);
          break;
        }
        if (command.extra != 2) simulator_->SendKey(key, false);
        if (command.extra != 1) simulator_->SendKey(key, true);
        break;
      }
      case Op::FrameMs:
        game.frameMs = static_cast<std::int32_t>(command.value);
        break;
      case Op::TimerJump:
        game.gameTimer = static_cast<std::int32_t>(static_cast<std::uint32_t>(game.gameTimer) +
                                                   static_cast<std::uint32_t>(command.value));
        break;
      case Op::PropsetLoad:
        game.propsetLoadFrames = static_cast<std::int32_t>(command.value);
        break;
      case Op::Event:
        if (game.events.size() < kMaxQueuedEvents) {
          const std::uint32_t type = command.value == 0 ? sim::NameHash("EVENT_PLAYER_ROBBED_PED")
                                                        : static_cast<std::uint32_t>(command.value);
          game.events.push_back({type, command.data});
        }
        break;
      case Op::ReloadSession:
        simulator_->ReloadSession();
        break;
      case Op::WriteSettings:
        WriteSettings(command.text);
        break;
      case Op::WriteTexts:
        WriteFile("Quillmore-texts.ini", command.text, textsTime_);
        break;
      case Op::RemoveSettings: {
        std::error_code ignored;
        std::filesystem::remove("Quillmore.ini", ignored);
        break;
      }
      case Op::Target:
        game.targetedEntity = static_cast<std::int32_t>(command.value);
        game.seatedFlag[game.targetedEntity] = static_cast<std::int32_t>(command.extra);
        break;
      case Op::GameLanguage:
        game.language = static_cast<std::int32_t>(command.value);
        break;
      case Op::Weapon:
        game.heldWeapon = command.value == 0 ? sim::NameHash("WEAPON_UNARMED")
                                             : static_cast<std::uint32_t>(command.value);
        break;
      case Op::Pad:
        game.pads[static_cast<std::size_t>(command.value)] = {command.extra != 0};
        break;
      case Op::Buttons:
        for (sim::PadSlot& pad : game.pads) {
          if (!pad.connected) continue;
          pad.buttons = static_cast<std::uint16_t>(command.value);
          pad.leftTrigger = (command.extra & 1) != 0 ? 255 : (command.extra & 4) != 0 ? 127 : 0;
          pad.rightTrigger = (command.extra & 2) != 0 ? 255 : (command.extra & 8) != 0 ? 127 : 0;
        }
        break;
    }
    return {};
  }

  // As a player's edit seconds later would, each write moves the last-write time on.
  void WriteSettings(const std::string& text) { WriteFile("Quillmore.ini", text, fileTime_); }
  static void WriteFile(const char* name, const std::string& text,
                        std::optional<std::filesystem::file_time_type>& time) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
    time = sim::EditTime(time, std::filesystem::last_write_time(name));
    std::filesystem::last_write_time(name, *time);
  }

  std::string Frame() {
    const check::PassStart pass = check::PassStart::Of(*simulator_);
    ++frames_;
    if (!simulator_->RunFrame()) {
      return "rule \"no fault\" broken at frame " + std::to_string(simulator_->game().frame) +
             ": the plug-in stopped yielding";
    }
    // A new start empties the log, perhaps back to the same size.
    if (simulator_->ScriptStarts() != pass.scriptStarts) log_.Restart();
    std::optional<check::PluginState> plugin = check::ReadPluginState();
    if (plugin && pluginHeap_) plugin->heapBytes = pluginHeap_();
    std::vector<std::string> rows = history_.NewLines();
    if (rowHook_ != nullptr) rowHook_(rows);
    return checker_.AfterFrame(pass, *simulator_, log_.NewLines(), plugin, true, &rows);
  }

  std::function<std::size_t()> pluginHeap_;
  RowHook rowHook_ = nullptr;
  sim::Simulator* simulator_ = nullptr;
  check::Checker checker_;
  sim::LogFollower log_{"Quillmore.log"};
  sim::LogFollower history_{"Quillmore-history.csv", WholeRow};
  std::optional<std::filesystem::file_time_type> fileTime_;
  std::optional<std::filesystem::file_time_type> textsTime_;
  std::uint64_t frames_ = 0;
};

}  // namespace game_fuzz
