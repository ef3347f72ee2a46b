/*
 * Catches a crash by way of the terminate handler and, depending on the platform, an
 * unhandled-exception filter or signal handlers. InstallCrashReport registers them; each handler
 * builds its line from CrashedAt, writes it, tidies up and ends the process without returning.
 */
#include "app/process/crash_report.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/process/exit_status.h"
#include "app/process/process_end.h"
#include "app/process/signal_safe_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#include <csignal>
#endif

namespace sim::app {
namespace {

SignalSafeLine& CrashedAt(SignalSafeLine& line) {
  return line.Text("quillmore-sim: the plug-in crashed at frame ").Number(CurrentFrame());
}

// An exception that leaves the script function ends the process; the runtime's own words about
// it would be a second line.
[[noreturn]] void OnTerminate() {
  SignalSafeLine line;
  CrashedAt(line).Text(" (an exception left its script function)").Write();
  TidyUp();
  // Ending here rather than through abort keeps SIGABRT from reaching OnSignal and printing a
  // second line.
  std::_Exit(ProcessStatus(kExitPluginFailed));
}

#ifdef _WIN32
LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* info) {
  SignalSafeLine line;
  CrashedAt(line).Text(" (exception ").Hex(info->ExceptionRecord->ExceptionCode).Text(")").Write();
  // _Exit does not flush, so text still buffered in stdout would be lost.
  std::fflush(stdout);
  TidyUpFromSignal();
  std::_Exit(ProcessStatus(kExitPluginFailed));
}
#else
void OnSignal(int signal) {
  SignalSafeLine line;
  CrashedAt(line).Text(" (signal ").Number(static_cast<std::uint64_t>(signal)).Text(")").Write();
  TidyUpFromSignal();
  // Unlike exit, _exit may be called in a signal handler.
  _exit(ProcessStatus(kExitPluginFailed));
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

}  // namespace sim::app
