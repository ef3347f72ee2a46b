/*
 * Defines the shared flag, off at first, and its out-of-line setter.
 */
#include "base/debug_flag.h"

namespace quillmore {
namespace debug_flag_detail {

bool DebugToolsOn = false;

}  // namespace debug_flag_detail

void SetDebugToolsFlag(bool on) {
  debug_flag_detail::DebugToolsOn = on;
}

}  // namespace quillmore
