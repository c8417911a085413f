/*
 * Shows one female's heats as a table model. setHeats replaces the whole list inside a model
 * reset, so views drop their old rows before the new ones appear. text renders each cell from the
 * list, and the day count comes from HeatLog::daysSincePrevious over the list and the row.
 */
#include "kennel/HeatTable.h"

#include "core/DateText.h"

void HeatTable::setHeats(const QList<HeatLog::Heat> &heats)
{
    beginResetModel();
    m_heats = heats;
    endResetModel();
}

QString HeatTable::text(int row, int column) const
{
    const HeatLog::Heat &heat = m_heats[row];
    switch (column) {
    case Inizio:
        return DateText::format(heat.start);
    case Fine:
        return DateText::format(heat.end);
    case Giorni: {
        // The day count needs the whole list, not only this row; the cell stays empty when it
        // gives no value.
        const std::optional<qint64> days = HeatLog::daysSincePrevious(m_heats, row);
        return days ? QString::number(*days) : QString();
    }
    case Note:
        return heat.note;
    }
    return {};
}

int HeatTable::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_heats.size());
}

int HeatTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString HeatTable::columnCaption(int column) const
{
    static const char *const captions[ColumnCount] = { "Inizio", "Fine", "Giorni dal precedente", "Note" };
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

std::optional<Qt::Alignment> HeatTable::alignment(int column) const
{
    // The note column returns no alignment and leaves the choice to DogLogModel; every other
    // column is centred both ways.
    if (column == Note)
        return std::nullopt;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}
