/*
 * Follows the tracker's state from text alone, by matching fixed wordings. A pass applies its help
 * texts first, then its log lines in order, so the last recognised line wins; only then are the
 * changes inferred that leave no text. Unrecognised text leaves the state as it was, so the
 * wordings here must match the plug-in's or a change goes unseen.
 */
#include "app/tracker_inference.h"

#include <string_view>

namespace sim::app {
namespace {

// substr stops at the end of the text, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A state text names the state the pass ran in.
const char* StateOfHelpText(std::string_view text) {
  if (text == "waiting for player buy in") return "AwaitingBuyIn";
  if (StartsWith(text, "minigame in progress. buy in: $")) return "InProgress";
  if (text == "waiting for money notification...") return "AwaitingNotification";
  if (text == "skipping this game") return "Skipped";
  return nullptr;
}

// A log line names the state the pass left the tracker in.
const char* StateOfLogLine(std::string_view line) {
  // Every start, a reload's too, makes a new tracker.
  if (StartsWith(line, "initialization completed, took: ")) return "Idle";
  if (StartsWith(line, "minigame is starting (")) {
    // One opening serves two outcomes; only the later words tell them apart.
    return Contains(line, "leaving this game alone...") ? "Skipped" : "AwaitingBuyIn";
  }
  if (StartsWith(line, "minigame started. buy in: $")) return "InProgress";
  if (StartsWith(line, "the scaled buy-in is $") && Contains(line, "skipping this game..."))
    return "Skipped";
  if (StartsWith(line, "the multiplier is below 0 (") && Contains(line, "skipping this game..."))
    return "Skipped";
  if (StartsWith(line, "bad value for ") && line.ends_with(". skipping this game...")) {
    return "Skipped";
  }
  if (StartsWith(line, "minigame ended before its buy in")) return "Idle";
  if (StartsWith(line, "mini game finished.")) return "AwaitingNotification";
  if (StartsWith(line, "added to player's balance: $")) return "Idle";
  if (line == "timeout waiting for money notification") return "Idle";
  return nullptr;
}

}  // namespace

const std::string& TrackerInference::Step(const std::vector<std::string>& helpTexts,
                                          const std::vector<std::string>& logLines,
                                          bool minigameRunning) {
  for (const std::string& text : helpTexts) {
    if (const char* state = StateOfHelpText(text)) state_ = state;
  }
  // Set by a recognised log line only: a pass that drew the in-progress text but found no minigame
  // still moves on to Finished.
  bool logged = false;
  for (const std::string& line : logLines) {
    if (const char* state = StateOfLogLine(line)) {
      state_ = state;
      logged = true;
    }
  }
  // The two silent steps: both happen when the pass finds no minigame running.
  if (!logged && !minigameRunning) {
    if (state_ == "InProgress") {
      state_ = "Finished";
    } else if (state_ == "Skipped") {
      state_ = "Idle";
    }
  }
  // This refers to state_ itself, so the next Step changes what the caller sees; copy it to
  // compare passes.
  return state_;
}

}  // namespace sim::app
