// What the plug-in holds for as long as the game runs, across session reloads: the tally and
// what it feeds, the help texts the game may still read, whether the log could be written, and
// the current session.
#pragma once

#include <memory>

#include "host/xinput.h"
#include "shell/session.h"
#include "stakes/tally.h"
#include "ui/help_text.h"

namespace quillmore {

struct Process {
  Tally tally;  // this session's figures and the history's, kept across reloads
  // The markup copies the game reads by address after a line was drawn: a reload must not
  // free one that the renderer still reads.
  HelpText helpText;
  // False when start-up could not open Quillmore.log: the player is told once.
  bool logWritable = true;
  // XInput's XInputGetState, loaded once by the first start-up; nullptr: no XInput library, so
  // no controller.
  xinput::GetStateFunction getPadState = nullptr;
  bool xinputLooked = false;
  // Built by start-up, replaced by the next; nullptr before the first start-up.
  std::unique_ptr<Session> session;
};

}  // namespace quillmore
