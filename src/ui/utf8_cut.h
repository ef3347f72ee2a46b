// Cutting texts for the screen without splitting a character: the game draws a broken UTF-8
// sequence as garbage, so every cut ends where a character ends.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillmore {

// Bytes of the longest start of the text, at most maxBytes long, that ends at a whole UTF-8
// character. A byte that starts no valid sequence, or a sequence broken off early, counts as
// a character of its own, so any bytes can be cut.
std::size_t WholeCharacterBytes(std::string_view text, std::size_t maxBytes);

// Bytes of the text's first `count` characters (all of it when it holds fewer), counted as
// WholeCharacterBytes counts them.
std::size_t FirstCharactersBytes(std::string_view text, std::size_t count);

}  // namespace quillmore
