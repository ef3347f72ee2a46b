/*
 * Compares what a run recorded with what its scenario expects, and returns the number of
 * expectations met plus one message for each that was not. Log lines, messages and timed help need
 * only appear in the given order, with other entries allowed between them, while money changes and
 * notifications must match in number and order. An expectation that was not given counts neither
 * as met nor as failed. Failures do not stop the checking, so one call reports them all, each with
 * the scenario line it came from.
 */
#include "app/expectations.h"

#include <algorithm>

#include "app/format.h"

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
  auto from = record.begin();
  for (const std::string& item : expected) {
    const auto found = std::find(from, record.end(), item);
    if (found == record.end()) return item;
    // Searching on from behind the match is what enforces the order, and an item listed twice
    // needs two entries. Expected A, B is met by A, X, B; against B, A the search for B starts
    // after A, finds nothing and returns B.
    from = found + 1;
  }
  return std::nullopt;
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
  // An expected notification without a colour accepts whatever colour was shown; the amount must
  // be equal in either case.
  return expected.amount == shown.amount && (!expected.colour || *expected.colour == shown.colour);
}

}  // namespace

CheckResult CheckExpectations(const Expectations& expect, const RunRecord& run) {
  CheckResult result;
  // The failure text is an argument, so it is built even when the check is met. That is why the
  // callers below test for an empty record or a missing match before they quote one.
  const auto check = [&result](bool met, const std::string& failure) {
    if (met) {
      ++result.met;
    } else {
      result.failures.push_back(failure);
    }
  };
  const auto inOrder = [&](const Expectations::Lines& lines, const std::vector<std::string>& record,
                           const std::string& what) {
    if (lines.line == 0) return;  // not asked for
    if (lines.items.empty()) {
      // An empty list asks for none at all.
      check(record.empty(), "no " + what + " was expected, but " +
                                (record.empty() ? std::string() : Quoted(record.front())) +
                                " appeared" + At(lines.line));
      return;
    }
    const std::optional<std::string> missing = MissingInOrder(lines.items, record);
    check(!missing, what + " " + (missing ? Quoted(*missing) : "") + " did not appear" +
                        (lines.items.size() > 1 ? " in the expected order" : "") + At(lines.line));
  };

  inOrder(expect.log, run.log, "log line");
  for (const std::string& piece : expect.notInLog.items) {
    const auto found = std::find_if(run.log.begin(), run.log.end(), [&](const std::string& line) {
      // A piece may stand anywhere within a line, whereas the expected log lines above must equal
      // whole recorded lines.
      return line.find(piece) != std::string::npos;
    });
    check(found == run.log.end(), "the log line " +
                                      (found == run.log.end() ? std::string() : Quoted(*found)) +
                                      " contains " + Quoted(piece) + At(expect.notInLog.line));
  }
  inOrder(expect.messages, run.messages, "message");
  inOrder(expect.timedHelp, run.timedHelp, "timed help");
  for (const std::string& text : expect.helpTexts.items) {
    // Each text is looked up by itself, so the order of the help texts does not matter here.
    check(std::find(run.helpTexts.begin(), run.helpTexts.end(), text) != run.helpTexts.end(),
          "help text " + Quoted(text) + " was never shown" + At(expect.helpTexts.line));
  }
  if (expect.money) {
    check(run.money == *expect.money, "money ends at " + std::to_string(run.money) +
                                          " cents, not " + std::to_string(*expect.money) +
                                          At(expect.moneyLine));
  }
  if (expect.moneyChanges) {
    // Whole lists are compared: an additional change, or the same changes in another order, fails.
    check(run.moneyChanges == *expect.moneyChanges,
          "the plug-in changed the money by " + AmountsText(run.moneyChanges) + ", not " +
              AmountsText(*expect.moneyChanges) + At(expect.moneyChangesLine));
  }
  if (expect.notifications) {
    const auto& wanted = *expect.notifications;
    // The sizes are compared first because this form of std::equal has no end for the second range
    // and would read past a shorter one.
    const bool met = wanted.size() == run.notifications.size() &&
                     std::equal(wanted.begin(), wanted.end(), run.notifications.begin(), Matches);
    std::string wantedText = "[";
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      wantedText += (i ? ", " : "") + std::to_string(wanted[i].amount) +
                    (wanted[i].colour ? " in " + Hex32(*wanted[i].colour) : "");
    }
    check(met, "the money notifications shown were " + NotificationsText(run.notifications) +
                   ", not " + wantedText + "]" + At(expect.notificationsLine));
  }
  if (expect.tracker) {
    check(run.tracker == *expect.tracker, "the tracker ends in " + run.tracker + ", not " +
                                              *expect.tracker + At(expect.trackerLine));
  }
  return result;
}

}  // namespace sim::app
