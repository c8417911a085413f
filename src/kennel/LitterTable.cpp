/*
 * Builds and serves the rows of a litter's puppy table. read collects the litter's puppies from
 * the puppy archive and adds, for each one with a card, its last weighing. setRows swaps a whole
 * list in at once. text, caption and alignment then supply what DogLogModel shows for each cell.
 * Rows stay in the order read returned them.
 */
#include "kennel/LitterTable.h"

#include "kennel/WeightLog.h"
#include "storage/ProgramFolder.h"
#include "storage/PuppyRecord.h"

#include <QFileInfo>

#include <algorithm>

QList<LitterTable::Row> LitterTable::read(const ProgramFolder &folder, qint64 litter)
{
    QList<Row> rows;
    for (Litters::Puppy &puppy : Litters::puppiesOf(folder.filePath(PuppyRecord::fileName()), litter)) {
        // currentGrams starts empty and is filled only for a puppy with a card whose log exists
        // and holds a weighing; card 12 with an empty log still shows a blank current weight.
        Row row { std::move(puppy), std::nullopt };
        if (row.puppy.card > 0) {
            const QString log = folder.filePath(WeightLog::format.fileNameForDog(int(row.puppy.card)));
            if (QFileInfo::exists(log)) {
                const QList<WeightLog::Weighing> weighings = WeightLog::read(log).weighings;
                // The last weighing in the log's order is taken as the current weight, whatever
                // its date.
                if (!weighings.isEmpty())
                    row.currentGrams = weighings.constLast().grams;
            }
        }
        rows.append(std::move(row));
    }
    return rows;
}

void LitterTable::setRows(const QList<Row> &rows)
{
    // Wrapping the assignment in a model reset makes attached views drop their old rows before
    // m_rows changes size.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int LitterTable::unregistered() const
{
    // card is 0 whenever the puppy record held no positive position (puppyOf falls back to 0), so
    // those are the puppies counted.
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.puppy.card == 0; }));
}

QString LitterTable::text(int row, int column) const
{
    // The row is not range-checked, so callers must pass one below rowCount.
    const Row &shown = m_rows[row];
    const Litters::Puppy &puppy = shown.puppy;
    switch (Column(column)) {
    case Nome:
        return puppy.name;
    case Sesso:
        return puppy.sex;
    case Colore:
        return puppy.colour;
    case Segni:
        return puppy.markings;
    case PesoNascita:
        // Weights are kept in grams and shown as kilogram text; a missing weight gives an empty
        // cell.
        return puppy.birthGrams ? WeightLog::kilograms(*puppy.birthGrams) : QString();
    case Note:
        return puppy.note;
    case Proprietario:
        return puppy.owner;
    case PesoAttuale:
        return shown.currentGrams ? WeightLog::kilograms(*shown.currentGrams) : QString();
    // ColumnCount is not a real column; it falls out to the empty string like any out-of-range
    // value.
    case ColumnCount:
        break;
    }
    return {};
}

QString LitterTable::caption(int column)
{
    static const QStringList captions { QStringLiteral("Nome"), QStringLiteral("Sesso"), QStringLiteral("Colore"),
        QStringLiteral("Segni"), QStringLiteral("Peso alla nascita"), QStringLiteral("Note"),
        QStringLiteral("Proprietario"), QStringLiteral("Peso attuale") };
    // value() gives an empty caption for a column outside the eight listed.
    return captions.value(column);
}

int LitterTable::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent, a child level, has no rows or columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LitterTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

std::optional<Qt::Alignment> LitterTable::alignment(int column) const
{
    // Only the two weight columns are right-aligned; nullopt leaves the others to DogLogModel's
    // default.
    if (column == PesoNascita || column == PesoAttuale)
        return Qt::AlignRight | Qt::AlignVCenter;
    return std::nullopt;
}
