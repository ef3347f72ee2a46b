// German.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// The minigame's name is joined to the noun by a hyphen: "Poker" and "5" give "Poker-Einsatz: x5".
// The key sentences say "ihn" for the masculine "Einsatz" of the sentence before them, so another
// noun there means changing the pronoun in all three. Placeholders may change places, since
// ScreenText::Add follows the template: LossLimitTooClose names {limit} before {left}, the reverse
// of English. The tally rows for several games need the dative "Spielen", which is why one game
// has its own row. Poker and Blackjack read as in English and are therefore marked Same.
const TranslationTable kGerman = {
    {TextId::StakesAtTable, "{minigame}-Einsatz: x{multiplier}"},
    {TextId::StakesAtTableSentence, "{minigame}-Einsatz: x{multiplier}."},
    {TextId::StakesAway, "Einsatz: x{multiplier}"},
    {TextId::StakesAwaySentence, "Einsatz: x{multiplier}."},
    {TextId::StakesAwayOwnKept,
     "Einsatz: x{multiplier} (Tische mit eigenem Multiplikator behalten ihn)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Einsatz: x{multiplier} (Tische mit eigenem Multiplikator behalten ihn)."},
    {TextId::KeysRaiseLower, "{raise} erhöht ihn, {lower} senkt ihn."},
    {TextId::KeyRaises, "{raise} erhöht ihn."},
    {TextId::KeyLowers, "{lower} senkt ihn."},
    {TextId::LossLimitReached, "Verlustgrenze erreicht."},
    {TextId::LossLimitLeft, "Noch {left} bis zu deiner Verlustgrenze."},
    {TextId::StakesSetForGame, "Der Einsatz steht fest, bis dieses Spiel vorbei ist."},
    {TextId::SaveFailed,
     "Quillmore kann Quillmore.ini nicht speichern (schreibgeschützt oder in einem anderen "
     "Programm geöffnet?). x{multiplier} gilt, bis du das Spiel beendest oder die Datei geändert "
     "wird."},
    {TextId::StakesRaised, "Einsatz für dieses Spiel auf x{multiplier} erhöht."},
    {TextId::StakesUndone, "Einsatz auf x0: Das Ergebnis dieses Spiels wird rückgängig gemacht."},
    {TextId::NotEnoughMoney,
     "Du hast gerade nicht genug Geld, um den Einsatz zu erhöhen, daher bleiben die "
     "ursprünglichen Beträge."},
    {TextId::MultiplierBelowZero,
     "Der Multiplikator in Quillmore.ini ist kleiner als 0, daher bleiben die ursprünglichen "
     "Beträge."},
    {TextId::MultiplierNotWhole,
     "Der Multiplikator in Quillmore.ini ist keine ganze Zahl, daher bleiben die ursprünglichen "
     "Beträge."},
    {TextId::LossLimitReachedHelp,
     "Deine Verlustgrenze von {limit} für diese Sitzung ist erreicht (diese Sitzung {total}): "
     "Quillmore lässt den Einsatz unverändert, bis das Spiel neu gestartet oder die Grenze "
     "erhöht wird."},
    {TextId::LossLimitTooClose,
     "Von deiner Verlustgrenze von {limit} sind nur noch {left} übrig, daher wird dieses Spiel "
     "mit normalem Einsatz gespielt."},
    {TextId::TallySessionNone, "Diese Sitzung: noch keine Spiele."},
    {TextId::TallySessionOneGame, "Diese Sitzung: {total} in 1 Spiel."},
    {TextId::TallySession, "Diese Sitzung: {total} in {games} Spielen."},
    {TextId::TallyAllTimeNone, "Insgesamt: noch keine Spiele."},
    {TextId::TallyAllTimeOneGame, "Insgesamt: {total} in 1 Spiel."},
    {TextId::TallyAllTime, "Insgesamt: {total} in {games} Spielen."},
    {TextId::TallyLossLimitLeft, "Verlustgrenze: noch {left} von {limit}."},
    {TextId::TallyLossLimitReached, "Verlustgrenze von {limit} erreicht."},
    {TextId::SettingsReloaded, "Quillmore-Einstellungen neu geladen"},
    {TextId::SettingsGone, "Quillmore.ini fehlt, daher gelten die Standardeinstellungen."},
    {TextId::HistoryNotWritten,
     "Quillmore kann nicht in Quillmore-history.csv schreiben (in einem anderen Programm "
     "geöffnet?), daher fehlt dieses Spiel darin."},
    {TextId::NoLog,
     "Quillmore kann Quillmore.log im Spielordner nicht schreiben und läuft daher ohne Protokoll."},
    {TextId::StakesNotRaisedAtTable,
     "{minigame}-Einsatz: nicht erhöht ({setting} in Quillmore.ini ist \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Einsatz: nicht erhöht ({setting} in Quillmore.ini ist \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore ist aus (Enabled in Quillmore.ini)."},
    {TextId::StakesFromNextGame, "{minigame}-Einsatz: x{multiplier} ab dem nächsten Spiel"},
    {TextId::PokerName, "Poker", Translated::Same},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Domino"},
    {TextId::FiveFingerFilletName, "Messerspiel"},
};

}  // namespace quillmore::translations
