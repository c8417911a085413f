#pragma once

#include "import/ImportFields.h"
#include "import/SpreadsheetContent.h"

#include <QList>
#include <QSet>
#include <QString>

class Record;
class RecordView;

// Something in a row the card would not take, in Italian.
struct RowProblem
{
    int column; // of the sheet, 0-based; -1 for the row as a whole
    QString message;
    bool operator==(const RowProblem &) const = default;
};

// The names, microchips and dates of birth of the cards an archive holds,
// compared without regard to the case of the letters a to z: a row with the
// same name and microchip, or the same name and date of birth, is a card
// already there.
class ArchiveKeys
{
public:
    explicit ArchiveKeys(const ImportArchive &archive);
    /// Reads every card of the archive file at path (none when it is missing).
    /// Throws RecordFileError.
    void readArchive(const QString &path);
    /// Whether a card with these keys is known; then or not, it becomes known.
    bool addOrFind(const RecordView &card);
    /// The same for a card's name, microchip and date of birth as it stores them.
    bool addOrFind(const QString &name, const QString &microchip, const QString &birth);

private:
    const ImportArchive *m_archive;
    QSet<QString> m_keys;
};

// A spreadsheet's rows with a field for each column, checked as the cards
// check their boxes. Rows are kept as the sheet gives them; a row's record is
// made when it is asked for, so that a hundred thousand rows cost their text
// only.
class ImportPlan
{
public:
    /// columnFields: for each column of the sheet, the index into the
    /// archive's fields it fills, or -1. The first row, when header, names the
    /// columns and is no card; rows with nothing in a mapped column are none.
    ImportPlan(const ImportArchive &archive, const SpreadsheetContent &sheet, const QList<int> &columnFields,
        bool header = true);

    const ImportArchive &archive() const { return m_archive; }
    /// The cards of the sheet, as indexes into its rows.
    const QList<int> &cardRows() const { return m_cardRows; }
    /// Whether the card at index (of cardRows) has a problem.
    bool isFaulty(int card) const { return m_faulty.value(card); }
    /// Every problem of every card, in the order of the rows.
    const QList<std::pair<int, RowProblem>> &problems() const { return m_problems; }
    /// Whether the card at index repeats one the archive holds, or one
    /// earlier in the sheet; set by findDuplicates.
    bool isDuplicate(int card) const { return m_duplicates.value(card); }
    /// Flags the duplicates against the archive's cards in keys, which then
    /// hold those of the sheet's cards without problems too.
    void findDuplicates(ArchiveKeys &keys);
    /// Fills record (cleared first) with the card at index, as the cards
    /// store it.
    void fill(int card, Record &record) const;

private:
    /// The text of the card at index for the field (an index into the
    /// archive's fields) as checked and stored; empty when no column fills it.
    const QString &value(int card, int field) const;
    QString cardText(int card, int field) const;
    void check(int card);

    const ImportArchive &m_archive;
    const SpreadsheetContent &m_sheet;
    // For each field of the archive, the columns filling it.
    QList<QList<int>> m_fieldColumns;
    // The fields some column fills, in the order of the archive's fields, and
    // for each field of the archive its place among them, or -1.
    QList<int> m_mappedFields;
    QList<int> m_slots;
    // Each card's texts, one for each of m_mappedFields, made once.
    QList<QString> m_values;
    // The indexes into the archive's fields of the card's keys, or -1.
    int m_nameField = -1;
    int m_microchipField = -1;
    int m_birthField = -1;
    QList<int> m_cardRows;
    QList<bool> m_faulty;
    QList<std::pair<int, RowProblem>> m_problems;
    QList<bool> m_duplicates;
};
