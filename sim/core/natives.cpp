/*
 * Joins the tables of the three areas into one map at the first lookup and answers each lookup
 * from it.
 */
#include "core/natives.h"

#include <unordered_map>

namespace sim {

const NativeInfo* FindNative(std::uint64_t hash) {
  static const std::unordered_map<std::uint64_t, const NativeInfo*> byHash = [] {
    std::unordered_map<std::uint64_t, const NativeInfo*> table;
    for (const NativeTable area : {PlayerNatives(), TextNatives(), DevToolNatives()}) {
      // The map keeps pointers, so the tables must outlive it. A hash listed twice would resolve
      // to the entry added last.
      for (const NativeInfo* info = area.begin; info != area.end; ++info) table[info->hash] = info;
    }
    return table;
  }();
  const auto found = byHash.find(hash);
  return found == byHash.end() ? nullptr : found->second;
}

}  // namespace sim
