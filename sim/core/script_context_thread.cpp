#ifndef _WIN32

#include <thread>

#include "core/script_context.h"
#include "core/script_turns.h"

namespace sim {
namespace {

class ThreadContext final : public ScriptContext {
 public:
  ThreadContext(ScriptFunction script, std::chrono::milliseconds stallLimit)
      : turns_(std::make_shared<ScriptTurns>()), stallLimit_(stallLimit) {
    // The thread keeps the turns alive for as long as it lives, parked or running on.
    thread_ = std::thread([turns = turns_, script] {
      ThisThreadsScript = turns.get();
      {
        std::unique_lock lock(turns->mutex);
        turns->changed.wait(lock, [&] { return turns->scriptsTurn || turns->abandoned; });
        if (turns->abandoned) return;
      }
      script();
      std::lock_guard lock(turns->mutex);
      turns->finished = true;
      turns->scriptsTurn = false;
      turns->changed.notify_all();
    });
  }

  ~ThreadContext() override {
    bool finished;
    {
      std::lock_guard lock(turns_->mutex);
      finished = turns_->finished;
      turns_->abandoned = true;
      turns_->changed.notify_all();
    }
    // A script dropped at its wait stays parked there for good, like a deleted fiber; one given
    // up while it runs reaches nothing more and parks at its next wait.
    if (finished) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }

  ResumeOutcome Resume() override {
    std::unique_lock lock(turns_->mutex);
    if (turns_->finished) return ResumeOutcome::Returned;
    if (turns_->abandoned) return ResumeOutcome::Stalled;
    turns_->scriptsTurn = true;
    turns_->changed.notify_all();
    // A host operation the script is in holds the mutex, so the script is given up between two
    // of them, never halfway through one.
    if (!turns_->changed.wait_for(lock, stallLimit_, [&] { return !turns_->scriptsTurn; })) {
      turns_->abandoned = true;
      return ResumeOutcome::Stalled;
    }
    return turns_->finished ? ResumeOutcome::Returned : ResumeOutcome::Yielded;
  }

  // Runs on the script's thread inside its scriptWait, which holds the turns' mutex. The context
  // may be freed while the script waits here, and a wait may wake without a notify: after the
  // wait only what the thread owns is touched.
  void Yield() override {
    ScriptTurns& turns = *ThisThreadsScript;
    std::unique_lock<std::mutex> own;
    std::unique_lock<std::mutex>& lock =
        turns.operation.owns_lock() ? turns.operation : (own = std::unique_lock(turns.mutex));
    turns.scriptsTurn = false;
    turns.changed.notify_all();
    turns.changed.wait(lock, [&turns] { return turns.scriptsTurn || turns.abandoned; });
    if (turns.abandoned) ParkForGood(turns, lock);
  }

 private:
  std::shared_ptr<ScriptTurns> turns_;
  std::chrono::milliseconds stallLimit_;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<ScriptContext> NewScriptContext(ScriptFunction script,
                                                std::chrono::milliseconds stallLimit) {
  return std::make_unique<ThreadContext>(script, stallLimit);
}

}  // namespace sim

#endif
