/*
 * Turns the TOML text of a scenario into a Scenario, and supplies the field names of each place
 * and the two spellings of a minigame. LoadScenario reads the file and hands its text to
 * ParseScenario, which parses the TOML, takes the frame count, runs the table's readers and
 * finally sorts the changes by frame. The readers all write into the same Scenario, and those for
 * start and at need its frame count to be set already. Problems with the content are reported as
 * ScenarioError with a line.
 */
#include "app/scenario/scenario.h"

#include <toml++/toml.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/scenario/scenario_fields.h"
#include "app/scenario/scenario_values.h"

namespace sim::app {
namespace {

using namespace values;

// Binary mode keeps line endings as they are on disk. An empty result can mean an empty file or
// one that did not open, so callers must look at ok.
std::string ReadFile(const std::filesystem::path& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  ok = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Shared by ini and ini_file, so whichever is read second throws. The test is for presence, not
// content: an empty ini text counts as given.
void SetIni(const toml::node& value, Scenario& scenario, std::string text) {
  if (scenario.ini) throw ScenarioError(LineOf(value), "expected either ini or ini_file, not both");
  scenario.ini = std::move(text);
}

// The file path is passed to every reader, though only ini_file uses it, to find its folder.
struct TopLevelField {
  std::string_view name;
  void (*read)(const toml::node& value, Scenario& scenario, const std::filesystem::path& file);
};

// In the order of docs/scenarios.md. frames is read first: [[at]] tables check their frames
// against it.
const TopLevelField kTopLevelFields[] = {
    {"description",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       scenario.description = Text(value, "a description in quotes");
     }},
    {"frames", [](const toml::node&, Scenario&, const std::filesystem::path&) {}},
    {"ini",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       SetIni(value, scenario, Text(value, "the text of Quillmore.ini in quotes"));
     }},
    {"ini_file",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path& file) {
       // For a scenario at tests/a.toml, "b.ini" becomes tests/b.ini; an absolute path replaces
       // the folder altogether.
       const std::filesystem::path ini = file.parent_path() / Text(value, "a file name in quotes");
       bool ok = false;
       std::string text = ReadFile(ini, ok);
       if (!ok) {
         throw ScenarioError(LineOf(value), "expected a readable file: " + ini.generic_string());
       }
       SetIni(value, scenario, std::move(text));
     }},
    {"texts_ini",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       scenario.textsIni = Text(value, "the text of Quillmore-texts.ini in quotes");
     }},
    {"history",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       scenario.history = Text(value, "the text of Quillmore-history.csv in quotes");
     }},
    {"start",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       scenario.start =
           ReadChange(Table(value, "a [start] table"), FieldPlace::Start, scenario.frames);
     }},
    {"at",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       // Appended in the order written, which the stable sort in ParseScenario relies on.
       for (const toml::node& item : Array(value, "[[at]] tables")) {
         scenario.changes.push_back(
             ReadChange(Table(item, "an [[at]] table"), FieldPlace::At, scenario.frames));
       }
     }},
    {"expect",
     [](const toml::node& value, Scenario& scenario, const std::filesystem::path&) {
       scenario.expect = ReadExpectations(Table(value, "an [expect] table"));
     }},
};

// Converts toml++'s own exception, so that syntax errors and field errors reach the caller as one
// type. The file name only labels the source; nothing is read from disk here.
toml::table ParseToml(const std::string& text, const std::filesystem::path& file) {
  try {
    return toml::parse(text, file.generic_string());
  } catch (const toml::parse_error& error) {
    throw ScenarioError(static_cast<int>(error.source().begin.line),
                        std::string(error.description()));
  }
}

}  // namespace

std::vector<std::string_view> TopLevelFieldNames() {
  return NamesOf(kTopLevelFields);
}

// Start and At leave the switch together, because ChangeFieldNames serves both and tells them
// apart by place.
std::vector<std::string_view> FieldNames(FieldPlace place) {
  switch (place) {
    case FieldPlace::TopLevel:
      return TopLevelFieldNames();
    case FieldPlace::Expect:
      return ExpectFieldNames();
    case FieldPlace::Start:
    case FieldPlace::At:
      break;
  }
  return ChangeFieldNames(place);
}

// The capitals differ between the names, so keep each exactly as it stands.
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

// Unlike MinigameGameName, None has a text of its own here.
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
  const toml::table root = ParseToml(text, file);
  Scenario scenario;
  // Read ahead of the table, whose frames row does nothing and only keeps the key known and
  // listed.
  const toml::node* frames = root.get("frames");
  if (frames == nullptr) throw ScenarioError(1, "expected `frames = <number of frames to play>`");
  scenario.frames = Int32(*frames, "the number of frames to play");
  // A count of 1 passes; 0 and negative numbers throw.
  if (scenario.frames < 1) throw ScenarioError(LineOf(*frames), "expected at least one frame");

  ReadTable(root, kTopLevelFields, "the scenario", scenario, file);
  // The sort must be stable: changes written for frames 30, 10, 30 become 10, 30, 30 with the two
  // for frame 30 still in written order.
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
