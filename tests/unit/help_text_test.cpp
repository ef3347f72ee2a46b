// Help text: the style set before each draw, the font markup, the two composed texts, and
// markup copies that stay readable while the game renders without piling up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/process.h"
#include "shell/script_main.h"
#include "support/stakes_game.h"
#include "ui/help_text.h"

namespace {

using quillmore::StakesState;
using namespace testing_support;

// Follows help text from the plug-in's draw calls to what the simulated game shows. One line of
// text takes six calls: colour, scale, layout, two compositions and the draw, with the result of
// one composition passed to the next and then to the draw. The tests read these calls from the
// current frame's trace or through a call sink, and compare the screen with markup built here
// independently of the plug-in. Because the game renders a text after the call that drew it,
// several tests run further frames so that a markup copy given up too early would show.
std::string Markup(const std::string& text) {
  return "<FONT FACE='$title' COLOR='#ffffff'>" + text + "</FONT>";
}

class HelpTextTest : public StakesTest {
 protected:
  // The calls the plug-in makes from inside the test, as if from its script, land in the
  // current frame's trace after the frame's own calls.
  std::vector<sim::CallRecord> CallsOf(void (*draw)()) {
    // New calls are appended to the frame's trace, so its length before the draw marks where the
    // draw's own calls begin. The result is a copy and stays valid when later frames change the
    // trace.
    const std::size_t before = game.frameCalls.size();
    draw();
    return {game.frameCalls.begin() + static_cast<std::ptrdiff_t>(before), game.frameCalls.end()};
  }
};

TEST_F(HelpTextTest, StateTextIsStyledThenComposedTwiceAndTheColouredTextDrawn) {
  Start("DevTools=1\n");
  TurnDevToolsOn();
  game.money = 10000;
  ASSERT_TRUE(sim.RunFrame());
  game.runningMinigame = Poker();
  // The state is checked after these frames because the expected wording, "waiting for player buy
  // in", belongs to AwaitingBuyIn.
  ASSERT_TRUE(sim.RunFrames(2));
  ASSERT_EQ(State(), StakesState::AwaitingBuyIn);

  std::vector<sim::CallRecord> drawing;
  for (const sim::CallRecord& call : game.frameCalls) {
    // A colour call starts a new line of text, so whatever was collected before it is dropped. The
    // loop ends at the first draw call, which leaves exactly the calls of the first line drawn.
    if (call.hash == kTextColourCall) drawing.clear();
    drawing.push_back(call);
    if (call.hash == kDrawTextCall) break;
  }
  // An ASSERT, since the checks below index up to drawing[5].
  ASSERT_EQ(drawing.size(), 6u);
  EXPECT_EQ(drawing[0].hash, kTextColourCall);
  EXPECT_EQ(drawing[0].args, (std::vector<std::uint64_t>{255, 255, 255, 255}));
  EXPECT_EQ(drawing[1].hash, kTextScaleCall);
  // Floats travel as their bit patterns in 64-bit slots: 0x3F333333 is 0.7f, the scale read back
  // from the screen further down.
  EXPECT_EQ(drawing[1].args, (std::vector<std::uint64_t>{0x3F333333, 0x3F333333}));
  EXPECT_EQ(drawing[2].hash, kTextLayoutCall);
  EXPECT_EQ(drawing[2].args, std::vector<std::uint64_t>{0});

  const sim::CallRecord& literal = drawing[3];
  ASSERT_EQ(literal.hash, kComposeTextCall);
  ASSERT_EQ(literal.args.size(), 3u);
  EXPECT_EQ(literal.args[0], 10u);
  EXPECT_EQ(literal.texts.at(1), "LITERAL_STRING");
  // The first composition wraps the marked-up text as a literal string.
  EXPECT_EQ(literal.texts.at(2), Markup("waiting for player buy in"));

  const sim::CallRecord& coloured = drawing[4];
  ASSERT_EQ(coloured.hash, kComposeTextCall);
  ASSERT_EQ(coloured.args.size(), 4u);
  EXPECT_EQ(coloured.args[0], 42u);
  EXPECT_EQ(coloured.texts.at(1), "COLOR_STRING");
  EXPECT_EQ(coloured.args[2], 0u);
  // The second composition takes the string returned by the first, not the plug-in's own text.
  EXPECT_EQ(coloured.args[3], literal.result[0]);

  EXPECT_EQ(drawing[5].hash, kDrawTextCall);
  // The coloured string is the one drawn; the two zeros match the position 0, 0 checked on the
  // screen item.
  EXPECT_EQ(drawing[5].args, (std::vector<std::uint64_t>{coloured.result[0], 0, 0}));

  const auto shown = FrameScreen(sim::ScreenKind::HelpText);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].markup, Markup("waiting for player buy in"));
  EXPECT_EQ(shown[0].rgba, (std::array<std::int32_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(shown[0].scale, (std::array<float, 2>{0.7f, 0.7f}));
  EXPECT_EQ(shown[0].layout, 0);
  EXPECT_EQ(shown[0].x, 0.0f);
  EXPECT_EQ(shown[0].y, 0.0f);
}

// A text to draw and the markup it must arrive in. The lambdas in the table capture nothing, which
// is what lets them convert to this plain function pointer.
struct DrawnText {
  const char* name;
  void (*draw)();
  std::string markup;
};

void PrintTo(const DrawnText& text, std::ostream* out) {
  *out << text.name;
}

class TextReachesTheGame : public HelpTextTest, public ::testing::WithParamInterface<DrawnText> {};

// Checks the same markup twice, in the arguments of the call and on the screen, so a change on
// either side of the call is noticed.
TEST_P(TextReachesTheGame, InsideTheMarkupUnchanged) {
  Start();
  const std::vector<sim::CallRecord> calls = CallsOf(GetParam().draw);
  ASSERT_EQ(calls.size(), 6u);
  // Index 3 is the literal composition, after the three style calls.
  EXPECT_EQ(calls[3].texts.at(2), GetParam().markup);
  const auto shown = FrameScreen(sim::ScreenKind::HelpText);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].markup, GetParam().markup);
  ASSERT_TRUE(sim.RunFrames(3)) << "the game renders the text after the call";
}

// Angle brackets and apostrophes pass through without escaping. The Lowest row matters because
// -2147483648 has no positive counterpart in 32 bits, so a conversion that negates first would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextReachesTheGame,
    ::testing::Values(
        DrawnText{"Empty", [] { quillmore::PluginProcess().helpText.Show(""); }, Markup("")},
        DrawnText{"ApostropheAndAngleBrackets",
                  [] { quillmore::PluginProcess().helpText.Show("it's <b>'bold'</b> > <FONT>"); },
                  Markup("it's <b>'bold'</b> > <FONT>")},
        DrawnText{"MinusFortyTwo", [] { quillmore::PluginProcess().helpText.Show(-42); },
                  Markup("-42")},
        DrawnText{"Zero", [] { quillmore::PluginProcess().helpText.Show(0); }, Markup("0")},
        DrawnText{"Lowest", [] { quillmore::PluginProcess().helpText.Show(INT32_MIN); },
                  Markup("-2147483648")},
        DrawnText{"Highest", [] { quillmore::PluginProcess().helpText.Show(INT32_MAX); },
                  Markup("2147483647")}),
    [](const ::testing::TestParamInfo<DrawnText>& param) { return std::string(param.param.name); });

TEST_F(HelpTextTest, TwoLinesInOnePassAreDrawnIndependently) {
  Start();
  const std::vector<sim::CallRecord> calls = CallsOf([] {
    quillmore::PluginProcess().helpText.Show("first");
    quillmore::PluginProcess().helpText.Show("second");
  });
  // Two lines of six calls each: the second sets its whole style again, beginning at index 6, and
  // does not rely on what the first left behind.
  ASSERT_EQ(calls.size(), 12u);
  EXPECT_EQ(calls[0].hash, kTextColourCall);
  EXPECT_EQ(calls[6].hash, kTextColourCall);
  const auto shown = FrameScreen(sim::ScreenKind::HelpText);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "first");
  EXPECT_EQ(shown[1].text, "second");
  for (const sim::ScreenItem& item : shown) {
    EXPECT_EQ(item.x, 0.0f);
    EXPECT_EQ(item.y, 0.0f);
  }
  ASSERT_TRUE(sim.RunFrames(3));
}

// The state text changes every frame (the buy-in moves), so a markup copy reused too early
// would show the simulator a changed text when it renders; a copy never released would give
// every draw an address of its own.
TEST_F(HelpTextTest, StateTextsDrawnForThousandsOfFramesReuseBoundedStorage) {
  Start("DevTools=1\n");
  TurnDevToolsOn();
  // With thousands of frames to run, the history is switched off and the sink below counts the
  // calls as they happen.
  game.keepHistory = false;
  // The balance is large enough to stay positive throughout: 5000 frames at 7 cents take 35000 of
  // the 10000000.
  ASSERT_NO_FATAL_FAILURE(SitDown(10000000));
  game.money -= 1;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::InProgress);

  std::set<std::uint64_t> addresses;
  std::size_t draws = 0;
  sim.SetCallSink([&](const sim::CallRecord& call) {
    // Three arguments beginning with 10 single out the literal composition, as the coloured one
    // has four. Its last argument is the address of the markup copy.
    if (call.hash == kComposeTextCall && call.args.size() == 3 && call.args[0] == 10) {
      addresses.insert(call.args[2]);
    }
    if (call.hash == kDrawTextCall) ++draws;
  });
  constexpr int kFrames = 5000;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.money -= 7;
    ASSERT_TRUE(sim.RunFrame());
    // A second line drawn in the same pass, as the developer step does.
    quillmore::PluginProcess().helpText.Show(frame);
  }
  // The sink goes before the closing frames, whose state texts would otherwise add to the count of
  // draws.
  sim.SetCallSink(nullptr);
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_EQ(State(), StakesState::InProgress);
  // The state text and the number, once a frame: 2 * 5000 = 10000 draws.
  EXPECT_EQ(draws, 2u * kFrames);
  // A fresh address for each draw would give up to 10000; staying under 200 shows that the copies
  // are reused.
  EXPECT_LT(addresses.size(), 200u);
}

}  // namespace
