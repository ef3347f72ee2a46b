// Traditional Chinese.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// The wording follows Taiwanese usage and is not the Simplified table with its characters
// converted: a program is 程式 and not 程序, a folder 資料夾 and not 文件夹, settings are 設定 and not 设置, and
// dominoes are 骨牌 and not 多米诺骨牌. A text changed in one Chinese table therefore has to be worded
// anew in the other. Here the session is 本次遊玩 and the single game 本局, and the loss-limit and tally
// lines rely on that difference. {value} stands in corner brackets 「」, which need no escaping.
// Spaces around Latin words and amounts are part of the text, including those just before a
// literal break.
const TranslationTable kTraditionalChinese = {
    {TextId::StakesAtTable, "{minigame}賭注：x{multiplier}"},
    {TextId::StakesAtTableSentence, "{minigame}賭注：x{multiplier}。"},
    {TextId::StakesAway, "賭注：x{multiplier}"},
    {TextId::StakesAwaySentence, "賭注：x{multiplier}。"},
    {TextId::StakesAwayOwnKept, "賭注：x{multiplier}（有自訂倍數的牌桌維持原倍數）"},
    {TextId::StakesAwayOwnKeptSentence, "賭注：x{multiplier}（有自訂倍數的牌桌維持原倍數）。"},
    {TextId::KeysRaiseLower, "{raise} 提高，{lower} 降低。"},
    {TextId::KeyRaises, "{raise} 提高。"},
    {TextId::KeyLowers, "{lower} 降低。"},
    {TextId::LossLimitReached, "已達虧損上限。"},
    {TextId::LossLimitLeft, "距虧損上限還剩 {left}。"},
    {TextId::StakesSetForGame, "本局結束前賭注不會變更。"},
    {TextId::SaveFailed,
     "Quillmore 無法儲存 "
     "Quillmore.ini（是否為唯讀，或已在其他程式中開啟？）。在你結束遊戲或檔案變更前，維持 "
     "x{multiplier}。"},
    {TextId::StakesRaised, "本局賭注提高為 x{multiplier}。"},
    {TextId::StakesUndone, "賭注設為 x0：本局結果將被取消。"},
    {TextId::NotEnoughMoney, "你目前的錢不夠提高賭注，因此維持原本金額。"},
    {TextId::MultiplierBelowZero, "Quillmore.ini 中的倍數小於 0，因此維持原本金額。"},
    {TextId::MultiplierNotWhole, "Quillmore.ini 中的倍數不是整數，因此維持原本金額。"},
    {TextId::LossLimitReachedHelp,
     "已達本次遊玩的虧損上限 {limit}（本次遊玩 {total}）：在重新啟動遊戲或提高上限前，Quillmore "
     "不會更動賭注。"},
    {TextId::LossLimitTooClose, "虧損上限 {limit} 只剩 {left}，因此本局以原本賭注進行。"},
    {TextId::TallySessionNone, "本次遊玩：尚無牌局。"},
    {TextId::TallySessionOneGame, "本次遊玩：1 局 {total}。"},
    {TextId::TallySession, "本次遊玩：{games} 局 {total}。"},
    {TextId::TallyAllTimeNone, "累計：尚無牌局。"},
    {TextId::TallyAllTimeOneGame, "累計：1 局 {total}。"},
    {TextId::TallyAllTime, "累計：{games} 局 {total}。"},
    {TextId::TallyLossLimitLeft, "虧損上限：{limit} 中還剩 {left}。"},
    {TextId::TallyLossLimitReached, "已達虧損上限 {limit}。"},
    {TextId::SettingsReloaded, "已重新載入 Quillmore 設定"},
    {TextId::SettingsGone, "找不到 Quillmore.ini，因此使用預設設定。"},
    {TextId::HistoryNotWritten,
     "Quillmore 無法寫入 "
     "Quillmore-history.csv（是否已在其他程式中開啟？），因此本局不會記錄在內。"},
    {TextId::NoLog, "Quillmore 無法在遊戲資料夾寫入 Quillmore.log，因此在沒有記錄檔的情況下執行。"},
    {TextId::StakesNotRaisedAtTable,
     "{minigame}賭注：未提高（Quillmore.ini 中的 {setting} 為「{value}」）"},
    {TextId::StakesNotRaisedAway, "賭注：未提高（Quillmore.ini 中的 {setting} 為「{value}」）"},
    {TextId::QuillmoreOff, "Quillmore 已關閉（Quillmore.ini 中的 Enabled）。"},
    {TextId::StakesFromNextGame, "{minigame}賭注：下一局起 x{multiplier}"},
    {TextId::PokerName, "撲克"},
    {TextId::BlackjackName, "二十一點"},
    {TextId::DominoesName, "骨牌"},
    {TextId::FiveFingerFilletName, "五指刀"},
};

}  // namespace quillmore::translations
