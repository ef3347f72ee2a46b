// The plug-in's log as the tools compare it: its lines without the time stamps, which differ
// from run to run.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// "[16/12/2025 9:05:01] settings file loaded" -> "settings file loaded". A line that does not
// begin with a stamp (digits, '/', ':' and spaces in brackets) stays as it is.
std::string WithoutTimeStamp(std::string_view line);

}  // namespace sim
