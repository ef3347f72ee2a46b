#include "app/process/interrupts.h"

#include "app/process/process_end.h"
#include "app/process/signal_safe_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#include <csignal>
#endif

namespace sim::app {

#ifdef _WIN32

namespace {

// No line: under --wine the Linux side says what stopped the run.
BOOL WINAPI OnConsoleEvent(DWORD) {
  TidyUpFromSignal();
  return FALSE;  // the default handler ends the process
}

}  // namespace

void InstallInterruptHandlers() {
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

#else

const char* InterruptName(int signal) {
  if (signal == SIGINT) return "SIGINT";
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGHUP) return "SIGHUP";
  return nullptr;
}

void EndByInterrupt(int signal) {
  SignalSafeLine line;
  line.Text("quillmore-sim: stopped by ").Text(InterruptName(signal));
  if (CurrentFrame() > 0) line.Text(" at frame ").Number(CurrentFrame());
  line.Write();
  TidyUpFromSignal();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  _exit(128 + signal);  // not reached: the default action ends the process
}

void InstallInterruptHandlers() {
  struct sigaction action {};
  action.sa_handler = EndByInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    // A shell starts background jobs with SIGINT ignored: a Ctrl-C is not meant for them.
    if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}

#endif

}  // namespace sim::app
