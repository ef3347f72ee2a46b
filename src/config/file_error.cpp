/*
 * Puts an error code into words; natively FileErrorOfErrno first folds errno into a Windows code,
 * so a single switch words the failures of both builds.
 */
#include "config/file_error.h"

#ifndef _WIN32
#include <cerrno>
#endif

namespace quillmore {

std::string FileErrorReason(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return "the file is missing";
    case ERROR_PATH_NOT_FOUND:
      return "its folder is missing";
    case ERROR_ACCESS_DENIED:
      return "access is denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "another program is using the file";
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
      return "the disk is full";
    default:
      return "error " + std::to_string(code);
  }
}

#ifndef _WIN32
DWORD FileErrorOfErrno(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case ENOSPC:
      return ERROR_DISK_FULL;
    default:
      // Bit 29 marks codes Windows leaves to applications, so an errno kept here cannot pass for a
      // system code: 5 becomes 0x20000005, which FileErrorReason prints as "error 536870917".
      return 0x20000000u | static_cast<DWORD>(error);
  }
}
#endif

}  // namespace quillmore
