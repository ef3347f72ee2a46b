// The game's own controls: the plug-in keeps the game from acting on a chord's D-pad press, and
// on nothing else, only while a chord's held button is held.
#include <algorithm>
#include <string>
#include <vector>

#include "check/checker.h"
#include "core/controls.h"

namespace check {
namespace {

constexpr std::uint64_t kDisableControlAction = 0xFE99B66D079CF6BC;

}  // namespace

std::string Checker::Controls(const PassStart& pass, const sim::Game& game,
                              const std::optional<PluginState>& plugin) const {
  // The actions, where the game kept the calls' arguments (long runs keep only their hashes).
  std::vector<std::uint32_t> disabled;
  std::size_t calls = 0;
  for (const sim::CallRecord& call : game.frameCalls) {
    if (call.hash != kDisableControlAction) continue;
    ++calls;
    if (call.args.size() == 3) disabled.push_back(static_cast<std::uint32_t>(call.args[1]));
  }
  if (calls == 0) return {};
  const char* rule = "the game's controls are disabled only while a chord's held button is held";
  if (pass.padHeld == 0) {
    return Broken(rule, "a control action was disabled while no button was held");
  }
  // Natively the bindings are at hand; under Wine a held button must do.
  if (plugin && plugin->chordHolds && (pass.padHeld & *plugin->chordHolds) == 0) {
    return Broken(rule, "a control action was disabled while no held button of a chord was held");
  }
  if (calls > limits_.disabledActionsPerPass) {
    return Broken("bounded work", std::to_string(calls) +
                                      " control actions disabled in one pass, more than " +
                                      std::to_string(limits_.disabledActionsPerPass));
  }
  const std::vector<std::string>& names = sim::DpadActionNames();
  for (std::size_t i = 0; i < disabled.size(); ++i) {
    const std::string name = sim::ControlActionName(disabled[i]);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      return Broken(rule, "disabled " + name + ", which is no D-pad action of the game");
    }
    if (std::find(disabled.begin(), disabled.begin() + static_cast<std::ptrdiff_t>(i),
                  disabled[i]) != disabled.begin() + static_cast<std::ptrdiff_t>(i)) {
      return Broken(rule, name + " disabled twice in one pass");
    }
  }
  return {};
}

}  // namespace check
