#include "counters.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

std::atomic<std::uint64_t> Allocations{0};
std::atomic<std::uint64_t> FileOpens{0};

void* Allocate(std::size_t size) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  void* block = nullptr;
  const auto align = static_cast<std::size_t>(alignment);
  if (posix_memalign(&block, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) !=
      0) {
    return nullptr;
  }
  return block;
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

std::uint64_t AllocationCount() {
  return Allocations.load(std::memory_order_relaxed);
}

std::uint64_t FileOpenCount() {
  return FileOpens.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
  if (void* block = bench::Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* block = bench::Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = bench::AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* block = bench::AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}

// The C library's ways to open a file; the C++ streams reach the first two. Each counts, then
// hands over to the real one.
extern "C" {

FILE* fopen(const char* path, const char* mode) {
  static const auto real = bench::Next<FILE* (*)(const char*, const char*)>("fopen");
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
