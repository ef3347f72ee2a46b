// Why a file could not be read or written, in the words the log gives every file of ours
// (Quillmore.ini, Quillmore-history.csv). Windows' codes on both builds: natively the C
// library's errno is turned into the code Windows would give, so that both logs say the same.
#pragma once

#include <string>

#include "host/platform.h"

namespace quillmore {

// "access is denied", "another program is using the file", "the disk is full", or "error 87".
std::string FileErrorReason(DWORD code);

#ifndef _WIN32
// The code Windows gives for what errno says; one outside Windows' range for the rest.
DWORD FileErrorOfErrno(int error);
#endif

}  // namespace quillmore
