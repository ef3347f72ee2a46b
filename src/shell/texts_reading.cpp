#include "shell/texts_reading.h"

#include <string>

#include "config/language_codes.h"
#include "config/log.h"
#include "host/natives.h"
#include "shell/session.h"

namespace quillmore {

std::int32_t AskGameLanguage() {
  const auto code = Invoke<std::int32_t>(natives::kCurrentLanguage);
  if (IsKnownLanguage(code)) return code;
  WriteLogLine("the game's language code " + std::to_string(code) +
               " is not known, so texts are in English");
  return kEnglish;
}

void SettleTexts(Session& session) {
  const std::int32_t chosen = session.settings.SettingInt(Setting::Language);
  const bool fromFile = IsKnownLanguage(chosen);
  const std::int32_t language = fromFile ? chosen : session.gameLanguage;
  session.texts.Use(language);
  if (language == kEnglish) return;
  WriteLogLine(std::string("texts in ") + kLanguageCodes[language] +
               (fromFile ? " (Language in Quillmore.ini)" : " (the game's language)"));
}

}  // namespace quillmore
