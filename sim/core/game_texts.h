// Texts the game composes for the plug-in. Like the game, it keeps the address of a literal
// text, not a copy, and reads it again when it renders; a bounded ring holds the entries.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace sim {

struct ComposedText {
  enum class Kind { Literal, Coloured, Cash };
  std::uint64_t handle = 0;
  Kind kind = Kind::Literal;
  const char* address = nullptr;  // literal: the plug-in's memory
  std::string textWhenComposed;   // literal: what the address held then
  std::uint64_t inner = 0;        // coloured: the literal it wraps
  std::int32_t cents = 0;         // cash
};

class GameTexts {
 public:
  GameTexts();
  std::uint64_t Add(ComposedText text);
  // Null when the handle is not one of ours or too old.
  const ComposedText* Find(std::uint64_t handle) const;

  // A drawn literal is read again at the end of its frame and of the two frames after it,
  // as a renderer that lags behind would read it.
  void ScheduleRenderRead(std::uint64_t frame, const ComposedText& literal);
  // Returns a description of each literal whose text changed before the game finished with it.
  std::vector<std::string> RenderReads(std::uint64_t frame);

 private:
  static constexpr std::size_t kCapacity = 4096;
  struct PendingRead {
    std::uint64_t lastFrame;
    const char* address;
    std::string expected;
  };
  std::vector<ComposedText> ring_;
  std::uint64_t serial_ = 0;
  std::deque<PendingRead> pending_;
};

}  // namespace sim
