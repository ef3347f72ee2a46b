/*
 * Finds byte positions where UTF-8 text can be cut, walking from the start one character at a
 * time. Both public functions advance by CharacterLength, which takes at least one byte even from
 * malformed input, so their loops always end and agree on what one character is. They return
 * lengths and leave the text as it is.
 */
#include "ui/utf8_cut.h"

namespace quillmore {
namespace {

bool IsContinuation(unsigned char byte) {
  // Continuation bytes have 10 as their top two bits, which is the range 0x80 to 0xBF; a lead byte
  // such as 0xE3 gives 0xC0 here and is refused.
  return (byte & 0xC0) == 0x80;
}

// Bytes of the character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // Needs `at` below text.size(). The cast matters where char is signed: 0xE3 would be negative
  // there and miss every range below.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4;
  } else if (lead >= 0xE0) {
    // 0xF8 to 0xFF also land here, having failed the four-byte test, and count as single bytes.
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC0) {
    // Bytes below 0xC0 match no branch and keep length 1: plain ASCII, and continuation bytes with
    // no lead before them.
    length = 2;
  }
  std::size_t taken = 1;
  // The lead only promises a length, so the bytes are checked one by one. For E3 81 41 the lead
  // asks for three, but 41 is no continuation byte, so two are taken and 41 starts the next
  // character.
  while (taken < length && at + taken < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[at + taken]))) {
    ++taken;
  }
  return taken;
}

}  // namespace

std::size_t WholeCharacterBytes(std::string_view text, std::size_t maxBytes) {
  // A text that fits is kept whole without a walk, even if its last sequence is incomplete.
  if (text.size() <= maxBytes) return text.size();
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + CharacterLength(text, end);
    // Two three-byte characters with maxBytes 4: the first ends at 3 and fits, the second would
    // end at 6, so the result is 3. With maxBytes 2 not even the first fits and the result is 0.
    if (next > maxBytes) break;
    end = next;
  }
  return end;
}

std::size_t FirstCharactersBytes(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // The test on text.size() ends the walk when count exceeds the characters present, and keeps
  // CharacterLength from reading past the end. For a one-byte character followed by a two-byte
  // one, count 2 gives 3.
  for (std::size_t i = 0; i < count && end < text.size(); ++i) end += CharacterLength(text, end);
  return end;
}

}  // namespace quillmore
