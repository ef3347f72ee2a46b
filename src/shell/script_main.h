#pragma once

namespace quillmore {

// The script function the host runs in its script context: start-up, then one pass per frame.
void ScriptMain();

}  // namespace quillmore
