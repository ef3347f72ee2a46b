// One line of help or status text drawn in the current frame, in the fixed help-text style.
#pragma once

#include <cstdint>

namespace quillmore {

void DrawScreenText(const char* text, float x, float y, std::int32_t red, std::int32_t green,
                    std::int32_t blue, std::int32_t alpha, bool layout, float scaleX, float scaleY,
                    const char* fontFace);
void ShowHelpText(const char* text);
void ShowHelpText(std::int32_t number);

}  // namespace quillmore
