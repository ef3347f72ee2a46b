// The one XInput function the plug-in calls, with the records it fills, as Microsoft documents
// them (XINPUT_STATE, XINPUT_GAMEPAD). No header or import library of XInput is used: the
// plug-in finds the function at start-up (base/xinput_library.h), so it still loads on a
// machine without XInput.
#pragma once

#include <cstdint>

#include "host/platform.h"

namespace quillmore::xinput {

struct Gamepad {
  std::uint16_t buttons;  // wButtons: a bit per button, below
  std::uint8_t leftTrigger;
  std::uint8_t rightTrigger;
  std::int16_t thumbLX;
  std::int16_t thumbLY;
  std::int16_t thumbRX;
  std::int16_t thumbRY;
};

struct State {
  DWORD packetNumber;
  Gamepad gamepad;
};
static_assert(sizeof(Gamepad) == 12 && sizeof(State) == 16, "XInput's own layout");

// The bits of Gamepad::buttons.
inline constexpr std::uint16_t kDpadUp = 0x0001;
inline constexpr std::uint16_t kDpadDown = 0x0002;
inline constexpr std::uint16_t kDpadLeft = 0x0004;
inline constexpr std::uint16_t kDpadRight = 0x0008;
inline constexpr std::uint16_t kStart = 0x0010;
inline constexpr std::uint16_t kBack = 0x0020;
inline constexpr std::uint16_t kLeftThumb = 0x0040;
inline constexpr std::uint16_t kRightThumb = 0x0080;
inline constexpr std::uint16_t kLeftShoulder = 0x0100;
inline constexpr std::uint16_t kRightShoulder = 0x0200;
inline constexpr std::uint16_t kA = 0x1000;
inline constexpr std::uint16_t kB = 0x2000;
inline constexpr std::uint16_t kX = 0x4000;
inline constexpr std::uint16_t kY = 0x8000;

// The plug-in numbers a pad's buttons by their bit in wButtons, and the two triggers after
// them, so that every button is a bit of one 32-bit mask.
inline constexpr int kLeftTriggerButton = 16;
inline constexpr int kRightTriggerButton = 17;
inline constexpr int kButtonCount = 18;

inline constexpr DWORD kSlotCount = 4;
// What XInputGetState returns: ERROR_SUCCESS for a connected pad, anything else (such as
// ERROR_DEVICE_NOT_CONNECTED, 1167) for none.
inline constexpr DWORD kSuccess = 0;
inline constexpr DWORD kDeviceNotConnected = 1167;

using GetStateFunction = DWORD(WINAPI*)(DWORD userIndex, State* state);

// The library names in the order they are tried, newest first.
inline constexpr const char* kLibraryNames[] = {"xinput1_4.dll", "xinput1_3.dll",
                                                "xinput9_1_0.dll"};
inline constexpr const char* kGetStateName = "XInputGetState";

}  // namespace quillmore::xinput
