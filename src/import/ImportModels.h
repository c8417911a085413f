#pragma once

#include "import/ImportFields.h"
#include "import/SpreadsheetContent.h"

#include <QAbstractTableModel>

class ImportPlan;

/// A column's name as a spreadsheet program shows it: "A", "B", ... "AA".
QString columnLetters(int column);

// The preview of the import window: above the first rows of the sheet, a row
// with the field each column fills, which the window edits with a drop-down
// per column (Qt::EditRole: the index into the archive's fields, -1 for
// none).
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int previewRows = 20;
    static constexpr int fieldRow = 0;

    using QAbstractTableModel::QAbstractTableModel;

    /// Shows sheet (which must outlive the model, or the next call) with
    /// the fields of archive, one per column as mapping says.
    void show(const SpreadsheetContent &sheet, const ImportArchive &archive, const QList<int> &mapping);
    const QList<int> &mapping() const { return m_mapping; }
    /// What the drop-downs offer: "(non importare)", then every field's name.
    QStringList choices() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    /// The user chose another field for a column.
    void mappingChanged();

private:
    const SpreadsheetContent *m_sheet = nullptr;
    const ImportArchive *m_archive = nullptr;
    QList<int> m_mapping;
    int m_columns = 0;
};

// The rows in fault and the duplicates of a plan, one line each problem:
// the sheet's row, its column by name, and what is wrong.
class ImportProblemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Lists the problems and duplicates of plan; header names the columns
    /// (empty when the sheet has no header row).
    void show(const ImportPlan &plan, const QStringList &header);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Line
    {
        int row;
        QString column;
        QString message;
    };
    QList<Line> m_lines;
};
