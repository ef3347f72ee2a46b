// The few Windows types and calls the plug-in needs. The shipped build takes them from
// <windows.h>; the native build (tests, simulator) gets GetTickCount and MoveFileExA from the
// simulated game.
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
extern "C" DWORD GetTickCount();
// Replacing Quillmore.ini: the simulator does it with rename(), and can refuse as Windows does
// while another program holds the file open.
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
extern "C" BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD flags);
extern "C" DWORD GetLastError();
#endif
