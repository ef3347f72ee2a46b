// The simulated host and game together: the host's eight operations route here, the game's
// state lives here, and a test or the command-line tool drives it one frame at a time.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_texts.h"
#include "core/script_context.h"
#include "host/host.h"

namespace sim {

// True while the calling thread is inside one of the host's operations, that is, while the
// simulator works on the plug-in's behalf: a measurement of the plug-in's own cost leaves
// that work out.
bool InHostOperation();

class Simulator {
 public:
  explicit Simulator(std::chrono::milliseconds stallLimit = std::chrono::seconds(20));
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  Game& game() { return game_; }
  const Game& game() const { return game_; }

  // One game frame: the clocks advance, the script (started on the first frame after it was
  // registered) runs until it waits, and the game renders. False once the script has stalled.
  bool RunFrame();
  bool RunFrames(int count);
  // The game reloads a session: the running script is dropped at its wait, without unwinding,
  // and the registered script function starts again on the next frame.
  void ReloadSession();

  // A keyboard event, delivered now through the registered handler from the calling thread.
  // While Alt (key 18) is down, every event carries the with-Alt flag, as Windows sends it. A
  // press of a key that is already down is a repeat (its was-down-before flag set), as Windows
  // sends while a key is held.
  void SendKey(std::uint32_t key, bool isUp);
  // Down, then up: a completed press.
  void PressKey(std::uint32_t key);

  bool ScriptRegistered() const { return script_ != nullptr; }
  bool ScriptRunning() const { return context_ != nullptr; }
  // How often the script has been started, a start after a session reload included.
  int ScriptStarts() const { return scriptStarts_; }
  bool ScriptReturned() const { return scriptReturned_; }
  int ScriptRegistrations() const { return scriptRegistrations_; }
  int KeyboardRegistrations() const { return keyboardRegistrations_; }
  KeyboardHandler keyboardHandler() const { return keyboardHandler_; }

  // Every native call as it completes, for a full trace.
  void SetCallSink(std::function<void(const CallRecord&)> sink) { callSink_ = std::move(sink); }

  // The host's operations, called through the extern "C" functions of the host layer.
  void OnScriptRegister(HINSTANCE module, ScriptFunction script);
  void OnScriptUnregister(HINSTANCE module);
  void OnScriptWait(std::uint32_t ms);
  void OnKeyboardHandlerRegister(KeyboardHandler handler);
  void OnKeyboardHandlerUnregister(KeyboardHandler handler);
  void OnNativeInit(std::uint64_t hash);
  void OnNativePush64(std::uint64_t value);
  std::uint64_t* OnNativeCall();

  // The simulator that the host operations reach; the last one constructed.
  static Simulator* Active();

 private:
  void Fault(std::string what) { game_.faults.push_back(std::move(what)); }

  Game game_;
  GameTexts texts_;
  std::chrono::milliseconds stallLimit_;
  ScriptFunction script_ = nullptr;
  KeyboardHandler keyboardHandler_ = nullptr;
  int scriptRegistrations_ = 0;
  int keyboardRegistrations_ = 0;
  int scriptStarts_ = 0;
  std::unique_ptr<ScriptContext> context_;
  bool scriptReturned_ = false;
  bool stalled_ = false;
  bool assembling_ = false;
  bool altDown_ = false;
  std::array<bool, 256> keysDown_{};
  CallRecord current_;
  std::uint64_t resultArea_[8] = {};
  std::function<void(const CallRecord&)> callSink_;
};

}  // namespace sim
