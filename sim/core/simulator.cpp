/*
 * Steps the simulated game and answers the host operations its script makes during a turn.
 * RunFrame advances the clocks, empties the per-frame records and resumes the script; the script's
 * native calls then arrive as an init, its pushes and a call, gathered in the one record current_.
 * Misuse of that order is noted as a fault and the run goes on, while a stall ends all further
 * frames.
 */
#include "core/simulator.h"

#include <cstdio>
#include <stdexcept>

#include "core/natives.h"

namespace sim {
namespace {

Simulator* ActiveSimulator = nullptr;

std::string HashText(std::uint64_t hash) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

Simulator::Simulator(std::chrono::milliseconds stallLimit) : stallLimit_(stallLimit) {
  ActiveSimulator = this;
  // Clearing keeps this capacity, so calls with up to 16 arguments push without reallocating.
  current_.args.reserve(16);
}

Simulator::~Simulator() {
  context_.reset();
  // A simulator constructed later may have taken the slot, and ending this one must leave it
  // there.
  if (ActiveSimulator == this) ActiveSimulator = nullptr;
}

Simulator* Simulator::Active() {
  return ActiveSimulator;
}

bool Simulator::RunFrame() {
  if (stalled_) return false;
  ++game_.frame;
  // Added unsigned, so the timer wraps instead of overflowing: 2147483647 plus 16 gives
  // -2147483633.
  game_.gameTimer = static_cast<std::int32_t>(static_cast<std::uint32_t>(game_.gameTimer) +
                                              static_cast<std::uint32_t>(game_.frameMs));
  game_.tickCount += static_cast<std::uint32_t>(game_.frameMs);
  game_.localTimeMs += game_.frameMs;
  game_.frameCalls.clear();
  game_.frameScreen.clear();
  game_.framePadReads = {};
  game_.frameDisabledActions.clear();
  game_.frameMoney.clear();

  // A script that returned stays ended, even if registered again, until ReloadSession clears the
  // mark.
  if (!context_ && script_ != nullptr && !scriptReturned_) {
    context_ = NewScriptContext(script_, stallLimit_);
    ++scriptStarts_;
  }
  if (context_) {
    switch (context_->Resume()) {
      case ResumeOutcome::Yielded:
        break;
      case ResumeOutcome::Returned:
        scriptReturned_ = true;
        context_.reset();
        break;
      case ResumeOutcome::Stalled:
        stalled_ = true;
        Fault("the plug-in stopped yielding: no scriptWait within " +
              std::to_string(stallLimit_.count()) + " ms");
        // It runs on and cannot be stopped; the context keeps it from the simulator, and
        // dropping it leaves the script parked at its next wait.
        return false;
    }
  }
  for (std::string& changed : texts_.RenderReads(game_.frame)) Fault(std::move(changed));
  // Cleared after the script's turn: events placed before the frame last through it and are gone
  // by the next.
  game_.events.clear();
  return true;
}

bool Simulator::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!RunFrame()) return false;
  }
  return true;
}

void Simulator::ReloadSession() {
  context_.reset();
  scriptReturned_ = false;
}

void Simulator::SendKey(std::uint32_t key, bool isUp) {
  constexpr std::uint32_t kAlt = 18;
  // Read before the update, so Alt's own press carries 0 and its release 1.
  const bool withAlt = altDown_;
  if (key == kAlt) altDown_ = !isUp;
  // Windows reports the key's state before the event: a press of a key that is down is a
  // repeat, and a release always follows a down key.
  bool wasDown = true;
  if (key < keysDown_.size()) {
    // Press, press, release of one tracked key reports 0, 1, 1.
    wasDown = isUp || keysDown_[key];
    keysDown_[key] = !isUp;
  }
  if (keyboardHandler_ == nullptr) return;
  keyboardHandler_(key, 1, 0, 0, withAlt ? 1 : 0, wasDown ? 1 : 0, isUp ? 1 : 0);
}

void Simulator::PressKey(std::uint32_t key) {
  SendKey(key, false);
  SendKey(key, true);
}

void Simulator::OnScriptRegister(HINSTANCE, ScriptFunction script) {
  ++scriptRegistrations_;
  script_ = script;
}

void Simulator::OnScriptUnregister(HINSTANCE) {
  // A script already running keeps its context and is still resumed; only a new start is
  // prevented.
  script_ = nullptr;
}

void Simulator::OnScriptWait(std::uint32_t) {
  if (assembling_) Fault("scriptWait while a native call was being assembled");
  // Comes back only once a later frame resumes the script.
  if (context_) context_->Yield();
}

void Simulator::OnKeyboardHandlerRegister(KeyboardHandler handler) {
  ++keyboardRegistrations_;
  keyboardHandler_ = handler;
}

void Simulator::OnKeyboardHandlerUnregister(KeyboardHandler handler) {
  if (keyboardHandler_ == handler) keyboardHandler_ = nullptr;
}

void Simulator::OnNativeInit(std::uint64_t hash) {
  if (assembling_) {
    Fault("nested native call: " + HashText(hash) + " began while " + HashText(current_.hash) +
          " was being assembled");
  }
  assembling_ = true;
  current_.frame = game_.frame;
  current_.hash = hash;
  current_.args.clear();
  current_.result = {};
  current_.texts.clear();
}

void Simulator::OnNativePush64(std::uint64_t value) {
  if (!assembling_) Fault("nativePush64 without nativeInit");
  current_.args.push_back(value);
}

std::uint64_t* Simulator::OnNativeCall() {
  if (!assembling_) Fault("nativeCall without nativeInit");
  // Ended before the throw below, so that the next init is not reported as nested.
  assembling_ = false;
  if (current_.hash != 0 && current_.hash == game_.throwingNative) {
    throw std::runtime_error("simulated failure");
  }
  if (const NativeInfo* native = FindNative(current_.hash)) {
    NativeCall call(game_, texts_, current_);
    native->handler(call);
  } else {
    Fault("unknown native " + HashText(current_.hash));
  }
  // The area is reused, so a result lasts until the next completed call; words 3 to 7 are zeroed.
  for (std::size_t i = 0; i < 8; ++i) resultArea_[i] = i < 3 ? current_.result[i] : 0;
  if (game_.recordCallDetails) {
    game_.frameCalls.push_back(current_);
  } else {
    game_.frameCalls.push_back({current_.frame, current_.hash, {}, current_.result, {}});
  }
  if (callSink_) callSink_(current_);
  return resultArea_;
}

}  // namespace sim
