// How a simulated native sees one call: typed views of the raw argument slots, which report
// marshalling faults of the plug-in, and the result slots it fills.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/game_texts.h"

namespace sim {

class NativeCall {
 public:
  NativeCall(Game& inGame, GameTexts& inTexts, CallRecord& record)
      : game(inGame), texts(inTexts), record_(record) {}

  std::size_t ArgCount() const { return record_.args.size(); }
  // A missing argument reads as 0; ExpectArgs has reported the count.
  std::uint64_t Raw(std::size_t i) const { return i < record_.args.size() ? record_.args[i] : 0; }
  // 32-bit values must arrive zero-extended; anything in the upper half is a fault.
  std::uint32_t UInt(std::size_t i);
  std::int32_t Int(std::size_t i) { return static_cast<std::int32_t>(UInt(i)); }
  float Float(std::size_t i);
  // Reads the text at the argument's address and keeps it in the call record (when the game
  // keeps call details); the view reads it in place, without a copy.
  std::string Text(std::size_t i) { return std::string(TextView(i)); }
  std::string_view TextView(std::size_t i);
  template <class T>
  T* Pointer(std::size_t i) {
    if (Raw(i) == 0) Fault("null address in argument " + std::to_string(i));
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(Raw(i)));
  }

  // 32-bit results carry garbage in their upper half, as the game leaves them, so a plug-in
  // that reads the whole slot is caught.
  void ReturnInt(std::int32_t value) { ReturnUInt(static_cast<std::uint32_t>(value)); }
  void ReturnUInt(std::uint32_t value) { record_.result[0] = kGarbage | value; }
  void ReturnBool(bool value) { ReturnUInt(value ? 1u : 0u); }
  void ReturnFloat(float value);
  void Return64(std::uint64_t value) { record_.result[0] = value; }
  void ReturnVec3(const Vec3& value);

  void Fault(const std::string& what);
  void ExpectArgs(std::size_t count);

  Game& game;
  GameTexts& texts;

 private:
  static constexpr std::uint64_t kGarbage = 0xA5A5A5A500000000ull;
  CallRecord& record_;
};

}  // namespace sim
