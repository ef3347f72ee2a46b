// Whether the developer tools are on. Kept below both the stakes tracker (which shows its
// state texts while they are on) and the developer tools (which switch it), so neither of the
// two needs the other.
#pragma once

namespace quillmore {

namespace debug_flag_detail {
// Script context only: no lock, no atomic. Here so that the pass's two looks are loads.
extern bool DebugToolsOn;
}  // namespace debug_flag_detail

inline bool IsDebugToolsOn() {
  return debug_flag_detail::DebugToolsOn;
}
// The developer tools' switch is the only writer.
void SetDebugToolsFlag(bool on);

}  // namespace quillmore
