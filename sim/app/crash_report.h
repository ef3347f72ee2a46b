// A plug-in that crashes takes the whole process down; this turns that into the tool's one
// line on standard error and its exit status, with the frame it happened in.
#pragma once

#include <cstdint>

namespace sim::app {

inline constexpr int kExitPluginFailed = 3;

void InstallCrashReport();
// The frame the report names; called as each frame begins.
void SetCrashReportFrame(std::uint64_t frame);

}  // namespace sim::app
