/*
 * Builds the kennel's overview of its females. females reads the female cards, the heat and mating
 * logs, and the litter births once each, then joins them for each card by position. cells turns
 * one female into her row's texts. whelpingCell picks what the Parto column shows. yearSummary
 * turns one year's litter figures into a single Italian sentence.
 */
#include "kennel/KennelOverview.h"

#include "core/DateText.h"
#include "kennel/MatingTable.h"
#include "kennel/PedigreeTree.h"
#include "storage/DogRecord.h"
#include "storage/HeatRecord.h"
#include "storage/LitterRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ProgramFolder.h"
#include "storage/PuppyRecord.h"

namespace KennelOverview {

namespace {

// The checks run in order of precedence. No mating gives an empty cell. A mating that did not take
// wins over any litter. A registered birth wins over the expected date.
QString whelpingCell(const Female &female)
{
    if (!female.mating)
        return {};
    if (female.mating->notTaken)
        return QStringLiteral("Non riuscito");
    if (female.litterBorn.isValid())
        return QStringLiteral("Nati il ") + DateText::format(female.litterBorn);
    return DateText::format(HeatLog::whelpingOf(*female.mating).expected);
}

} // namespace

QList<Female> females(const ProgramFolder &folder)
{
    const QList<Pedigree::Breeder> cards = Pedigree::breedersOf(folder.filePath(DogRecord::fileName)).females;
    const QHash<qint64, HeatLog::Female> logs = HeatLog::everyFemale(
        folder.filePath(HeatRecord::fileName()), folder.filePath(MatingRecord::fileName()));
    const QHash<qint64, QDate> births = Litters::birthsByMating(folder.filePath(LitterRecord::fileName()));
    QList<Female> females;
    females.reserve(cards.size());
    for (const Pedigree::Breeder &card : cards) {
        // The logs and Female.dog both use the card's position plus one, so the card at position 0
        // is looked up as dog 1.
        Female female { .dog = card.position + 1, .name = card.name, .breed = card.breed };
        // A female with no log gets a default HeatLog::Female from value(), with no heats and no
        // matings.
        const HeatLog::Female log = logs.value(female.dog);
        if (!log.heats.isEmpty())
            female.lastHeat = log.heats.last().start;
        female.next = HeatLog::nextHeat(log.heats);
        if (!log.matings.isEmpty()) {
            // The last mating in her log is the one shown. Births are keyed by that mating's
            // record position.
            female.mating = log.matings.last();
            female.litterBorn = births.value(female.mating->position);
        }
        females.append(std::move(female));
    }
    return females;
}

QStringList cells(const Female &female)
{
    return { female.name,
             female.breed,
             DateText::format(female.lastHeat),
             DateText::format(female.next.expected),
             female.mating ? MatingTable::datesText(*female.mating) : QString(),
             female.mating ? MatingTable::sireText(*female.mating) : QString(),
             whelpingCell(female) };
}

QString yearSummary(const ProgramFolder &folder, int year)
{
    const Litters::Summary summary = Litters::summaryOf(
        folder.filePath(LitterRecord::fileName()), folder.filePath(PuppyRecord::fileName()), year);
    // A year with no litters gets its own sentence instead of a row of zero figures.
    if (summary.litters == 0)
        return QStringLiteral("Nessuna cucciolata nel %1.").arg(year);
    // The comma whatever the system's language, as every figure the program shows.
    const QString average = QString::number(summary.averageSize(), 'f', 1).replace(u'.', u',');
    return QString::fromUtf8("Cucciolate del %1: %2 — cuccioli nati: %3 (%4 maschi, %5 femmine), "
                             "in media %6 per cucciolata")
        .arg(year)
        .arg(summary.litters)
        .arg(summary.puppies)
        .arg(summary.males)
        .arg(summary.females)
        .arg(average);
}

} // namespace KennelOverview
