// Italian.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Each row needs the placeholders of its English counterpart, because Texts::Replace checks a
// player's line against the English text whatever the language in use; a placeholder added only
// here would be refused in a replacement. "le" in the key sentences refers to "Puntate" and must
// agree with it. File names and the setting name Enabled stay untranslated, so that they match
// what the player finds on disk and in Quillmore.ini. With "20" and "50", TallyLossLimitLeft
// becomes "Limite di perdita: restano 20 su 50." The "x" before {multiplier} belongs to the
// template, so the value passed in is the bare number.
const TranslationTable kItalian = {
    {TextId::StakesAtTable, "Puntate a {minigame}: x{multiplier}"},
    {TextId::StakesAtTableSentence, "Puntate a {minigame}: x{multiplier}."},
    {TextId::StakesAway, "Puntate: x{multiplier}"},
    {TextId::StakesAwaySentence, "Puntate: x{multiplier}."},
    {TextId::StakesAwayOwnKept,
     "Puntate: x{multiplier} (i tavoli con un proprio moltiplicatore lo mantengono)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Puntate: x{multiplier} (i tavoli con un proprio moltiplicatore lo mantengono)."},
    {TextId::KeysRaiseLower, "{raise} le aumenta, {lower} le riduce."},
    {TextId::KeyRaises, "{raise} le aumenta."},
    {TextId::KeyLowers, "{lower} le riduce."},
    {TextId::LossLimitReached, "Limite di perdita raggiunto."},
    {TextId::LossLimitLeft, "Restano {left} prima del tuo limite di perdita."},
    {TextId::StakesSetForGame, "Le puntate restano fisse fino alla fine di questa partita."},
    {TextId::SaveFailed,
     "Quillmore non riesce a salvare Quillmore.ini (è di sola lettura o aperto in un altro "
     "programma?). x{multiplier} resta valido finché non esci dal gioco o il file non cambia."},
    {TextId::StakesRaised, "Puntate aumentate a x{multiplier} per questa partita."},
    {TextId::StakesUndone, "Puntate a x0: il risultato di questa partita verrà annullato."},
    {TextId::NotEnoughMoney,
     "Al momento non hai abbastanza soldi per aumentare le puntate, quindi restano gli importi "
     "originali."},
    {TextId::MultiplierBelowZero,
     "Il moltiplicatore in Quillmore.ini è sotto 0, quindi restano gli importi originali."},
    {TextId::MultiplierNotWhole,
     "Il moltiplicatore in Quillmore.ini non è un numero intero, quindi restano gli importi "
     "originali."},
    {TextId::LossLimitReachedHelp,
     "Hai raggiunto il limite di perdita di {limit} per la sessione (questa sessione {total}): "
     "Quillmore non tocca le puntate finché non riavvii il gioco o alzi il limite."},
    {TextId::LossLimitTooClose,
     "Restano solo {left} del tuo limite di perdita di {limit}, quindi questa partita si gioca con "
     "le puntate normali."},
    {TextId::TallySessionNone, "Questa sessione: ancora nessuna partita."},
    {TextId::TallySessionOneGame, "Questa sessione: {total} in 1 partita."},
    {TextId::TallySession, "Questa sessione: {total} in {games} partite."},
    {TextId::TallyAllTimeNone, "In totale: ancora nessuna partita."},
    {TextId::TallyAllTimeOneGame, "In totale: {total} in 1 partita."},
    {TextId::TallyAllTime, "In totale: {total} in {games} partite."},
    {TextId::TallyLossLimitLeft, "Limite di perdita: restano {left} su {limit}."},
    {TextId::TallyLossLimitReached, "Limite di perdita di {limit} raggiunto."},
    {TextId::SettingsReloaded, "Impostazioni di Quillmore ricaricate"},
    {TextId::SettingsGone,
     "Quillmore.ini non c'è più, quindi valgono le impostazioni predefinite."},
    {TextId::HistoryNotWritten,
     "Quillmore non riesce a scrivere in Quillmore-history.csv (è aperto in un altro programma?), "
     "quindi questa partita non viene registrata."},
    {TextId::NoLog,
     "Quillmore non riesce a scrivere Quillmore.log nella cartella del gioco, quindi funziona "
     "senza registro."},
    {TextId::StakesNotRaisedAtTable,
     "Puntate a {minigame}: non aumentate ({setting} in Quillmore.ini è \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Puntate: non aumentate ({setting} in Quillmore.ini è \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore è disattivato (Enabled in Quillmore.ini)."},
    {TextId::StakesFromNextGame, "Puntate a {minigame}: x{multiplier} dalla prossima partita"},
    {TextId::PokerName, "Poker", Translated::Same},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Domino"},
    {TextId::FiveFingerFilletName, "Gioco del coltello"},
};

}  // namespace quillmore::translations
