// Mexican Spanish.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Rows must stay in the order of TextId, because Texts::Use copies them by position. A missing row
// would still compile, leaving a null text at the end of the array. The key sentences follow the
// stakes sentence and say "las" for "Apuestas", so the noun and the pronouns must change together:
// with "Póker", "5", "F7" and "F6" the line reads "Apuestas de Póker: x5. F7 las sube, F6 las
// baja." Only Blackjack is marked Same, as "Póker" differs from the English name by its accent.
// The name rows supply the value for {minigame}, so they have to read well after "de".
const TranslationTable kMexicanSpanish = {
    {TextId::StakesAtTable, "Apuestas de {minigame}: x{multiplier}"},
    {TextId::StakesAtTableSentence, "Apuestas de {minigame}: x{multiplier}."},
    {TextId::StakesAway, "Apuestas: x{multiplier}"},
    {TextId::StakesAwaySentence, "Apuestas: x{multiplier}."},
    {TextId::StakesAwayOwnKept,
     "Apuestas: x{multiplier} (las mesas con su propio multiplicador lo conservan)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Apuestas: x{multiplier} (las mesas con su propio multiplicador lo conservan)."},
    {TextId::KeysRaiseLower, "{raise} las sube, {lower} las baja."},
    {TextId::KeyRaises, "{raise} las sube."},
    {TextId::KeyLowers, "{lower} las baja."},
    {TextId::LossLimitReached, "Límite de pérdidas alcanzado."},
    {TextId::LossLimitLeft, "Te quedan {left} antes de tu límite de pérdidas."},
    {TextId::StakesSetForGame, "Las apuestas quedan fijas hasta que termine esta partida."},
    {TextId::SaveFailed,
     "Quillmore no puede guardar Quillmore.ini (¿es de solo lectura o está abierto en otro "
     "programa?). x{multiplier} se mantiene hasta que salgas del juego o cambie el archivo."},
    {TextId::StakesRaised, "Apuestas multiplicadas por x{multiplier} en esta partida."},
    {TextId::StakesUndone, "Apuestas a x0: el resultado de esta partida se anulará."},
    {TextId::NotEnoughMoney,
     "Ahorita no tienes suficiente dinero para subir las apuestas, así que se mantienen las "
     "cantidades originales."},
    {TextId::MultiplierBelowZero,
     "El multiplicador de Quillmore.ini es menor que 0, así que se mantienen las cantidades "
     "originales."},
    {TextId::MultiplierNotWhole,
     "El multiplicador de Quillmore.ini no es un número entero, así que se mantienen las "
     "cantidades originales."},
    {TextId::LossLimitReachedHelp,
     "Has alcanzado tu límite de pérdidas de {limit} para esta sesión (esta sesión: {total}): "
     "Quillmore no toca las apuestas hasta que reinicies el juego o subas el límite."},
    {TextId::LossLimitTooClose,
     "Solo te quedan {left} de tu límite de pérdidas de {limit}, así que esta partida se juega con "
     "sus apuestas normales."},
    {TextId::TallySessionNone, "Esta sesión: aún no hay partidas."},
    {TextId::TallySessionOneGame, "Esta sesión: {total} en 1 partida."},
    {TextId::TallySession, "Esta sesión: {total} en {games} partidas."},
    {TextId::TallyAllTimeNone, "En total: aún no hay partidas."},
    {TextId::TallyAllTimeOneGame, "En total: {total} en 1 partida."},
    {TextId::TallyAllTime, "En total: {total} en {games} partidas."},
    {TextId::TallyLossLimitLeft, "Límite de pérdidas: quedan {left} de {limit}."},
    {TextId::TallyLossLimitReached, "Límite de pérdidas de {limit} alcanzado."},
    {TextId::SettingsReloaded, "Se recargó la configuración de Quillmore"},
    {TextId::SettingsGone,
     "Quillmore.ini ya no está, así que se usa la configuración predeterminada."},
    {TextId::HistoryNotWritten,
     "Quillmore no puede escribir en Quillmore-history.csv (¿está abierto en otro programa?), así "
     "que esta partida no queda registrada."},
    {TextId::NoLog,
     "Quillmore no puede escribir Quillmore.log en la carpeta del juego, así que funciona sin "
     "registro."},
    {TextId::StakesNotRaisedAtTable,
     "Apuestas de {minigame}: sin subir ({setting} en Quillmore.ini es \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Apuestas: sin subir ({setting} en Quillmore.ini es \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore está desactivado (Enabled en Quillmore.ini)."},
    {TextId::StakesFromNextGame, "Apuestas de {minigame}: x{multiplier} desde la próxima partida"},
    {TextId::PokerName, "Póker"},
    {TextId::BlackjackName, "Blackjack", Translated::Same},
    {TextId::DominoesName, "Dominó"},
    {TextId::FiveFingerFilletName, "Cuchillo entre los dedos"},
};

}  // namespace quillmore::translations
