// The few Windows types and calls the plug-in needs. The shipped build takes them from
// <windows.h>; the native build (tests, simulator) gets GetTickCount from the simulated game.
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
#endif
