// Puts the plug-in, running against the fast host, into a given stakes-tracker state with the
// developer tools off or on, so that the passes that follow stay in that state.
#pragma once

#include "stakes/tracker.h"

namespace bench {

// Start-up anew (DevTools=1 or 0 in Quillmore.ini, keys bound with modifiers, the tools
// switched accordingly) and drive
// the tracker into the state. False when the tracker did not get there.
bool EnterState(quillmore::StakesState state, bool devTools);

quillmore::StakesState TrackerState();

// Shift+PageUp, pressed and released: a key that no binding of the benchmark's Quillmore.ini
// takes with that modifier, so the pass compares every binding and acts on none.
void ReleaseUnboundKey();

}  // namespace bench
