#include "stakes/loss_limit.h"

#include "stakes/money.h"

namespace quillmore {

std::int64_t LossLimitCents(const Settings& settings) {
  return std::int64_t{settings.SettingInt(Setting::SessionLossLimit)} * 100;
}

LimitVerdict JudgeBuyIn(std::int64_t limit, std::int64_t total, std::int64_t scaledBuyIn,
                        bool reached) {
  if (limit <= 0) return LimitVerdict::Clear;
  if (reached || total <= -limit) return LimitVerdict::Reached;
  if (total - scaledBuyIn < -limit) return LimitVerdict::WouldPass;
  return LimitVerdict::Clear;
}

bool LossLimit::Read(std::int64_t limit, std::int64_t total) {
  if (limit <= 0) {
    reached_ = false;
    return false;
  }
  if (reached_) {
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

std::string LimitReachedHelp(std::int64_t limit, std::int64_t total) {
  std::string text("Your session loss limit of ");
  text += LimitDollars(limit);
  text += " is reached (this session ";
  text += SignedDollarText(total);
  text +=
      "): Quillmore leaves the stakes alone until the game is restarted or the limit is raised.";
  return text;
}

std::string LimitTallyText(std::int64_t limit, std::int64_t total, bool reached) {
  if (limit <= 0) return {};
  std::string text;
  if (reached) {
    text = " Loss limit of ";
    text += LimitDollars(limit);
    text += " reached.";
    return text;
  }
  text = " Loss limit: ";
  text += LimitDollars(limit + total);
  text += " left of ";
  text += LimitDollars(limit);
  text += '.';
  return text;
}

std::string LimitAnnouncementText(std::int64_t limit, std::int64_t total, bool reached) {
  if (limit <= 0) return {};
  if (reached) return " Loss limit reached.";
  std::string text(1, ' ');
  text += LimitDollars(limit + total);
  text += " left of your loss limit.";
  return text;
}

}  // namespace quillmore
