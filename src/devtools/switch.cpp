#include "devtools/switch.h"

#include "host/natives.h"
#include "shell/player.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

bool DebugToolsOn = false;

}  // namespace

bool IsDebugToolsOn() {
  return DebugToolsOn;
}

void ToggleDebugTools() {
  if (DebugToolsOn) {
    ShowMessage("Debug tools OFF");
    Invoke(natives::kEntitySwitch, PlayerHandle, 0);
    Invoke(natives::kToolsOffCall, 5);
    DebugToolsOn = false;
  } else {
    ShowMessage("Debug tools ON");
    Invoke(natives::kEntitySwitch, PlayerHandle, 1);
    DebugToolsOn = true;
  }
}

}  // namespace quillmore
