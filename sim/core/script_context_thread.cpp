#ifndef _WIN32

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/script_context.h"

namespace sim {
namespace {

// Shared with the script thread, which may outlive the context when the script is dropped.
struct Turns {
  std::mutex mutex;
  std::condition_variable changed;
  bool scriptsTurn = false;
  bool finished = false;
};

class ThreadContext final : public ScriptContext {
 public:
  ThreadContext(ScriptFunction script, std::chrono::milliseconds stallLimit)
      : turns_(std::make_shared<Turns>()), stallLimit_(stallLimit) {
    thread_ = std::thread([turns = turns_, script] {
      {
        std::unique_lock lock(turns->mutex);
        turns->changed.wait(lock, [&] { return turns->scriptsTurn; });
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
    }
    // A script dropped mid-run stays parked at its wait for good, like a deleted fiber.
    if (finished) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }

  ResumeOutcome Resume() override {
    std::unique_lock lock(turns_->mutex);
    if (turns_->finished) return ResumeOutcome::Returned;
    turns_->scriptsTurn = true;
    turns_->changed.notify_all();
    if (!turns_->changed.wait_for(lock, stallLimit_, [&] { return !turns_->scriptsTurn; })) {
      return ResumeOutcome::Stalled;
    }
    return turns_->finished ? ResumeOutcome::Returned : ResumeOutcome::Yielded;
  }

  // Runs on the script's thread, which a dropped script never leaves: the context may be freed
  // while it waits here, and a wait may wake without a notify. After the wait only what the
  // thread owns is touched.
  void Yield() override {
    const std::shared_ptr<Turns> turns = turns_;
    std::unique_lock lock(turns->mutex);
    turns->scriptsTurn = false;
    turns->changed.notify_all();
    turns->changed.wait(lock, [&turns] { return turns->scriptsTurn; });
  }

 private:
  std::shared_ptr<Turns> turns_;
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
