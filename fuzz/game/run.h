// Plays one decoded input against the plug-in in a simulated game of its own, in the working
// folder, checking the invariants after every frame.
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
#include <vector>

#include "core/edit_time.h"
#include "core/simulator.h"
#include "host/platform.h"
#include "input.h"
#include "invariants.h"
#include "shell/startup.h"
#include "stakes/tracker.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace game_fuzz {

inline constexpr std::uint64_t kMaxFrames = 5000;
inline constexpr std::size_t kMaxQueuedEvents = 8;
inline constexpr std::int32_t kFramesBeforeWrap = 200;

// The tracker's own word on the multiplier it holds, where it gives one.
template <class Tracker>
std::optional<std::int32_t> FactorOf(const Tracker& tracker) {
  if constexpr (requires { tracker.factor(); }) {
    return tracker.factor();
  } else {
    return std::nullopt;
  }
}
template <class Tracker>
inline constexpr bool kTellsFactor = requires(const Tracker& tracker) {
  tracker.factor();
};

// The lines the plug-in appended to Quillmore.log since the last look, time stamps dropped.
class LogTail {
 public:
  // A new start empties the log, perhaps back to the same size.
  void Restart() { offset_ = 0; }

  std::vector<std::string> NewLines() {
    std::vector<std::string> lines;
    // Most passes write nothing: one look at the size instead of opening the file.
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size("Quillmore.log", missing);
    if (missing || bytes == static_cast<std::uintmax_t>(offset_)) return lines;
    std::ifstream in("Quillmore.log", std::ios::binary);
    if (!in) return lines;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < offset_) offset_ = 0;  // emptied by a new start
    in.seekg(offset_);
    std::string text(static_cast<std::size_t>(size - offset_), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
      std::string line = text.substr(from, end - from);
      const std::size_t stamp = line.rfind('[', 0) == 0 ? line.find("] ") : std::string::npos;
      lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
    }
    offset_ += static_cast<std::streamoff>(from);
    return lines;
  }

 private:
  std::streamoff offset_ = 0;
};

class GameRun {
 public:
  // pluginHeap: the bytes the plug-in holds on the heap, where the build can tell.
  explicit GameRun(std::function<std::size_t()> pluginHeap = nullptr)
      : pluginHeap_(std::move(pluginHeap)) {}

  // The first broken invariant, or empty.
  std::string Play(const GameInput& input) {
    settings_ = input.settings;
    std::error_code ignored;
    std::filesystem::remove("Quillmore.log", ignored);
    if (settings_) {
      WriteSettings(*settings_);
    } else {
      std::filesystem::remove("Quillmore.ini", ignored);
    }
    simulator_ = &Simulator();
    simulator_->ReloadSession();
    const std::uint64_t frame = simulator_->game().frame;  // the game's texts expire by frame
    sim::Game& game = simulator_->game() = sim::Game{};
    game.frame = frame;
    firstFrame_ = frame;
    game.keepHistory = false;
    if (input.timerNearWrap) game.gameTimer = INT32_MAX - kFramesBeforeWrap * game.frameMs;
    // The key table outlives a script; a press left from the previous input must not count.
    for (std::uint32_t key = 0; key < 255; ++key) simulator_->SendKey(key, false);
    sessionStart_ = true;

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
        clockMs_ += command.value;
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
        sessionStart_ = true;
        break;
      case Op::WriteSettings:
        WriteSettings(command.text);
        break;
      case Op::RemoveSettings: {
        std::error_code ignored;
        std::filesystem::remove("Quillmore.ini", ignored);
        settings_.reset();
        break;
      }
      case Op::Target:
        game.targetedEntity = static_cast<std::int32_t>(command.value);
        game.seatedFlag[game.targetedEntity] = static_cast<std::int32_t>(command.extra);
        break;
      case Op::Weapon:
        game.heldWeapon = command.value == 0 ? sim::NameHash("WEAPON_UNARMED")
                                             : static_cast<std::uint32_t>(command.value);
        break;
    }
    return {};
  }

  // As a player's edit seconds later would, each write moves the last-write time on.
  void WriteSettings(const std::string& text) {
    std::ofstream("Quillmore.ini", std::ios::binary | std::ios::trunc) << text;
    fileTime_ = sim::EditTime(fileTime_, std::filesystem::last_write_time("Quillmore.ini"));
    std::filesystem::last_write_time("Quillmore.ini", *fileTime_);
    settings_ = text;
  }

  std::string Frame() {
    sim::Game& game = simulator_->game();
    const bool starts = sessionStart_;
    sessionStart_ = false;
    clockMs_ += game.frameMs;
    const PassView pass{game.frame + 1 - firstFrame_,  game.money, game.runningMinigame,
                        game.moneyNotificationShowing, clockMs_,   starts};
    ++frames_;
    if (starts) log_.Restart();
    if (!simulator_->RunFrame()) {
      return "invariant 1 (no fault, exception or sanitizer report) broken at frame " +
             std::to_string(pass.frame) + ": the plug-in stopped yielding";
    }
    TrackerView view;
    if (const auto* tracker =
            static_cast<const quillmore::QuillmoreMainLoop*>(quillmore::StakesTracker())) {
      view = {tracker->state(), tracker->startMoney(), tracker->delta(), FactorOf(*tracker)};
    }
    std::vector<std::string> lines = log_.NewLines();
    // A stakes key saved Quillmore.ini: what is on disk now is what a later reading reads.
    for (const std::string& line : lines) {
      if (!line.ends_with(" from the keyboard")) continue;
      std::ifstream saved("Quillmore.ini", std::ios::binary);
      if (saved) settings_ = std::string(std::istreambuf_iterator<char>(saved), {});
    }
    return invariants_.AfterFrame(pass, game, std::move(lines), view, simulator_->ScriptRunning(),
                                  pluginHeap_ ? std::optional(pluginHeap_()) : std::nullopt,
                                  settings_);
  }

  std::function<std::size_t()> pluginHeap_;
  sim::Simulator* simulator_ = nullptr;
  std::uint64_t firstFrame_ = 0;
  Invariants invariants_{kTellsFactor<quillmore::QuillmoreMainLoop>};
  LogTail log_;
  std::optional<std::string> settings_;
  std::optional<std::filesystem::file_time_type> fileTime_;
  std::uint64_t frames_ = 0;
  std::int64_t clockMs_ = 0;
  bool sessionStart_ = false;
};

}  // namespace game_fuzz
