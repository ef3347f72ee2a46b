// The plug-in's own change to Quillmore.ini: one value rewritten, everything else in the file
// kept byte for byte, and the file replaced whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmore {

class Settings;  // config/settings.h

// The file's bytes with the setting changed: the value's text on the last line that sets exactly
// that name (the line the reading uses), with the white space around it and a comment after it
// kept, or "Name=value" added at the end with the end of the file's first line (CR LF when it
// has none). The encoding (config/text_encoding.h) with its mark or without, comments, blank
// lines, order and each line's own end stay as they are. A missing file becomes that one line
// and a CR LF.
std::string RewriteSetting(std::string_view file, bool exists, std::string_view name,
                           std::string_view value);

// Writes the rewritten file beside the old one and moves it over it, so that a crash or a full
// disk leaves either file whole. Nothing on success; otherwise why it failed, for the log.
// Taken by the plug-in for its own: no reading of the file follows (unless it had changed
// before, which the next look still sees).
// The file is the one the settings were read from.
std::optional<std::string> SaveSetting(Settings& settings, const char* fileName,
                                       std::string_view name, std::string_view value);

}  // namespace quillmore
