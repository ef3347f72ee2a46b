/*
 * Fills a stamp from one metadata query and sets exists last, so a failed query gives the default
 * stamp and a file that appears or goes compares as changed.
 */
#include "config/file_stamp.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace quillmore {

FileStamp StampFile(const char* fileName) noexcept {
  FileStamp stamp;
#ifdef _WIN32
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExA(fileName, GetFileExInfoStandard, &data) == 0) return stamp;
  // Widened before the shift, as shifting a 32-bit value by 32 is undefined; halves of 1 and 5
  // make 4294967301.
  stamp.lastWrite =
      static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                data.ftLastWriteTime.dwLowDateTime);
  stamp.size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
#else
  struct stat data {};
  if (::stat(fileName, &data) != 0) return stamp;
  stamp.lastWrite = static_cast<std::int64_t>(data.st_mtim.tv_sec) * 1000000000 +
                    static_cast<std::int64_t>(data.st_mtim.tv_nsec);
  stamp.size = static_cast<std::uint64_t>(data.st_size);
#endif
  stamp.exists = true;
  return stamp;
}

}  // namespace quillmore
