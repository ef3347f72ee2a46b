// What a stretch of the benchmark program did besides computing: heap allocations through any
// form of operator new, and files opened through the C library.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();
std::uint64_t FileOpenCount();

}  // namespace bench
