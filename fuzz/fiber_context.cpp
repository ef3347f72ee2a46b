// The script on a stack of its own in the fuzzer's one thread, as fibers do on Windows. The
// simulator's usual context gives the script a thread, and a script that is dropped at its wait
// (every input ends that way) leaves that thread parked for good: a fuzzer running thousands of
// inputs would pile them up. A dropped stack here is simply taken for the next script.
//
// The switch between the stacks is a few instructions of its own rather than swapcontext, which
// also saves and restores the signal mask: two system calls per frame, a tenth of the fuzzer's
// time. Only what the x86-64 System V calling convention has a callee keep is saved.
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "core/script_context.h"
#include "guarded_stack.h"
#include "plugin_heap.h"

#ifndef __x86_64__
#error "the game fuzzer's stack switch is written for x86-64"
#endif

// SwitchStack(save, load): pushes the callee-saved registers and the floating-point control
// words, stores the stack pointer in *save, takes load as the stack pointer and pops the same
// from it, returning where that stack last switched away (or into its entry, for a new one).
asm(R"(
  .text
  .p2align 4
  .type quillmore_fuzz_switch_stack, @function
quillmore_fuzz_switch_stack:
  pushq %rbp
  pushq %rbx
  pushq %r12
  pushq %r13
  pushq %r14
  pushq %r15
  subq $8, %rsp
  stmxcsr (%rsp)
  fnstcw 4(%rsp)
  movq %rsp, (%rdi)
  movq %rsi, %rsp
  ldmxcsr (%rsp)
  fldcw 4(%rsp)
  addq $8, %rsp
  popq %r15
  popq %r14
  popq %r13
  popq %r12
  popq %rbx
  popq %rbp
  ret
  .size quillmore_fuzz_switch_stack, .-quillmore_fuzz_switch_stack
)");
extern "C" void quillmore_fuzz_switch_stack(void** save, void* load);

namespace sim {
namespace {

constexpr std::size_t kStackBytes = 1 << 20;

// Every input drops its script and starts another: the dropped one's stack serves the next,
// whose pages are then already there, instead of a fresh mapping faulting them in again.
std::unique_ptr<game_fuzz::GuardedStack> SpareStack;

std::unique_ptr<game_fuzz::GuardedStack> TakeStack() {
  if (SpareStack != nullptr) return std::move(SpareStack);
  return std::make_unique<game_fuzz::GuardedStack>(kStackBytes);
}

void GiveBackStack(std::unique_ptr<game_fuzz::GuardedStack> stack) {
  // The script's frames never unwind; their poisoned red zones must not outlive it.
  ASAN_UNPOISON_MEMORY_REGION(stack->bottom(), stack->size());
  if (SpareStack == nullptr) SpareStack = std::move(stack);
}

class StackContext final : public ScriptContext {
 public:
  explicit StackContext(ScriptFunction script) : script_(script), stack_(TakeStack()) {
    // A new stack as the switch leaves one: the entry to return to (with a null return address
    // above it, where its caller would be), six zero registers and the control words in force.
    auto* top = reinterpret_cast<std::uint64_t*>(
        (reinterpret_cast<std::uintptr_t>(stack_->bottom()) + stack_->size()) &
        ~std::uintptr_t{15});
    *--top = 0;
    *--top = reinterpret_cast<std::uintptr_t>(&StackContext::Enter);
    for (int i = 0; i < 6; ++i) *--top = 0;
    std::uint32_t mxcsr = 0;
    std::uint16_t fpuControl = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    asm volatile("fnstcw %0" : "=m"(fpuControl));
    *--top = mxcsr | (std::uint64_t{fpuControl} << 32);
    scriptStack_ = top;
  }

  ~StackContext() override { GiveBackStack(std::move(stack_)); }

  ResumeOutcome Resume() override {
    if (finished_) return ResumeOutcome::Returned;
    Starting = this;
    void* hostFakeStack = nullptr;
    __sanitizer_start_switch_fiber(&hostFakeStack, stack_->bottom(), stack_->size());
    game_fuzz::SetScriptRunning(true);
    quillmore_fuzz_switch_stack(&hostStack_, scriptStack_);
    game_fuzz::SetScriptRunning(false);
    __sanitizer_finish_switch_fiber(hostFakeStack, nullptr, nullptr);
    return finished_ ? ResumeOutcome::Returned : ResumeOutcome::Yielded;
  }

  void Yield() override { SwitchToHost(); }

 private:
  void SwitchToHost() {
    void* scriptFakeStack = nullptr;
    __sanitizer_start_switch_fiber(&scriptFakeStack, hostBottom_, hostSize_);
    quillmore_fuzz_switch_stack(&scriptStack_, hostStack_);
    __sanitizer_finish_switch_fiber(scriptFakeStack, &hostBottom_, &hostSize_);
  }

  static void Enter() {
    StackContext* self = Starting;
    __sanitizer_finish_switch_fiber(nullptr, &self->hostBottom_, &self->hostSize_);
    try {
      self->script_();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "rule \"no fault\" broken: an exception reached the host: %s\n",
                   e.what());
      std::abort();
    } catch (...) {
      std::fprintf(stderr,
                   "rule \"no fault\" broken: an exception of no standard type reached the host\n");
      std::abort();
    }
    self->finished_ = true;
    // The host drops a finished context; it never comes back here.
    for (;;) self->SwitchToHost();
  }

  static inline StackContext* Starting = nullptr;

  ScriptFunction script_;
  std::unique_ptr<game_fuzz::GuardedStack> stack_;
  void* hostStack_ = nullptr;  // the stack pointer each side left off at
  void* scriptStack_ = nullptr;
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
