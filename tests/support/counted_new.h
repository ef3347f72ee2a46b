// Replaces the global allocation functions of the program that links counted_new.cpp, so that
// the program can count the heap allocations it cares about.
#pragma once

#include <cstdint>

namespace counted_new {

// Defined by the program: whether the allocation being made now counts. Must not allocate.
bool CountsNow();

// Allocations counted so far.
std::uint64_t Count();

}  // namespace counted_new
