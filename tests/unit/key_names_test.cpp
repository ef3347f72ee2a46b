// Key names as players write them in Quillmore.ini, and the bindings the reading makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/key_bindings.h"
#include "config/key_names.h"
#include "config/settings.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::KeyBinding;
using quillmore::kModifierAlt;
using quillmore::kModifierCtrl;
using quillmore::kModifierShift;
using quillmore::ParseKeyName;

// Checks key names on two levels, each from a table. The first table goes straight through
// ParseKeyName and back through KeyNameText, without a file. The second writes a whole ini file,
// loads it into Settings and compares the resulting bindings of four actions and the mistakes
// logged. Both rely on the difference between no binding at all, which means that the text is not
// a key name, and an empty binding, which is the valid name None and leaves an action without a
// key.
struct NameCase {
  const char* text;
  std::optional<KeyBinding> binding;  // nothing: not a key name
  const char* canonical;              // KeyNameText of the binding
};

// Windows virtual-key codes written out, not taken from the plug-in.
const NameCase kNameCases[] = {
    {"PageUp", KeyBinding{0x21, 0}, "PageUp"},
    {"pagedown", KeyBinding{0x22, 0}, "PageDown"},
    {"END", KeyBinding{0x23, 0}, "End"},
    {"Home", KeyBinding{0x24, 0}, "Home"},
    {"F1", KeyBinding{0x70, 0}, "F1"},
    {"f2", KeyBinding{0x71, 0}, "F2"},
    {"F24", KeyBinding{0x87, 0}, "F24"},
    {"a", KeyBinding{'A', 0}, "A"},
    {"Z", KeyBinding{'Z', 0}, "Z"},
    {"0", KeyBinding{'0', 0}, "0"},
    {"numpad7", KeyBinding{0x67, 0}, "Numpad7"},
    {"Add", KeyBinding{0x6B, 0}, "Add"},
    {"Subtract", KeyBinding{0x6D, 0}, "Subtract"},
    {"Multiply", KeyBinding{0x6A, 0}, "Multiply"},
    {"Divide", KeyBinding{0x6F, 0}, "Divide"},
    {"Decimal", KeyBinding{0x6E, 0}, "Decimal"},
    {"Insert", KeyBinding{0x2D, 0}, "Insert"},
    {"Delete", KeyBinding{0x2E, 0}, "Delete"},
    {"Up", KeyBinding{0x26, 0}, "Up"},
    {"Down", KeyBinding{0x28, 0}, "Down"},
    {"Left", KeyBinding{0x25, 0}, "Left"},
    {"Right", KeyBinding{0x27, 0}, "Right"},
    {"Space", KeyBinding{0x20, 0}, "Space"},
    {"Enter", KeyBinding{0x0D, 0}, "Enter"},
    {"Tab", KeyBinding{0x09, 0}, "Tab"},
    {"Backspace", KeyBinding{0x08, 0}, "Backspace"},
    {"None", KeyBinding{}, "None"},
    {"none", KeyBinding{}, "None"},
    {"Ctrl+PageUp", KeyBinding{0x21, kModifierCtrl}, "Ctrl+PageUp"},
    {"shift+ctrl+k", KeyBinding{'K', kModifierCtrl | kModifierShift}, "Ctrl+Shift+K"},
    {"Alt+Shift+Ctrl+F5", KeyBinding{0x74, kModifierCtrl | kModifierShift | kModifierAlt},
     "Ctrl+Shift+Alt+F5"},
    {"PgUp", std::nullopt, ""},
    {"F0", std::nullopt, ""},
    {"F25", std::nullopt, ""},
    {"F02", std::nullopt, ""},
    {"Numpad10", std::nullopt, ""},
    {"", std::nullopt, ""},
    // Spaces and tabs around the name and around each '+' are the player's layout, not the name.
    {" PageUp", KeyBinding{0x21, 0}, "PageUp"},
    {"None ", KeyBinding{}, "None"},
    {"\tEnd\t", KeyBinding{0x23, 0}, "End"},
    {"Ctrl + K", KeyBinding{'K', kModifierCtrl}, "Ctrl+K"},
    {"shift\t+ ALT +f5 ", KeyBinding{0x74, kModifierShift | kModifierAlt}, "Shift+Alt+F5"},
    {"Page Up", std::nullopt, ""},
    {"Ct rl+K", std::nullopt, ""},
    {" ", std::nullopt, ""},
    {"Ctrl + ", std::nullopt, ""},
    {"+K", std::nullopt, ""},
    {"Ctrl+", std::nullopt, ""},
    {"Ctrl", std::nullopt, ""},
    {"Ctrl+Ctrl+K", std::nullopt, ""},
    {"Ctrl+None", std::nullopt, ""},
    {"K+Ctrl", std::nullopt, ""},
    {"AB", std::nullopt, ""},
};

// Goes both ways: the text must parse to the written-out code and modifiers, and the binding must
// turn back into the canonical spelling. For "shift+ctrl+k" that is "Ctrl+Shift+K", since the
// order of modifiers is fixed as Ctrl, Shift, Alt whatever the player wrote.
TEST(KeyNames, EveryNameOfTheListAndNothingElse) {
  for (const NameCase& c : kNameCases) {
    // The rows share one test, so the trace is what names the row in a failure message.
    SCOPED_TRACE(c.text);
    const std::optional<KeyBinding> parsed = ParseKeyName(c.text);
    ASSERT_EQ(parsed.has_value(), c.binding.has_value());
    // A rejected text has nothing more to compare; both optionals are known to be empty here, and
    // the row's canonical text is not used.
    if (!parsed) continue;
    EXPECT_EQ(parsed->key, c.binding->key);
    // The modifiers are compared as a whole mask, so an extra one fails just as a missing one
    // does.
    EXPECT_EQ(parsed->modifiers, c.binding->modifiers);
    EXPECT_EQ(quillmore::KeyNameText(*parsed), c.canonical);
  }
}

using testing_support::PluginTest;
using Lines = std::vector<std::string>;

// One ini text with the four bindings it must give. An empty binding means that the action is off,
// whether through None, a bad name or a clash.
struct BindingCase {
  const char* name;
  const char* ini;
  KeyBinding up, down, tally, devTools;
  Lines logged;  // after "settings file loaded"
};

// The four bindings that hold when the file names no keys, as the defaults row shows.
const KeyBinding kPageUp{0x21, 0}, kPageDown{0x22, 0}, kEnd{0x23, 0}, kF2{0x71, 0};

// Clashes are settled in the order of the fields, up, down, tally, devTools: the earlier action
// keeps the key. A tally key written as PageUp therefore loses to the raising key even though that
// one is only a default. Actions that are off do not clash with one another, so the row with four
// bad names logs no line about a shared key. The code 0x78 for F9 follows from F1 at 0x70 plus 8.
const BindingCase kBindingCases[] = {
    {"defaults", "", kPageUp, kPageDown, kEnd, kF2, {}},
    {"rebound and off",
     "StakesUpKey=ctrl+u\nStakesDownKey=None\nDevToolsKey=F9\n",
     {'U', kModifierCtrl},
     {},
     kEnd,
     {0x78, 0},
     {}},
    // The default could be the very key the player moved the action away from.
    {"a bad name switches its key off",
     "Multiplier=x\nStakesUpKey=PgUp\nStakesDownKey=F25\nTallyKey=Ctrl+\nDevToolsKey=Alt\n",
     {},
     {},
     {},
     {},
     {"bad value for Multiplier: \"x\" (a whole number is expected)",
      "bad value for StakesUpKey: \"PgUp\" (a key name is expected, such as F2, PageUp, Ctrl+K "
      "or None); raising the stakes by key is off",
      "bad value for StakesDownKey: \"F25\" (a key name is expected, such as F2, PageUp, Ctrl+K "
      "or None); lowering the stakes by key is off",
      "bad value for TallyKey: \"Ctrl+\" (a key name is expected, such as F2, PageUp, Ctrl+K "
      "or None); the tally by key is off",
      "bad value for DevToolsKey: \"Alt\" (a key name is expected, such as F2, PageUp, Ctrl+K "
      "or None); switching the developer tools by key is off"}},
    {"a bad name frees its default for another action",
     "StakesUpKey=PgUp\nTallyKey=PageUp\n",
     {},
     kPageDown,
     kPageUp,
     kF2,
     {"bad value for StakesUpKey: \"PgUp\" (a key name is expected, such as F2, PageUp, Ctrl+K "
      "or None); raising the stakes by key is off"}},
    {"the later of two on one key is off",
     "TallyKey=PageUp\n",
     kPageUp,
     kPageDown,
     {},
     kF2,
     {"TallyKey uses the same key as StakesUpKey (PageUp); TallyKey is off"}},
    {"a clash with the default",
     "StakesUpKey=End\n",
     kEnd,
     kPageDown,
     {},
     kF2,
     {"TallyKey uses the same key as StakesUpKey (End); TallyKey is off"}},
    {"other modifiers are another key",
     "TallyKey=Ctrl+PageUp\nDevToolsKey=ctrl+PAGEUP\n",
     kPageUp,
     kPageDown,
     {0x21, kModifierCtrl},
     {},
     {"DevToolsKey uses the same key as TallyKey (Ctrl+PageUp); DevToolsKey is off"}},
};

TEST_F(PluginTest, BindingsAreResolvedAndTheirMistakesLoggedOncePerReading) {
  // One object is loaded again for row after row, so the test also shows that nothing stays from
  // the previous reading: DevToolsKey=F9 in the second row must be gone when a later row expects
  // F2 again.
  quillmore::Settings settings;
  for (const BindingCase& c : kBindingCases) {
    SCOPED_TRACE(c.name);
    WriteIni(c.ini);
    // Marks the log before the load, so only the lines of this reading are looked at.
    const std::size_t mark = LogLines().size();
    settings.LoadFile("Quillmore.ini", quillmore::DefaultSettings());
    using quillmore::KeyAction;
    // These compare key and modifiers together, which tells PageUp from Ctrl+PageUp.
    EXPECT_EQ(settings.BindingOf(KeyAction::StakesUp), c.up);
    EXPECT_EQ(settings.BindingOf(KeyAction::StakesDown), c.down);
    EXPECT_EQ(settings.BindingOf(KeyAction::Tally), c.tally);
    EXPECT_EQ(settings.BindingOf(KeyAction::DevTools), c.devTools);
    Lines logged = LogLinesSince(mark);
    // Whatever is logged before this line is passed over; the mistakes are expected after it.
    const auto loaded = std::find(logged.begin(), logged.end(), "settings file loaded");
    // An ASSERT, because loaded + 1 below would step past the end if the line were missing.
    ASSERT_NE(loaded, logged.end());
    // The rest of the log is compared complete and in order, so a mistake logged twice or an
    // unexpected extra line fails.
    EXPECT_EQ(Lines(loaded + 1, logged.end()), c.logged);
  }
}

}  // namespace
