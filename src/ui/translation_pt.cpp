// Brazilian Portuguese.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// "Apostas no {minigame}" has the masculine "no" built in, so the four game names at the end must
// all be masculine. They are: Pôquer, Blackjack, Dominó and Jogo da Faca, the last through Jogo
// and not Faca. A feminine name would need "na" in StakesAtTable, its Sentence twin,
// StakesNotRaisedAtTable and StakesFromNextGame. Counts need two forms: "em 1 partida" is spelled
// out in the OneGame lines, and "em {games} partidas" reads correctly from 2 upwards, with no game
// yet having a line of its own. Blackjack keeps the English spelling and is marked
// Translated::Same; Pôquer has its own spelling and is not.
const TranslationTable kBrazilianPortuguese = {
    {TextId::StakesAtTable, "Apostas no {minigame}: x{multiplier}"},
    {TextId::StakesAtTableSentence, "Apostas no {minigame}: x{multiplier}."},
    {TextId::StakesAway, "Apostas: x{multiplier}"},
    {TextId::StakesAwaySentence, "Apostas: x{multiplier}."},
    {TextId::StakesAwayOwnKept,
     "Apostas: x{multiplier} (mesas com multiplicador próprio o mantêm)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Apostas: x{multiplier} (mesas com multiplicador próprio o mantêm)."},
    {TextId::KeysRaiseLower, "{raise} aumenta, {lower} diminui."},
    {TextId::KeyRaises, "{raise} aumenta."},
    {TextId::KeyLowers, "{lower} diminui."},
    {TextId::LossLimitReached, "Limite de perdas atingido."},
    {TextId::LossLimitLeft, "Faltam {left} para o seu limite de perdas."},
    {TextId::StakesSetForGame, "As apostas ficam fixas até o fim desta partida."},
    {TextId::SaveFailed,
     "O Quillmore não consegue salvar o Quillmore.ini (ele é somente leitura ou está aberto em "
     "outro programa?). x{multiplier} vale até você sair do jogo ou o arquivo ser alterado."},
    {TextId::StakesRaised, "Apostas multiplicadas por x{multiplier} nesta partida."},
    {TextId::StakesUndone, "Apostas em x0: o resultado desta partida será desfeito."},
    {TextId::NotEnoughMoney,
     "Você não tem dinheiro suficiente para aumentar as apostas agora, então os valores originais "
     "continuam."},
    {TextId::MultiplierBelowZero,
     "O multiplicador no Quillmore.ini é menor que 0, então os valores originais continuam."},
    {TextId::MultiplierNotWhole,
     "O multiplicador no Quillmore.ini não é um número inteiro, então os valores originais "
     "continuam."},
    {TextId::LossLimitReachedHelp,
     "Seu limite de perdas de {limit} nesta sessão foi atingido (esta sessão: {total}): o "
     "Quillmore não mexe nas apostas até o jogo ser reiniciado ou o limite ser aumentado."},
    {TextId::LossLimitTooClose,
     "Restam só {left} do seu limite de perdas de {limit}, então esta partida é jogada com as "
     "apostas normais."},
    {TextId::TallySessionNone, "Esta sessão: nenhuma partida ainda."},
    {TextId::TallySessionOneGame, "Esta sessão: {total} em 1 partida."},
    {TextId::TallySession, "Esta sessão: {total} em {games} partidas."},
    {TextId::TallyAllTimeNone, "No total: nenhuma partida ainda."},
    {TextId::TallyAllTimeOneGame, "No total: {total} em 1 partida."},
    {TextId::TallyAllTime, "No total: {total} em {games} partidas."},
    {TextId::TallyLossLimitLeft, "Limite de perdas: restam {left} de {limit}."},
    {TextId::TallyLossLimitReached, "Limite de perdas de {limit} atingido."},
    {TextId::SettingsReloaded, "Configurações do Quillmore recarregadas"},
    {TextId::SettingsGone, "O Quillmore.ini sumiu, então valem as configurações padrão."},
    {TextId::HistoryNotWritten,
     "O Quillmore não consegue gravar no Quillmore-history.csv (ele está aberto em outro "
     "programa?), então esta partida não fica registrada."},
    {TextId::NoLog,
     "O Quillmore não consegue gravar o Quillmore.log na pasta do jogo, então funciona sem "
     "registro."},
    {TextId::StakesNotRaisedAtTable,
     "Apostas no {minigame}: não aumentadas ({setting} no Quillmore.ini é \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Apostas: não aumentadas ({setting} no Quillmore.ini é \"{value}\")"},
    {TextId::QuillmoreOff, "O Quillmore está desligado (Enabled no Quillmore.ini)."},
    {TextId::StakesFromNextGame,
     "Apostas no {minigame}: x{multiplier} a partir da próxima partida"},
    {TextId::PokerName, "Pôquer"},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Dominó"},
    {TextId::FiveFingerFilletName, "Jogo da Faca"},
};

}  // namespace quillmore::translations
