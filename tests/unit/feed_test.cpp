/*
 * Checks two ways of putting text on the screen: feed messages, which are posted at once, and
 * timed helps, which wait in a queue and reach the game joined into one text. The direct tests run
 * outside any frame, so they clear the game's record before the step they examine and then read
 * the calls and screen items it left. A timed help takes Show or ReplaceLast, as often as needed,
 * and then RunDeferred, which hands the text over and empties the queue. The last test plays whole
 * passes instead, to show when a help queued in one pass comes out in the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/natives.h"
#include "support/plugin_fixture.h"
#include "ui/feed.h"

namespace {

using testing_support::PluginTest;
namespace natives = quillmore::natives;

class FeedTest : public PluginTest {
 protected:
  // Returns copies in the order shown, so they stay valid after ClearFrame empties the game's own
  // list.
  std::vector<sim::ScreenItem> Shown(sim::ScreenKind kind) const {
    std::vector<sim::ScreenItem> items;
    for (const sim::ScreenItem& item : game.frameScreen) {
      if (item.kind == kind) items.push_back(item);
    }
    return items;
  }
  // Direct calls happen outside any frame; start each one with a clean record of calls.
  void ClearFrame() {
    game.frameCalls.clear();
    game.frameScreen.clear();
  }

  quillmore::TimedHelp timedHelp;  // a session's, fresh for each test
};

// One 8-byte slot of a record the game received by address.
std::uint64_t RecordSlot(std::uint64_t address, std::size_t slot) {
  // The address is only a number, so the bytes are copied out rather than read through a cast
  // pointer, which would assume alignment and type. Slot 1 starts at byte 8. The tests read the
  // records after RunDeferred has returned, so the records must outlive the native call that
  // received them.
  std::uint64_t value = 0;
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(address) + slot * 8, sizeof value);
  return value;
}

TEST_F(FeedTest, MessageIsComposedAndPostedWithFourCalls) {
  // The second text holds an apostrophe and markup, and has to reach the game unchanged.
  for (const std::string text : {"Debug tools ON", "it's <b>odd</b>"}) {
    SCOPED_TRACE('"' + text + '"');
    ClearFrame();
    quillmore::ShowMessage(text.c_str());
    ASSERT_EQ(FrameHashes(),
              (std::vector<std::uint64_t>{natives::kComposeText, natives::kFeedText,
                                          natives::kFeedPrepare, natives::kFeedPost}));
    const sim::CallRecord& compose = game.frameCalls[0];
    EXPECT_EQ(compose.args[0], 10u);
    EXPECT_EQ(compose.texts.at(1), "LITERAL_STRING");
    EXPECT_EQ(compose.texts.at(2), text);
    // The compose call's result is the sole argument of the next call; this is how the text gets
    // into the message.
    EXPECT_EQ(game.frameCalls[1].args, std::vector<std::uint64_t>{compose.result[0]});
    ASSERT_EQ(Shown(sim::ScreenKind::Message).size(), 1u);
    EXPECT_EQ(Shown(sim::ScreenKind::Message)[0].text, text);
  }
  // A message a player's Quillmore-texts.ini emptied is not posted at all.
  ClearFrame();
  quillmore::ShowMessage("");
  EXPECT_TRUE(FrameHashes().empty());
}

struct Asked {
  std::string text;
  std::int32_t ms;
  bool replacesLast = false;  // a failed save's text in place of its key press's
};

struct TimedHelpCase {
  const char* name;
  std::vector<Asked> queued;  // in one pass
  // The joined text and its time, or nullopt when RunDeferred must make no native call at all.
  std::optional<std::pair<std::string, std::int32_t>> shown;
};

std::string Repeat(std::size_t count, char c) {
  return std::string(count, c);
}

// The limit is 499 bytes, joining space included: 300 + 1 + 198 = 499 fits, 300 + 1 + 199 = 500
// does not. Joining ends at the first text that does not fit, and that text lends no time either,
// so the result there lasts 1000, not 9000. A first text that is too long is cut instead of
// dropped, back to a whole character: after 498 single bytes a 2-byte character would end at 500,
// so 498 bytes remain.
const TimedHelpCase kTimedHelpCases[] = {
    {"a short text", {{"Not enough money", 10000}}, {{"Not enough money", 10000}}},
    {"499 bytes kept whole", {{Repeat(499, 'a'), 1}}, {{Repeat(499, 'a'), 1}}},
    {"500 bytes cut to 499", {{Repeat(500, 'b'), 2}}, {{Repeat(499, 'b'), 2}}},
    {"2000 bytes cut to 499", {{Repeat(2000, 'c'), 3}}, {{Repeat(499, 'c'), 3}}},
    {"a first message over 499 cut before a 2-byte character it would split",
     {{Repeat(498, 'a') + "\xC3\xA9z", 4}},
     {{Repeat(498, 'a'), 4}}},
    {"a first message over 499 cut before a 4-byte character it would split",
     {{Repeat(496, 'a') + "\xF0\x9F\x82\xA1z", 4}},
     {{Repeat(496, 'a'), 4}}},
    {"a first message over 499 kept up to a 3-byte character that ends at 499",
     {{Repeat(496, 'a') + "\xE2\x82\xACz", 4}},
     {{Repeat(496, 'a') + "\xE2\x82\xAC", 4}}},
    {"two joined by a space in the order asked, for the longer time",
     {{"You do not have enough money.", 10000}, {"Poker stakes: x3 from the next game", 3000}},
     {{"You do not have enough money. Poker stakes: x3 from the next game", 10000}}},
    {"three joined, the longest time asked last",
     {{"one", 1000}, {"two", 2000}, {"three", 8000}},
     {{"one two three", 8000}}},
    {"joined up to exactly 499 bytes",
     {{Repeat(300, 'd'), 1}, {Repeat(198, 'e'), 2}},
     {{Repeat(300, 'd') + ' ' + Repeat(198, 'e'), 2}}},
    {"stops at the first that does not fit, though a later one would",
     {{Repeat(300, 'd'), 1000}, {Repeat(199, 'e'), 9000}, {"short", 2000}},
     {{Repeat(300, 'd'), 1000}}},
    {"a first message over 499 is shown alone",
     {{Repeat(600, 'f'), 1}, {"more", 2}},
     {{Repeat(499, 'f'), 1}}},
    {"bytes copied as they are", {{"\xC3\xA9t\xC3\xA9", 7}}, {{"\xC3\xA9t\xC3\xA9", 7}}},
    {"a negative display time", {{"x", -1}}, {{"x", -1}}},
    {"an empty text shows nothing", {{"", 10000}}, std::nullopt},
    {"an empty text adds nothing, not even a space", {{"first", 1}, {"", 2}}, {{"first", 1}}},
    {"a replacement takes the last message's place and time",
     {{"skipped", 10000}, {"Stakes: x5", 3000}, {"cannot save", 5000, true}},
     {{"skipped cannot save", 10000}}},
    {"a replacement of the only message",
     {{"Stakes: x5", 3000}, {"cannot save", 5000, true}},
     {{"cannot save", 5000}}},
    {"a replacement of a message that did not fit is asked in its place",
     {{Repeat(400, 'a'), 1}, {Repeat(200, 'b'), 2}, {"cannot save", 5, true}},
     {{Repeat(400, 'a') + " cannot save", 5}}},
};

TEST_F(FeedTest, QueuedTimedHelpIsHandedOverOnceJoinedWithItsRecords) {
  for (const TimedHelpCase& c : kTimedHelpCases) {
    SCOPED_TRACE(c.name);
    ClearFrame();
    for (const Asked& asked : c.queued) {
      // The replacement brings its own time, and the longest time still wins: alone it is shown
      // for 5000, but behind a message of 10000 the joined text keeps 10000.
      if (asked.replacesLast) {
        timedHelp.ReplaceLast(asked.text.c_str(), asked.ms);
      } else {
        timedHelp.Show(asked.text.c_str(), asked.ms);
      }
    }
    EXPECT_TRUE(FrameCalls(natives::kShowTimedHelp).empty()) << "queued, not shown yet";
    // Composing happens while the texts are queued, so the result of the last call is kept here
    // before ClearFrame wipes it; the second record must carry this same value. The 0 keeps back()
    // away from an empty list when queueing made no call, and the cases that show nothing never
    // use it.
    const std::uint64_t composed = game.frameCalls.empty() ? 0 : game.frameCalls.back().result[0];

    ClearFrame();
    timedHelp.RunDeferred();
    if (!c.shown) {
      EXPECT_EQ(FrameHashes(), std::vector<std::uint64_t>{});
      continue;
    }
    ASSERT_EQ(FrameHashes(), std::vector<std::uint64_t>{natives::kShowTimedHelp});
    const sim::CallRecord& call = game.frameCalls[0];
    ASSERT_EQ(call.args.size(), 3u);
    EXPECT_EQ(call.args[2], 1u);
    // The time takes the low half of its slot with the high half zero, so -1 is expected as
    // 0xFFFFFFFF here, while displayMs below gives it back as signed.
    EXPECT_EQ(RecordSlot(call.args[0], 0), static_cast<std::uint32_t>(c.shown->second));
    EXPECT_EQ(RecordSlot(call.args[0], 1), 0u);
    EXPECT_EQ(RecordSlot(call.args[1], 0), 0u);
    EXPECT_EQ(RecordSlot(call.args[1], 1), composed);
    const std::vector<sim::ScreenItem> shown = Shown(sim::ScreenKind::TimedHelp);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.shown->first);
    EXPECT_EQ(shown[0].displayMs, c.shown->second);

    ClearFrame();
    // Nothing was asked since the last run, so a call here would mean that the handover had left
    // the queue filled.
    timedHelp.RunDeferred();
    EXPECT_EQ(FrameHashes(), std::vector<std::uint64_t>{}) << "handed over once only";
  }
}

TEST_F(FeedTest, ShorterTextAfterALongerShownOneIsShownAlone) {
  // The length is chosen so that the limit cannot hide a mistake: 400 + 1 + 5 = 406 bytes would
  // fit, so a first text still queued would be joined to the second and show up in the result.
  timedHelp.Show(std::string(400, 'L').c_str(), 1);
  timedHelp.RunDeferred();
  ClearFrame();
  timedHelp.Show("short", 2);
  timedHelp.RunDeferred();
  const std::vector<sim::ScreenItem> shown = Shown(sim::ScreenKind::TimedHelp);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "short");
  EXPECT_EQ(shown[0].displayMs, 2);
}

TEST_F(FeedTest, TimedHelpQueuedByTheTrackerIsShownAtTheStartOfTheNextPass) {
  const std::string notEnough =
      "You do not have enough money to raise the stakes right now, so the original amounts will "
      "remain in place.";
  game.money = 1000;
  Start();
  game.runningMinigame = sim::NameHash("MINIGAMEPOKER");
  // This pass lets the tracker see the game begin with 1000 in hand; the drop to 0 before the next
  // pass is then measured as the buy-in. Changing the money before this frame would leave no
  // buy-in to see.
  ASSERT_TRUE(sim.RunFrame());
  game.money = 0;  // a buy-in of 1000 that ten times over the player cannot cover
  ASSERT_TRUE(sim.RunFrame());
  // Confirms that the tracker did refuse to raise the game in this pass. Without it, the missing
  // timed help below could just as well mean that nothing had been queued.
  ASSERT_NE(LogText().find("skipping this game"), std::string::npos) << LogText();
  EXPECT_TRUE(FrameCalls(natives::kShowTimedHelp).empty());

  ASSERT_TRUE(sim.RunFrame());
  ASSERT_GE(FrameHashes().size(), 2u);
  // The queue is emptied right after the pass looks up the player's character. Since the tracker's
  // step comes later, a text it queues has to wait for the following pass.
  EXPECT_EQ(FrameHashes()[0], natives::kPlayerCharacter);
  EXPECT_EQ(FrameHashes()[1], natives::kShowTimedHelp) << "before the tracker's step";
  const std::vector<sim::ScreenItem> shown = Shown(sim::ScreenKind::TimedHelp);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, notEnough);
  EXPECT_EQ(shown[0].displayMs, 10000);

  ASSERT_TRUE(sim.RunFrame());
  // One call is enough for the whole display time, so the next pass must not repeat it.
  EXPECT_TRUE(FrameCalls(natives::kShowTimedHelp).empty());
}

}  // namespace
