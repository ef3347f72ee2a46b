/*
 * Flips the developer tools' flag and, with it, the character's entity switch: 1 for on, 0 for
 * off, each change announced first.
 */
#include "devtools/devtools.h"
#include "host/natives.h"
#include "ui/feed.h"

namespace quillmore {

void DevTools::Toggle() {
  if (flag_.IsOn()) {
    ShowMessage("Debug tools OFF");
    Invoke(natives::kEntitySwitch, player_.Handle(), 0);
    Invoke(natives::kToolsOffCall, 5);
    flag_.Set(false);
  } else {
    ShowMessage("Debug tools ON");
    Invoke(natives::kEntitySwitch, player_.Handle(), 1);
    flag_.Set(true);
  }
}

}  // namespace quillmore
