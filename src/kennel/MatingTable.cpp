/*
 * Turns a heat's matings into table text. setMatings swaps in the whole list between a model
 * reset's begin and end, so every attached view rereads all rows. text() picks a formatter for
 * each column. The formatters are static, so code outside the table can format a single mating the
 * same way.
 */
#include "kennel/MatingTable.h"

#include "core/DateText.h"

void MatingTable::setMatings(const QList<HeatLog::Mating> &matings)
{
    beginResetModel();
    m_matings = matings;
    endResetModel();
}

QString MatingTable::whelpingText(const HeatCycle::Whelping &whelping)
{
    return QStringLiteral("%1 (dal %2 al %3)")
        .arg(DateText::format(whelping.expected), DateText::format(whelping.earliest),
             DateText::format(whelping.latest));
}

QString MatingTable::datesText(const HeatLog::Mating &mating)
{
    QStringList dates;
    // Invalid dates are skipped, so two valid dates give "10/03/2026, 12/03/2026" with no stray
    // separator.
    for (const QDate &date : mating.dates)
        if (date.isValid())
            dates.append(DateText::format(date));
    return dates.join(QStringLiteral(", "));
}

QString MatingTable::sireText(const HeatLog::Mating &mating)
{
    // A sire of 0 has no card: with an owner it reads "Zar (esterno, di Mario Rossi)", with only a
    // name "Zar (esterno)". A sire with a card, or an outside one without a name, shows sireName
    // unchanged.
    if (mating.sire == 0 && !mating.sireOwner.isEmpty())
        return QStringLiteral("%1 (esterno, di %2)").arg(mating.sireName, mating.sireOwner);
    return mating.sire == 0 && !mating.sireName.isEmpty() ? mating.sireName + QStringLiteral(" (esterno)")
                                                          : mating.sireName;
}

QString MatingTable::text(int row, int column) const
{
    const HeatLog::Mating &mating = m_matings[row];
    switch (column) {
    case Date:
        return datesText(mating);
    case Stallone:
        return sireText(mating);
    case Parto:
        // The window of days is the selected mating's, below the table.
        return mating.notTaken ? QString() : DateText::format(HeatLog::whelpingOf(mating).expected);
    case Esito:
        return mating.notTaken ? QStringLiteral("Non riuscito") : QString();
    }
    return {};
}

int MatingTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_matings.size());
}

int MatingTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString MatingTable::columnCaption(int column) const
{
    static const char *const captions[ColumnCount] = { "Date", "Stallone", "Parto previsto", "Esito" };
    // A column outside 0 to ColumnCount - 1 gets an empty caption instead of reading past the
    // array.
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}
