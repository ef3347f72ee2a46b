// French.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// French sets a space before the colon and the question mark, and the texts here keep to that.
// "les" in the key sentences stands for "Mises" in the sentence before. Long texts are built from
// neighbouring literals, which the language joins with nothing between them, so the space at the
// end of a piece is needed to separate two words. One game and several have rows of their own for
// "partie" and "parties": "+12" and "3" give "Cette session : +12 en 3 parties." Accented letters
// take more than one byte in UTF-8, so a text reaches ScreenText's byte limit sooner than its
// letter count suggests.
const TranslationTable kFrench = {
    {TextId::StakesAtTable, "Mises au {minigame} : x{multiplier}"},
    {TextId::StakesAtTableSentence, "Mises au {minigame} : x{multiplier}."},
    {TextId::StakesAway, "Mises : x{multiplier}"},
    {TextId::StakesAwaySentence, "Mises : x{multiplier}."},
    {TextId::StakesAwayOwnKept,
     "Mises : x{multiplier} (les tables avec leur propre multiplicateur le gardent)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Mises : x{multiplier} (les tables avec leur propre multiplicateur le gardent)."},
    {TextId::KeysRaiseLower, "{raise} les augmente, {lower} les baisse."},
    {TextId::KeyRaises, "{raise} les augmente."},
    {TextId::KeyLowers, "{lower} les baisse."},
    {TextId::LossLimitReached, "Limite de pertes atteinte."},
    {TextId::LossLimitLeft, "Il reste {left} avant ta limite de pertes."},
    {TextId::StakesSetForGame, "Les mises sont fixées jusqu'à la fin de cette partie."},
    {TextId::SaveFailed,
     "Quillmore ne peut pas enregistrer Quillmore.ini (en lecture seule ou ouvert dans un autre "
     "programme ?). x{multiplier} reste en vigueur jusqu'à ce que tu quittes le jeu ou que le "
     "fichier change."},
    {TextId::StakesRaised, "Mises multipliées par x{multiplier} pour cette partie."},
    {TextId::StakesUndone, "Mises à x0 : le résultat de cette partie sera annulé."},
    {TextId::NotEnoughMoney,
     "Tu n'as pas assez d'argent pour augmenter les mises pour l'instant : les montants d'origine "
     "sont conservés."},
    {TextId::MultiplierBelowZero,
     "Le multiplicateur dans Quillmore.ini est inférieur à 0 : les montants d'origine sont "
     "conservés."},
    {TextId::MultiplierNotWhole,
     "Le multiplicateur dans Quillmore.ini n'est pas un nombre entier : les montants d'origine "
     "sont conservés."},
    {TextId::LossLimitReachedHelp,
     "Ta limite de pertes de {limit} pour la session est atteinte (cette session : {total}) : "
     "Quillmore ne touche plus aux mises jusqu'au redémarrage du jeu ou jusqu'à ce que la limite "
     "soit relevée."},
    {TextId::LossLimitTooClose,
     "Il ne reste que {left} sur ta limite de pertes de {limit} : cette partie se joue avec ses "
     "mises normales."},
    {TextId::TallySessionNone, "Cette session : aucune partie pour l'instant."},
    {TextId::TallySessionOneGame, "Cette session : {total} en 1 partie."},
    {TextId::TallySession, "Cette session : {total} en {games} parties."},
    {TextId::TallyAllTimeNone, "Au total : aucune partie pour l'instant."},
    {TextId::TallyAllTimeOneGame, "Au total : {total} en 1 partie."},
    {TextId::TallyAllTime, "Au total : {total} en {games} parties."},
    {TextId::TallyLossLimitLeft, "Limite de pertes : il reste {left} sur {limit}."},
    {TextId::TallyLossLimitReached, "Limite de pertes de {limit} atteinte."},
    {TextId::SettingsReloaded, "Paramètres de Quillmore rechargés"},
    {TextId::SettingsGone, "Quillmore.ini a disparu : les paramètres par défaut s'appliquent."},
    {TextId::HistoryNotWritten,
     "Quillmore ne peut pas écrire dans Quillmore-history.csv (ouvert dans un autre programme ?) : "
     "cette partie n'y figure pas."},
    {TextId::NoLog,
     "Quillmore ne peut pas écrire Quillmore.log dans le dossier du jeu : il fonctionne sans "
     "journal."},
    {TextId::StakesNotRaisedAtTable,
     "Mises au {minigame} : non augmentées ({setting} dans Quillmore.ini vaut \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Mises : non augmentées ({setting} dans Quillmore.ini vaut \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore est désactivé (Enabled dans Quillmore.ini)."},
    {TextId::StakesFromNextGame, "Mises au {minigame} : x{multiplier} dès la prochaine partie"},
    {TextId::PokerName, "Poker", Translated::Same},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Dominos"},
    {TextId::FiveFingerFilletName, "Jeu du couteau"},
};

}  // namespace quillmore::translations
