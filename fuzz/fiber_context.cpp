// The script on a stack of its own in the fuzzer's one thread, as fibers do on Windows. The
// simulator's usual context gives the script a thread, and a script that is dropped at its wait
// (every input ends that way) leaves that thread parked for good: a fuzzer running thousands of
// inputs would pile them up. A dropped stack here is simply freed.
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/script_context.h"
#include "plugin_heap.h"

namespace sim {
namespace {

constexpr std::size_t kStackBytes = 1 << 20;

class StackContext final : public ScriptContext {
 public:
  explicit StackContext(ScriptFunction script) : script_(script) {
    stack_ = mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack_ == MAP_FAILED) std::abort();
    getcontext(&script_context_);
    script_context_.uc_stack.ss_sp = stack_;
    script_context_.uc_stack.ss_size = kStackBytes;
    script_context_.uc_link = nullptr;
    makecontext(&script_context_, &StackContext::Enter, 0);
    // AddressSanitizer's swapcontext clears the shadow of the whole stack named here on every
    // switch, which made a frame cost 190 us; the fiber annotations below tell it the same.
    script_context_.uc_stack = {};
  }

  ~StackContext() override {
    // The script's frames never unwind; their poisoned red zones must not outlive the stack.
    ASAN_UNPOISON_MEMORY_REGION(stack_, kStackBytes);
    munmap(stack_, kStackBytes);
  }

  ResumeOutcome Resume() override {
    if (finished_) return ResumeOutcome::Returned;
    Starting = this;
    void* hostFakeStack = nullptr;
    __sanitizer_start_switch_fiber(&hostFakeStack, stack_, kStackBytes);
    game_fuzz::SetScriptRunning(true);
    swapcontext(&host_context_, &script_context_);
    game_fuzz::SetScriptRunning(false);
    __sanitizer_finish_switch_fiber(hostFakeStack, nullptr, nullptr);
    return finished_ ? ResumeOutcome::Returned : ResumeOutcome::Yielded;
  }

  void Yield() override { SwitchToHost(); }

 private:
  void SwitchToHost() {
    void* scriptFakeStack = nullptr;
    __sanitizer_start_switch_fiber(&scriptFakeStack, hostBottom_, hostSize_);
    swapcontext(&script_context_, &host_context_);
    __sanitizer_finish_switch_fiber(scriptFakeStack, &hostBottom_, &hostSize_);
  }

  static void Enter() {
    StackContext* self = Starting;
    __sanitizer_finish_switch_fiber(nullptr, &self->hostBottom_, &self->hostSize_);
    try {
      self->script_();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "invariant 1 broken: an exception reached the host: %s\n", e.what());
      std::abort();
    } catch (...) {
      std::fprintf(stderr,
                   "invariant 1 broken: an exception of no standard type reached the host\n");
      std::abort();
    }
    self->finished_ = true;
    // The host drops a finished context; it never comes back here.
    for (;;) self->SwitchToHost();
  }

  static inline StackContext* Starting = nullptr;

  ScriptFunction script_;
  void* stack_ = nullptr;
  ucontext_t host_context_{};
  ucontext_t script_context_{};
  const void* hostBottom_ = nullptr;
  std::size_t hostSize_ = 0;
  bool finished_ = false;
};

}  // namespace

// The stall limit is the fuzzer's own -timeout here: a script that never waits cannot be
// interrupted on the fuzzer's thread.
std::unique_ptr<ScriptContext> NewScriptContext(ScriptFunction script, std::chrono::milliseconds) {
  return std::make_unique<StackContext>(script);
}

}  // namespace sim
