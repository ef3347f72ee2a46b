#pragma once

#include <cstdint>

#include "host/natives.h"

namespace quillmore {

// The player's character as last read from the game. Script context only.
class Player {
 public:
  // Reads the handle at once: start-up takes the player first.
  Player() { Refresh(); }

  std::int32_t Handle() const { return handle_; }
  // Start-up and the top of every pass of the loop call it, so every later step of the pass
  // sees the current handle; nothing else writes the handle.
  void Refresh() { handle_ = Invoke<std::int32_t>(natives::kPlayerCharacter); }

 private:
  std::int32_t handle_ = 0;
};

}  // namespace quillmore
