/*
 * Changes one setting on disk: SaveSetting reads the whole file, has RewriteSetting produce the
 * new bytes, writes them to a second file through WriteWhole and moves that over the old one.
 * WriteWhole has a Windows and a POSIX form, both returning 0 or a code that FileErrorReason turns
 * into words. The settings held in memory keep their values; only their file stamp may be renewed,
 * as the last step.
 */
#include "config/settings_save.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "config/file_error.h"
#include "config/file_stamp.h"
#include "config/settings.h"
#include "host/platform.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quillmore {
namespace {

#ifdef _WIN32
DWORD WriteWhole(const char* fileName, const std::string& bytes) {
  const HANDLE file = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ok = ok && written == bytes.size() && FlushFileBuffers(file);
  // Read before CloseHandle, which may overwrite the last error.
  const DWORD failure = ok ? 0 : GetLastError();
  CloseHandle(file);
  // A short write can leave no error code; returning 0 then would read as success.
  return ok ? 0 : (failure != 0 ? failure : ERROR_DISK_FULL);
}
#else
DWORD WriteWhole(const char* fileName, const std::string& bytes) {
  const int file = ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return FileErrorOfErrno(errno);
  std::size_t done = 0;
  // One write may take fewer bytes than asked: with 4 of 10 written, the next pass starts at
  // offset 4.
  while (done < bytes.size()) {
    const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
    if (written <= 0) {
      const int error = written < 0 ? errno : ENOSPC;
      ::close(file);
      return FileErrorOfErrno(error);
    }
    done += static_cast<std::size_t>(written);
  }
  const bool synced = ::fsync(file) == 0;
  const int error = errno;
  ::close(file);
  return synced ? 0 : FileErrorOfErrno(error);
}
#endif

}  // namespace

std::optional<std::string> SaveSetting(Settings& settings, const char* fileName,
                                       std::string_view name, std::string_view value) {
  // A player's edit not read yet stays a change to be read, with this one in it.
  const bool editedBefore = settings.FileChanged();
  std::ifstream in(fileName, std::ios::binary);
  const bool exists = StampFile(fileName).exists;
  // A file that is there but cannot be read must not be replaced by one line.
  if (exists && !in.is_open()) return std::string("reading it failed");
  const std::string old(std::istreambuf_iterator<char>(in), {});
  in.close();
  const std::string rewritten = RewriteSetting(old, exists, name, value);
  // In the same folder, so the move stays on one volume.
  const std::string newFile = std::string(fileName) + ".new";
  if (const DWORD failure = WriteWhole(newFile.c_str(), rewritten)) {
    std::remove(newFile.c_str());
    return "writing " + newFile + " failed (" + FileErrorReason(failure) + ")";
  }
  if (!MoveFileExA(newFile.c_str(), fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD failure = GetLastError();
    std::remove(newFile.c_str());
    return "replacing it failed (" + FileErrorReason(failure) + ")";
  }
  // Only after the move, since the stamp must be that of the file now in place.
  if (!editedBefore) settings.TakeFileStamp();
  return std::nullopt;
}

}  // namespace quillmore
