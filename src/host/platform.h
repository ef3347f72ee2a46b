// The few Windows types and calls the plug-in needs. The shipped build takes them from
// <windows.h>; the native build (tests, simulator) gets GetTickCount, GetLocalTime,
// MoveFileExA, LoadLibraryA and GetProcAddress from the simulated game, so that key timing, the
// times written to files, the saving of Quillmore.ini and the controller are the scenario's own.
#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
using BOOL = int;
using DWORD = std::uint32_t;
using LPVOID = void*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
#ifndef WINAPI
#define WINAPI
#endif
#ifndef TRUE
#define TRUE 1
#endif
using WORD = std::uint16_t;
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
extern "C" DWORD GetTickCount();
extern "C" void GetLocalTime(SYSTEMTIME* time);
// Replacing Quillmore.ini: the simulator does it with rename(), and can refuse as Windows does
// while another program holds the file open.
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
extern "C" BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD flags);
extern "C" DWORD GetLastError();
// A library loaded by name, and a function of it: the simulated game answers for XInput.
using HMODULE = HINSTANCE;
using FARPROC = long long (*)();
extern "C" HMODULE LoadLibraryA(const char* fileName);
extern "C" FARPROC GetProcAddress(HMODULE module, const char* procName);
// The codes of GetLastError the plug-in names, as <windows.h> names them; the simulated game
// answers with the same.
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_LOCK_VIOLATION = 33;
inline constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr DWORD ERROR_DISK_FULL = 112;
#endif
