// A file's bytes, read whole: Quillmore.ini and Quillmore-texts.ini are read so.
#pragma once

#include <optional>
#include <string>

namespace quillmore {

// Nothing when the file cannot be opened.
std::optional<std::string> ReadWholeFile(const char* fileName);

}  // namespace quillmore
