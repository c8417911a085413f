#pragma once

#include "kennel/DogLogModel.h"
#include "kennel/HeatLog.h"

#include <QList>

// A female's heats as rows of a table, in order of start: the start, the
// end, the days since the heat before and the note.
class HeatTable : public DogLogModel
{
    Q_OBJECT

public:
    enum Column { Inizio, Fine, Giorni, Note, ColumnCount };

    using DogLogModel::DogLogModel;

    /// Shows a female's heats (in order of start).
    void setHeats(const QList<HeatLog::Heat> &heats);
    const QList<HeatLog::Heat> &heats() const { return m_heats; }
    qint64 positionAt(int row) const override { return m_heats[row].position; }

    QString text(int row, int column) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

protected:
    QString columnCaption(int column) const override;
    std::optional<Qt::Alignment> alignment(int column) const override;

private:
    QList<HeatLog::Heat> m_heats;
};
