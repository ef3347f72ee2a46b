#include "app/process/process_end.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/process/signal_safe_text.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace sim::app {
namespace {

std::atomic<std::uint64_t> Frame{0};
std::atomic<int> StatusBase{0};

// Kept as fixed C strings, so that a signal handler can use them.
char Folder[4096];
char KeptLine[4200];
std::atomic<bool> Registered{false};
bool Keep = false;

#ifndef _WIN32
// A flat folder emptied and removed with system calls alone: the only way that is safe in a
// signal handler. What the plug-in leaves there are files; nothing nests.
void RemoveFolderSafely(const char* folder) {
  struct Entry {
    std::uint64_t inode;
    std::int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
  };
  for (int pass = 0; rmdir(folder) != 0 && pass < 3; ++pass) {
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    alignas(8) char buffer[4096];
    for (long size; (size = syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0;) {
      for (long at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
        if (std::strcmp(entry->name, ".") != 0 && std::strcmp(entry->name, "..") != 0) {
          if (unlinkat(dir, entry->name, 0) != 0) unlinkat(dir, entry->name, AT_REMOVEDIR);
        }
        at += entry->length;
      }
    }
    close(dir);
  }
}
#endif

}  // namespace

void SetCurrentFrame(std::uint64_t frame) {
  Frame.store(frame);
}

std::uint64_t CurrentFrame() {
  return Frame.load();
}

void RemoveAtEnd(const std::filesystem::path& folder, bool keep, const std::string& shownAs) {
  std::snprintf(Folder, sizeof Folder, "%s", folder.string().c_str());
  std::snprintf(KeptLine, sizeof KeptLine, "quillmore-sim: kept the working folder %s",
                shownAs.c_str());
  Keep = keep;
  Registered.store(true);
}

void TidyUp() {
  if (!Registered.exchange(false)) return;
  if (Keep) {
    std::cout.flush();
    std::cerr << KeptLine << "\n";
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

void TidyUpFromSignal() {
  if (!Registered.exchange(false)) return;
  if (Keep) {
    SignalSafeLine().Text(KeptLine).Write();
    return;
  }
#ifdef _WIN32
  std::error_code ignored;  // a crash filter or console handler, not a signal handler
  std::filesystem::remove_all(Folder, ignored);
#else
  RemoveFolderSafely(Folder);
#endif
}

void SetStatusBase(int base) {
  StatusBase.store(base);
}

int ProcessStatus(int status) {
  return StatusBase.load() + status;
}

void EndProcess(int status) {
  std::cout.flush();
  std::cerr.flush();
  TidyUp();
  std::cerr.flush();
  std::_Exit(ProcessStatus(status));
}

}  // namespace sim::app
