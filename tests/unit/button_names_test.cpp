// Button names as players write them in Quillmore.ini, and the button bindings the reading makes
// of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/button_bindings.h"
#include "config/button_names.h"
#include "config/settings.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::ButtonBinding;
using quillmore::KeyAction;
using quillmore::ParseButtonName;

// XInput's wButtons bit numbers written out, not taken from the plug-in; the triggers 16, 17.
constexpr std::int8_t kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kStart = 4, kBack = 5, kL3 = 6,
                      kR3 = 7, kLB = 8, kRB = 9, kA = 12, kB = 13, kX = 14, kY = 15, kLT = 16,
                      kRT = 17, kNone = -1;

// One spelling from the ini file, what it should parse to and how that binding is written back.
struct NameCase {
  const char* text;
  // Differs from an empty ButtonBinding, which is what the valid name None gives.
  std::optional<ButtonBinding> binding;  // nothing: not a button name
  // Short names and other letter cases come back in one full form: "rb" becomes "RightShoulder".
  // Left empty for text that doesn't parse, where it isn't compared.
  const char* canonical;                 // ButtonNameText of the binding
};

// In a binding the held button comes first and the pressed one second; a single button has kNone
// as its held one. The accepted rows cover letter case, short names and blanks around either name.
// The refused rows cover a button paired with itself, even under two names (RightThumb+R3), three
// buttons, an empty side, None within a chord, a blank inside a name, and names that aren't on the
// list, such as Up without Dpad.
const NameCase kNameCases[] = {
    {"A", ButtonBinding{kNone, kA}, "A"},
    {"b", ButtonBinding{kNone, kB}, "B"},
    {"X", ButtonBinding{kNone, kX}, "X"},
    {"y", ButtonBinding{kNone, kY}, "Y"},
    {"DpadUp", ButtonBinding{kNone, kUp}, "DpadUp"},
    {"DPADDOWN", ButtonBinding{kNone, kDown}, "DpadDown"},
    {"dpadleft", ButtonBinding{kNone, kLeft}, "DpadLeft"},
    {"DpadRight", ButtonBinding{kNone, kRight}, "DpadRight"},
    {"Start", ButtonBinding{kNone, kStart}, "Start"},
    {"Back", ButtonBinding{kNone, kBack}, "Back"},
    {"LeftShoulder", ButtonBinding{kNone, kLB}, "LeftShoulder"},
    {"rb", ButtonBinding{kNone, kRB}, "RightShoulder"},
    {"LT", ButtonBinding{kNone, kLT}, "LeftTrigger"},
    {"RightTrigger", ButtonBinding{kNone, kRT}, "RightTrigger"},
    {"l3", ButtonBinding{kNone, kL3}, "LeftThumb"},
    {"RightThumb", ButtonBinding{kNone, kR3}, "RightThumb"},
    {"RightThumb+DpadUp", ButtonBinding{kR3, kUp}, "RightThumb+DpadUp"},
    {"  r3 +  dpaddown\t", ButtonBinding{kR3, kDown}, "RightThumb+DpadDown"},
    {"LB+RT", ButtonBinding{kLB, kRT}, "LeftShoulder+RightTrigger"},
    {"None", ButtonBinding{}, "None"},
    {" none ", ButtonBinding{}, "None"},
    {"R3+Up", std::nullopt, ""},
    {"A+A", std::nullopt, ""},
    {"R3+R3", std::nullopt, ""},
    {"RightThumb+R3", std::nullopt, ""},
    {"A+B+X", std::nullopt, ""},
    {"A+", std::nullopt, ""},
    {"+A", std::nullopt, ""},
    {"A+None", std::nullopt, ""},
    {"", std::nullopt, ""},
    {"Dpad Up", std::nullopt, ""},
    {"Guide", std::nullopt, ""},
    {"PageUp", std::nullopt, ""},
};

TEST(ButtonNames, EveryNameOfTheListAndNothingElse) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.text);
    const std::optional<ButtonBinding> parsed = ParseButtonName(c.text);
    ASSERT_EQ(parsed.has_value(), c.binding.has_value());
    // Past the assertion both sides agree, so an empty result means the refusal was expected and
    // there is nothing more to compare.
    if (!parsed) continue;
    EXPECT_EQ(*parsed, *c.binding);
    EXPECT_EQ(quillmore::ButtonNameText(*parsed), c.canonical);
    // Packing must lose nothing, including the -1 of a missing held button and the binding that is
    // off.
    EXPECT_EQ(quillmore::UnpackButtonBinding(quillmore::PackButtonBinding(*parsed)), *parsed);
  }
}

using testing_support::PluginTest;
using Lines = std::vector<std::string>;

// One settings file, with the four bindings, the held-button mask and the log lines that reading
// it should give.
struct BindingCase {
  const char* name;
  const char* ini;
  ButtonBinding up, down, tally, devTools;
  // RightThumb is button 7, so its chords give 1 << 7 = 128, however many share it. LeftTrigger is
  // 16, so its bit lies beyond a 16-bit mask. Buttons bound without a held one add nothing.
  std::uint32_t chordHolds;  // a bit per held button of a chord that can fire
  Lines logged;              // after "settings file loaded", in the file's order
};

// The first three are also the bindings expected where the file doesn't name those actions.
const ButtonBinding kChordUp{kR3, kUp}, kChordDown{kR3, kDown}, kChordRight{kR3, kRight}, kOff{};

// Without DevTools=1, LT+Y is still stored for the tools but its LT bit stays out of the mask;
// with it, the mask is 128 + 65536. A clash can involve a default: TallyButton loses to the
// StakesUpButton chord that the file never mentions. DpadUp alone doesn't clash with
// RightThumb+DpadUp, and DpadUp+RightThumb is a different chord, adding bit 0 for a mask of 129.
const BindingCase kBindingCases[] = {
    {"defaults", "", kChordUp, kChordDown, kChordRight, kOff, 1u << kR3, {}},
    {"rebound and off, the tools' chord only with the tools allowed",
     "StakesUpButton=LB\nStakesDownButton=None\nDevToolsButton=LT+Y\n",
     {kNone, kLB},
     kOff,
     kChordRight,
     {kLT, kY},
     1u << kR3,
     {}},
    {"the tools allowed",
     "DevTools=1\nTallyButton=none\nDevToolsButton=LT+Y\n",
     kChordUp,
     kChordDown,
     kOff,
     {kLT, kY},
     (1u << kR3) | (1u << kLT),
     {}},
    {"a bad name switches that button binding off",
     "StakesUpButton=R3+Up\nStakesDownButton=A+A\nTallyButton=Guide\nDevToolsButton=A+B+X\n"
     "Multiplier=x\n",
     kOff,
     kOff,
     kOff,
     kOff,
     0,
     {"bad value for StakesUpButton: \"R3+Up\" (a button name is expected, such as A, "
      "RightThumb+DpadUp or None); raising the stakes by button is off",
      "bad value for StakesDownButton: \"A+A\" (a button name is expected, such as A, "
      "RightThumb+DpadUp or None); lowering the stakes by button is off",
      "bad value for TallyButton: \"Guide\" (a button name is expected, such as A, "
      "RightThumb+DpadUp or None); the tally by button is off",
      "bad value for DevToolsButton: \"A+B+X\" (a button name is expected, such as A, "
      "RightThumb+DpadUp or None); switching the developer tools by button is off",
      "bad value for Multiplier: \"x\" (a whole number is expected)"}},
    {"the later of two on the same buttons is off, after the keys' clashes",
     "TallyKey=PageUp\nTallyButton=r3 + DPADUP\nDevToolsButton=DpadUp\n",
     kChordUp,
     kChordDown,
     kOff,
     {kNone, kUp},
     1u << kR3,
     {"TallyKey uses the same key as StakesUpKey (PageUp); TallyKey is off",
      "TallyButton uses the same buttons as StakesUpButton (RightThumb+DpadUp); TallyButton is "
      "off"}},
    {"the held and pressed buttons swapped are other buttons",
     "StakesDownButton=DpadUp+RightThumb\n",
     kChordUp,
     {kUp, kR3},
     kChordRight,
     kOff,
     (1u << kR3) | (1u << kUp),
     {}},
};

TEST_F(PluginTest, ButtonBindingsAreResolvedAndTheirMistakesLoggedOncePerReading) {
  // One object reads every case in turn, so a binding left over from the case before would show up
  // as a mismatch.
  quillmore::Settings settings;
  for (const BindingCase& c : kBindingCases) {
    SCOPED_TRACE(c.name);
    WriteIni(c.ini);
    // The log keeps growing from case to case, so the mark is taken just before the reading whose
    // lines are wanted.
    const std::size_t mark = LogLines().size();
    settings.LoadFile("Quillmore.ini", quillmore::DefaultSettings());
    const quillmore::ButtonBindings& buttons = settings.buttonBindings();
    EXPECT_EQ(buttons.Of(KeyAction::StakesUp), c.up);
    EXPECT_EQ(buttons.Of(KeyAction::StakesDown), c.down);
    EXPECT_EQ(buttons.Of(KeyAction::Tally), c.tally);
    EXPECT_EQ(buttons.Of(KeyAction::DevTools), c.devTools);
    EXPECT_EQ(buttons.chordHolds(), c.chordHolds);
    Lines logged = LogLinesSince(mark);
    const auto loaded = std::find(logged.begin(), logged.end(), "settings file loaded");
    // Without that line, loaded + 1 below would step past the end of the vector.
    ASSERT_NE(loaded, logged.end());
    // The whole remainder is compared, so a repeated message, an extra one or a changed order
    // fails, and an empty list demands silence.
    EXPECT_EQ(Lines(loaded + 1, logged.end()), c.logged);
  }
}

}  // namespace
