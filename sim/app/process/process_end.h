// However the process ends (the scenario played, a failure, a crash, a stall, Ctrl-C or
// SIGTERM), a temporary working folder goes with it, or, kept on request, its place is said.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sim::app {

// The frame the end reports name; set as each frame begins.
void SetCurrentFrame(std::uint64_t frame);
std::uint64_t CurrentFrame();

// The temporary folder to remove at the end, or to report as kept, under the name the user
// knows it by. One at a time.
void RemoveAtEnd(const std::filesystem::path& folder, bool keep, const std::string& shownAs);
// Removes or reports it now and forgets it; for ordinary code.
void TidyUp();
// The same from a signal handler: nothing that allocates or locks.
void TidyUpFromSignal();

// Added to every status the process ends with (see kRunnerStatusBase).
void SetStatusBase(int base);
int ProcessStatus(int status);

// Tidies up and ends the process at once, without unwinding: for a script that can be neither
// stopped nor joined.
[[noreturn]] void EndProcess(int status);

}  // namespace sim::app
