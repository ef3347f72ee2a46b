#include "shell/texts_reading.h"

#include <string>
#include <vector>

#include "config/language_codes.h"
#include "config/log.h"
#include "config/texts_file.h"
#include "host/natives.h"
#include "shell/session.h"

namespace quillmore {
namespace {

// The log line of a line of Quillmore-texts.ini that replaced nothing. Appended piece by piece:
// GCC's -O3 takes a chain of + on a std::string for an overlapping copy.
std::string MistakeLine(const TextLine& line, const Texts::Replacement& replacement) {
  std::string report = kTextsFileName;
  report.append(": ").append(line.name);
  switch (replacement.outcome) {
    case Texts::Outcome::NoSuchName:
      report.append(" is no text name; it is left out");
      break;
    case Texts::Outcome::ForeignPlaceholder:
      report.append(" has {").append(replacement.placeholder);
      report.append("}, which is no placeholder of it; the built-in text stays");
      break;
    case Texts::Outcome::MissingPlaceholder:
      report.append(" lacks {").append(replacement.placeholder);
      report.append("}; the built-in text stays");
      break;
    case Texts::Outcome::Replaced:
      break;
  }
  return report;
}

// The players' own texts over the built-in ones, each line's mistake named in file order.
void ReplaceTexts(Session& session) {
  session.texts.DropReplacements();
  std::vector<std::string> mistakes;
  for (const TextLine& line : session.textsFile.Read()) {
    const Texts::Replacement replacement = session.texts.Replace(line.name, line.text);
    if (replacement.outcome != Texts::Outcome::Replaced) {
      mistakes.push_back(MistakeLine(line, replacement));
    }
  }
  if (!mistakes.empty()) WriteLogLines(mistakes);
}

}  // namespace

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
  if (language != kEnglish) {
    WriteLogLine(std::string("texts in ") + kLanguageCodes[language] +
                 (fromFile ? " (Language in Quillmore.ini)" : " (the game's language)"));
  }
  ReplaceTexts(session);
}

}  // namespace quillmore
