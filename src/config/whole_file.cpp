#include "config/whole_file.h"

#include <fstream>

namespace quillmore {

// Read in chunks up to the end rather than by the size the file claims: a folder or a device
// by that name claims sizes it never delivers.
std::optional<std::string> ReadWholeFile(const char* fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  constexpr std::size_t kChunk = 64 * 1024;
  std::string bytes;
  std::size_t used = 0;
  for (;;) {
    bytes.resize(used + kChunk);
    file.read(bytes.data() + used, static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<std::size_t>(file.gcount());
    used += got;
    if (got < kChunk) break;
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace quillmore
