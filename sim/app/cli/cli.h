// quillmore-sim: plays a scenario against the plug-in in the simulated game. The same code runs
// natively, linked with the plug-in, and under Wine inside the stand-in host DLL, where the real
// Quillmore.asi is loaded.
#pragma once

#include <functional>
#include <string>

namespace sim::app {

// Loads the plug-in once the simulator exists and the working folder is the current directory;
// false with a reason when it cannot.
using PluginLoader = std::function<bool(std::string& error)>;

int RunCli(int argc, char** argv, const PluginLoader& loadPlugin);

}  // namespace sim::app
