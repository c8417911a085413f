#pragma once

#include "kennel/DogLogModel.h"
#include "kennel/HeatLog.h"

#include <QList>

// The matings of one heat as rows of a table, in order of first mating: the
// dates, the sire (an outside stud with his owner), the day of the whelping
// expected, and whether the mating took.
class MatingTable : public DogLogModel
{
    Q_OBJECT

public:
    enum Column { Date, Stallone, Parto, Esito, ColumnCount };

    using DogLogModel::DogLogModel;

    void setMatings(const QList<HeatLog::Mating> &matings);
    const QList<HeatLog::Mating> &matings() const { return m_matings; }
    qint64 positionAt(int row) const override { return m_matings[row].position; }

    QString text(int row, int column) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

    /// "14/05/2027 (dal 09/05/2027 al 19/05/2027)".
    static QString whelpingText(const HeatCycle::Whelping &whelping);
    /// The mating's dates, "10/03/2026, 12/03/2026".
    static QString datesText(const HeatLog::Mating &mating);
    /// The sire, an outside stud marked as such ("Zar (esterno, di Mario Rossi)").
    static QString sireText(const HeatLog::Mating &mating);

protected:
    QString columnCaption(int column) const override;

private:
    QList<HeatLog::Mating> m_matings;
};
