/*
 * Stands in front of the C library's file-opening functions: each wrapper adds one to a shared
 * count, then forwards to the next definition in the dynamic linker's search order. The allocation
 * count is not kept here but read from counted_new. The file count only grows, so a caller
 * measures a stretch by subtracting a reading taken before it from one taken after.
 */
#include "counters.h"

#include "support/counted_new.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

std::atomic<std::uint64_t> FileOpens{0};

template <class Function>
Function Next(const char* name) {
  // RTLD_NEXT searches only the objects after this one; a plain lookup could find the wrapper
  // itself, which would then call itself without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

std::uint64_t AllocationCount() {
  return counted_new::Count();
}

std::uint64_t FileOpenCount() {
  return FileOpens.load(std::memory_order_relaxed);
}

}  // namespace bench

// Every allocation of the benchmark program counts.
bool counted_new::CountsNow() {
  return true;
}

// The C library's ways to open a file; the C++ streams reach the first two. Each counts, then
// hands over to the real one.
extern "C" {

FILE* fopen(const char* path, const char* mode) {
  static const auto real = bench::Next<FILE* (*)(const char*, const char*)>("fopen");
  // Counted before the call, so an open that fails counts too.
  bench::FileOpens.fetch_add(1, std::memory_order_relaxed);
  return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  static const auto real = bench::Next<FILE* (*)(const char*, const char*)>("fopen64");
  bench::FileOpens.fetch_add(1, std::memory_order_relaxed);
  return real(path, mode);
}

int open(const char* path, int flags, ...) {
  static const auto real = bench::Next<int (*)(const char*, int, ...)>("open");
  bench::FileOpens.fetch_add(1, std::memory_order_relaxed);
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list extra;
    va_start(extra, flags);
    mode = va_arg(extra, mode_t);
    va_end(extra);
  }
  // The real open uses mode only when the flags create a file, so the 0 passed otherwise changes
  // nothing.
  return real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  static const auto real = bench::Next<int (*)(int, const char*, int, ...)>("openat");
  bench::FileOpens.fetch_add(1, std::memory_order_relaxed);
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list extra;
    va_start(extra, flags);
    mode = va_arg(extra, mode_t);
    va_end(extra);
  }
  return real(folder, path, flags, mode);
}
}
