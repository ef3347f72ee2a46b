/*
 * Checks the arguments of a native call as they are read and writes its results into the call
 * record. The typed reads build on Raw, and a value that breaks a rule is appended to game.faults
 * while the call goes on with what it got.
 */
#include "core/native_call.h"

#include <bit>
#include <cstdio>

namespace sim {

std::uint32_t NativeCall::UInt(std::size_t i) {
  const std::uint64_t raw = Raw(i);
  // Only the low half is returned after the fault: a sign-extended -1 is reported, yet still reads
  // as 0xFFFFFFFF.
  if ((raw >> 32) != 0) Fault("argument " + std::to_string(i) + " is not zero-extended");
  return static_cast<std::uint32_t>(raw);
}

float NativeCall::Float(std::size_t i) {
  return std::bit_cast<float>(UInt(i));
}

std::string_view NativeCall::TextView(std::size_t i) {
  const char* address = Pointer<const char>(i);
  // Pointer has already reported a null address, which then reads as an empty text.
  const std::string_view text = address ? std::string_view(address) : std::string_view();
  if (game.recordCallDetails) record_.texts[i] = std::string(text);
  return text;
}

void NativeCall::ReturnFloat(float value) {
  ReturnUInt(std::bit_cast<std::uint32_t>(value));
}

void NativeCall::ReturnVec3(const Vec3& value) {
  // Each component takes a slot of its own, with garbage above its 32 bits.
  record_.result[0] = kGarbage | std::bit_cast<std::uint32_t>(value.x);
  record_.result[1] = kGarbage | std::bit_cast<std::uint32_t>(value.y);
  record_.result[2] = kGarbage | std::bit_cast<std::uint32_t>(value.z);
}

void NativeCall::Fault(const std::string& what) {
  char hash[32];
  std::snprintf(hash, sizeof hash, "0x%016llX", static_cast<unsigned long long>(record_.hash));
  game.faults.push_back(std::string(hash) + ": " + what);
}

void NativeCall::ExpectArgs(std::size_t count) {
  if (ArgCount() != count) {
    Fault("expected " + std::to_string(count) + " arguments, got " + std::to_string(ArgCount()));
  }
}

}  // namespace sim
