/*
 * Turns parsed TOML nodes into plain C++ values, or throws a ScenarioError that carries the node's
 * source line. The 32-bit readers go through the 64-bit Integer and narrow only after a range
 * check. The list readers go through Array and then read item by item, so an error inside a list
 * points at the item's own line. Array and Table return references into the parsed document, which
 * must outlive them.
 */
#include "app/scenario/scenario_values.h"

#include <limits>

namespace sim::app::values {
namespace {

// TOML integers are signed 64-bit, so a caller must check the range before it narrows the result.
// A float such as 3.0 is not converted; it throws.
std::int64_t Integer(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_integer()) return value->get();
  throw ScenarioError(LineOf(node), "expected " + what);
}

}  // namespace

int LineOf(const toml::node& node) {
  return static_cast<int>(node.source().begin.line);
}

int LineOf(const toml::key& key) {
  return static_cast<int>(key.source().begin.line);
}

std::int32_t Int32(const toml::node& node, const std::string& what) {
  const std::int64_t value = Integer(node, what);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw ScenarioError(LineOf(node), "expected " + what + " within the signed 32-bit range");
  }
  return static_cast<std::int32_t>(value);
}

std::uint32_t UInt32(const toml::node& node, const std::string& what) {
  const std::int64_t value = Integer(node, what);
  // Without the test below 0, -1 would pass the upper bound, which is compared in 64 bits, and be
  // cast to 4294967295.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    throw ScenarioError(LineOf(node), "expected " + what + " within the unsigned 32-bit range");
  }
  return static_cast<std::uint32_t>(value);
}

float Number(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_floating_point()) return static_cast<float>(value->get());
  // Whole numbers are taken too, so 2 reads as 2.0; beyond 2^24 a float rounds some of them, as
  // 16777217 to 16777216.
  if (const auto* value = node.as_integer()) return static_cast<float>(value->get());
  throw ScenarioError(LineOf(node), "expected " + what);
}

bool Flag(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_boolean()) return value->get();
  throw ScenarioError(LineOf(node), "expected " + what);
}

std::string Text(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_string()) return value->get();
  throw ScenarioError(LineOf(node), "expected " + what);
}

const toml::array& Array(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_array()) return *value;
  throw ScenarioError(LineOf(node), "expected " + what);
}

const toml::table& Table(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_table()) return *value;
  throw ScenarioError(LineOf(node), "expected " + what);
}

std::vector<std::string> Texts(const toml::node& node, const std::string& what) {
  std::vector<std::string> texts;
  for (const toml::node& item : Array(node, "a list of " + what)) {
    // A wrong item is reported as the whole list expected, but with the item's line.
    texts.push_back(Text(item, "a list of " + what));
  }
  return texts;
}

std::vector<std::int32_t> Int32s(const toml::node& node, const std::string& what) {
  std::vector<std::int32_t> numbers;
  for (const toml::node& item : Array(node, "a list of " + what)) {
    numbers.push_back(Int32(item, what));
  }
  return numbers;
}

void UnknownField(const toml::key& key, const std::string& where,
                  const std::vector<std::string_view>& known) {
  std::string list;
  for (const std::string_view name : known) list.append(list.empty() ? "" : ", ").append(name);
  throw ScenarioError(LineOf(key), "unknown key '" + std::string(key.str()) + "' in " + where +
                                       "; expected one of " + list);
}

}  // namespace sim::app::values
