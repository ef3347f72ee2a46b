#pragma once

#include "host/native.h"

namespace quillmore {

// The game's "LITERAL_STRING" text holding the given bytes; the game keeps only the address.
GameString ComposeLiteralText(const char* text);

}  // namespace quillmore
