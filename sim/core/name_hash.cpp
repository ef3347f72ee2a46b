/*
 * Computes the Jenkins one-at-a-time hash of a lower-cased name, so names that differ only in case
 * hash alike.
 */
#include <cctype>

#include "core/game.h"

namespace sim {

std::uint32_t NameHash(std::string_view text) {
  std::uint32_t hash = 0;
  for (const char c : text) {
    // tolower is undefined for negative values, hence the cast through unsigned char.
    hash += static_cast<std::uint32_t>(std::tolower(static_cast<unsigned char>(c)));
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  return hash;
}

}  // namespace sim
