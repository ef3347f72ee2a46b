// Quillmore.log: emptied at each start, then one time-stamped line per WriteLogLine, each on
// disk when the call returns (open, append, close), so players can read it while they play.
#pragma once

#include <string>

namespace quillmore {

void ResetLog();
void WriteLogLine(const char* message);
void WriteLogLine(std::string&& message);

}  // namespace quillmore
