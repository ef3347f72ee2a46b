// The language of the texts on screen: the game's, asked at each session start, or the one
// Quillmore.ini names; settled with each reading of the settings.
#pragma once

#include <cstdint>

namespace quillmore {

struct Session;  // shell/session.h

// At start-up, a session reload's too: the game's language, English for a code we do not know
// (named in the log).
std::int32_t AskGameLanguage();

// After each reading of Quillmore.ini and its own log lines: the texts of the language in use,
// named in the log unless it is English, then Quillmore-texts.ini read anew over them, each
// line that replaces nothing named in the log.
void SettleTexts(Session& session);

}  // namespace quillmore
