// The one way the plug-in calls the game: Invoke<Result>(hash, args...). Every argument becomes
// one 64-bit slot and the result is read in exactly the form the caller names, so the
// marshalling rules live here and nowhere else.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "host/host.h"

namespace quillmore {

using NativeHash = std::uint64_t;

// A text the game composed for us; only the game looks inside.
struct GameString {
  std::uint64_t value = 0;
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

namespace detail {

template <class>
inline constexpr bool kUnsupported = false;

template <class T>
std::uint64_t ToSlot(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? 1u : 0u;
  } else if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(value);
  } else if constexpr (std::is_integral_v<T> && sizeof(T) == 4) {
    // Zero extension, negative values included: the game reads only the low half.
    return static_cast<std::uint32_t>(value);
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return value;
  } else if constexpr (std::is_same_v<T, GameString>) {
    return value.value;
  } else if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<std::uintptr_t>(value);
  } else {
    static_assert(kUnsupported<T>, "no marshalling rule for this argument type");
  }
}

inline std::uint32_t Low32(std::uint64_t slot) {
  return static_cast<std::uint32_t>(slot);
}

template <class R>
R FromSlots(const std::uint64_t* slots) {
  if constexpr (std::is_same_v<R, bool>) {
    return Low32(slots[0]) != 0;
  } else if constexpr (std::is_same_v<R, std::int32_t>) {
    return static_cast<std::int32_t>(Low32(slots[0]));
  } else if constexpr (std::is_same_v<R, std::uint32_t>) {
    return Low32(slots[0]);
  } else if constexpr (std::is_same_v<R, float>) {
    return std::bit_cast<float>(Low32(slots[0]));
  } else if constexpr (std::is_same_v<R, std::uint64_t>) {
    return slots[0];
  } else if constexpr (std::is_same_v<R, GameString>) {
    return GameString{slots[0]};
  } else if constexpr (std::is_same_v<R, Vector3>) {
    return Vector3{std::bit_cast<float>(Low32(slots[0])), std::bit_cast<float>(Low32(slots[1])),
                   std::bit_cast<float>(Low32(slots[2]))};
  } else {
    static_assert(kUnsupported<R>, "no reading rule for this result type");
  }
}

}  // namespace detail

// Arguments are evaluated by the caller before nativeInit, so a value that needs a native
// call of its own (a name's hash) is always obtained first and calls never nest.
template <class R = void, class... Args>
R Invoke(NativeHash hash, Args... args) {
  nativeInit(hash);
  (nativePush64(detail::ToSlot(args)), ...);
  const std::uint64_t* result = nativeCall();
  if constexpr (!std::is_void_v<R>) {
    return detail::FromSlots<R>(result);
  } else {
    (void)result;
  }
}

}  // namespace quillmore
