// The plug-in's own word on its state, for builds that link it in (native quillmore-sim, the
// game fuzzer, the soak test): the tracker's state and measures, and the multiplier the settings
// as read give its minigame.
#pragma once

#include <optional>

#include "check/checker.h"

namespace check {

// nullopt before the plug-in's start-up built its session.
std::optional<PluginState> ReadPluginState();

}  // namespace check
