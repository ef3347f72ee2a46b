/*
 * Builds one line of JSON by hand for a recorded native call, with keys in a fixed order and
 * without a line end.
 */
#include "app/report/trace.h"

#include "app/report/format.h"
#include "core/natives.h"

namespace sim::app {

std::string TraceLine(const CallRecord& call) {
  std::string line =
      "{\"frame\":" + std::to_string(call.frame) + ",\"hash\":\"" + Hex64(call.hash) + "\"";
  // A hash that FindNative does not know leaves the "native" key out; the hash itself is written
  // either way.
  if (const NativeInfo* native = FindNative(call.hash)) {
    line += ",\"native\":" + JsonString(native->name);
  }
  line += ",\"args\":[";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    // The comma goes in front of each item but the first, so an empty list gives "[]".
    line += (i ? ",\"" : "\"") + Hex64(call.args[i]) + "\"";
  }
  line += "]";
  if (!call.texts.empty()) {
    line += ",\"texts\":{";
    bool first = true;
    for (const auto& [index, text] : call.texts) {
      line += (first ? "\"" : ",\"") + std::to_string(index) + "\":" + JsonString(text);
      first = false;
    }
    line += "}";
  }
  line += ",\"result\":[";
  for (std::size_t i = 0; i < call.result.size(); ++i) {
    line += (i ? ",\"" : "\"") + Hex64(call.result[i]) + "\"";
  }
  return line + "]}";
}

}  // namespace sim::app
