// How a name a player writes in Quillmore.ini or Quillmore-texts.ini is matched: blanks around
// it do not count, nor, for key and button names, the letter case.
#pragma once

#include <cctype>
#include <string_view>

#include "config/settings_lines.h"

namespace quillmore {

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Equal but for the letter case of ASCII letters.
inline bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace quillmore
