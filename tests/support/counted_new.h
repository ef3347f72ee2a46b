// Replaces the global allocation functions of the program that links counted_new.cpp, so that
// the program can count the heap allocations it cares about.
#pragma once

#include <cstdint>

namespace counted_new {

// Defined by the program: whether the allocation being made now counts. Must not allocate.
bool CountsNow();

// Allocations counted so far.
std::uint64_t Count();

// Bytes held through operator new now, and the most held at once since ResetPeakBytes.
std::uint64_t HeldBytes();
std::uint64_t PeakBytes();
void ResetPeakBytes();

}  // namespace counted_new
