/*
 * Two table models for the import window. ImportPreviewModel shows a row of chosen fields above at
 * most previewRows rows of the sheet, and the drop-downs in that row change the mapping through
 * setData, which emits mappingChanged. ImportProblemModel turns an ImportPlan's problems and
 * duplicates into one line each, sorted by the sheet's row. Both number sheet rows from 1, as
 * spreadsheet programs do. The preview model keeps pointers to the sheet and archive passed to
 * show, so it reads nothing until show has been called.
 */
#include "import/ImportModels.h"

#include "import/ImportPlan.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

// Letters counted without a zero digit: column 27 gives n = 28, so (28 - 1) % 26 = 1 gives "B",
// then n = 27 / 26 = 1 gives "A", which is "AB"; column 25 gives n = 26, which is "Z" alone.
QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

void ImportPreviewModel::show(const SpreadsheetContent &sheet, const ImportArchive &archive, const QList<int> &mapping)
{
    // The reset brackets the pointer changes so that views never read the old sheet with the new
    // mapping.
    beginResetModel();
    m_sheet = &sheet;
    m_archive = &archive;
    m_mapping = mapping;
    // The width comes from the mapping, not from the sheet, so the mapping must hold one entry per
    // column to be shown.
    m_columns = int(mapping.size());
    endResetModel();
}

QStringList ImportPreviewModel::choices() const
{
    QStringList names { u"(non importare)"_s };
    if (m_archive) {
        for (const ImportField &field : m_archive->fields)
            names.append(field.label.toString());
    }
    return names;
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_sheet)
        return 0;
    // One row more for the field row: model row r shows sheet row r - 1, so the sheet's own header
    // row appears as row 1.
    return 1 + int(std::min<qsizetype>(previewRows, m_sheet->rows.size()));
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_sheet)
        return {};
    const int column = index.column();
    if (index.row() == fieldRow) {
        // value() with -1 keeps a column beyond the mapping as "not imported" instead of reading
        // out of range.
        const int field = m_mapping.value(column, -1);
        if (role == Qt::EditRole)
            return field;
        if (role == Qt::DisplayRole)
            return field >= 0 ? m_archive->fields[field].label.toString() : choices().first();
        return {};
    }
    if (role == Qt::DisplayRole)
        return m_sheet->rows[index.row() - 1].value(column);
    return {};
}

bool ImportPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.row() != fieldRow || !m_archive)
        return false;
    const int field = value.toInt();
    // Out-of-range and unchanged choices are refused, so mappingChanged fires only for a real
    // change.
    if (field < -1 || field >= int(m_archive->fields.size()) || m_mapping.value(index.column()) == field)
        return false;
    m_mapping[index.column()] = field;
    Q_EMIT dataChanged(index, index);
    Q_EMIT mappingChanged();
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.row() == fieldRow ? flags | Qt::ItemIsEditable : flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return columnLetters(section);
    // Below "Campo" the section number equals the sheet's 1-based row, since model row 1 shows
    // sheet row 0.
    return section == fieldRow ? u"Campo"_s : QString::number(section);
}

void ImportProblemModel::show(const ImportPlan &plan, const QStringList &header)
{
    beginResetModel();
    m_lines.clear();
    // Column -1 (a problem of the whole row) has no name; a blank or missing header cell falls
    // back to the letters, otherwise "Nome (B)".
    const auto columnName = [&](int column) {
        if (column < 0)
            return QString();
        const QString name = header.value(column).trimmed();
        return name.isEmpty() ? columnLetters(column) : u"%1 (%2)"_s.arg(name, columnLetters(column));
    };
    for (const auto &[row, problem] : plan.problems())
        m_lines.append({ row + 1, columnName(problem.column), problem.message });
    // Duplicate lines are added after all the problems; the stable sort below then keeps each
    // row's lines in the order they were added.
    for (int card = 0; card < plan.cardRows().size(); ++card) {
        if (plan.isDuplicate(card))
            m_lines.append({ plan.cardRows()[card] + 1, QString(),
                u"Duplicato: una scheda con lo stesso nome e microchip, o lo stesso nome e data di nascita, "
                "\u00E8 gi\u00E0 nell'archivio o in una riga precedente."_s });
    }
    // Sorting by row alone merges the duplicates into the problems' row order without reordering
    // lines of the same row.
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const Line &a, const Line &b) { return a.row < b.row; });
    endResetModel();
}

int ImportProblemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ImportProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ImportProblemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The index always comes from this model, so its row is within m_lines.
    const Line &line = m_lines[index.row()];
    // The whole message, however narrow its column.
    if (role == Qt::ToolTipRole)
        return line.message;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return line.row;
    case 1:
        return line.column;
    default:
        return line.message;
    }
}

QVariant ImportProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString titles[] = { u"Riga"_s, u"Colonna"_s, u"Problema"_s };
    // Only sections 0 to 2 exist, as columnCount returns 3.
    return titles[section];
}
