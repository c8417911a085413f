#pragma once

#include "kennel/HeatLog.h"
#include "kennel/Litters.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ProgramFolder;

// The kennel's females at a glance: every female of the dog archive with her
// last heat and the next one expected, her latest mating and the whelping it
// lets expect (or the litter it gave, or that it did not take); and the
// litters of a year in figures.
namespace KennelOverview {

struct Female
{
    qint64 dog = 0; // the position of her card
    QString name;
    QString breed;
    QDate lastHeat; // invalid: no heat recorded
    HeatLog::NextHeat next;
    std::optional<HeatLog::Mating> mating; // her latest, by first mating
    QDate litterBorn; // the birth of that mating's litter; invalid: none registered
};

/// Every card whose sex is "F", in alphabetical order as the test mating
/// lists them, each with her heats, matings and litters: one pass of each
/// archive, none created. Throws RecordFileError.
QList<Female> females(const ProgramFolder &folder);

/// Her row of the overview: Femmina, Razza, Ultimo calore, Prossimo calore,
/// Accoppiamento, Stallone, Parto ("14/05/2026" expected, "Nati il
/// 12/05/2026", or "Non riuscito").
QStringList cells(const Female &female);

/// The litters born in year: "Cucciolate del 2026: 3 — cuccioli nati: 17
/// (9 maschi, 8 femmine), in media 5,7 per cucciolata", or "Nessuna
/// cucciolata nel 2026." Throws RecordFileError.
QString yearSummary(const ProgramFolder &folder, int year);

} // namespace KennelOverview
