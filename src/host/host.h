// The script host's eight operations. The host exports them under MSVC-decorated C++ names;
// the import library made from cmake/ScriptHookRDR2.def binds these plain names to them, so
// this header is the one place that knows how the plug-in reaches the host.
#pragma once

#include <cstdint>

#include "host/platform.h"

using ScriptFunction = void (*)();
// key code, repeat count, scan code, extended, with Alt, was down before, is up now
using KeyboardHandler = void (*)(std::uint32_t, std::uint16_t, std::uint8_t, int, int, int, int);

extern "C" {
void scriptRegister(HINSTANCE module, ScriptFunction script);
void scriptUnregister(HINSTANCE module);
// Hands control back to the game; the script goes on in a later frame (0 = the next one).
void scriptWait(std::uint32_t ms);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t value);
// Result area: the first slot holds the result; a position fills three slots.
std::uint64_t* nativeCall();
}
