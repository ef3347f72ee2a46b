// A game input as a reader sees it: one line for the start and one for each command, with every
// operand. The regression inputs keep this beside their bytes, so that a change of the byte
// encoding, which would turn the bytes into another game, fails their test instead of quietly
// testing that other game.
#pragma once

#include <cstdio>
#include <string>

#include "input.h"

namespace game_fuzz {

inline const char* OpName(Op op) {
  constexpr const char* kNames[] = {"run frames",
                                    "set money",
                                    "change money",
                                    "minigame",
                                    "notification",
                                    "key",
                                    "frame ms",
                                    "timer jump",
                                    "propset load",
                                    "event",
                                    "reload session",
                                    "write settings",
                                    "remove settings",
                                    "target",
                                    "weapon",
                                    "run long frames",
                                    "pad",
                                    "buttons",
                                    "game language",
                                    "write texts"};
  return kNames[static_cast<std::uint8_t>(op)];
}

// Printable ASCII as it is, a quote and a backslash escaped, any other byte as \xHH.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      quoted += escaped;
    }
  }
  return quoted + "\"";
}

inline std::string CommandLine(const Command& command) {
  std::string line = OpName(command.op);
  const bool operandless = command.op == Op::ReloadSession || command.op == Op::RemoveSettings ||
                           command.op == Op::WriteSettings || command.op == Op::WriteTexts;
  if (!operandless) line += " " + std::to_string(command.value);
  if (command.extra != 0) line += " extra " + std::to_string(command.extra);
  if (!command.text.empty()) line += " text " + Quoted(command.text);
  for (std::size_t i = 0; i < command.data.size(); ++i) {
    line += (i == 0 ? " data " : ",") + std::to_string(command.data[i]);
  }
  return line;
}

// A run of the same command is one line with its count ("remove settings x54").
inline std::string Describe(const GameInput& input) {
  std::string text = input.settings ? "settings " + Quoted(*input.settings) : "no settings file";
  if (input.timerNearWrap) text += "; timer near its wrap";
  text += "\n";
  for (std::size_t i = 0; i < input.commands.size();) {
    const std::string line = CommandLine(input.commands[i]);
    std::size_t same = 1;
    while (i + same < input.commands.size() && CommandLine(input.commands[i + same]) == line) {
      ++same;
    }
    text += line + (same > 1 ? " x" + std::to_string(same) : "") + "\n";
    i += same;
  }
  return text;
}

}  // namespace game_fuzz
