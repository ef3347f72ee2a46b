/*
 * Turns scenario changes, screen items and money changes into labelled entries, and prints entries
 * as text blocks on an output stream. DescribeChange hands one list to the Describe helpers in a
 * fixed order and each appends to it, so that order, not the order of keys in the scenario,
 * decides how the lines follow each other. Some helpers compare the change with the Game as it was
 * before, so the description has to be made before the change is applied. Timeline holds a
 * reference to the stream, which must outlive it.
 */
#include "app/report/timeline.h"

#include <algorithm>
#include <sstream>

#include "app/report/format.h"

namespace sim::app {
namespace {

// Six significant digits, as the plug-in writes positions.
std::string Number(float value) {
  // Default stream formatting drops trailing zeros and switches to an exponent for large values:
  // 2.50 gives "2.5" and 1234567 gives "1.23457e+06".
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string ColourName(std::uint32_t colour) {
  if (colour == NameHash("COLOR_RED")) return "red (COLOR_RED)";
  return Hex32(colour);
}

std::string ReasonName(std::uint32_t reason) {
  if (reason == NameHash("ADD_REASON_DEFAULT")) return "ADD_REASON_DEFAULT";
  return Hex32(reason);
}

const char* MotionText(KeyMotion motion) {
  switch (motion) {
    case KeyMotion::Down:
      return "down";
    case KeyMotion::Up:
      return "up";
    // Press leaves the switch and shares the return below it, so a value outside the enumerators
    // also yields a text.
    case KeyMotion::Press:
      break;
  }
  return "pressed";
}

// "empty", "1 line", "3 lines"; a last line without its line end counts.
std::string LineCount(const std::string& text) {
  // This test must come first, because back() below is undefined on an empty string.
  if (text.empty()) return "empty";
  // Counts line ends and adds one for an unfinished last line: "a\nb" has one line end plus 1,
  // "a\nb\n" has two plus 0, and both give 2.
  const auto lines = std::count(text.begin(), text.end(), '\n') + (text.back() == '\n' ? 0 : 1);
  return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

using Entries = std::vector<TimelineEntry>;

void DescribeSession(const StateChange& change, Entries& entries) {
  if (change.reloadSession) {
    entries.push_back({"game", "the session reloads: the script starts again"});
  }
  if (change.ini) entries.push_back({"game", "Quillmore.ini written: " + LineCount(*change.ini)});
  if (change.removeIni) entries.push_back({"game", "Quillmore.ini removed"});
  if (change.textsIni) {
    entries.push_back({"game", "Quillmore-texts.ini written: " + LineCount(*change.textsIni)});
  }
  if (change.removeTextsIni) entries.push_back({"game", "Quillmore-texts.ini removed"});
  // The optional's presence says that the scenario mentions the lock, its value says which way:
  // false still yields an entry, an absent value yields none.
  if (change.logLocked) {
    entries.push_back({"game", *change.logLocked ? "Quillmore.log held by another program"
                                                 : "Quillmore.log let go by the other program"});
  }
  if (change.historyLocked) {
    entries.push_back({"game", *change.historyLocked
                                   ? "Quillmore-history.csv held by another program"
                                   : "Quillmore-history.csv let go by the other program"});
  }
  if (change.iniHeld) {
    entries.push_back({"game", *change.iniHeld ? "Quillmore.ini held open by another program"
                                               : "Quillmore.ini let go by the other program"});
  }
  if (change.stallMs) {
    entries.push_back({"game", "stops for " + std::to_string(*change.stallMs) + " ms"});
  }
  if (change.frameMs) {
    entries.push_back({"game", std::to_string(*change.frameMs) + " ms per frame"});
  }
}

// With poker running, a change to blackjack gives "poker ends" and then "blackjack starts"; a
// change to none gives just the end. Naming the game that already runs gives a start without an
// end.
void DescribeMinigame(Minigame minigame, const Game& before, Entries& entries) {
  for (const Minigame running :
       {Minigame::Poker, Minigame::Blackjack, Minigame::Dominoes, Minigame::FiveFingerFillet}) {
    // The game state holds a hash, which cannot be turned back into a Minigame, so each
    // candidate's name is hashed and compared.
    if (before.runningMinigame == NameHash(MinigameGameName(running)) && running != minigame) {
      entries.push_back({"game", std::string(MinigameLabel(running)) + " ends"});
    }
  }
  if (minigame != Minigame::None) {
    entries.push_back({"game", std::string(MinigameLabel(minigame)) + " starts"});
  }
}

void DescribeGameMoney(const StateChange& change, const Game& before, Entries& entries) {
  if (change.money) entries.push_back({"game", "money set to " + Dollars(*change.money)});
  if (change.moneyChange) {
    // A money_change applies on top of a money value set in the same change, otherwise on the
    // player's money before it: money 1000 with money_change -300 gives 700 cents. The sum is made
    // in 64 bits and clamped, so 2147483647 plus 1 stays 2147483647 instead of overflowing.
    const std::int64_t after = std::clamp<std::int64_t>(
        std::int64_t{change.money ? *change.money : before.money} + *change.moneyChange, INT32_MIN,
        INT32_MAX);
    entries.push_back(
        {"game", "money " + SignedDollars(*change.moneyChange) + " (now " + Dollars(after) + ")"});
  }
  if (change.notification) {
    entries.push_back({"game", *change.notification ? "the game's money notification shows"
                                                    : "the game's money notification is hidden"});
  }
}

void DescribeInput(const StateChange& change, Entries& entries) {
  for (const KeyStroke& key : change.keys) {
    entries.push_back({"key", key.name + " " + MotionText(key.motion)});
  }
  for (const QueuedEvent& event : change.events) {
    // The type name is empty when the scenario gave the event type as a number; the hash is shown
    // then.
    std::string text = "event " + (event.typeName.empty() ? Hex32(event.type) : event.typeName);
    for (const std::int32_t word : event.data) text.append(" ").append(std::to_string(word));
    entries.push_back({"game", text});
  }
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void DescribePad(const StateChange& change, Entries& entries) {
  if (change.xinputLibrary) {
    entries.push_back({"game", *change.xinputLibrary == "none"
                                   ? std::string("the machine has no XInput library")
                                   : "the machine's XInput library is " + *change.xinputLibrary});
  }
  for (const int slot : change.padConnect) {
    entries.push_back({"pad", "connected on slot " + std::to_string(slot)});
  }
  for (const int slot : change.padDisconnect) {
    entries.push_back({"pad", "disconnected from slot " + std::to_string(slot)});
  }
  if (!change.hold.empty()) entries.push_back({"pad", "holds " + Joined(change.hold)});
  if (!change.release.empty()) entries.push_back({"pad", "lets go of " + Joined(change.release)});
  if (change.leftTrigger) {
    entries.push_back({"pad", "LeftTrigger at " + std::to_string(*change.leftTrigger)});
  }
  if (change.rightTrigger) {
    entries.push_back({"pad", "RightTrigger at " + std::to_string(*change.rightTrigger)});
  }
}

void DescribeCharacter(const StateChange& change, Entries& entries) {
  if (change.weapon) entries.push_back({"game", "the character holds " + change.weaponName});
  if (change.target) {
    // Handle 0 stands for no target. The cast keeps the bits of a negative handle for the hex
    // output.
    entries.push_back({"game", *change.target == 0
                                   ? "the player targets nothing"
                                   : "the player targets entity " +
                                         Hex32(static_cast<std::uint32_t>(*change.target))});
  }
  if (change.seated) {
    entries.push_back(
        {"game", "the target's PedSeatedForMinigame is " + std::to_string(*change.seated)});
  }
  if (change.position) {
    entries.push_back({"game", "the character stands at " + Number(change.position->x) + "," +
                                   Number(change.position->y) + "," + Number(change.position->z)});
  }
  if (change.heading) {
    entries.push_back({"game", "the character's heading is " + Number(*change.heading)});
  }
  if (change.propsetLoadFrames) {
    entries.push_back({"game", *change.propsetLoadFrames < 0
                                   ? std::string("propsets never load")
                                   : "propsets load in " +
                                         std::to_string(*change.propsetLoadFrames) + " frames"});
  }
}

}  // namespace

std::vector<TimelineEntry> DescribeChange(const StateChange& change, const Game& before) {
  Entries entries;
  DescribeSession(change, entries);
  // Asks whether the optional is set, not whether it differs from None: None is a real request
  // that ends the running minigame.
  if (change.minigame) DescribeMinigame(*change.minigame, before, entries);
  DescribeGameMoney(change, before, entries);
  DescribeInput(change, entries);
  DescribePad(change, entries);
  DescribeCharacter(change, entries);
  return entries;
}

TimelineEntry DescribeScreen(const ScreenItem& item) {
  switch (item.kind) {
    case ScreenKind::Message:
      return {"message", item.text};
    case ScreenKind::TimedHelp:
      return {"timed help", item.text + " (" + std::to_string(item.displayMs) + " ms)"};
    case ScreenKind::MoneyNotification:
      return {"notice", "money notification " + Dollars(item.amount) + " in " +
                            ColourName(item.colour) + " for " + std::to_string(item.displayMs) +
                            " ms"};
    case ScreenKind::HelpText:
      break;
  }
  return {"help", item.text};
}

TimelineEntry DescribeMoney(const MoneyChange& change) {
  // A change of zero cents counts as added. The reason is shown for additions alone.
  if (change.cents >= 0) {
    return {"money", SignedDollars(change.cents) + " added by the plug-in (" +
                         ReasonName(change.reason) + ")"};
  }
  return {"money", SignedDollars(change.cents) + " taken by the plug-in"};
}

void Timeline::Intro(const std::string& name, const Scenario& scenario, std::int32_t frameMs) {
  out_ << "scenario " << name;
  if (!scenario.description.empty()) out_ << ": " << scenario.description;
  out_ << "\n"
       << scenario.frames << " frames of " << frameMs
       << " ms; only frames in which something happens are shown;\n"
       << "the tracker's state is inferred from the log and the state texts.\n";
}

void Timeline::Frame(std::uint64_t frame, std::int32_t gameTimer, std::int32_t money,
                     const std::string& trackerBefore, const std::string& trackerAfter,
                     const std::vector<TimelineEntry>& entries) {
  // Read as unsigned, a timer that has passed the signed maximum keeps counting upwards: -1
  // becomes 4294967295 ms.
  const auto ms = static_cast<std::uint32_t>(gameTimer);
  // Adding 1000 and cutting off the first digit keeps the leading zeros of the milliseconds: 12045
  // ms leaves 45, then "1045", then "045", and prints as 12.045.
  std::string time = std::to_string(ms / 1000) + "." + std::to_string(1000 + ms % 1000).substr(1);
  std::string header = "\nframe " + std::to_string(frame);
  // The leading line end is one of the 12 characters. Taking the larger size keeps resize from
  // cutting off the digits of a long frame number.
  header.resize(std::max<std::size_t>(header.size(), 12), ' ');
  header += "game time " + time + " s   money " + Dollars(money) + "   tracker " + trackerBefore;
  if (trackerAfter != trackerBefore) header += " -> " + trackerAfter;
  out_ << header << "\n";
  // Inside the class this name finds the member function, which hides the alias for the entry list
  // declared above.
  Entries(entries);
}

void Timeline::Start(std::int32_t money, const std::vector<TimelineEntry>& entries) {
  out_ << "\nbefore the first frame      money " << Dollars(money) << "\n";
  Entries(entries);
}

void Timeline::Entries(const std::vector<TimelineEntry>& entries) {
  for (const TimelineEntry& entry : entries) {
    std::string label = "  " + entry.label;
    // Texts line up in column 14, and a longer label still gets one space behind it: "  key" is
    // padded from 5 to 14 characters, a label of 20 grows to 21.
    label.resize(std::max<std::size_t>(label.size() + 1, 14), ' ');
    out_ << label << entry.text << "\n";
  }
}

void Timeline::End(std::uint64_t frames, std::int32_t money, const std::string& tracker) {
  out_ << "\nend after frame " << frames << ": money " << Dollars(money) << ", tracker " << tracker
       << "\n";
}

}  // namespace sim::app
