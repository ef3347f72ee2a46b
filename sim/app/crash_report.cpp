/*
 * Turns a crash of the process into one line on standard error and the exit status
 * kExitPluginFailed. InstallCrashReport hooks std::terminate and, on Windows, unhandled
 * exceptions, or elsewhere five fatal signals. Each handler has ComposeReport fill a buffer on its
 * own stack, then ends the process without running destructors. The frame number reaches the
 * handlers through one atomic that SetCrashReportFrame stores, so a crash before the first store
 * is reported at frame 0.
 */
#include "app/crash_report.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#include <csignal>
#endif

namespace sim::app {
namespace {

std::atomic<std::uint64_t> CrashFrame{0};

// Only async-signal-safe work: the digits are built by hand into a fixed buffer.
std::size_t AppendNumber(char* out, std::size_t at, std::uint64_t value) {
  // A 64-bit value has at most 20 decimal digits. They come out lowest first and are copied back
  // in reverse: 407 is held as 7, 0, 4. The do-while lets 0 still give one digit.
  char digits[24];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) out[at++] = digits[--count];
  return at;
}

std::size_t AppendText(char* out, std::size_t at, const char* text) {
  while (*text != '\0') out[at++] = *text++;
  return at;
}

std::size_t AppendHex(char* out, std::size_t at, std::uint32_t value) {
  at = AppendText(out, at, "0x");
  // Starts at the top four bits and keeps leading zeros, so 0x1F becomes 0x0000001F.
  for (int shift = 28; shift >= 0; shift -= 4)
    out[at++] = "0123456789ABCDEF"[(value >> shift) & 0xF];
  return at;
}

enum class Code { None, Decimal, Hex };

// Returns the length and writes no terminating zero, so callers must pass that size on. The
// longest cause used here with a 20-digit frame takes 105 characters of the callers' 160.
std::size_t ComposeReport(char* out, const char* cause, Code form, std::uint32_t code) {
  std::size_t at = AppendText(out, 0, "quillmore-sim: the plug-in crashed at frame ");
  at = AppendNumber(out, at, CrashFrame.load());
  at = AppendText(out, at, " (");
  at = AppendText(out, at, cause);
  if (form == Code::Decimal) at = AppendNumber(out, at, code);
  if (form == Code::Hex) at = AppendHex(out, at, code);
  at = AppendText(out, at, ")\n");
  return at;
}

// An exception that leaves the script function ends the process; the runtime's own words about
// it would be a second line.
[[noreturn]] void OnTerminate() {
  char line[160];
  const std::size_t size =
      ComposeReport(line, "an exception left its script function", Code::None, 0);
  std::fwrite(line, 1, size, stderr);
  std::fflush(stderr);
  // A terminate handler must not return. Leaving this way also raises no SIGABRT, which OnSignal
  // would report as a second line.
  std::_Exit(kExitPluginFailed);
}

#ifdef _WIN32
LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* info) {
  char line[160];
  const std::size_t size =
      ComposeReport(line, "exception ", Code::Hex, info->ExceptionRecord->ExceptionCode);
  std::fwrite(line, 1, size, stderr);
  std::fflush(stderr);
  std::fflush(stdout);
  std::_Exit(kExitPluginFailed);
}
#else
void OnSignal(int signal) {
  char line[160];
  const std::size_t size =
      ComposeReport(line, "signal ", Code::Decimal, static_cast<std::uint32_t>(signal));
  (void)!write(STDERR_FILENO, line, size);
  // Unlike exit, this runs no atexit handlers and flushes no stdio buffers, neither of which is
  // allowed in a signal handler.
  _exit(kExitPluginFailed);
}
#endif

}  // namespace

void InstallCrashReport() {
  std::set_terminate(OnTerminate);
#ifdef _WIN32
  SetUnhandledExceptionFilter(OnUnhandledException);
#else
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
    sigaction(signal, &action, nullptr);
  }
#endif
}

void SetCrashReportFrame(std::uint64_t frame) {
  CrashFrame.store(frame);
}

}  // namespace sim::app
