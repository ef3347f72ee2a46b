// Turns scenarios into inputs of the game fuzzer, so that it starts from real games:
//   quillmore_fuzz_seeds OUTPUT_FOLDER SCENARIO.toml...
// Each scenario becomes OUTPUT_FOLDER/<name>: its settings file, then its changes frame by
// frame. A character's position and heading, and the machine's XInput library, have no command
// of their own and are left out.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/scenario/scenario.h"
#include "core/controls.h"
#include "core/game.h"
#include "game/encode.h"

namespace {

// What the pads hold, carried from change to change: the fuzzer sets them whole. A trigger's
// value other than 0 and 255 is kept as pulled from 128 on; a lighter pull as none.
struct PadHeld {
  std::uint16_t buttons = 0;
  bool leftTrigger = false;
  bool rightTrigger = false;
};

void WritePad(const sim::app::StateChange& change, game_fuzz::InputWriter& out, PadHeld& held) {
  for (const int slot : change.padConnect) out.Pad(slot, true);
  for (const int slot : change.padDisconnect) out.Pad(slot, false);
  const bool buttonsChange =
      !change.hold.empty() || !change.release.empty() || change.leftTrigger || change.rightTrigger;
  if (!change.padConnect.empty()) held = {};
  for (const std::string& name : change.hold) {
    const std::optional<sim::PadButton> button = sim::PadButtonNamed(name);
    held.buttons = static_cast<std::uint16_t>(held.buttons | button->bits);
    held.leftTrigger = held.leftTrigger || button->leftTrigger;
    held.rightTrigger = held.rightTrigger || button->rightTrigger;
  }
  for (const std::string& name : change.release) {
    const std::optional<sim::PadButton> button = sim::PadButtonNamed(name);
    held.buttons = static_cast<std::uint16_t>(held.buttons & ~button->bits);
    held.leftTrigger = held.leftTrigger && !button->leftTrigger;
    held.rightTrigger = held.rightTrigger && !button->rightTrigger;
  }
  if (change.leftTrigger) held.leftTrigger = *change.leftTrigger >= 128;
  if (change.rightTrigger) held.rightTrigger = *change.rightTrigger >= 128;
  if (buttonsChange || !change.padConnect.empty()) {
    out.Buttons(held.buttons, held.leftTrigger, held.rightTrigger);
  }
}

void Write(const sim::app::StateChange& change, game_fuzz::InputWriter& out, std::int32_t& target,
           std::int32_t& seated, PadHeld& held) {
  // Before the reload: the new session asks the game for its language as it starts.
  if (change.gameLanguage) out.GameLanguage(*change.gameLanguage);
  WritePad(change, out, held);
  if (change.reloadSession) out.ReloadSession();
  if (change.frameMs) out.FrameMs(*change.frameMs);
  if (change.minigame) out.Minigame(static_cast<int>(*change.minigame));
  if (change.money) out.SetMoney(*change.money);
  if (change.moneyChange) out.ChangeMoney(*change.moneyChange);
  if (change.notification) out.Notification(*change.notification);
  for (const sim::app::QueuedEvent& event : change.events) {
    const bool robbed = event.type == sim::NameHash("EVENT_PLAYER_ROBBED_PED");
    out.Event(robbed ? 0 : event.type, event.data);
  }
  if (change.weapon) {
    out.Weapon(*change.weapon == sim::NameHash("WEAPON_UNARMED") ? 0 : *change.weapon);
  }
  if (change.target || change.seated) {
    target = change.target.value_or(target);
    seated = change.seated.value_or(seated);
    out.Target(target, seated);
  }
  if (change.propsetLoadFrames) out.PropsetLoad(*change.propsetLoadFrames);
  if (change.textsIni) out.WriteTexts(*change.textsIni);
  for (const sim::app::KeyStroke& key : change.keys) {
    constexpr int kDown = 1, kUp = 2;  // as KeyMotion numbers them
    const auto code = static_cast<std::uint8_t>(key.code);
    if (key.modifiers.empty()) {
      out.Key(code, static_cast<int>(key.motion));
      continue;
    }
    // The modifiers around the key's own events, as the simulator plays them.
    if (key.motion != sim::app::KeyMotion::Up) {
      for (const std::uint32_t modifier : key.modifiers) {
        out.Key(static_cast<std::uint8_t>(modifier), kDown);
      }
    }
    out.Key(code, static_cast<int>(key.motion));
    if (key.motion != sim::app::KeyMotion::Down) {
      for (auto modifier = key.modifiers.rbegin(); modifier != key.modifiers.rend(); ++modifier) {
        out.Key(static_cast<std::uint8_t>(*modifier), kUp);
      }
    }
  }
}

std::string Encode(const sim::app::Scenario& scenario) {
  game_fuzz::InputWriter out(scenario.ini, false);
  std::int32_t target = 0;
  std::int32_t seated = 0;
  PadHeld held;
  if (scenario.textsIni) out.WriteTexts(*scenario.textsIni);
  Write(scenario.start, out, target, seated, held);
  auto next = scenario.changes.begin();
  int idle = 0;
  for (int frame = 1; frame <= scenario.frames; ++frame) {
    if (next != scenario.changes.end() && next->frame == frame) {
      out.RunFrames(idle);
      idle = 0;
    }
    for (; next != scenario.changes.end() && next->frame == frame; ++next) {
      Write(*next, out, target, seated, held);
    }
    ++idle;
  }
  out.RunFrames(idle);
  return out.bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: quillmore_fuzz_seeds OUTPUT_FOLDER SCENARIO.toml...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 2; i < argc; ++i) {
    try {
      const std::filesystem::path file = argv[i];
      std::ofstream(folder / file.stem(), std::ios::binary) << Encode(sim::app::LoadScenario(file));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quillmore_fuzz_seeds: %s: %s\n", argv[i], e.what());
      return 1;
    }
  }
  return 0;
}
