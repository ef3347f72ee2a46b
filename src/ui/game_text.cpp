/*
 * Wraps the caller's bytes as game text.
 */
#include "ui/game_text.h"

#include "host/natives.h"

namespace quillmore {

GameString ComposeLiteralText(const char* text) {
  // Passed uncopied, so callers must keep text alive.
  return Invoke<GameString>(natives::kComposeText, 10, "LITERAL_STRING", text);
}

}  // namespace quillmore
