// Korean.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Korean particles change with the final sound of the word before them, and a placeholder's sound
// is unknown here. After {multiplier} both forms are therefore written out, 이(가) and (으)로: 2 ends
// in a vowel and takes 가 and 로, 3 ends in a consonant and takes 이 and 으로. The key lines avoid the
// choice by putting the fixed word 키 after {raise} and {lower}, so 로 is right for any key name.
// Unlike Japanese, the words are spaced, so a literal broken between words needs its trailing
// space, as in SaveFailed, or the two words run together.
const TranslationTable kKorean = {
    {TextId::StakesAtTable, "{minigame} 판돈: x{multiplier}"},
    {TextId::StakesAtTableSentence, "{minigame} 판돈: x{multiplier}."},
    {TextId::StakesAway, "판돈: x{multiplier}"},
    {TextId::StakesAwaySentence, "판돈: x{multiplier}."},
    {TextId::StakesAwayOwnKept, "판돈: x{multiplier} (자체 배수가 있는 테이블은 그대로 유지)"},
    {TextId::StakesAwayOwnKeptSentence,
     "판돈: x{multiplier} (자체 배수가 있는 테이블은 그대로 유지)."},
    {TextId::KeysRaiseLower, "{raise} 키로 올리고 {lower} 키로 내립니다."},
    {TextId::KeyRaises, "{raise} 키로 올립니다."},
    {TextId::KeyLowers, "{lower} 키로 내립니다."},
    {TextId::LossLimitReached, "손실 한도에 도달했습니다."},
    {TextId::LossLimitLeft, "손실 한도까지 {left} 남았습니다."},
    {TextId::StakesSetForGame, "이번 게임이 끝날 때까지 판돈이 고정됩니다."},
    {TextId::SaveFailed,
     "Quillmore.ini를 저장할 수 없습니다(읽기 전용이거나 다른 프로그램에서 열려 있나요?). 게임을 "
     "종료하거나 파일이 바뀔 때까지 x{multiplier}이(가) 유지됩니다."},
    {TextId::StakesRaised, "이번 게임의 판돈이 x{multiplier}(으)로 올랐습니다."},
    {TextId::StakesUndone, "판돈 x0: 이번 게임의 결과가 취소됩니다."},
    {TextId::NotEnoughMoney, "지금은 판돈을 올릴 돈이 부족해 원래 금액이 유지됩니다."},
    {TextId::MultiplierBelowZero, "Quillmore.ini의 배수가 0보다 작아 원래 금액이 유지됩니다."},
    {TextId::MultiplierNotWhole, "Quillmore.ini의 배수가 정수가 아니어서 원래 금액이 유지됩니다."},
    {TextId::LossLimitReachedHelp,
     "이번 세션의 손실 한도 {limit}에 도달했습니다(이번 세션 {total}). 게임을 다시 시작하거나 "
     "한도를 올릴 때까지 Quillmore는 판돈을 건드리지 않습니다."},
    {TextId::LossLimitTooClose,
     "손실 한도 {limit} 중 {left}만 남아 이번 게임은 원래 판돈으로 진행됩니다."},
    {TextId::TallySessionNone, "이번 세션: 아직 게임 없음."},
    {TextId::TallySessionOneGame, "이번 세션: 1게임에서 {total}."},
    {TextId::TallySession, "이번 세션: {games}게임에서 {total}."},
    {TextId::TallyAllTimeNone, "전체: 아직 게임 없음."},
    {TextId::TallyAllTimeOneGame, "전체: 1게임에서 {total}."},
    {TextId::TallyAllTime, "전체: {games}게임에서 {total}."},
    {TextId::TallyLossLimitLeft, "손실 한도: {limit} 중 {left} 남음."},
    {TextId::TallyLossLimitReached, "손실 한도 {limit}에 도달했습니다."},
    {TextId::SettingsReloaded, "Quillmore 설정을 다시 불러왔습니다"},
    {TextId::SettingsGone, "Quillmore.ini가 없어 기본 설정이 적용됩니다."},
    {TextId::HistoryNotWritten,
     "Quillmore-history.csv에 기록할 수 없어(다른 프로그램에서 열려 있나요?) 이번 게임은 기록되지 "
     "않습니다."},
    {TextId::NoLog, "게임 폴더에 Quillmore.log를 쓸 수 없어 로그 없이 실행됩니다."},
    {TextId::StakesNotRaisedAtTable,
     "{minigame} 판돈: 올리지 않음 (Quillmore.ini의 {setting} 값이 \"{value}\")"},
    {TextId::StakesNotRaisedAway, "판돈: 올리지 않음 (Quillmore.ini의 {setting} 값이 \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore가 꺼져 있습니다 (Quillmore.ini의 Enabled)."},
    {TextId::StakesFromNextGame, "{minigame} 판돈: 다음 게임부터 x{multiplier}"},
    {TextId::PokerName, "포커"},
    {TextId::BlackjackName, "블랙잭"},
    {TextId::DominoesName, "도미노"},
    {TextId::FiveFingerFilletName, "칼 찍기"},
};

}  // namespace quillmore::translations
