// Simplified Chinese.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Latin words, numbers and most placeholders are set off from the Chinese text by spaces, but
// {minigame} is not, because the names filled in from the end of this table are Chinese
// themselves. Where a literal breaks at such a space, the space stays inside the quotes, as after
// 保存 in SaveFailed. The counter 局 has one form for all numbers, so the one-game lines differ from
// TallySession and TallyAllTime only in their literal 1. Two terms must stay apart: 本次游戏 is the
// whole session and 本局 the single game being played. The curly quotes around {value} need no
// backslash, as straight ones would.
const TranslationTable kSimplifiedChinese = {
    {TextId::StakesAtTable, "{minigame}赌注：x{multiplier}"},
    {TextId::StakesAtTableSentence, "{minigame}赌注：x{multiplier}。"},
    {TextId::StakesAway, "赌注：x{multiplier}"},
    {TextId::StakesAwaySentence, "赌注：x{multiplier}。"},
    {TextId::StakesAwayOwnKept, "赌注：x{multiplier}（有自定倍数的牌桌保持原倍数）"},
    {TextId::StakesAwayOwnKeptSentence, "赌注：x{multiplier}（有自定倍数的牌桌保持原倍数）。"},
    {TextId::KeysRaiseLower, "{raise} 提高，{lower} 降低。"},
    {TextId::KeyRaises, "{raise} 提高。"},
    {TextId::KeyLowers, "{lower} 降低。"},
    {TextId::LossLimitReached, "已达亏损上限。"},
    {TextId::LossLimitLeft, "距亏损上限还剩 {left}。"},
    {TextId::StakesSetForGame, "本局结束前赌注不会改变。"},
    {TextId::SaveFailed,
     "Quillmore 无法保存 "
     "Quillmore.ini（是否为只读，或已在其他程序中打开？）。在你退出游戏或文件被修改前，保持 "
     "x{multiplier}。"},
    {TextId::StakesRaised, "本局赌注提高为 x{multiplier}。"},
    {TextId::StakesUndone, "赌注设为 x0：本局结果将被撤销。"},
    {TextId::NotEnoughMoney, "你现在的钱不够提高赌注，因此保持原来的金额。"},
    {TextId::MultiplierBelowZero, "Quillmore.ini 中的倍数小于 0，因此保持原来的金额。"},
    {TextId::MultiplierNotWhole, "Quillmore.ini 中的倍数不是整数，因此保持原来的金额。"},
    {TextId::LossLimitReachedHelp,
     "已达本次游戏的亏损上限 {limit}（本次游戏 {total}）：在重启游戏或提高上限前，Quillmore "
     "不会改动赌注。"},
    {TextId::LossLimitTooClose, "亏损上限 {limit} 只剩 {left}，因此本局按原来的赌注进行。"},
    {TextId::TallySessionNone, "本次游戏：还没有牌局。"},
    {TextId::TallySessionOneGame, "本次游戏：1 局 {total}。"},
    {TextId::TallySession, "本次游戏：{games} 局 {total}。"},
    {TextId::TallyAllTimeNone, "累计：还没有牌局。"},
    {TextId::TallyAllTimeOneGame, "累计：1 局 {total}。"},
    {TextId::TallyAllTime, "累计：{games} 局 {total}。"},
    {TextId::TallyLossLimitLeft, "亏损上限：{limit} 中还剩 {left}。"},
    {TextId::TallyLossLimitReached, "已达亏损上限 {limit}。"},
    {TextId::SettingsReloaded, "已重新加载 Quillmore 设置"},
    {TextId::SettingsGone, "找不到 Quillmore.ini，因此使用默认设置。"},
    {TextId::HistoryNotWritten,
     "Quillmore 无法写入 "
     "Quillmore-history.csv（是否已在其他程序中打开？），因此本局不会记录在内。"},
    {TextId::NoLog, "Quillmore 无法在游戏文件夹中写入 Quillmore.log，因此在没有日志的情况下运行。"},
    {TextId::StakesNotRaisedAtTable,
     "{minigame}赌注：未提高（Quillmore.ini 中的 {setting} 为“{value}”）"},
    {TextId::StakesNotRaisedAway, "赌注：未提高（Quillmore.ini 中的 {setting} 为“{value}”）"},
    {TextId::QuillmoreOff, "Quillmore 已关闭（Quillmore.ini 中的 Enabled）。"},
    {TextId::StakesFromNextGame, "{minigame}赌注：下一局起 x{multiplier}"},
    {TextId::PokerName, "扑克"},
    {TextId::BlackjackName, "二十一点"},
    {TextId::DominoesName, "多米诺骨牌"},
    {TextId::FiveFingerFilletName, "五指刀"},
};

}  // namespace quillmore::translations
