/*
 * Turns the session's running result and a limit into a verdict, a latched "reached" flag and the
 * texts about both. Totals are signed cents, negative when losing, so a limit is compared as
 * -limit and what is left is limit + total. LossLimit sets its flag through Count or Read;
 * JudgeBuyIn and the tally and announcement texts get that flag from their caller. A limit of 0 or
 * less means there is none.
 */
#include "stakes/loss_limit.h"

#include "stakes/money.h"

namespace quillmore {

std::int64_t LossLimitCents(const Settings& settings) {
  // The setting is in whole dollars. It is widened before multiplying, since 30,000,000 dollars
  // make 3,000,000,000 cents, more than 32 bits hold.
  return std::int64_t{settings.SettingInt(Setting::SessionLossLimit)} * 100;
}

LimitVerdict JudgeBuyIn(std::int64_t limit, std::int64_t total, std::int64_t scaledBuyIn,
                        bool reached) {
  if (limit <= 0) return LimitVerdict::Clear;
  // The flag counts on its own: a win can bring the total back above -limit while the limit stays
  // reached.
  if (reached || total <= -limit) return LimitVerdict::Reached;
  // Landing exactly on the limit is allowed: with limit 50000 and total -48000, a buy-in of 2000
  // is Clear and 2001 is WouldPass.
  if (total - scaledBuyIn < -limit) return LimitVerdict::WouldPass;
  return LimitVerdict::Clear;
}

bool LossLimit::Read(std::int64_t limit, std::int64_t total) {
  if (limit <= 0) {
    reached_ = false;
    return false;
  }
  if (reached_) {
    // Reached at 50000 with the total at -51200, a reading of 60000 lifts it, while 51200 does
    // not.
    if (limit > reachedLimit_ && total > -limit) reached_ = false;
    return false;
  }
  return Count(limit, total);
}

bool LossLimit::Count(std::int64_t limit, std::int64_t total) {
  if (limit <= 0 || reached_ || total > -limit) return false;
  reached_ = true;
  reachedLimit_ = limit;
  return true;
}

// Built by appending: a literal put in front of a temporary string trips a false -Wrestrict of
// the MinGW compiler.
std::string LimitDollars(std::int64_t cents) {
  std::string text(1, '$');
  text += DecimalDollars(cents);
  return text;
}

std::string LimitReachedLogLine(std::int64_t limit, std::int64_t total) {
  std::string line("session loss limit of ");
  line += LimitDollars(limit);
  line += " reached (this session ";
  line += SignedDollarText(total);
  line += ')';
  return line;
}

void AddLimitReachedHelp(ScreenText& text, const Texts& texts, std::int64_t limit,
                         std::int64_t total) {
  text.Add(texts, TextId::LossLimitReachedHelp,
           {{Placeholder::Limit, DollarText::Plain(limit).view()},
            {Placeholder::Total, DollarText::Signed(total).view()}});
}

void AddLimitTooClose(ScreenText& text, const Texts& texts, std::int64_t limit,
                      std::int64_t total) {
  text.Add(texts, TextId::LossLimitTooClose,
           {{Placeholder::Left, DollarText::Plain(limit + total).view()},
            {Placeholder::Limit, DollarText::Plain(limit).view()}});
}

void AddLimitTally(ScreenText& text, const Texts& texts, std::int64_t limit, std::int64_t total,
                   bool reached) {
  if (limit <= 0) return;
  if (reached) {
    text.Add(texts, TextId::TallyLossLimitReached,
             {{Placeholder::Limit, DollarText::Plain(limit).view()}});
    return;
  }
  text.Add(texts, TextId::TallyLossLimitLeft,
           {{Placeholder::Left, DollarText::Plain(limit + total).view()},
            {Placeholder::Limit, DollarText::Plain(limit).view()}});
}

void AddLimitAnnouncement(ScreenText& text, const Texts& texts, std::int64_t limit,
                          std::int64_t total, bool reached) {
  if (limit <= 0) return;
  if (reached) {
    text.Add(texts, TextId::LossLimitReached);
    return;
  }
  text.Add(texts, TextId::LossLimitLeft,
           {{Placeholder::Left, DollarText::Plain(limit + total).view()}});
}

}  // namespace quillmore
