#ifdef _WIN32

// MinGW's inline GetCurrentFiber reads the thread block through a zero-length array, which
// GCC's bounds check misreads at -O3.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "core/script_context.h"

namespace sim {
namespace {

// A fiber cannot be interrupted, so a watchdog thread ends the process when the script keeps
// the host waiting past the limit.
std::atomic<long long> ResumedAtMs{0};
std::atomic<long long> StallLimitMs{0};

[[noreturn]] void EndWithoutTool(std::chrono::milliseconds stallLimit) {
  std::fprintf(stderr, "quillmore-sim: the plug-in stopped yielding (no scriptWait for %lld ms)\n",
               static_cast<long long>(stallLimit.count()));
  std::fflush(stderr);
  std::_Exit(3);
}

std::atomic<StallEnd> EndStalled{EndWithoutTool};

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void StartWatchdog() {
  static std::once_flag started;
  std::call_once(started, [] {
    std::thread([] {
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long long since = ResumedAtMs.load();
        if (since != 0 && NowMs() - since > StallLimitMs.load()) {
          EndStalled.load()(std::chrono::milliseconds(StallLimitMs.load()));
        }
      }
    }).detach();
  });
}

class FiberContext final : public ScriptContext {
 public:
  FiberContext(ScriptFunction script, std::chrono::milliseconds stallLimit) : script_(script) {
    if (!IsThreadAFiber()) ConvertThreadToFiber(nullptr);
    host_ = GetCurrentFiber();
    fiber_ = CreateFiber(0, &FiberContext::Run, this);
    StallLimitMs = stallLimit.count();
    StartWatchdog();
  }

  ~FiberContext() override { DeleteFiber(fiber_); }

  ResumeOutcome Resume() override {
    if (finished_) return ResumeOutcome::Returned;
    ResumedAtMs = NowMs();
    SwitchToFiber(fiber_);
    ResumedAtMs = 0;
    return finished_ ? ResumeOutcome::Returned : ResumeOutcome::Yielded;
  }

  void Yield() override { SwitchToFiber(host_); }

 private:
  static void WINAPI Run(void* self) {
    auto* context = static_cast<FiberContext*>(self);
    context->script_();
    context->finished_ = true;
    // A fiber's function must never return; the host deletes it instead.
    for (;;) SwitchToFiber(context->host_);
  }

  ScriptFunction script_;
  void* host_ = nullptr;
  void* fiber_ = nullptr;
  bool finished_ = false;
};

}  // namespace

void SetStallEnd(StallEnd end) {
  EndStalled = end;
}

std::unique_ptr<ScriptContext> NewScriptContext(ScriptFunction script,
                                                std::chrono::milliseconds stallLimit) {
  return std::make_unique<FiberContext>(script, stallLimit);
}

}  // namespace sim

#endif
