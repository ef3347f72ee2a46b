// Lines composed inside a signal handler or a crash filter, where nothing may allocate: text
// and numbers appended into a fixed buffer, written with one call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sim::app {

class SignalSafeLine {
 public:
  SignalSafeLine& Text(const char* text);
  SignalSafeLine& Number(std::uint64_t value);
  SignalSafeLine& Hex(std::uint32_t value);  // 0x and eight digits
  // To standard error, with its line end.
  void Write();

 private:
  char text_[512];
  std::size_t size_ = 0;
};

}  // namespace sim::app
