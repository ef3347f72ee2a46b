// The typed readers of a scenario's TOML values. Each throws a ScenarioError that names the
// line and what was expected there.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/scenario.h"

namespace sim::app::values {

int LineOf(const toml::node& node);
int LineOf(const toml::key& key);

std::int32_t Int32(const toml::node& node, const std::string& what);
std::uint32_t UInt32(const toml::node& node, const std::string& what);
float Number(const toml::node& node, const std::string& what);
bool Flag(const toml::node& node, const std::string& what);
std::string Text(const toml::node& node, const std::string& what);
const toml::array& Array(const toml::node& node, const std::string& what);
const toml::table& Table(const toml::node& node, const std::string& what);
std::vector<std::string> Texts(const toml::node& node, const std::string& what);
std::vector<std::int32_t> Int32s(const toml::node& node, const std::string& what);

// "unknown key 'monye' in [[at]]; expected one of frame, minigame, ..."
[[noreturn]] void UnknownField(const toml::key& key, const std::string& where,
                               const std::vector<std::string_view>& known);

// The entry of a field table (entries with a .name) that has the name, or nullptr.
template <typename Field, std::size_t N>
const Field* FindField(const Field (&fields)[N], std::string_view name) {
  for (const Field& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

template <typename Field, std::size_t N>
std::vector<std::string_view> NamesOf(const Field (&fields)[N]) {
  std::vector<std::string_view> names;
  for (const Field& field : fields) names.push_back(field.name);
  return names;
}

// Reads each key of the table with its entry in fields (entries with .name and .read(value,
// args...)); a key without one is an error that lists them all.
template <typename Field, std::size_t N, typename... Args>
void ReadTable(const toml::table& table, const Field (&fields)[N], const std::string& where,
               Args&... args) {
  for (auto&& [key, value] : table) {
    const Field* found = FindField(fields, key.str());
    if (found == nullptr) UnknownField(key, where, NamesOf(fields));
    found->read(value, args...);
  }
}

}  // namespace sim::app::values
