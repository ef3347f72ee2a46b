// The typed readers of a scenario's TOML values. Each throws a ScenarioError that names the
// line and what was expected there.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario.h"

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
[[noreturn]] void UnknownKey(const toml::key& key, const std::string& where,
                             const std::vector<std::string_view>& known);

// The entry of a key table (entries with a .name) that has the name, or nullptr.
template <typename Key, std::size_t N>
const Key* FindKey(const Key (&keys)[N], std::string_view name) {
  for (const Key& key : keys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

template <typename Key, std::size_t N>
std::vector<std::string_view> NamesOf(const Key (&keys)[N]) {
  std::vector<std::string_view> names;
  for (const Key& key : keys) names.push_back(key.name);
  return names;
}

// Reads each key of the table with its entry in keys (entries with .name and .read(value,
// args...)); a key without one is an error that lists them all.
template <typename Key, std::size_t N, typename... Args>
void ReadTable(const toml::table& table, const Key (&keys)[N], const std::string& where,
               Args&... args) {
  for (auto&& [key, value] : table) {
    const Key* found = FindKey(keys, key.str());
    if (found == nullptr) UnknownKey(key, where, NamesOf(keys));
    found->read(value, args...);
  }
}

}  // namespace sim::app::values
