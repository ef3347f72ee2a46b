// The host's eight operations, as the plug-in imports them, routed to the active simulator.
// The stand-in ScriptHookRDR2.dll exports them under the real host's decorated names.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/local_time.h"
#include "core/script_turns.h"
#include "core/simulator.h"
#include "host/host.h"
#include "host/xinput.h"

using sim::Simulator;

namespace sim {

thread_local ScriptTurns* ThisThreadsScript = nullptr;

namespace {

// Per thread: the plug-in's script runs on a thread of its own natively.
thread_local int HostOperationDepth = 0;

// One host operation. Made by a script on a thread of its own, it holds the script's turn
// throughout, so that the host cannot give the script up halfway through it.
class HostOperation {
 public:
  HostOperation() : turns_(HostOperationDepth++ == 0 ? ThisThreadsScript : nullptr) {
    if (turns_ != nullptr) turns_->operation = std::unique_lock(turns_->mutex);
  }
  ~HostOperation() {
    --HostOperationDepth;
    if (turns_ != nullptr) turns_->operation.unlock();
  }
  HostOperation(const HostOperation&) = delete;
  HostOperation& operator=(const HostOperation&) = delete;

  // The simulator the operation reaches: none for a script the host dropped or gave up, which
  // may outlive the simulator that ran it and must not reach the next one.
  Simulator* simulator() const {
    const ScriptTurns* turns = ThisThreadsScript;
    return turns != nullptr && turns->abandoned ? nullptr : Simulator::Active();
  }

  // A wait of such a script: it holds it for good.
  void ParkIfAbandoned() const {
    if (turns_ != nullptr && turns_->abandoned) ParkForGood(*turns_, turns_->operation);
  }

 private:
  ScriptTurns* turns_;
};

}  // namespace

bool InHostOperation() {
  return HostOperationDepth > 0;
}

}  // namespace sim

extern "C" {

void scriptRegister(HINSTANCE module, ScriptFunction script) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnScriptRegister(module, script);
}

void scriptUnregister(HINSTANCE module) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnScriptUnregister(module);
}

void scriptWait(std::uint32_t ms) {
  const sim::HostOperation operation;
  operation.ParkIfAbandoned();
  if (Simulator* s = operation.simulator()) s->OnScriptWait(ms);
}

void keyboardHandlerRegister(KeyboardHandler handler) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnKeyboardHandlerRegister(handler);
}

void keyboardHandlerUnregister(KeyboardHandler handler) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnKeyboardHandlerUnregister(handler);
}

void nativeInit(std::uint64_t hash) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnNativeInit(hash);
}

void nativePush64(std::uint64_t value) {
  const sim::HostOperation operation;
  if (Simulator* s = operation.simulator()) s->OnNativePush64(value);
}

std::uint64_t* nativeCall() {
  const sim::HostOperation operation;
  static std::uint64_t empty[8] = {};
  Simulator* s = operation.simulator();
  return s ? s->OnNativeCall() : empty;
}

// XInputGetState as the game's machine answers it, from the scenario's pads. The record is
// written out here again rather than taken from the plug-in, so that a wrong layout there shows;
// only the pointer's type is the plug-in's, since a function called through a pointer of
// another type is undefined behaviour.
struct SimPadState {
  std::uint32_t packetNumber;
  std::uint16_t buttons;
  std::uint8_t leftTrigger;
  std::uint8_t rightTrigger;
  std::int16_t thumbs[4];
};

DWORD SimXInputGetState(DWORD slot, quillmore::xinput::State* state) {
  constexpr DWORD kDeviceNotConnected = 1167;
  const sim::HostOperation operation;
  Simulator* s = operation.simulator();
  if (s == nullptr || slot >= s->game().pads.size()) return kDeviceNotConnected;
  sim::Game& game = s->game();
  ++game.framePadReads[slot];
  const sim::PadSlot& pad = game.pads[slot];
  if (!pad.connected) return kDeviceNotConnected;
  const SimPadState answer{
      static_cast<std::uint32_t>(game.frame), pad.buttons, pad.leftTrigger, pad.rightTrigger, {}};
  std::memcpy(state, &answer, sizeof answer);
  return 0;
}

// Whether the scenario's machine has an XInput library of this name: the stand-in XInput DLLs
// under Wine load only then.
int SimXInputLibraryPresent(const char* fileName) {
  const Simulator* s = Simulator::Active();
  return s != nullptr && fileName != nullptr && !s->game().xinputLibrary.empty() &&
         s->game().xinputLibrary == fileName;
}

#ifndef _WIN32
// The one library the plug-in loads, XInput, when the scenario's machine has it: any other
// name, or a machine without it, fails as Windows does for a missing DLL.
HMODULE LoadLibraryA(const char* fileName) {
  const sim::HostOperation operation;
  Simulator* s = operation.simulator();
  if (s == nullptr || fileName == nullptr) return nullptr;
  sim::Game& game = s->game();
  game.librariesAsked.emplace_back(fileName);
  if (game.xinputLibrary.empty() || game.xinputLibrary != fileName) return nullptr;
  static int library = 0;
  return reinterpret_cast<HMODULE>(&library);
}

FARPROC GetProcAddress(HMODULE module, const char* procName) {
  if (module == nullptr || procName == nullptr || std::strcmp(procName, "XInputGetState") != 0)
    return nullptr;
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&SimXInputGetState));
}

// Windows' tick count, on the simulated clock so that key timing can be tested to the ms.
DWORD GetTickCount() {
  const sim::HostOperation operation;
  const Simulator* s = operation.simulator();
  return s ? s->game().tickCount : 0;
}

// The local time on the simulated clock, so that the times the plug-in writes are the run's own.
void GetLocalTime(SYSTEMTIME* time) {
  const sim::HostOperation operation;
  const Simulator* s = operation.simulator();
  *time = sim::LocalTimeParts(s ? s->game().localTimeMs : 0);
}

namespace {
DWORD LastError = 0;
}  // namespace

// Quillmore.ini replaced as Windows does it, refused while the scenario has another program
// hold it open: root may write anything, so no file mode could make the replace fail.
BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD) {
  const Simulator* s = Simulator::Active();
  if (s != nullptr && s->game().settingsFileHeld) {
    LastError = ERROR_ACCESS_DENIED;
    return 0;
  }
  if (std::rename(existingFileName, newFileName) == 0) return 1;
  LastError = errno == ENOSPC ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED;
  return 0;
}

DWORD GetLastError() {
  return LastError;
}
#endif
}
