// Quillmore.log: emptied at each start, then one time-stamped line per WriteLogLine, each on
// disk when the call returns (open, append, close), so players can read it while they play.
#pragma once

#include <string>
#include <vector>

namespace quillmore {

// False when the log cannot be opened (a protected folder, a program holding the file).
bool ResetLog();
void WriteLogLine(const char* message);
void WriteLogLine(std::string&& message);
// Many lines with one time stamp and one opening of the file, for a report of thousands.
void WriteLogLines(const std::vector<std::string>& messages);

}  // namespace quillmore
