// Japanese.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Braced names such as {minigame} and {multiplier} are placeholders and must keep their exact
// spelling, while the x before {multiplier} is plain text, so 3 reads x3. Word order is free: here
// {limit} comes before {left} in TallyLossLimitLeft, where the Polish line has them the other way
// round. Adjacent literals join with nothing between them, so the ini file's name survives being
// split after its dot; a space at that break would end up inside the name. Each Sentence entry
// repeats the entry above it plus a closing 。, so both need the same edit. The OneGame lines carry
// a literal 1 and have no {games}.
const TranslationTable kJapanese = {
    {TextId::StakesAtTable, "{minigame}の賭け金：x{multiplier}"},
    {TextId::StakesAtTableSentence, "{minigame}の賭け金：x{multiplier}。"},
    {TextId::StakesAway, "賭け金：x{multiplier}"},
    {TextId::StakesAwaySentence, "賭け金：x{multiplier}。"},
    {TextId::StakesAwayOwnKept,
     "賭け金：x{multiplier}（専用の倍率があるテーブルはその倍率のまま）"},
    {TextId::StakesAwayOwnKeptSentence,
     "賭け金：x{multiplier}（専用の倍率があるテーブルはその倍率のまま）。"},
    {TextId::KeysRaiseLower, "{raise}で上げ、{lower}で下げます。"},
    {TextId::KeyRaises, "{raise}で上げます。"},
    {TextId::KeyLowers, "{lower}で下げます。"},
    {TextId::LossLimitReached, "損失上限に達しました。"},
    {TextId::LossLimitLeft, "損失上限まで残り{left}です。"},
    {TextId::StakesSetForGame, "このゲームが終わるまで賭け金は変えられません。"},
    {TextId::SaveFailed,
     "Quillmore."
     "iniを保存できません（読み取り専用か、別のプログラムで開いていませんか？）。ゲームを終了するか"
     "ファイルが変更されるまで、x{multiplier}のままです。"},
    {TextId::StakesRaised, "このゲームの賭け金がx{multiplier}になりました。"},
    {TextId::StakesUndone, "賭け金x0：このゲームの結果は取り消されます。"},
    {TextId::NotEnoughMoney, "今は賭け金を上げるお金が足りないため、元の金額のままです。"},
    {TextId::MultiplierBelowZero, "Quillmore.iniの倍率が0未満のため、元の金額のままです。"},
    {TextId::MultiplierNotWhole, "Quillmore.iniの倍率が整数ではないため、元の金額のままです。"},
    {TextId::LossLimitReachedHelp,
     "このセッションの損失上限{limit}に達しました（このセッション{total}"
     "）。ゲームを再起動するか上限を上げるまで、Quillmoreは賭け金を変えません。"},
    {TextId::LossLimitTooClose,
     "損失上限{limit}の残りが{left}しかないため、このゲームは元の賭け金で行います。"},
    {TextId::TallySessionNone, "このセッション：まだゲームなし。"},
    {TextId::TallySessionOneGame, "このセッション：1ゲームで{total}。"},
    {TextId::TallySession, "このセッション：{games}ゲームで{total}。"},
    {TextId::TallyAllTimeNone, "累計：まだゲームなし。"},
    {TextId::TallyAllTimeOneGame, "累計：1ゲームで{total}。"},
    {TextId::TallyAllTime, "累計：{games}ゲームで{total}。"},
    {TextId::TallyLossLimitLeft, "損失上限：{limit}のうち残り{left}。"},
    {TextId::TallyLossLimitReached, "損失上限{limit}に達しました。"},
    {TextId::SettingsReloaded, "Quillmoreの設定を再読み込みしました"},
    {TextId::SettingsGone, "Quillmore.iniがないため、既定の設定を使います。"},
    {TextId::HistoryNotWritten,
     "Quillmore-history."
     "csvに書き込めないため（別のプログラムで開いていませんか？）、このゲームは記録されません。"},
    {TextId::NoLog, "ゲームフォルダーにQuillmore.logを書き込めないため、ログなしで動作します。"},
    {TextId::StakesNotRaisedAtTable,
     "{minigame}の賭け金：上げていません（Quillmore.iniの{setting}が「{value}」）"},
    {TextId::StakesNotRaisedAway,
     "賭け金：上げていません（Quillmore.iniの{setting}が「{value}」）"},
    {TextId::QuillmoreOff, "Quillmoreはオフです（Quillmore.iniのEnabled）。"},
    {TextId::StakesFromNextGame, "{minigame}の賭け金：次のゲームからx{multiplier}"},
    {TextId::PokerName, "ポーカー"},
    {TextId::BlackjackName, "ブラックジャック"},
    {TextId::DominoesName, "ドミノ"},
    {TextId::FiveFingerFilletName, "ナイフゲーム"},
};

}  // namespace quillmore::translations
