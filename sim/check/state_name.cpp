/*
 * Turns a tracker state into a string literal, so a caller may keep the pointer and has nothing to
 * free.
 */
#include "check/state_name.h"

namespace check {

const char* StateName(quillmore::StakesState state) {
  using quillmore::StakesState;
  switch (state) {
    case StakesState::Idle:
      return "Idle";
    case StakesState::AwaitingBuyIn:
      return "AwaitingBuyIn";
    case StakesState::InProgress:
      return "InProgress";
    case StakesState::Finished:
      return "Finished";
    case StakesState::AwaitingNotification:
      return "AwaitingNotification";
    case StakesState::Skipped:
      return "Skipped";
  }
  // Reached only by a value that matches no case above.
  return "an unknown state";
}

}  // namespace check
