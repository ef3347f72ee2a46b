// What one metadata query tells of a file: enough to see that it changed since it was read,
// without opening it.
#pragma once

#include <cstdint>

namespace quillmore {

struct FileStamp {
  bool exists = false;
  std::int64_t lastWrite = 0;  // in the platform's own unit; only compared
  std::uint64_t size = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Opens nothing and allocates nothing, so it may run in a pass of the loop.
FileStamp StampFile(const char* fileName) noexcept;

}  // namespace quillmore
