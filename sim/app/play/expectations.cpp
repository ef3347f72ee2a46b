/*
 * Checks a finished run's record against the scenario's expectations and returns how many were
 * met, with a message for each that was not. CheckExpectations goes through them in a fixed order
 * and leaves the work to a Checker, which collects the outcome until result() is taken at the end.
 * Log lines, messages and timed help may have other entries between them, whereas money, history,
 * settings text and disabled controls must match exactly. An expectation that was not given adds
 * nothing to either count.
 */
#include "app/play/expectations.h"

#include <algorithm>

#include "app/folder/history_fixture.h"
#include "app/report/format.h"

namespace sim::app {
namespace {

std::string At(int line) {
  return " (line " + std::to_string(line) + ")";
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The first expected item that does not follow its predecessor in the record, if any.
std::optional<std::string> MissingInOrder(const std::vector<std::string>& expected,
                                          const std::vector<std::string>& record) {
  // This position only moves forward, just past each match. Expected A, A therefore needs two
  // entries, and B, A is not met by a record of A, B: after B there is no A left, so A is
  // returned.
  auto from = record.begin();
  for (const std::string& item : expected) {
    const auto found = std::find(from, record.end(), item);
    if (found == record.end()) return item;
    from = found + 1;
  }
  return std::nullopt;
}

std::string NumbersText(const std::vector<std::int32_t>& numbers) {
  std::string text = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    text += (i ? ", " : "") + std::to_string(numbers[i]);
  }
  return text + "]";
}

std::string NamesText(const std::vector<std::string>& names) {
  std::string text = "[";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text + "]";
}

std::string AmountsText(const std::vector<std::int32_t>& cents) {
  std::string text = "[";
  for (std::size_t i = 0; i < cents.size(); ++i) text += (i ? ", " : "") + std::to_string(cents[i]);
  return text + "]";
}

std::string NotificationsText(const std::vector<ScreenItem>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i ? ", " : "") + std::to_string(items[i].amount) + " in " + Hex32(items[i].colour);
  }
  return text + "]";
}

bool Matches(const ExpectedNotification& expected, const ScreenItem& shown) {
  // Leaving out the colour accepts any; a given one must equal the colour shown.
  return expected.amount == shown.amount && (!expected.colour || *expected.colour == shown.colour);
}

// Checks one expectation after another, counting those met and describing those not.
class Checker {
 public:
  // Keeps a reference and no copy, so the record must outlive the checker.
  explicit Checker(const RunRecord& run) : run_(run) {}

  // Callers build the failure text before the result is known, so it must be possible to build it
  // when the check is met. Hence the tests below for an empty record or no match before anything
  // is quoted.
  void Check(bool met, const std::string& failure) {
    if (met) {
      ++result_.met;
    } else {
      result_.failures.push_back(failure);
    }
  }

  void InOrder(const Expectations::Lines& lines, const std::vector<std::string>& record,
               const std::string& what) {
    // A line number of 0 means the scenario has no such list. An empty list that does have a line
    // number is a demand for an empty record.
    if (lines.line == 0) return;  // not asked for
    if (lines.items.empty()) {
      // An empty list asks for none at all.
      Check(record.empty(), "no " + what + " was expected, but " +
                                (record.empty() ? std::string() : Quoted(record.front())) +
                                " appeared" + At(lines.line));
      return;
    }
    const std::optional<std::string> missing = MissingInOrder(lines.items, record);
    Check(!missing, what + " " + (missing ? Quoted(*missing) : "") + " did not appear" +
                        (lines.items.size() > 1 ? " in the expected order" : "") + At(lines.line));
  }

  // Each piece is a check of its own and is searched for within the lines. With two pieces, one
  // found and one not, the result grows by one failure and one met; the failure quotes the first
  // line that contains the piece.
  void NotInLog(const Expectations::Lines& pieces) {
    for (const std::string& piece : pieces.items) {
      const auto found = std::find_if(
          run_.log.begin(), run_.log.end(),
          [&](const std::string& line) { return line.find(piece) != std::string::npos; });
      Check(found == run_.log.end(),
            "the log line " + (found == run_.log.end() ? std::string() : Quoted(*found)) +
                " contains " + Quoted(piece) + At(pieces.line));
    }
  }

  void HelpTexts(const Expectations::Lines& texts) {
    for (const std::string& text : texts.items) {
      // Looks for the whole text anywhere in the record, so neither order nor further help texts
      // matter.
      Check(std::find(run_.helpTexts.begin(), run_.helpTexts.end(), text) != run_.helpTexts.end(),
            "help text " + Quoted(text) + " was never shown" + At(texts.line));
    }
  }

  void Money(const Expectations& expect) {
    if (expect.money) {
      Check(run_.money == *expect.money, "money ends at " + std::to_string(run_.money) +
                                             " cents, not " + std::to_string(*expect.money) +
                                             At(expect.moneyLine));
    }
    if (expect.moneyChanges) {
      // The lists must agree in length and order: changes of -500 and 200 do not meet an expected
      // 200 and -500, though the sum is the same.
      Check(run_.moneyChanges == *expect.moneyChanges,
            "the plug-in changed the money by " + AmountsText(run_.moneyChanges) + ", not " +
                AmountsText(*expect.moneyChanges) + At(expect.moneyChangesLine));
    }
  }

  void Notifications(const std::vector<ExpectedNotification>& wanted, int line) {
    // The size test must come first: std::equal is given no end for the notifications shown and
    // would run past them if fewer were shown than wanted.
    const bool met = wanted.size() == run_.notifications.size() &&
                     std::equal(wanted.begin(), wanted.end(), run_.notifications.begin(), Matches);
    // Built here instead of in NotificationsText because an expected colour may be absent, and is
    // then left out of the text. The closing bracket is added in the message below.
    std::string wantedText = "[";
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      wantedText += (i ? ", " : "") + std::to_string(wanted[i].amount) +
                    (wanted[i].colour ? " in " + Hex32(*wanted[i].colour) : "");
    }
    Check(met, "the money notifications shown were " + NotificationsText(run_.notifications) +
                   ", not " + wantedText + "]" + At(line));
  }

  void History(const std::vector<std::string>& wanted, int line) {
    if (!run_.history) {
      // With no history file, an expected empty list is still met, and any expected row fails.
      Check(wanted.empty(), "there is no Quillmore-history.csv" + At(line));
      return;
    }
    int badEnds = 0;
    const std::vector<std::string> lines = HistoryLines(*run_.history, badEnds);
    if (lines != wanted) {
      auto [have, want] = std::mismatch(lines.begin(), lines.end(), wanted.begin(), wanted.end());
      const std::size_t at = static_cast<std::size_t>(have - lines.begin());
      // The rows already differ at this point, so the check is failed outright. At most one of the
      // two positions can be at its end, since otherwise the lists would have been equal.
      Check(false, "Quillmore-history.csv line " + std::to_string(at + 1) + " is " +
                       (have == lines.end() ? std::string("missing") : Quoted(*have)) + ", not " +
                       (want == wanted.end() ? std::string("there") : Quoted(*want)) + At(line));
      return;
    }
    // Reached only when the rows agree, so a history gives one result, not one for its rows and
    // another for its line ends.
    Check(badEnds == 0, "Quillmore-history.csv has " + std::to_string(badEnds) +
                            " lines that do not end in CR LF" + At(line));
  }

  CheckResult result() const { return result_; }

 private:
  const RunRecord& run_;
  CheckResult result_;
};

}  // namespace

CheckResult CheckExpectations(const Expectations& expect, const RunRecord& run) {
  Checker checker(run);
  // The order of these calls is the order of the failures in the result, not the order of the
  // lines in the scenario.
  checker.InOrder(expect.log, run.log, "log line");
  checker.NotInLog(expect.notInLog);
  checker.InOrder(expect.messages, run.messages, "message");
  checker.InOrder(expect.timedHelp, run.timedHelp, "timed help");
  checker.HelpTexts(expect.helpTexts);
  checker.Money(expect);
  if (expect.notifications) checker.Notifications(*expect.notifications, expect.notificationsLine);
  if (expect.tracker) {
    checker.Check(run.tracker == *expect.tracker, "the tracker ends in " + run.tracker + ", not " +
                                                      *expect.tracker + At(expect.trackerLine));
  }
  if (expect.history) checker.History(*expect.history, expect.historyLine);
  if (expect.ini) {
    // Compares two optionals: a missing file differs from any expected text, even from an empty
    // one.
    checker.Check(run.ini == expect.ini,
                  "Quillmore.ini ends as " + (run.ini ? JsonString(*run.ini) : "missing") +
                      ", not " + JsonString(*expect.ini) + At(expect.iniLine));
  }
  if (expect.disabledFrames) {
    // The frame numbers must agree one for one, so a single frame too many or too few fails.
    checker.Check(run.disabledFrames == *expect.disabledFrames,
                  "control actions were disabled in the frames " + NumbersText(run.disabledFrames) +
                      ", not " + NumbersText(*expect.disabledFrames) +
                      At(expect.disabledFramesLine));
  }
  if (expect.disabledActions) {
    // Names are compared in the order they were recorded, so the same names in another order do
    // not match.
    checker.Check(run.disabledActions == *expect.disabledActions,
                  "the control actions disabled were " + NamesText(run.disabledActions) + ", not " +
                      NamesText(*expect.disabledActions) + At(expect.disabledActionsLine));
  }
  return checker.result();
}

}  // namespace sim::app
