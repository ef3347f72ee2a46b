// Whether the developer tools are on. Kept below both the stakes tracker (which shows its
// state texts while they are on) and the developer tools (which switch it), so neither of the
// two needs the other.
#pragma once

namespace quillmore {

bool IsDebugToolsOn();
// The developer tools' switch is the only writer.
void SetDebugToolsFlag(bool on);

}  // namespace quillmore
