/*
 * Turns a scenario written in TOML into a Scenario and stops with a ScenarioError, carrying a line
 * number, at the first thing it cannot accept. LoadScenario reads the file and passes its text to
 * ParseScenario, which takes the frame count first, because the frames of timed changes are
 * checked against it, and then walks the remaining root keys. Tables go to ReadChange and
 * ReadExpectations, which rest on small typed readers that return a value or throw. At the end the
 * timed changes are sorted by frame.
 */
#include "app/scenario.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

namespace sim::app {
namespace {

int LineOf(const toml::node& node) {
  return static_cast<int>(node.source().begin.line);
}

// Lets an error point at the key itself where the key, not its value, is the problem.
int LineOf(const toml::key& key) {
  return static_cast<int>(key.source().begin.line);
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed: toupper is undefined for the negative values that bytes
  // above 127 have where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The text in what completes the message after "expected". A float such as 5.0 is refused, not
// rounded, because as_integer gives null for other node types.
std::int64_t Integer(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_integer()) return value->get();
  throw ScenarioError(LineOf(node), "expected " + what);
}

std::int32_t Int32(const toml::node& node, const std::string& what) {
  const std::int64_t value = Integer(node, what);
  // TOML integers have 64 bits. The range is checked before the cast, as 2147483648 would
  // otherwise turn into a negative number without an error.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw ScenarioError(LineOf(node), "expected " + what + " within the signed 32-bit range");
  }
  return static_cast<std::int32_t>(value);
}

// Takes hashes, which use the full 32 bits: 0xFFFFFFFF passes here but would fail in Int32.
std::uint32_t UInt32(const toml::node& node, const std::string& what) {
  const std::int64_t value = Integer(node, what);
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    throw ScenarioError(LineOf(node), "expected " + what + " within the unsigned 32-bit range");
  }
  return static_cast<std::uint32_t>(value);
}

float Number(const toml::node& node, const std::string& what) {
  if (const auto* value = node.as_floating_point()) return static_cast<float>(value->get());
  // Whole numbers are accepted too, so that heading = 90 works as well as heading = 90.0.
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

// The result refers into the parsed document and is valid only while that document lives; the same
// holds for Table.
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
  // A wrong item is reported at its own line, which matters for lists that run over several lines.
  for (const toml::node& item : Array(node, "a list of " + what)) {
    texts.push_back(Text(item, "a list of " + what));
  }
  return texts;
}

// Throws on every call, so callers need no code for what follows. The known names are passed in as
// text and have to match the branches of the caller.
[[noreturn]] void UnknownKey(const toml::key& key, const std::string& where,
                             const std::string& known) {
  throw ScenarioError(LineOf(key), "unknown key '" + std::string(key.str()) + "' in " + where +
                                       "; expected one of " + known);
}

Minigame MinigameNamed(const toml::node& node) {
  const std::string name = Text(node, "a minigame name in quotes");
  for (const Minigame m : {Minigame::None, Minigame::Poker, Minigame::Blackjack, Minigame::Dominoes,
                           Minigame::FiveFingerFillet}) {
    // The comparison is exact: "poker" matches, "Poker" does not. None is among the candidates, so
    // "none" is a valid name that asks for the running game to end.
    if (name == MinigameLabel(m)) return m;
  }
  throw ScenarioError(LineOf(node), "unknown minigame '" + name +
                                        "'; expected poker, blackjack, dominoes, "
                                        "five finger fillet or none");
}

// Windows virtual-key codes: F1 to F12, letters and digits are all a scenario needs.
std::uint32_t KeyCode(const toml::node& node) {
  const std::string name = Upper(Text(node, "a key name in quotes"));
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    // For capital letters and digits the virtual-key code equals the ASCII code: 'A' is 65, '0' is
    // 48. Upper has already run, so "a" arrives here as 'A'.
    return static_cast<std::uint32_t>(name[0]);
  }
  // A lone "F" was taken as a letter above. The length limit and the digit test leave stoi one or
  // two digits, so it can neither throw nor overflow.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
      std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int number = std::stoi(name.substr(1));
    // F1 is code 112 and F12 is 123, hence the offset of 111. F0 and F13 fall through to the
    // error.
    if (number >= 1 && number <= 12) return static_cast<std::uint32_t>(111 + number);
  }
  throw ScenarioError(LineOf(node),
                      "unknown key '" + name + "'; expected F1 to F12, a letter or a digit");
}

void ReadKeys(const toml::node& node, KeyMotion motion, const std::string& what,
              std::vector<KeyAction>& keys) {
  for (const toml::node& item : Array(node, "a list of key names, " + what)) {
    // The name is kept in capitals next to the code, whatever the spelling in the scenario.
    keys.push_back({motion, KeyCode(item), Upper(Text(item, "a key name"))});
  }
}

QueuedEvent ReadEvent(const toml::node& node) {
  const toml::table& table =
      Table(node, "an event such as { type = \"EVENT_PLAYER_ROBBED_PED\", data = [1, 2, 3] }");
  QueuedEvent event;
  // Presence has its own flag because a type given as a number may be 0, so the value alone cannot
  // tell that the key was absent.
  bool typed = false;
  for (auto&& [key, value] : table) {
    if (key == "type") {
      typed = true;
      // A name is kept as well as hashed; a number leaves the name empty, and the timeline then
      // prints the hash.
      if (value.is_string()) {
        event.typeName = Text(value, "an event type");
        event.type = NameHash(event.typeName);
      } else {
        event.type = UInt32(value, "an event type: a name in quotes or a hash");
      }
    } else if (key == "data") {
      for (const toml::node& item : Array(value, "a list of whole numbers as event data")) {
        event.data.push_back(Int32(item, "whole numbers as event data"));
      }
    } else {
      UnknownKey(key, "an event", "type, data");
    }
  }
  if (!typed) throw ScenarioError(LineOf(node), "expected the event's type");
  return event;
}

// Shown in the message for an unknown key. A new branch in ReadChange needs its name added here as
// well.
constexpr const char* kChangeKeys =
    "minigame, money, money_change, notification, press, key_down, key_up, events, weapon, "
    "target, seated, position, heading, frame_ms, propset_load_frames, reload_session";

constexpr const char* kIniOrRemove = "expected either ini or remove_ini in one [[at]], not both";

// Reads both kinds of table. The keys frame, ini and remove_ini are matched only when timed is
// set, so in [start] they end up in the unknown-key branch.
StateChange ReadChange(const toml::table& table, bool timed, int frames) {
  StateChange change;
  change.line = LineOf(table);
  bool hasFrame = false;
  // A toml::table is walked in the order of its keys, not of the file. Strokes given under several
  // names in one table are therefore stored as key_down, key_up, press.
  for (auto&& [key, value] : table) {
    const std::string_view name = key.str();
    if (timed && name == "frame") {
      hasFrame = true;
      change.frame = Int32(value, "the frame number at which the changes happen");
      // Both ends are allowed: with 100 frames, 1 and 100 pass while 0 and 101 are refused.
      if (change.frame < 1 || change.frame > frames) {
        throw ScenarioError(LineOf(value), "expected a frame from 1 to " + std::to_string(frames));
      }
    } else if (name == "minigame") {
      change.minigame = MinigameNamed(value);
    } else if (name == "money") {
      change.money = Int32(value, "the player's money in cents");
    } else if (name == "money_change") {
      change.moneyChange = Int32(value, "cents added (positive) or taken (negative)");
    } else if (name == "notification") {
      change.notification = Flag(value, "true (the game's money notification shows) or false");
    } else if (name == "press") {
      ReadKeys(value, KeyMotion::Press, "pressed and released", change.keys);
    } else if (name == "key_down") {
      ReadKeys(value, KeyMotion::Down, "pushed down", change.keys);
    } else if (name == "key_up") {
      ReadKeys(value, KeyMotion::Up, "let up", change.keys);
    } else if (name == "events") {
      for (const toml::node& item : Array(value, "a list of events")) {
        change.events.push_back(ReadEvent(item));
      }
    } else if (name == "weapon") {
      change.weaponName = Text(value, "the held weapon's name in quotes");
      change.weapon = NameHash(change.weaponName);
    } else if (name == "target") {
      change.target = Int32(value, "the targeted entity's handle (0: none)");
    } else if (name == "seated") {
      change.seated = Int32(value, "the targeted entity's PedSeatedForMinigame value");
    } else if (name == "position") {
      const toml::array& xyz = Array(value, "a position [x, y, z]");
      // The size has to be checked before the reads below, because get returns null beyond the end
      // and its result is dereferenced.
      if (xyz.size() != 3) throw ScenarioError(LineOf(value), "expected a position [x, y, z]");
      change.position = Vec3{Number(*xyz.get(0), "a number"), Number(*xyz.get(1), "a number"),
                             Number(*xyz.get(2), "a number")};
    } else if (name == "heading") {
      change.heading = Number(value, "the character's heading");
    } else if (name == "frame_ms") {
      change.frameMs = Int32(value, "the game milliseconds per frame");
      if (*change.frameMs < 1) throw ScenarioError(LineOf(value), "expected frame_ms of 1 or more");
    } else if (name == "propset_load_frames") {
      change.propsetLoadFrames =
          Int32(value, "the frames a propset needs to load (negative: never)");
    } else if (name == "reload_session") {
      change.reloadSession = Flag(value, "true (the game reloads its session) or false");
    } else if (timed && name == "ini") {
      // The branches for ini and remove_ini both check for the other, so the pair is refused
      // whichever of them is read first.
      if (change.removeIni) throw ScenarioError(LineOf(key), kIniOrRemove);
      change.ini = Text(value, "the new text of Quillmore.ini in quotes");
    } else if (timed && name == "remove_ini") {
      change.removeIni = Flag(value, "true (Quillmore.ini is deleted) or false");
      if (change.removeIni && change.ini) throw ScenarioError(LineOf(key), kIniOrRemove);
    } else {
      UnknownKey(
          key, timed ? "[[at]]" : "[start]",
          std::string(timed ? "frame, " : "") + kChangeKeys + (timed ? ", ini, remove_ini" : ""));
    }
  }
  // No node exists for an absent key, so the error points at the line of the table.
  if (timed && !hasFrame) throw ScenarioError(change.line, "expected `frame = <number>` in [[at]]");
  return change;
}

std::uint32_t Colour(const toml::node& node) {
  if (node.is_string()) {
    const std::string name = Text(node, "a colour");
    if (name == "red") return NameHash("COLOR_RED");
    throw ScenarioError(LineOf(node), "unknown colour '" + name + "'; expected \"red\" or a hash");
  }
  return UInt32(node, "a colour: \"red\" or a hash such as 0x067FA8F3");
}

ExpectedNotification ReadNotification(const toml::node& node) {
  const toml::table& table =
      Table(node, "a notification such as { amount = 5000, colour = \"red\" }");
  ExpectedNotification notification;
  // Zero is an accepted amount, so a flag rather than the value records that the key was there.
  bool hasAmount = false;
  for (auto&& [key, value] : table) {
    if (key == "amount") {
      hasAmount = true;
      notification.amount = Int32(value, "the amount shown, in cents");
    } else if (key == "colour") {
      notification.colour = Colour(value);
    } else {
      UnknownKey(key, "a notification", "amount, colour");
    }
  }
  if (!hasAmount) throw ScenarioError(LineOf(node), "expected the notification's amount");
  return notification;
}

// The spellings that [expect] accepts for tracker; another text is refused while reading instead
// of being compared with the tracker later. The message below repeats these names and has to
// change with them.
const char* const kTrackerStates[] = {"Idle",     "AwaitingBuyIn",        "InProgress",
                                      "Finished", "AwaitingNotification", "Skipped"};

Expectations ReadExpectations(const toml::table& table) {
  Expectations expect;
  // Keeps the texts together with the line on which their list stands.
  const auto lines = [](const toml::node& value, const std::string& what) {
    return Expectations::Lines{Texts(value, what), LineOf(value)};
  };
  for (auto&& [key, value] : table) {
    const std::string_view name = key.str();
    if (name == "log") {
      expect.log = lines(value, "log lines");
    } else if (name == "not_in_log") {
      expect.notInLog = lines(value, "texts");
    } else if (name == "messages") {
      expect.messages = lines(value, "messages");
    } else if (name == "timed_help") {
      expect.timedHelp = lines(value, "timed help texts");
    } else if (name == "help_texts") {
      expect.helpTexts = lines(value, "help texts");
    } else if (name == "money") {
      expect.money = Int32(value, "the player's money at the end, in cents");
      expect.moneyLine = LineOf(value);
    } else if (name == "money_changes") {
      // An empty list is accepted: it is stored like a filled one and its line is recorded.
      std::vector<std::int32_t> changes;
      for (const toml::node& item : Array(value, "a list of amounts in cents")) {
        changes.push_back(Int32(item, "amounts in cents"));
      }
      expect.moneyChanges = changes;
      expect.moneyChangesLine = LineOf(value);
    } else if (name == "notifications") {
      std::vector<ExpectedNotification> notifications;
      for (const toml::node& item : Array(value, "a list of notifications")) {
        notifications.push_back(ReadNotification(item));
      }
      expect.notifications = notifications;
      expect.notificationsLine = LineOf(value);
    } else if (name == "tracker") {
      const std::string state = Text(value, "a tracker state in quotes");
      if (std::find(std::begin(kTrackerStates), std::end(kTrackerStates), state) ==
          std::end(kTrackerStates)) {
        throw ScenarioError(LineOf(value), "unknown tracker state '" + state +
                                               "'; expected Idle, AwaitingBuyIn, InProgress, "
                                               "Finished, AwaitingNotification or Skipped");
      }
      expect.tracker = state;
      expect.trackerLine = LineOf(value);
    } else {
      UnknownKey(key, "[expect]",
                 "log, not_in_log, messages, timed_help, help_texts, money, money_changes, "
                 "notifications, tracker");
    }
  }
  return expect;
}

std::string ReadFile(const std::filesystem::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  // Taken right after opening and before reading, so an empty file counts as read. If opening
  // fails, the returned text is empty and ok is false; callers have to look at ok to tell the two
  // apart.
  ok = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// These names are meant for NameHash, as in the timeline's comparison with the running minigame,
// so their uneven capitals have to stay as they are.
const char* MinigameGameName(Minigame minigame) {
  switch (minigame) {
    case Minigame::Poker:
      return "MINIGAMEPOKER";
    case Minigame::Blackjack:
      return "MinigameBlackjack";
    case Minigame::Dominoes:
      return "MinigameDominoes";
    case Minigame::FiveFingerFillet:
      return "MinigameFiveFingerFillet";
    case Minigame::None:
      break;
  }
  return "";
}

// The words serve both ways: scenarios are matched against them and the timeline prints them.
// Changing one changes which scenario files are accepted.
const char* MinigameLabel(Minigame minigame) {
  switch (minigame) {
    case Minigame::Poker:
      return "poker";
    case Minigame::Blackjack:
      return "blackjack";
    case Minigame::Dominoes:
      return "dominoes";
    case Minigame::FiveFingerFillet:
      return "five finger fillet";
    case Minigame::None:
      break;
  }
  return "none";
}

Scenario ParseScenario(const std::string& text, const std::filesystem::path& file) {
  toml::table root;
  try {
    root = toml::parse(text, file.generic_string());
  } catch (const toml::parse_error& error) {
    throw ScenarioError(static_cast<int>(error.source().begin.line),
                        std::string(error.description()));
  }

  Scenario scenario;
  // Fetched by name before the walk, because the walk goes in key order and would reach "at"
  // before "frames", with no limit yet for the frame check.
  const toml::node* frames = root.get("frames");
  if (frames == nullptr) throw ScenarioError(1, "expected `frames = <number of frames to play>`");
  scenario.frames = Int32(*frames, "the number of frames to play");
  if (scenario.frames < 1) throw ScenarioError(LineOf(*frames), "expected at least one frame");

  for (auto&& [key, value] : root) {
    const std::string_view name = key.str();
    // Already read above; without this line it would be reported as an unknown key.
    if (name == "frames") continue;
    if (name == "description") {
      scenario.description = Text(value, "a description in quotes");
    } else if (name == "ini") {
      if (scenario.ini)
        throw ScenarioError(LineOf(key), "expected either ini or ini_file, not both");
      scenario.ini = Text(value, "the text of Quillmore.ini in quotes");
    } else if (name == "ini_file") {
      if (scenario.ini)
        throw ScenarioError(LineOf(key), "expected either ini or ini_file, not both");
      // A relative name starts from the scenario's own folder, not the working directory: "x.ini"
      // in scenarios/a.toml is scenarios/x.ini. An absolute name replaces the folder.
      const std::filesystem::path ini = file.parent_path() / Text(value, "a file name in quotes");
      bool ok = false;
      scenario.ini = ReadFile(ini, ok);
      if (!ok)
        throw ScenarioError(LineOf(value), "expected a readable file: " + ini.generic_string());
    } else if (name == "start") {
      scenario.start = ReadChange(Table(value, "a [start] table"), false, scenario.frames);
    } else if (name == "at") {
      for (const toml::node& item : Array(value, "[[at]] tables")) {
        scenario.changes.push_back(
            ReadChange(Table(item, "an [[at]] table"), true, scenario.frames));
      }
    } else if (name == "expect") {
      scenario.expect = ReadExpectations(Table(value, "an [expect] table"));
    } else {
      UnknownKey(key, "the scenario", "description, frames, ini, ini_file, start, at, expect");
    }
  }
  // The sort has to be stable so that changes for the same frame keep their order in the file:
  // frames 5, 3, 5 become 3, then the first 5, then the second.
  std::stable_sort(scenario.changes.begin(), scenario.changes.end(),
                   [](const StateChange& a, const StateChange& b) { return a.frame < b.frame; });
  return scenario;
}

Scenario LoadScenario(const std::filesystem::path& file) {
  bool ok = false;
  const std::string text = ReadFile(file, ok);
  if (!ok) throw ScenarioError(0, "cannot read the scenario file");
  return ParseScenario(text, file);
}

}  // namespace sim::app
