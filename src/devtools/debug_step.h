#pragma once

namespace quillmore {

// The developer tools' per-frame work; runs once per pass while the tools are on.
void RunDebugTools();

}  // namespace quillmore
