// What a scenario's [start] or [[at]] does to the simulated game just before a frame.
#pragma once

#include "app/scenario/scenario.h"
#include "core/simulator.h"

namespace sim::app {

// Everything but the settings file, which SettingsFile edits.
void ApplyChange(const StateChange& change, Simulator& simulator);

}  // namespace sim::app
