// Every field a scenario may hold (a TOML key; "key" elsewhere in the tool is a keyboard key) is
// named once, in a table with its reader: the tables parse the scenario, give the unknown-key
// error its list, and a test holds the tables of docs/scenarios.md against them.
#pragma once

#include <toml++/toml.h>

#include <string_view>
#include <vector>

#include "app/scenario/scenario.h"

namespace sim::app {

enum class FieldPlace { TopLevel, Start, At, Expect };

// The fields allowed there, in the order docs/scenarios.md lists them.
std::vector<std::string_view> FieldNames(FieldPlace place);

// The readers and key lists of each place, one file each.
StateChange ReadChange(const toml::table& table, FieldPlace place, int frames);  // Start or At
std::vector<std::string_view> ChangeFieldNames(FieldPlace place);
Expectations ReadExpectations(const toml::table& table);
std::vector<std::string_view> ExpectFieldNames();
std::vector<std::string_view> TopLevelFieldNames();

}  // namespace sim::app
