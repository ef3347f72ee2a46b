/*
 * Builds a line in a fixed buffer and writes it straight to file descriptor 2, without streams or
 * allocation. The appending methods cut off what does not fit and return the object for chaining;
 * Write sends the line and empties the buffer.
 */
#include "app/process/signal_safe_text.h"

#include <cstring>

#include "app/report/progress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sim::app {
namespace {

void Put(const char* text, std::size_t size) {
#ifdef _WIN32
  (void)!_write(2, text, static_cast<unsigned>(size));
#else
  (void)!write(STDERR_FILENO, text, size);
#endif
}

}  // namespace

// Stops at 511 characters, which leaves the last byte for Write's line end.
SignalSafeLine& SignalSafeLine::Text(const char* text) {
  while (*text != '\0' && size_ < sizeof text_ - 1) text_[size_++] = *text++;
  return *this;
}

SignalSafeLine& SignalSafeLine::Number(std::uint64_t value) {
  char digits[24];
  std::size_t count = 0;
  // Digits come out lowest first, 120 as 0, 2, 1, and are copied backwards; do-while gives 0 its
  // one digit.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0 && size_ < sizeof text_ - 1) text_[size_++] = digits[--count];
  return *this;
}

SignalSafeLine& SignalSafeLine::Hex(std::uint32_t value) {
  Text("0x");
  for (int shift = 28; shift >= 0 && size_ < sizeof text_ - 1; shift -= 4) {
    text_[size_++] = "0123456789ABCDEF"[(value >> shift) & 0xF];
  }
  return *this;
}

void SignalSafeLine::Write() {
  text_[size_++] = '\n';
  if (Progress::OnScreen()) Put(Progress::kClearLine, std::strlen(Progress::kClearLine));
  Put(text_, size_);
  size_ = 0;
}

}  // namespace sim::app
