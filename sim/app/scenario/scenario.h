// A scenario: the settings file, the game's state at the start, what changes at which frame,
// how many frames to play, and what should have happened by the end. Read from TOML.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"

namespace sim::app {

enum class Minigame { None, Poker, Blackjack, Dominoes, FiveFingerFillet };

// The name the game's query answers with while the minigame runs (the empty text for None).
const char* MinigameGameName(Minigame minigame);
// How scenarios and the timeline write it: "poker", "five finger fillet", "none".
const char* MinigameLabel(Minigame minigame);

enum class KeyMotion { Press, Down, Up };

struct KeyStroke {
  KeyMotion motion = KeyMotion::Press;
  std::uint32_t code = 0;                // Windows virtual-key code
  std::string name;                      // as the scenario wrote it, upper case
  std::vector<std::uint32_t> modifiers;  // Ctrl, Shift, Alt codes held around the key
};

struct QueuedEvent {
  std::uint32_t type = 0;
  std::string typeName;  // empty when the scenario gave a number
  std::vector<std::int32_t> data;
};

// One set of changes to the game, made just before a frame runs. Absent fields leave the game
// as it is.
struct StateChange {
  int frame = 0;  // 0: before the first frame ([start])
  int line = 0;
  std::optional<Minigame> minigame;
  std::optional<std::int32_t> money;         // set, in cents
  std::optional<std::int32_t> moneyChange;   // added (positive) or taken (negative), in cents
  std::optional<std::int32_t> gameLanguage;  // the game's language code
  std::optional<bool> notification;          // the game's own money notification
  std::vector<KeyStroke> keys;
  std::vector<QueuedEvent> events;
  std::optional<std::uint32_t> weapon;
  std::string weaponName;
  std::optional<std::int32_t> target;  // 0: the player targets nothing
  std::optional<std::int32_t> seated;  // "PedSeatedForMinigame" of the targeted entity
  std::optional<Vec3> position;
  std::optional<float> heading;
  std::optional<std::int32_t> frameMs;
  // The game stops before the frame, its window away: the tick count moves on by this much,
  // the game timer does not ([[at]] only).
  std::optional<std::int32_t> stallMs;
  std::optional<std::int32_t> propsetLoadFrames;
  // The game reloads its session: the script is dropped at its wait and starts again.
  bool reloadSession = false;
  // A player edits Quillmore.ini while the game runs ([[at]] only): new text, or the file gone.
  std::optional<std::string> ini;
  bool removeIni = false;
  // The same for Quillmore-texts.ini.
  std::optional<std::string> textsIni;
  bool removeTextsIni = false;
  // Another program holds Quillmore.log so that the plug-in cannot write it (true), or lets it
  // go again (false).
  std::optional<bool> logLocked;
  // The same for Quillmore-history.csv.
  std::optional<bool> historyLocked;
  // Another program holds Quillmore.ini open without sharing it, so that it cannot be replaced
  // (true), or lets it go (false).
  std::optional<bool> iniHeld;
  // The controller: the XInput library the machine has (read at start-up; "none": none), pads
  // connected to and taken from slots, and buttons held and let go on every connected pad.
  std::optional<std::string> xinputLibrary;
  std::vector<int> padConnect;
  std::vector<int> padDisconnect;
  std::vector<std::string> hold;     // full or short names, as written
  std::vector<std::string> release;  // the same
  std::optional<std::int32_t> leftTrigger;
  std::optional<std::int32_t> rightTrigger;
};

struct ExpectedNotification {
  std::int32_t amount = 0;
  std::optional<std::uint32_t> colour;
};

struct Expectations {
  struct Lines {
    std::vector<std::string> items;
    int line = 0;
  };
  Lines log;        // whole log lines, in this order, others may come between
  Lines notInLog;   // pieces of text that no log line may contain
  Lines messages;   // messages shown, in this order, others may come between
  Lines timedHelp;  // timed help texts shown, in this order
  Lines helpTexts;  // help texts each shown on some frame
  std::optional<std::int32_t> money;
  int moneyLine = 0;
  std::optional<std::vector<std::int32_t>> moneyChanges;  // every change the plug-in made
  int moneyChangesLine = 0;
  std::optional<std::vector<ExpectedNotification>> notifications;  // every one shown
  int notificationsLine = 0;
  std::optional<std::string> tracker;  // inferred state at the end
  int trackerLine = 0;
  // Quillmore-history.csv's lines at the end, rows without their times; empty: no file.
  std::optional<std::vector<std::string>> history;
  int historyLine = 0;
  std::optional<std::string> ini;  // the text of Quillmore.ini at the end
  int iniLine = 0;
  // The frames in which the plug-in disabled any of the game's control actions, and every
  // action it disabled over the run, by name.
  std::optional<std::vector<std::int32_t>> disabledFrames;
  int disabledFramesLine = 0;
  std::optional<std::vector<std::string>> disabledActions;
  int disabledActionsLine = 0;
};

struct Scenario {
  std::string description;
  int frames = 0;
  std::optional<std::string> ini;       // absent: no Quillmore.ini at all
  std::optional<std::string> textsIni;  // Quillmore-texts.ini; absent: none
  std::optional<std::string> history;   // Quillmore-history.csv; absent: none
  StateChange start;
  std::vector<StateChange> changes;  // ordered by frame, then as written
  Expectations expect;
};

// A scenario that cannot be played: where in the file, and what was expected there.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }  // 0 when no line applies

 private:
  int line_;
};

// Reads a scenario; a relative ini_file is taken from the scenario's folder.
Scenario ParseScenario(const std::string& text, const std::filesystem::path& file);
Scenario LoadScenario(const std::filesystem::path& file);

}  // namespace sim::app
