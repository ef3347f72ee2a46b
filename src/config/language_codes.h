// The languages the game is played in, by the code Quillmore.ini's Language takes; a language's
// number is the code the game's GET_CURRENT_LANGUAGE answers for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace quillmore {

inline constexpr const char* kLanguageCodes[] = {
    "en", "fr", "de", "it", "es", "pt", "pl", "ru", "ko", "zh-TW", "ja", "es-MX", "zh-CN",
};
inline constexpr std::size_t kLanguageCount = std::size(kLanguageCodes);
inline constexpr std::int32_t kEnglish = 0;
// Language=auto: the texts follow the game's language.
inline constexpr std::int32_t kGameLanguage = -1;

inline bool IsKnownLanguage(std::int32_t language) {
  return language >= 0 && static_cast<std::size_t>(language) < kLanguageCount;
}

}  // namespace quillmore
