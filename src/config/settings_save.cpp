#include "config/settings_save.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/file_error.h"
#include "config/file_stamp.h"
#include "config/settings.h"
#include "config/settings_lines.h"
#include "config/text_encoding.h"
#include "host/platform.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quillmore {
namespace {

// The file as code units (bytes, or UTF-16 units), with the bytes in front of them (the mark)
// and an odd last byte of a UTF-16 file kept aside, both written back as they were.
struct Units {
  TextEncoding encoding = TextEncoding::Utf8;
  std::string mark;
  std::vector<std::uint32_t> units;
  std::string oddByte;
};

Units Decode(std::string_view file) {
  Units decoded;
  decoded.encoding = EncodingOf(file);
  decoded.mark = MarkOf(decoded.encoding);
  if (!IsUtf16(decoded.encoding)) {
    for (const char c : file.substr(decoded.mark.size())) {
      decoded.units.push_back(static_cast<unsigned char>(c));
    }
    return decoded;
  }
  const bool little = decoded.encoding == TextEncoding::Utf16LittleEndian;
  std::size_t at = decoded.mark.size();
  for (; at + 1 < file.size(); at += 2) {
    const auto first = static_cast<unsigned char>(file[at]);
    const auto second = static_cast<unsigned char>(file[at + 1]);
    decoded.units.push_back(little ? first | (second << 8) : (first << 8) | second);
  }
  decoded.oddByte = file.substr(at);
  return decoded;
}

std::string Encode(const Units& decoded) {
  std::string file = decoded.mark;
  for (const std::uint32_t unit : decoded.units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>((unit >> 8) & 0xFF);
    if (!IsUtf16(decoded.encoding)) {
      file += low;
    } else if (decoded.encoding == TextEncoding::Utf16LittleEndian) {
      file += {low, high};
    } else {
      file += {high, low};
    }
  }
  return file + decoded.oddByte;
}

// A line as the reading sees it: anything beyond plain ASCII can never be part of a known name.
std::string LineText(const std::vector<std::uint32_t>& units, std::size_t begin, std::size_t end) {
  std::string text;
  for (std::size_t i = begin; i < end; ++i) {
    text += units[i] < 0x80 ? static_cast<char>(units[i]) : '\x80';
  }
  return text;
}

bool SetsName(const std::string& line, std::string_view name) {
  if (line.empty() || IsCommentStart(static_cast<unsigned char>(line.front()))) return false;
  const auto parts = SplitSettingsLine(line);
  return parts && parts->first == name;
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;  // without the line end
};

// The last line that sets the name, as the reading would take it.
std::optional<Span> LastLineSetting(const std::vector<std::uint32_t>& units,
                                    std::string_view name) {
  std::optional<Span> found;
  ForEachLine(units, [&](std::size_t begin, std::size_t end) {
    if (SetsName(LineText(units, begin, end), name)) found = Span{begin, end};
  });
  return found;
}

std::vector<std::uint32_t> UnitsOf(std::string_view text) {
  std::vector<std::uint32_t> units;
  for (const char c : text) units.push_back(static_cast<unsigned char>(c));
  return units;
}

// CR LF when the first line ends so, LF otherwise.
std::string_view LineEnd(const std::vector<std::uint32_t>& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == '\n') return i > 0 && units[i - 1] == '\r' ? "\r\n" : "\n";
  }
  return "\n";
}

}  // namespace

std::string RewriteSetting(std::string_view file, bool exists, std::string_view name,
                           std::string_view value) {
  const std::string line = std::string(name) + "=" + std::string(value);
  if (!exists) return line + "\r\n";
  Units decoded = Decode(file);
  std::vector<std::uint32_t>& units = decoded.units;
  if (const std::optional<Span> span = LastLineSetting(units, name)) {
    const std::vector<std::uint32_t> replacement = UnitsOf(line);
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(span->begin),
                units.begin() + static_cast<std::ptrdiff_t>(span->end));
    units.insert(units.begin() + static_cast<std::ptrdiff_t>(span->begin), replacement.begin(),
                 replacement.end());
    return Encode(decoded);
  }
  const std::string_view lineEnd = LineEnd(units);
  std::string added;
  if (!units.empty() && units.back() != '\n') added += lineEnd;
  added += line;
  added += lineEnd;
  const std::vector<std::uint32_t> more = UnitsOf(added);
  units.insert(units.end(), more.begin(), more.end());
  return Encode(decoded);
}

namespace {

#ifdef _WIN32
DWORD WriteWhole(const char* fileName, const std::string& bytes) {
  const HANDLE file = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ok = ok && written == bytes.size() && FlushFileBuffers(file);
  const DWORD failure = ok ? 0 : GetLastError();
  CloseHandle(file);
  return ok ? 0 : (failure != 0 ? failure : ERROR_DISK_FULL);
}
#else
DWORD WriteWhole(const char* fileName, const std::string& bytes) {
  const int file = ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return FileErrorOfErrno(errno);
  std::size_t done = 0;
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
  if (!editedBefore) settings.TakeFileStamp();
  return std::nullopt;
}

}  // namespace quillmore
