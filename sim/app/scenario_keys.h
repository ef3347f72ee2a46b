// Every key a scenario may hold is named once, in a table with its reader: the tables parse the
// scenario, give the unknown-key error its list, and a test holds the tables of
// docs/scenarios.md against them.
#pragma once

#include <toml++/toml.h>

#include <string_view>
#include <vector>

#include "app/scenario.h"

namespace sim::app {

enum class KeyPlace { TopLevel, Start, At, Expect };

// The keys allowed there, in the order docs/scenarios.md lists them.
std::vector<std::string_view> KeyNames(KeyPlace place);

// The readers and key lists of each place, one file each.
StateChange ReadChange(const toml::table& table, KeyPlace place, int frames);  // Start or At
std::vector<std::string_view> ChangeKeyNames(KeyPlace place);
Expectations ReadExpectations(const toml::table& table);
std::vector<std::string_view> ExpectKeyNames();
std::vector<std::string_view> TopLevelKeyNames();

}  // namespace sim::app
