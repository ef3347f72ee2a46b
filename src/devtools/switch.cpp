#include "devtools/switch.h"

#include "base/player.h"
#include "devtools/propset.h"
#include "host/natives.h"
#include "ui/feed.h"

namespace quillmore {

void ToggleDebugTools() {
  if (IsDebugToolsOn()) {
    ShowMessage("Debug tools OFF");
    Invoke(natives::kEntitySwitch, PlayerHandle(), 0);
    Invoke(natives::kToolsOffCall, 5);
    SetDebugToolsFlag(false);
  } else {
    ShowMessage("Debug tools ON");
    Invoke(natives::kEntitySwitch, PlayerHandle(), 1);
    SetDebugToolsFlag(true);
  }
}

void ResetDebugTools() {
  SetDebugToolsFlag(false);
  ForgetPlacedPropset();
}

}  // namespace quillmore
