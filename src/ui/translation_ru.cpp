// Russian.
#include "ui/translation_tables.h"

namespace quillmore::translations {

// Russian would decline a game name after a preposition ("в покере"), so {minigame} stands in
// brackets and the names below stay in their basic form. The noun after a number has three forms
// (21 игра, 2 игры, 5 игр), so the tally lines put the count last, as "игр: {games}", which suits
// every number; only the one-game lines use "за 1 игру". In the key lines "их" refers to the
// stakes, so they depend on a text before them that names the stakes. All four game names are
// written in Cyrillic, so none carries Translated::Same. Setting names such as Enabled stay in
// Latin letters because that is how the ini file spells them.
const TranslationTable kRussian = {
    {TextId::StakesAtTable, "Ставки ({minigame}): x{multiplier}"},
    {TextId::StakesAtTableSentence, "Ставки ({minigame}): x{multiplier}."},
    {TextId::StakesAway, "Ставки: x{multiplier}"},
    {TextId::StakesAwaySentence, "Ставки: x{multiplier}."},
    {TextId::StakesAwayOwnKept, "Ставки: x{multiplier} (столы со своим множителем сохраняют его)"},
    {TextId::StakesAwayOwnKeptSentence,
     "Ставки: x{multiplier} (столы со своим множителем сохраняют его)."},
    {TextId::KeysRaiseLower, "{raise} повышает их, {lower} понижает."},
    {TextId::KeyRaises, "{raise} повышает их."},
    {TextId::KeyLowers, "{lower} понижает их."},
    {TextId::LossLimitReached, "Лимит проигрыша достигнут."},
    {TextId::LossLimitLeft, "До лимита проигрыша осталось {left}."},
    {TextId::StakesSetForGame, "Ставки не меняются до конца этой игры."},
    {TextId::SaveFailed,
     "Не удалось сохранить Quillmore.ini (только для чтения или открыт в другой программе?). "
     "x{multiplier} действует до выхода из игры или изменения файла."},
    {TextId::StakesRaised, "Ставки в этой игре повышены: x{multiplier}."},
    {TextId::StakesUndone, "Ставки x0: результат этой игры будет отменён."},
    {TextId::NotEnoughMoney,
     "Сейчас у вас не хватает денег, чтобы повысить ставки, поэтому суммы остаются прежними."},
    {TextId::MultiplierBelowZero,
     "Множитель в Quillmore.ini меньше 0, поэтому суммы остаются прежними."},
    {TextId::MultiplierNotWhole,
     "Множитель в Quillmore.ini не целое число, поэтому суммы остаются прежними."},
    {TextId::LossLimitReachedHelp,
     "Лимит проигрыша за сеанс ({limit}) достигнут (этот сеанс: {total}): Quillmore не меняет "
     "ставки до перезапуска игры или повышения лимита."},
    {TextId::LossLimitTooClose,
     "От вашего лимита проигрыша {limit} осталось только {left}, поэтому эта игра идёт по обычным "
     "ставкам."},
    {TextId::TallySessionNone, "Этот сеанс: игр пока нет."},
    {TextId::TallySessionOneGame, "Этот сеанс: {total} за 1 игру."},
    {TextId::TallySession, "Этот сеанс: {total}, игр: {games}."},
    {TextId::TallyAllTimeNone, "Всего: игр пока нет."},
    {TextId::TallyAllTimeOneGame, "Всего: {total} за 1 игру."},
    {TextId::TallyAllTime, "Всего: {total}, игр: {games}."},
    {TextId::TallyLossLimitLeft, "Лимит проигрыша: осталось {left} из {limit}."},
    {TextId::TallyLossLimitReached, "Лимит проигрыша {limit} достигнут."},
    {TextId::SettingsReloaded, "Настройки Quillmore перезагружены"},
    {TextId::SettingsGone,
     "Файла Quillmore.ini больше нет, поэтому действуют стандартные настройки."},
    {TextId::HistoryNotWritten,
     "Quillmore не может записать Quillmore-history.csv (файл открыт в другой программе?), поэтому "
     "этой игры в нём не будет."},
    {TextId::NoLog,
     "Quillmore не может записать Quillmore.log в папку игры, поэтому работает без журнала."},
    {TextId::StakesNotRaisedAtTable,
     "Ставки ({minigame}): не повышены ({setting} в Quillmore.ini равно \"{value}\")"},
    {TextId::StakesNotRaisedAway,
     "Ставки: не повышены ({setting} в Quillmore.ini равно \"{value}\")"},
    {TextId::QuillmoreOff, "Quillmore выключен (Enabled в Quillmore.ini)."},
    {TextId::StakesFromNextGame, "Ставки ({minigame}): x{multiplier} со следующей игры"},
    {TextId::PokerName, "Покер"},
    {TextId::BlackjackName, "Блэкджек"},
    {TextId::DominoesName, "Домино"},
    {TextId::FiveFingerFilletName, "Игра в ножичек"},
};

}  // namespace quillmore::translations
