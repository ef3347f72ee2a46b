// The developer tools' on/off switch: off at load, flipped by F2 while DevTools is on.
#pragma once

namespace quillmore {

bool IsDebugToolsOn();
void ToggleDebugTools();

}  // namespace quillmore
