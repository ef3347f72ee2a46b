// The developer tools: off at every start of a session, switched by the DevTools key while the
// DevTools setting is on; while on, one step per pass (devtools_step.cpp).
#pragma once

#include "base/devtools_flag.h"
#include "base/player.h"
#include "devtools/propset.h"
#include "ui/help_text.h"

namespace quillmore {

class DevTools {
 public:
  DevTools(const Player& player, HelpText& helpText) : player_(player), helpText_(helpText) {}

  // What the stakes tracker reads to show its state texts.
  const DevToolsFlag& flag() const { return flag_; }
  bool IsOn() const { return flag_.IsOn(); }

  // On or off, with the message and the switch natives that go with it.
  void Toggle();
  // The tools' per-frame work; runs once per pass while they are on. True when it waited
  // frames inside the pass.
  bool Step();

 private:
  DevToolsFlag flag_;
  const Player& player_;
  HelpText& helpText_;
  TestPropset propset_;
};

}  // namespace quillmore
