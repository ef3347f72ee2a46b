// The fields of [expect]: what should have happened by the end of the scenario.
#include <algorithm>

#include "app/scenario/scenario_fields.h"
#include "app/scenario/scenario_values.h"

namespace sim::app {
namespace {

using namespace values;

// A colour comes either as a name or as a number, and both end up as a hash. The name is compared
// exactly, so "red" is accepted while "Red" or an empty string throws with the node's line.
std::uint32_t Colour(const toml::node& node) {
  if (node.is_string()) {
    const std::string name = Text(node, "a colour");
    if (name == "red") return NameHash("COLOR_RED");
    throw ScenarioError(LineOf(node), "unknown colour '" + name + "'; expected \"red\" or a hash");
  }
  // Every node that is not a string lands here, so UInt32 deals with wrong types as well as with
  // numbers.
  return UInt32(node, "a colour: \"red\" or a hash such as 0x067FA8F3");
}

// One row of the notification table. The reader is a plain function pointer, so the lambdas in the
// table must not capture anything.
struct NotificationField {
  std::string_view name;
  void (*read)(const toml::node& value, ExpectedNotification& notification);
};

const NotificationField kNotificationFields[] = {
    {"amount",
     [](const toml::node& value, ExpectedNotification& notification) {
       notification.amount = Int32(value, "the amount shown, in cents");
     }},
    {"colour", [](const toml::node& value,
                  ExpectedNotification& notification) { notification.colour = Colour(value); }},
};

// Reads one inline table: amount is required, colour may be left out and then stays unset.
ExpectedNotification ReadNotification(const toml::node& node) {
  const toml::table& table =
      Table(node, "a notification such as { amount = 5000, colour = \"red\" }");
  ExpectedNotification notification;
  ReadTable(table, kNotificationFields, "a notification", notification);
  // A missing amount would otherwise pass as the default 0. With this check { colour = "red" }
  // throws, while { amount = 0 } is a valid expectation.
  if (!table.contains("amount")) {
    throw ScenarioError(LineOf(node), "expected the notification's amount");
  }
  return notification;
}

// The error text in TrackerState spells these names out again, so a change here needs the same
// change there.
const char* const kTrackerStates[] = {"Idle",     "AwaitingBuyIn",        "InProgress",
                                      "Finished", "AwaitingNotification", "Skipped"};

// Returns the name unchanged once it matches an entry exactly; "idle" in lower case throws.
std::string TrackerState(const toml::node& node) {
  const std::string state = Text(node, "a tracker state in quotes");
  // The array holds C strings, but state is a std::string, so each comparison is by text and not
  // by address.
  if (std::find(std::begin(kTrackerStates), std::end(kTrackerStates), state) ==
      std::end(kTrackerStates)) {
    throw ScenarioError(LineOf(node), "unknown tracker state '" + state +
                                          "'; expected Idle, AwaitingBuyIn, InProgress, "
                                          "Finished, AwaitingNotification or Skipped");
  }
  return state;
}

// Keeps the texts together with the line of their value, so both are always set in one assignment.
Expectations::Lines Lines(const toml::node& value, const std::string& what) {
  return Expectations::Lines{Texts(value, what), LineOf(value)};
}

// Same scheme as NotificationField, but each reader also stores the line its value came from, next
// to the value.
struct ExpectField {
  std::string_view name;
  void (*read)(const toml::node& value, Expectations& expect);
};

// In the order of docs/scenarios.md.
const ExpectField kExpectFields[] = {
    {"log",
     [](const toml::node& value, Expectations& expect) { expect.log = Lines(value, "log lines"); }},
    {"not_in_log", [](const toml::node& value,
                      Expectations& expect) { expect.notInLog = Lines(value, "texts"); }},
    {"messages", [](const toml::node& value,
                    Expectations& expect) { expect.messages = Lines(value, "messages"); }},
    {"timed_help",
     [](const toml::node& value, Expectations& expect) {
       expect.timedHelp = Lines(value, "timed help texts");
     }},
    {"help_texts", [](const toml::node& value,
                      Expectations& expect) { expect.helpTexts = Lines(value, "help texts"); }},
    {"money",
     [](const toml::node& value, Expectations& expect) {
       // The optional tells an expected 0 from a field that was never written; in the latter case
       // moneyLine also stays 0.
       expect.money = Int32(value, "the player's money at the end, in cents");
       expect.moneyLine = LineOf(value);
     }},
    {"money_changes",
     [](const toml::node& value, Expectations& expect) {
       expect.moneyChanges = Int32s(value, "amounts in cents");
       expect.moneyChangesLine = LineOf(value);
     }},
    {"notifications",
     [](const toml::node& value, Expectations& expect) {
       // Collected locally and assigned once complete. An empty list still sets the optional, so
       // `notifications = []` differs from leaving the field out.
       std::vector<ExpectedNotification> notifications;
       for (const toml::node& item : Array(value, "a list of notifications")) {
         notifications.push_back(ReadNotification(item));
       }
       expect.notifications = notifications;
       expect.notificationsLine = LineOf(value);
     }},
    {"tracker",
     [](const toml::node& value, Expectations& expect) {
       expect.tracker = TrackerState(value);
       expect.trackerLine = LineOf(value);
     }},
    {"history",
     [](const toml::node& value, Expectations& expect) {
       // An empty list is set too and does not count as absent.
       expect.history =
           Texts(value, "the lines of Quillmore-history.csv, rows without their times");
       expect.historyLine = LineOf(value);
     }},
    {"ini",
     [](const toml::node& value, Expectations& expect) {
       expect.ini = Text(value, "the text of Quillmore.ini at the end in quotes");
       expect.iniLine = LineOf(value);
     }},
    {"disabled_frames",
     [](const toml::node& value, Expectations& expect) {
       expect.disabledFrames = Int32s(value, "the frames in which control actions were disabled");
       expect.disabledFramesLine = LineOf(value);
     }},
    {"disabled_actions",
     [](const toml::node& value, Expectations& expect) {
       expect.disabledActions = Texts(value, "the names of the control actions disabled");
       expect.disabledActionsLine = LineOf(value);
     }},
};

}  // namespace

// Taken from the table that drives the reading, so the listed names and the accepted ones cannot
// drift apart.
std::vector<std::string_view> ExpectFieldNames() {
  return NamesOf(kExpectFields);
}

Expectations ReadExpectations(const toml::table& table) {
  Expectations expect;
  ReadTable(table, kExpectFields, "[expect]", expect);
  return expect;
}

}  // namespace sim::app
