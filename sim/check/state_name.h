// The name of a stakes tracker state, as the timeline, the checker's lines and the benchmark's
// rows write it.
#pragma once

#include "stakes/tracker.h"

namespace check {

// "Idle", "AwaitingBuyIn", ...
const char* StateName(quillmore::StakesState state);

}  // namespace check
