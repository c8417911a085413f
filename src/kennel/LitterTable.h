#pragma once

#include "kennel/DogLogModel.h"
#include "kennel/Litters.h"

#include <QList>

#include <optional>

class ProgramFolder;

// The puppies of a litter as rows of a table, in file order, each keeping
// the position of its record: what the puppy was at birth, whom it was sold
// to and, once it has a card, its weight now (the last weighing of its
// weight log). The window's table, the printed list and the spreadsheet read
// the same texts.
class LitterTable : public DogLogModel
{
    Q_OBJECT

public:
    enum Column { Nome, Sesso, Colore, Segni, PesoNascita, Note, Proprietario, PesoAttuale, ColumnCount };

    struct Row
    {
        Litters::Puppy puppy;
        std::optional<int> currentGrams; // nothing: not registered, or never weighed
    };

    using DogLogModel::DogLogModel;

    /// The puppies of the litter at litter, each registered one with its last
    /// weighing. A weight log is read only where it exists. Throws RecordFileError.
    static QList<Row> read(const ProgramFolder &folder, qint64 litter);

    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }
    /// How many puppies have no card yet.
    int unregistered() const;
    qint64 positionAt(int row) const override { return m_rows[row].puppy.position; }

    QString text(int row, int column) const override;
    /// The column captions.
    static QString caption(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

protected:
    QString columnCaption(int column) const override { return caption(column); }
    std::optional<Qt::Alignment> alignment(int column) const override;

private:
    QList<Row> m_rows;
};
