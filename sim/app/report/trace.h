// Every native call of a run as one JSON object per line, for diffing two runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game.h"

namespace sim::app {

// {"frame":3,"hash":"0x0C02DABFA3B98176","native":"player money","args":[...],
//  "texts":{"1":"LITERAL_STRING"},"result":["0x...","0x...","0x..."]}
// Arguments and result slots are hex strings; "texts" holds the texts the game read behind
// address arguments (addresses differ from run to run, texts do not); "result" holds the three
// result slots (a position fills all three; other results only the first).
std::string TraceLine(const CallRecord& call);

class TraceWriter {
 public:
  explicit TraceWriter(const std::filesystem::path& file) : out_(file, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(out_); }
  void Write(const CallRecord& call) { out_ << TraceLine(call) << '\n'; }

 private:
  std::ofstream out_;
};

}  // namespace sim::app
