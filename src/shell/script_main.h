#pragma once

namespace quillmore {

// The script function the host runs in its script context: start-up, then one pass per frame.
void ScriptMain();

// One pass of the script loop, without the wait that ends it.
void RunScriptPass() noexcept;

}  // namespace quillmore
