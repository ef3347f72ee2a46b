// A plug-in that crashes takes the whole process down; this turns that into the tool's one
// line on standard error and its exit status, with the frame it happened in, and removes the
// temporary working folder on the way out.
#pragma once

namespace sim::app {

void InstallCrashReport();

}  // namespace sim::app
