#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

class RecordLayout;

/// Which archive an import fills.
enum class ImportKind { Dogs, Owners };

// What the import makes of a column's text before it checks and stores it.
enum class FieldRule {
    Text,
    Date,      // "dd/mm/yyyy", also read from "d-m-yyyy", "d.m.yyyy" and "yyyy-mm-dd"
    Sex,       // one capital letter: "Maschio" is "M"
    TaxCode,   // in capitals, checked as a tax code or, digits alone, as a VAT number
    VatNumber, // checked as a VAT number
    Joined,    // several columns may fill it, joined by a blank ("Cognome", "Nome")
};

// A field of the card a column can fill: its name in the window's
// drop-downs, the record's field, the headers that propose it (besides its
// name) and its rule. A town "Roma RM" fills provinceField with its
// province too, as the program's exports join them.
struct ImportField
{
    QStringView label;
    int field;
    QStringView words; // "|"-separated, in small letters without accents
    FieldRule rule = FieldRule::Text;
    int provinceField = -1;
};

// One archive as the import sees it.
struct ImportArchive
{
    ImportKind kind;
    const RecordLayout &layout;
    QString fileName;
    std::span<const ImportField> fields;
    int nameField;
    int birthField;
    int microchipField; // -1: the archive keeps none
};

namespace ImportFields {

const ImportArchive &archive(ImportKind kind);

/// For each cell of the header, the index into fields proposed for its
/// column, or -1: a header naming a field exactly first, then the longest
/// of a field's words found among the header's words. Each field is proposed
/// once, but a Joined field for each column naming it.
QList<int> propose(const ImportArchive &archive, const QStringList &header);

/// The text in small letters, accents and punctuation left out, words
/// separated by one blank: how headers are compared.
QString normalised(QStringView text);

} // namespace ImportFields
