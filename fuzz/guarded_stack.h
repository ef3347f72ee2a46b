// A stack for the fuzzer's script, with a page below it that may not be touched: a script that
// overflows its stack faults at once there, instead of writing over whatever the mapping
// happens to lie above.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

namespace game_fuzz {

class GuardedStack {
 public:
  explicit GuardedStack(std::size_t bytes) : bytes_(bytes), guard_(PageBytes()) {
    mapping_ = mmap(nullptr, guard_ + bytes_, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping_ == MAP_FAILED || mprotect(mapping_, guard_, PROT_NONE) != 0) std::abort();
  }
  ~GuardedStack() { munmap(mapping_, guard_ + bytes_); }
  GuardedStack(const GuardedStack&) = delete;
  GuardedStack& operator=(const GuardedStack&) = delete;

  // The stack's lowest usable byte; it grows down towards it from bottom() + size().
  void* bottom() const { return static_cast<char*>(mapping_) + guard_; }
  std::size_t size() const { return bytes_; }
  // The page below bottom(), which faults on any access.
  void* guard() const { return mapping_; }
  std::size_t guardSize() const { return guard_; }

 private:
  static std::size_t PageBytes() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

  std::size_t bytes_;
  std::size_t guard_;
  void* mapping_ = nullptr;
};

}  // namespace game_fuzz
