// The fields of [start] and [[at]]: what the scenario changes in the game just before a frame.
#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "app/scenario/scenario_fields.h"
#include "app/scenario/scenario_values.h"
#include "core/controls.h"

namespace sim::app {
namespace {

using namespace values;

std::string Upper(std::string text) {
  // Goes through unsigned char because toupper is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Compares with the labels exactly, including case and the spaces in "five finger fillet"; "none"
// is accepted and gives Minigame::None.
Minigame MinigameNamed(const toml::node& node) {
  const std::string name = Text(node, "a minigame name in quotes");
  for (const Minigame m : {Minigame::None, Minigame::Poker, Minigame::Blackjack, Minigame::Dominoes,
                           Minigame::FiveFingerFillet}) {
    if (name == MinigameLabel(m)) return m;
  }
  throw ScenarioError(LineOf(node), "unknown minigame '" + name +
                                        "'; expected poker, blackjack, dominoes, "
                                        "five finger fillet or none");
}

// Windows virtual-key codes, written out here rather than taken from the plug-in, so that a
// wrong code in the plug-in cannot agree with itself.
const std::pair<const char*, std::uint32_t> kNamedKeys[] = {
    {"ADD", 0x6B},     {"SUBTRACT", 0x6D}, {"MULTIPLY", 0x6A},  {"DIVIDE", 0x6F},
    {"DECIMAL", 0x6E}, {"PAGEUP", 0x21},   {"PAGEDOWN", 0x22},  {"HOME", 0x24},
    {"END", 0x23},     {"INSERT", 0x2D},   {"DELETE", 0x2E},    {"UP", 0x26},
    {"DOWN", 0x28},    {"LEFT", 0x25},     {"RIGHT", 0x27},     {"SPACE", 0x20},
    {"ENTER", 0x0D},   {"TAB", 0x09},      {"BACKSPACE", 0x08}, {"CTRL", 17},
    {"SHIFT", 16},     {"ALT", 18},
};

// Ends the message for an unknown key. It lists what NamedCode and the table above accept, so a
// key added there belongs here too.
constexpr const char* kKeyNames =
    "F1 to F24, a letter, a digit, Numpad0 to Numpad9, Add, Subtract, Multiply, Divide, Decimal, "
    "PageUp, PageDown, Home, End, Insert, Delete, Up, Down, Left, Right, Space, Enter, Tab, "
    "Backspace, Ctrl, Shift or Alt, with Ctrl+, Shift+ or Alt+ in front";

bool AllDigits(const std::string& text) {
  // The test for empty text is needed because all_of is true for an empty range, and stoi throws
  // on an empty string.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects capitals, as ReadKey passes them. Single characters come first, so "F" is the letter and
// not an unfinished function key; letters and digits use their ASCII code as key code.
std::optional<std::uint32_t> NamedCode(const std::string& name) {
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    return static_cast<std::uint32_t>(name[0]);
  }
  for (const auto& [named, code] : kNamedKeys) {
    if (name == named) return code;
  }
  // The length of 7 allows exactly one digit after the prefix: NUMPAD7 gives 0x60 + 7 = 0x67,
  // while NUMPAD10 has 8 characters and is refused.
  if (name.size() == 7 && name.starts_with("NUMPAD") && AllDigits(name.substr(6))) {
    return 0x60 + static_cast<std::uint32_t>(name[6] - '0');
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && AllDigits(name.substr(1))) {
    // At most two digits reach stoi, so it cannot overflow. F1 gives 111 + 1 = 112 and F24 gives
    // 135; F0 and F25 end as unknown.
    const int number = std::stoi(name.substr(1));
    if (number >= 1 && number <= 24) return static_cast<std::uint32_t>(111 + number);
  }
  return std::nullopt;
}

// "Ctrl+Shift+PageUp": the modifiers are held around the key's own events.
KeyStroke ReadKey(const toml::node& node, KeyMotion motion) {
  const std::string written = Text(node, "a key name in quotes");
  // The name keeps the whole combination in capitals, modifiers included, which is what the
  // timeline prints. The code stays 0 until the part after the modifiers is known.
  KeyStroke key{motion, 0, Upper(written), {}};
  std::string rest = key.name;
  // Takes one modifier off the front per round: CTRL+SHIFT+PAGEUP stores 17, then 16, and leaves
  // PAGEUP for the lookup below. A plus sign at the very end stops the loop, so "CTRL+" stays
  // whole and is refused as unknown.
  for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
       plus = rest.find('+')) {
    const std::string modifier = rest.substr(0, plus);
    const std::optional<std::uint32_t> code = NamedCode(modifier);
    // Has to stand before the code is dereferenced: the three names that pass are in kNamedKeys,
    // so their code is set. For another prefix, as in "A+B", the rest keeps its plus sign and the
    // lookup below fails.
    if (modifier != "CTRL" && modifier != "SHIFT" && modifier != "ALT") break;
    key.modifiers.push_back(*code);
    rest = rest.substr(plus + 1);
  }
  const std::optional<std::uint32_t> code = NamedCode(rest);
  if (!code) {
    // Quotes the text as the scenario has it, not the version in capitals.
    throw ScenarioError(LineOf(node), "unknown key '" + written + "'; expected " + kKeyNames);
  }
  key.code = *code;
  return key;
}

// Appends to the list, so press, key_down and key_up of one table add up in it. Each stroke
// carries its motion, which tells them apart afterwards.
void AddKeys(const toml::node& node, KeyMotion motion, const std::string& what,
             std::vector<KeyStroke>& keys) {
  for (const toml::node& item : Array(node, "a list of key names, " + what)) {
    keys.push_back(ReadKey(item, motion));
  }
}

// One row per key of an event: its name and the function that reads its value into the event. The
// readers are lambdas without captures, as a plain function pointer requires, so whatever they
// need comes in as an argument.
struct EventField {
  std::string_view name;
  void (*read)(const toml::node& value, QueuedEvent& event);
};

const EventField kEventFields[] = {
    {"type",
     [](const toml::node& value, QueuedEvent& event) {
       // A name is stored and hashed. A number is taken as the hash itself and leaves the name
       // empty, on which the timeline relies to choose what it prints.
       if (value.is_string()) {
         event.typeName = Text(value, "an event type");
         event.type = NameHash(event.typeName);
       } else {
         event.type = UInt32(value, "an event type: a name in quotes or a hash");
       }
     }},
    {"data", [](const toml::node& value,
                QueuedEvent& event) { event.data = Int32s(value, "whole numbers as event data"); }},
};

QueuedEvent ReadEvent(const toml::node& node) {
  const toml::table& table =
      Table(node, "an event such as { type = \"EVENT_PLAYER_ROBBED_PED\", data = [1, 2, 3] }");
  QueuedEvent event;
  ReadTable(table, kEventFields, "an event", event);
  // Asks the table and not the event, because a type given as 0 is accepted and would look the
  // same as an absent key.
  if (!table.contains("type")) throw ScenarioError(LineOf(node), "expected the event's type");
  return event;
}

int PadSlot(const toml::node& node) {
  // XInput numbers its four pads from 0, so 4 is already out of range.
  const std::int32_t slot = Int32(node, "a pad's slot, 0 to 3");
  if (slot < 0 || slot > 3) throw ScenarioError(LineOf(node), "expected a pad's slot, 0 to 3");
  return slot;
}

std::vector<std::string> ButtonNames(const toml::node& node, const std::string& what) {
  std::vector<std::string> names;
  for (const toml::node& item : Array(node, "a list of button names, " + what)) {
    const std::string name = Text(item, "a button name in quotes");
    // Each name is checked here, at the line of its item, and stored as written. Unlike key names,
    // button names are not turned into capitals first.
    if (!PadButtonNamed(name)) {
      throw ScenarioError(LineOf(item),
                          "unknown button '" + name + "'; expected " + PadButtonNames());
    }
    names.push_back(name);
  }
  return names;
}

std::int32_t TriggerValue(const toml::node& node) {
  // XInput reports a trigger as one byte, hence 0 for released up to 255 for fully pulled.
  const std::int32_t value = Int32(node, "a trigger's value, 0 to 255");
  if (value < 0 || value > 255) {
    throw ScenarioError(LineOf(node), "expected a trigger's value, 0 to 255");
  }
  return value;
}

constexpr const char* kIniOrRemove = "expected either ini or remove_ini in one [[at]], not both";
constexpr const char* kTextsIniOrRemove =
    "expected either texts_ini or remove_texts_ini in one [[at]], not both";

// One row per key of [start] and [[at]]. The same table drives the lookup in ReadChange and the
// list of names in its error message, so a new key needs just a new row.
struct ChangeField {
  std::string_view name;
  bool atOnly;  // not in [start]: it happens at a frame
  // The readers share one signature so that they fit in one table; the frame count is used by the
  // reader of "frame" and left unnamed by the others.
  void (*read)(const toml::node& value, StateChange& change, const int& frames);
};

// In the order of docs/scenarios.md.
const ChangeField kChangeFields[] = {
    {"frame", true,
     [](const toml::node& value, StateChange& change, const int& frames) {
       change.frame = Int32(value, "the frame number at which the changes happen");
       // Refusing 0 here matters to ReadChange, which takes a frame of 0 to mean that the key was
       // absent.
       if (change.frame < 1 || change.frame > frames) {
         throw ScenarioError(LineOf(value), "expected a frame from 1 to " + std::to_string(frames));
       }
     }},
    {"minigame", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.minigame = MinigameNamed(value);
     }},
    {"money", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.money = Int32(value, "the player's money in cents");
     }},
    {"money_change", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.moneyChange = Int32(value, "cents added (positive) or taken (negative)");
     }},
    {"game_language", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.gameLanguage = Int32(value, "the game's language code (0 English, 2 German, ...)");
     }},
    {"notification", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.notification = Flag(value, "true (the game's money notification shows) or false");
     }},
    {"press", false,
     [](const toml::node& value, StateChange& change, const int&) {
       // The text completes the message about a value that is not a list: "expected a list of key
       // names, pressed and released".
       AddKeys(value, KeyMotion::Press, "pressed and released", change.keys);
     }},
    {"key_down", false,
     [](const toml::node& value, StateChange& change, const int&) {
       AddKeys(value, KeyMotion::Down, "pushed down", change.keys);
     }},
    {"key_up", false,
     [](const toml::node& value, StateChange& change, const int&) {
       AddKeys(value, KeyMotion::Up, "let up", change.keys);
     }},
    {"events", false,
     [](const toml::node& value, StateChange& change, const int&) {
       for (const toml::node& item : Array(value, "a list of events")) {
         change.events.push_back(ReadEvent(item));
       }
     }},
    {"weapon", false,
     [](const toml::node& value, StateChange& change, const int&) {
       // Hash and name are set together: the timeline tests the hash for presence and prints the
       // name.
       change.weaponName = Text(value, "the held weapon's name in quotes");
       change.weapon = NameHash(change.weaponName);
     }},
    {"target", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.target = Int32(value, "the targeted entity's handle (0: none)");
     }},
    {"seated", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.seated = Int32(value, "the targeted entity's PedSeatedForMinigame value");
     }},
    {"position", false,
     [](const toml::node& value, StateChange& change, const int&) {
       const toml::array& xyz = Array(value, "a position [x, y, z]");
       // Guards the three reads below, since get returns null for an index beyond the end.
       if (xyz.size() != 3) throw ScenarioError(LineOf(value), "expected a position [x, y, z]");
       change.position = Vec3{Number(*xyz.get(0), "a number"), Number(*xyz.get(1), "a number"),
                              Number(*xyz.get(2), "a number")};
     }},
    {"heading", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.heading = Number(value, "the character's heading");
     }},
    {"frame_ms", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.frameMs = Int32(value, "the game milliseconds per frame");
       // Zero and negative values are refused, so a frame lasts at least 1 ms of game time.
       if (*change.frameMs < 1)
         throw ScenarioError(LineOf(value), "expected frame_ms of 1 or more");
     }},
    {"stall_ms", true,
     [](const toml::node& value, StateChange& change, const int&) {
       change.stallMs = Int32(value, "the milliseconds the game stops before the frame");
       if (*change.stallMs < 1)
         throw ScenarioError(LineOf(value), "expected stall_ms of 1 or more");
     }},
    {"propset_load_frames", false,
     [](const toml::node& value, StateChange& change, const int&) {
       // Negative values are accepted on purpose and mean that loading does not finish; 0 is an
       // ordinary count.
       change.propsetLoadFrames =
           Int32(value, "the frames a propset needs to load (negative: never)");
     }},
    {"reload_session", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.reloadSession = Flag(value, "true (the game reloads its session) or false");
     }},
    {"log_locked", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.logLocked = Flag(value, "true (Quillmore.log cannot be written) or false");
     }},
    {"history_locked", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.historyLocked =
           Flag(value, "true (Quillmore-history.csv cannot be written) or false");
     }},
    {"ini_held", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.iniHeld = Flag(value, "true (Quillmore.ini is held open) or false");
     }},
    {"xinput_library", false,
     [](const toml::node& value, StateChange& change, const int&) {
       const std::string name = Text(value, "an XInput library's name in quotes, or \"none\"");
       // The comparison is exact, so the file names have to be in lower case. The word "none" is
       // stored like a library name, and the timeline looks for it to say that the machine has no
       // XInput library.
       if (name != "xinput1_4.dll" && name != "xinput1_3.dll" && name != "xinput9_1_0.dll" &&
           name != "none") {
         throw ScenarioError(LineOf(value), "unknown XInput library '" + name +
                                                "'; expected xinput1_4.dll, xinput1_3.dll, "
                                                "xinput9_1_0.dll or none");
       }
       change.xinputLibrary = name;
     }},
    {"pad_connect", false,
     [](const toml::node& value, StateChange& change, const int&) {
       // The value is one slot, not a list, and TOML allows a key once per table, so one table
       // connects at most one pad. Two pads in the same frame take two [[at]] tables.
       change.padConnect.push_back(PadSlot(value));
     }},
    {"pad_disconnect", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.padDisconnect.push_back(PadSlot(value));
     }},
    {"hold", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.hold = ButtonNames(value, "held");
     }},
    {"release", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.release = ButtonNames(value, "let go");
     }},
    {"left_trigger", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.leftTrigger = TriggerValue(value);
     }},
    {"right_trigger", false,
     [](const toml::node& value, StateChange& change, const int&) {
       change.rightTrigger = TriggerValue(value);
     }},
    {"ini", true,
     [](const toml::node& value, StateChange& change, const int&) {
       // The same check stands in the reader of remove_ini, so the pair is refused whichever is
       // read last and whatever order the table is walked in.
       if (change.removeIni) throw ScenarioError(LineOf(value), kIniOrRemove);
       change.ini = Text(value, "the new text of Quillmore.ini in quotes");
     }},
    {"remove_ini", true,
     [](const toml::node& value, StateChange& change, const int&) {
       change.removeIni = Flag(value, "true (Quillmore.ini is deleted) or false");
       if (change.removeIni && change.ini) throw ScenarioError(LineOf(value), kIniOrRemove);
     }},
    {"texts_ini", true,
     [](const toml::node& value, StateChange& change, const int&) {
       // This pair is checked apart from the one for Quillmore.ini, so one [[at]] may write one of
       // the files and remove the other.
       if (change.removeTextsIni) throw ScenarioError(LineOf(value), kTextsIniOrRemove);
       change.textsIni = Text(value, "the new text of Quillmore-texts.ini in quotes");
     }},
    {"remove_texts_ini", true,
     [](const toml::node& value, StateChange& change, const int&) {
       change.removeTextsIni = Flag(value, "true (Quillmore-texts.ini is deleted) or false");
       if (change.removeTextsIni && change.textsIni) {
         throw ScenarioError(LineOf(value), kTextsIniOrRemove);
       }
     }},
};

}  // namespace

// Gives the names in the order of the table above: the full list for [[at]], and for [start] the
// list without the rows marked atOnly, such as frame, stall_ms and ini.
std::vector<std::string_view> ChangeFieldNames(FieldPlace place) {
  std::vector<std::string_view> names;
  for (const ChangeField& key : kChangeFields) {
    if (place == FieldPlace::At || !key.atOnly) names.push_back(key.name);
  }
  return names;
}

StateChange ReadChange(const toml::table& table, FieldPlace place, int frames) {
  const bool at = place == FieldPlace::At;
  StateChange change;
  // Remembered at once, because the error for an absent frame has no node of its own to point at.
  change.line = LineOf(table);
  for (auto&& [key, value] : table) {
    const ChangeField* found = FindField(kChangeFields, key.str());
    // A key that exists but belongs to [[at]] is treated in [start] like an unknown one, and the
    // message then lists the names that fit there. UnknownField has to leave by an exception, as a
    // null row would be dereferenced right after it.
    if (found == nullptr || (found->atOnly && !at)) {
      UnknownField(key, at ? "[[at]]" : "[start]", ChangeFieldNames(place));
    }
    found->read(value, change, frames);
  }
  // Checked after the loop, once the keys have been read; [start] has no frame and skips the test.
  if (at && change.frame == 0) {
    throw ScenarioError(change.line, "expected `frame = <number>` in [[at]]");
  }
  return change;
}

}  // namespace sim::app
