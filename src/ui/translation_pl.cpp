// Polish.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Polish inflects nouns, so the sentences are built to leave inserted text unchanged. The dash in
// "Stawki – {minigame}" lets a name stand in its basic form, where a preposition would call for
// another ending. A count changes the noun too (2 gry, but 5 gier), so TallySession says "liczba
// gier: {games}", which fits both, and only the one-game lines inflect the word, as "w 1 grze". In
// the key lines "je" means the stakes, so they read properly only after a text that names the
// stakes. Poker and Blackjack keep their English spelling and carry Translated::Same; Domino
// differs from the English name and has no such mark.
const TranslationTable kPolish = {
    {TextId::StakesAtTable, "Stawki – {minigame}: x{multiplier}"},
    {TextId::StakesAtTableSentence, "Stawki – {minigame}: x{multiplier}."},
    {TextId::StakesAway, "Stawki: x{multiplier}"},
    {TextId::StakesAwaySentence, "Stawki: x{multiplier}."},
    {TextId::StakesAwayOwnKept, "Stawki: x{multiplier} (stoły z własnym mnożnikiem go zachowują)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Stawki: x{multiplier} (stoły z własnym mnożnikiem go zachowują)."},
    {TextId::KeysRaiseLower, "{raise} podnosi je, {lower} obniża."},
    {TextId::KeyRaises, "{raise} podnosi je."},
    {TextId::KeyLowers, "{lower} obniża je."},
    {TextId::LossLimitReached, "Limit strat osiągnięty."},
    {TextId::LossLimitLeft, "Do limitu strat zostało {left}."},
    {TextId::StakesSetForGame, "Stawki są ustalone do końca tej gry."},
    {TextId::SaveFailed,
     "Quillmore nie może zapisać Quillmore.ini (plik jest tylko do odczytu lub otwarty w innym "
     "programie?). x{multiplier} obowiązuje do wyjścia z gry lub zmiany pliku."},
    {TextId::StakesRaised, "Stawki w tej grze podniesione do x{multiplier}."},
    {TextId::StakesUndone, "Stawki ustawione na x0: wynik tej gry zostanie cofnięty."},
    {TextId::NotEnoughMoney,
     "Nie masz teraz dość pieniędzy, by podnieść stawki, więc zostają pierwotne kwoty."},
    {TextId::MultiplierBelowZero,
     "Mnożnik w Quillmore.ini jest mniejszy od 0, więc zostają pierwotne kwoty."},
    {TextId::MultiplierNotWhole,
     "Mnożnik w Quillmore.ini nie jest liczbą całkowitą, więc zostają pierwotne kwoty."},
    {TextId::LossLimitReachedHelp,
     "Osiągnięto twój limit strat na sesję: {limit} (ta sesja: {total}). Quillmore nie zmienia "
     "stawek do ponownego uruchomienia gry lub podniesienia limitu."},
    {TextId::LossLimitTooClose,
     "Z twojego limitu strat {limit} zostało tylko {left}, więc ta gra toczy się o zwykłe stawki."},
    {TextId::TallySessionNone, "Ta sesja: jeszcze bez gier."},
    {TextId::TallySessionOneGame, "Ta sesja: {total} w 1 grze."},
    {TextId::TallySession, "Ta sesja: {total}, liczba gier: {games}."},
    {TextId::TallyAllTimeNone, "Łącznie: jeszcze bez gier."},
    {TextId::TallyAllTimeOneGame, "Łącznie: {total} w 1 grze."},
    {TextId::TallyAllTime, "Łącznie: {total}, liczba gier: {games}."},
    {TextId::TallyLossLimitLeft, "Limit strat: zostało {left} z {limit}."},
    {TextId::TallyLossLimitReached, "Osiągnięto limit strat {limit}."},
    {TextId::SettingsReloaded, "Ustawienia Quillmore wczytane ponownie"},
    {TextId::SettingsGone, "Brak pliku Quillmore.ini, więc obowiązują ustawienia domyślne."},
    {TextId::HistoryNotWritten,
     "Quillmore nie może zapisać Quillmore-history.csv (plik jest otwarty w innym programie?), "
     "więc tej gry w nim nie ma."},
    {TextId::NoLog,
     "Quillmore nie może zapisać Quillmore.log w folderze gry, więc działa bez dziennika."},
    {TextId::StakesNotRaisedAtTable,
     "Stawki – {minigame}: nie podniesiono ({setting} w Quillmore.ini to \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Stawki: nie podniesiono ({setting} w Quillmore.ini to \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore jest wyłączony (Enabled w Quillmore.ini)."},
    {TextId::StakesFromNextGame, "Stawki – {minigame}: x{multiplier} od następnej gry"},
    {TextId::PokerName, "Poker", Translated::Same},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Domino"},
    {TextId::FiveFingerFilletName, "Gra w nóż"},
};

}  // namespace quillmore::translations
