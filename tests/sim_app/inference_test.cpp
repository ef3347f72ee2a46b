// The tracker's state as the timeline infers it, and the money texts it prints: one table each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/report/format.h"
#include "check/state_inference.h"

namespace {

// The input of one Step call: the help texts on screen, the log lines of that pass and whether the
// minigame runs. Nothing carries over from the pass before, so a text that stays on screen is
// repeated in each pass.
struct Pass {
  std::vector<std::string> help;
  std::vector<std::string> log;
  bool running;
};

// One road through the tracker. states needs one entry for each pass, in the same order, as the
// two lists are compared whole.
struct InferenceCase {
  const char* road;
  std::vector<Pass> passes;
  std::vector<std::string> states;  // after each pass
};

// Feeds each road to the tracker pass by pass and compares the state names. In the first road the
// start line gives AwaitingBuyIn and the buy-in line InProgress. The fifth pass still shows the
// progress text but no longer runs, which gives Finished; the finish line then gives
// AwaitingNotification, and the payment Idle.
TEST(TrackerInference, FollowsEveryRoadThroughTheTracker) {
  // Some rows differ in one detail only. When the minigame stops running, InProgress becomes
  // Finished but Skipped becomes Idle. The words "skipping this game..." skip the game when the
  // log line says them itself, as for PokerMultiplier "ten", but not when they stand inside a
  // quoted value or setting name.
  const std::vector<InferenceCase> cases = {
      {"a game raised and paid",
       {{{}, {"minigame is starting (1). player balance: $100.000000"}, true},
        {{"waiting for player buy in"}, {}, true},
        {{}, {"minigame started. buy in: $5.000000"}, true},
        {{"minigame in progress. buy in: $5.000000"}, {}, true},
        {{"minigame in progress. buy in: $5.000000"}, {}, false},
        {{}, {"mini game finished. player balance: $105.000000, delta: $5.000000"}, false},
        {{"waiting for money notification..."},
         {"notification detected - overriding with a custom one with the updated sum",
          "added to player's balance: $45.000000"},
         false}},
       {"AwaitingBuyIn", "AwaitingBuyIn", "InProgress", "InProgress", "Finished",
        "AwaitingNotification", "Idle"}},
      {"the end found without state texts",
       {{{}, {"minigame started. buy in: $5.000000"}, true}, {{}, {}, true}, {{}, {}, false}},
       {"InProgress", "InProgress", "Finished"}},
      {"a game skipped, then over",
       {{{},
         {"minigame started. buy in: $5.000000",
          "the scaled buy-in is $50.000000 but the player has only $20.000000. skipping this "
          "game..."},
         true},
        {{"skipping this game"}, {}, true},
        {{}, {}, false}},
       {"Skipped", "Skipped", "Idle"}},
      {"a game whose multiplier is below 0",
       {{{},
         {"minigame started. buy in: $5.000000", "multiplier for this game: -2 (PokerMultiplier)",
          "the multiplier is below 0 (-2). skipping this game..."},
         true},
        {{}, {}, false}},
       {"Skipped", "Idle"}},
      {"a start with the balance unknown",
       {{{},
         {"minigame is starting (1) but the player balance before it is unknown. leaving this "
          "game alone..."},
         true},
        {{}, {}, false}},
       {"Skipped", "Idle"}},
      {"a minigame left before its buy-in",
       {{{}, {"minigame is starting (4). player balance: $1.000000"}, true},
        {{}, {"minigame ended before its buy in. back to idle"}, false}},
       {"AwaitingBuyIn", "Idle"}},
      {"a timeout",
       {{{}, {"mini game finished. player balance: $1.000000, delta: $0.000000"}, false},
        {{}, {}, false},
        {{}, {"timeout waiting for money notification"}, false}},
       {"AwaitingNotification", "AwaitingNotification", "Idle"}},
      {"a failing buy-in changes nothing",
       {{{}, {"minigame is starting (1). player balance: $100.000000"}, true},
        {{},
         {"Something wrong happened",
          "Fatal: invalid stoi argument, check the logs for more info."},
         true}},
       {"AwaitingBuyIn", "AwaitingBuyIn"}},
      {"a multiplier that is no whole number",
       {{{},
         {"minigame started. buy in: $5.000000",
          "bad value for PokerMultiplier: \"ten\" (a whole number is expected). skipping this "
          "game..."},
         true}},
       {"Skipped"}},
      {"a value that only quotes the words of a skip",
       {{{}, {"minigame is starting (1). player balance: $100.000000"}, true},
        {{},
         {"bad value for ShowHelpMessages: \"x. skipping this game...\" (a whole number or "
          "true/false is expected)",
          "unknown setting \"skipping this game...\" is ignored; names are case-sensitive, with "
          "no spaces around the '='"},
         true}},
       {"AwaitingBuyIn", "AwaitingBuyIn"}},
      {"a state text corrects an unknown start",
       {{{"waiting for money notification..."}, {}, false}},
       {"AwaitingNotification"}},
  };
  for (const InferenceCase& c : cases) {
    SCOPED_TRACE(c.road);
    // A new tracker for each case, so no state leaks from one road into the next; the last row
    // relies on it, reaching AwaitingNotification from a help text alone.
    check::StateInference tracker;
    std::vector<std::string> states;
    for (const Pass& pass : c.passes) {
      // The screen is rebuilt for each pass, so a help text the pass does not list is gone from
      // it.
      std::vector<sim::ScreenItem> screen;
      for (const std::string& text : pass.help) {
        // Only the kind and the text are set; the item's other fields keep their defaults.
        screen.push_back({});
        screen.back().kind = sim::ScreenKind::HelpText;
        screen.back().text = text;
      }
      // Step is called once per pass and in order, because the tracker remembers where the earlier
      // passes left it. An empty pass still counts: in the timeout row the second one must stay at
      // AwaitingNotification.
      states.push_back(check::StateName(tracker.Step(screen, pass.log, pass.running)));
    }
    // Comparing the whole list makes a failure print every state of the road, not just the first
    // wrong one.
    EXPECT_EQ(states, c.states);
  }
}

// Amounts are whole cents. The minus sign stands before the dollar sign and the cents keep two
// digits, so -5 becomes "-$0.05". SignedDollars differs from Dollars only above zero, where it
// adds a plus: 4500 is "$45.00" in one and "+$45.00" in the other, while 0 has no sign in either.
TEST(TimelineText, WritesMoneyAsPlayersReadIt) {
  const struct {
    // Wide enough for the last row: -2147483648 is the lowest 32-bit value, and its positive
    // counterpart would not fit in 32 bits.
    long long cents;
    const char* dollars;
    const char* change;
  } cases[] = {
      {0, "$0.00", "$0.00"},
      {5, "$0.05", "+$0.05"},
      {-5, "-$0.05", "-$0.05"},
      {4500, "$45.00", "+$45.00"},
      {-12345, "-$123.45", "-$123.45"},
      {-2147483648LL, "-$21474836.48", "-$21474836.48"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sim::app::Dollars(c.cents), c.dollars) << c.cents;
    EXPECT_EQ(sim::app::SignedDollars(c.cents), c.change) << c.cents;
  }
  // The leading zero is kept, so the text has all 16 digits, in upper case.
  EXPECT_EQ(sim::app::Hex64(0x0C02DABFA3B98176ull), "0x0C02DABFA3B98176");
  EXPECT_EQ(sim::app::JsonString("a\"b\\c\n"), "\"a\\\"b\\\\c\\u000a\"");
}

}  // namespace
