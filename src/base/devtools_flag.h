// Whether the developer tools are on. Kept below both the stakes tracker (which shows its
// state texts while they are on) and the developer tools (which own and switch it), so neither
// of the two needs the other.
#pragma once

namespace quillmore {

// Script context only: no lock, no atomic, so the pass's two looks are loads.
class DevToolsFlag {
 public:
  bool IsOn() const { return on_; }
  // The developer tools' switch is the only writer.
  void Set(bool on) { on_ = on; }

 private:
  bool on_ = false;  // off at every start of a session
};

}  // namespace quillmore
