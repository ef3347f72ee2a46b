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

std::string LimitDollars(std::int64_t cents) {
  return "$" + DecimalDollars(cents);
}

std::string LimitReachedLogLine(std::int64_t limit, std::int64_t total) {
  return "session loss limit of " + LimitDollars(limit) + " reached (this session " +
         SignedDollarText(total) + ")";
}

std::string LimitReachedHelp(std::int64_t limit, std::int64_t total) {
  return "Your session loss limit of " + LimitDollars(limit) + " is reached (this session " +
         SignedDollarText(total) +
         "): Quillmore leaves the stakes alone until the game is restarted or the limit is "
         "raised.";
}

std::string LimitTallyText(std::int64_t limit, std::int64_t total, bool reached) {
  if (limit <= 0) return {};
  if (reached) return " Loss limit of " + LimitDollars(limit) + " reached.";
  return " Loss limit: " + LimitDollars(limit + total) + " left of " + LimitDollars(limit) + ".";
}

std::string LimitAnnouncementText(std::int64_t limit, std::int64_t total, bool reached) {
  if (limit <= 0) return {};
  if (reached) return " Loss limit reached.";
  return " " + LimitDollars(limit + total) + " left of your loss limit.";
}

}  // namespace quillmore
