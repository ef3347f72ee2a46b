/*
 * Routes the global new and delete operators through malloc and free, keeping three process-wide
 * atomic totals. CountsNow decides only whether an allocation is added to the count; held bytes
 * and their peak follow each block either way. Blocks go out through Track and come back through
 * Release, which measure them alike, so the held total falls by what it rose.
 */
#include "support/counted_new.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace counted_new {
namespace {

std::atomic<std::uint64_t> Allocations{0};
std::atomic<std::uint64_t> Held{0};
std::atomic<std::uint64_t> Peak{0};

// Counted by the block's usable size, which is what free gives back.
void* Track(void* block) {
  if (block == nullptr) return block;
  // fetch_add returns the total from before this block, so the size is added again: 100 held and a
  // usable size of 24 give 124.
  const std::uint64_t now = Held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
  std::uint64_t peak = Peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > peak && !Peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Release(void* block) {
  if (block != nullptr) Held.fetch_sub(malloc_usable_size(block));
  std::free(block);
}

void* Allocate(std::size_t size) {
  if (CountsNow()) Allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for zero bytes, which operator new would take for a failed allocation.
  return Track(std::malloc(size == 0 ? 1 : size));
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (CountsNow()) Allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  void* block = nullptr;
  // posix_memalign refuses alignments below a pointer's size, so 4 becomes 8 where pointers have 8
  // bytes.
  if (posix_memalign(&block, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) !=
      0) {
    return nullptr;
  }
  return Track(block);
}

}  // namespace

std::uint64_t Count() {
  return Allocations.load(std::memory_order_relaxed);
}

std::uint64_t HeldBytes() {
  return Held.load();
}

std::uint64_t PeakBytes() {
  return Peak.load();
}

void ResetPeakBytes() {
  // Starts from what is held now, not from zero, as those blocks are still part of the total.
  Peak.store(Held.load());
}

}  // namespace counted_new

using counted_new::Allocate;
using counted_new::AllocateAligned;
using counted_new::Release;

void* operator new(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* block = AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
// The size passed in is not needed: Release asks the allocator for the block's usable size.
void operator delete(void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}
