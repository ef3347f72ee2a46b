#pragma once

namespace quillmore {

// An object the script loop steps once per frame.
class Executable {
 public:
  virtual ~Executable() = default;
  virtual void Update() = 0;
};

}  // namespace quillmore
