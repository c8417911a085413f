/*
 * Tests ImportFields::propose and ImportPlan. It checks which archive field each spreadsheet
 * column is matched to, the checks run on each row and their messages, and which rows become cards
 * and how a card is filled. It also checks duplicate detection against an archive and within the
 * sheet. The last test closes the loop through the export code: records are written, exported into
 * a buffer, read by SpreadsheetReader, planned and filled, and each card must match the original
 * on the exported fields. cardRows and problems give 0-based sheet row indices with the header at
 * 0, while fill and isFaulty take card indices counted from 0.
 */
#include "export/ArchiveRows.h"
#include "export/ExportGrid.h"
#include "export/SpreadsheetExports.h"
#include "import/ImportPlan.h"
#include "import/SpreadsheetReader.h"
#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets ImportKind be stored in QTest data columns and read with QFETCH.
Q_DECLARE_METATYPE(ImportKind)

namespace {

const ImportArchive &dogs()
{
    return ImportFields::archive(ImportKind::Dogs);
}

// The labels of the fields proposed for a header, "-" for none.
QStringList proposedLabels(const ImportArchive &archive, const QStringList &header)
{
    QStringList labels;
    // A negative field index means the column is matched to no field, and it is shown as "-".
    for (const int field : ImportFields::propose(archive, header))
        labels.append(field < 0 ? u"-"_s : archive.fields[field].label.toString());
    return labels;
}

SpreadsheetContent sheet(const QList<QStringList> &rows)
{
    // A single unnamed sheet holding the given rows, the first of which is the header.
    return { { QString() }, rows };
}

void writeRecords(const QString &path, const QList<Record> &records)
{
    RecordFile file;
    // The record size is taken from the first record, so the list must not be empty.
    file.openOrCreate(path, records.first().size());
    for (const Record &record : records)
        file.writeNext(record);
    file.closeFile();
}

Record record(const RecordLayout &layout, const QList<std::pair<int, QString>> &fields)
{
    Record made(layout);
    for (const auto &[field, text] : fields)
        made.setValue(field, text);
    return made;
}

} // namespace

class TestImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proposedFields_data();
    void proposedFields();
    void rowChecks_data();
    void rowChecks();
    void rowsWithoutCards_areLeftOut();
    void duplicates_ofTheArchiveAndOfTheSheet();
    void programsOwnExport_givesTheSameCards_data();
    void programsOwnExport_givesTheSameCards();
};

void TestImportPlan::proposedFields_data()
{
    QTest::addColumn<ImportKind>("kind");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("labels");

    // Matching ignores letter case. An unknown header and an empty one get no field.
    QTest::newRow("a breeder's dog list")
        << ImportKind::Dogs
        << QStringList { u"Nome"_s, u"RAZZA"_s, u"Microchip"_s, u"Data di nascita"_s, u"Padre"_s, u"Madre"_s,
               u"Colonna senza nome"_s, QString() }
        << QStringList { u"Nome"_s, u"Razza"_s, u"Microchip"_s, u"Data di nascita"_s, u"Padre"_s, u"Madre"_s,
               u"-"_s, u"-"_s };
    // A field's word inside a longer header is enough. A field already taken by an earlier column
    // is not given again, so "razza (2)" gets none.
    QTest::newRow("words within longer headers, each field once")
        << ImportKind::Dogs
        << QStringList { u"Codice microchip"_s, u"nato il"_s, u"Razza del cane"_s, u"razza (2)"_s,
               u"Recapito telefonico"_s }
        << QStringList { u"Microchip"_s, u"Data di nascita"_s, u"Razza"_s, u"-"_s, u"Telefono"_s };
    // Cognome and Nome both go to the one surname-and-name field, the only field shared by two
    // columns in this row. Abbreviated and synonym headers reach their fields.
    QTest::newRow("an owner list, surname and name apart")
        << ImportKind::Owners
        << QStringList { u"Cognome"_s, u"Nome"_s, u"Telefono"_s, u"E-mail"_s, u"Codice fiscale"_s, u"Citt\u00E0"_s,
               u"P. IVA"_s, u"DATA DI NASCITA"_s }
        << QStringList { u"Cognome e nome"_s, u"Cognome e nome"_s, u"Telefono"_s, u"E-mail"_s, u"Codice fiscale"_s,
               u"Comune di residenza"_s, u"Partita IVA"_s, u"Data di nascita"_s };
}

void TestImportPlan::proposedFields()
{
    QFETCH(ImportKind, kind);
    QFETCH(QStringList, header);
    QFETCH(QStringList, labels);
    QCOMPARE(proposedLabels(ImportFields::archive(kind), header), labels);
}

void TestImportPlan::rowChecks_data()
{
    QTest::addColumn<ImportKind>("kind");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QList<RowProblem>>("problems");

    // A problem's first number is the column index in this header, for example 2 for Codice
    // fiscale.
    const QStringList dogHeader { u"Nome"_s, u"Data di nascita"_s, u"Codice fiscale"_s, u"Razza"_s };
    // Dashes and an unpadded day and month are accepted as a date.
    QTest::newRow("a good dog") << ImportKind::Dogs << dogHeader
                                << QStringList { u"Fido"_s, u"1-2-2020"_s, u"RSSMRA80A01H501U"_s, u"Bassotto"_s }
                                << QList<RowProblem> {};
    QTest::newRow("a date that is none")
        << ImportKind::Dogs << dogHeader << QStringList { u"Fido"_s, u"31/02/2020"_s }
        << QList<RowProblem> { { 1, u"\u00ABData di nascita\u00BB: \"31/02/2020\" non \u00E8 una data nel formato gg/mm/aaaa."_s } };
    // The code is upper-cased before it is checked, and it is quoted upper-cased in the message.
    QTest::newRow("a wrong tax code")
        << ImportKind::Dogs << dogHeader << QStringList { u"Fido"_s, QString(), u"rssmra80a01h501x"_s }
        << QList<RowProblem> { { 2, u"\u00ABCodice fiscale\u00BB: \"RSSMRA80A01H501X\" non \u00E8 un codice fiscale valido."_s } };
    QTest::newRow("a tax code too short") << ImportKind::Dogs << dogHeader
                                          << QStringList { u"Fido"_s, QString(), u"RSSMRA80"_s }
                                          << QList<RowProblem> { { 2,
                                                 u"\u00ABCodice fiscale\u00BB: \"RSSMRA80\" non ha i 16 caratteri di un codice fiscale."_s } };
    // Eleven digits in the tax code field are checked as a VAT number instead.
    QTest::newRow("a company's tax code is its VAT number")
        << ImportKind::Dogs << dogHeader << QStringList { u"Fido"_s, QString(), u"12345678901"_s }
        << QList<RowProblem> { { 2, u"\u00ABCodice fiscale\u00BB: \"12345678901\" non \u00E8 una partita IVA valida."_s } };
    // 51 characters against a field that holds 50.
    QTest::newRow("a breed beyond its field")
        << ImportKind::Dogs << dogHeader << QStringList { u"Fido"_s, QString(), QString(), QString(51, u'x') }
        << QList<RowProblem> { { 3, u"\u00ABRazza\u00BB: 51 caratteri, pi\u00F9 dei 50 che il campo pu\u00F2 contenere."_s } };
    QTest::newRow("a character the code page lacks")
        << ImportKind::Dogs << dogHeader << QStringList { u"Fido \U0001F415"_s }
        << QList<RowProblem> { { 0, u"\u00ABNome\u00BB: il carattere \"\U0001F415\" non pu\u00F2 essere salvato nell'archivio."_s } };
    // A row without a name still counts as a card row, as rowChecks asserts, but it is faulty,
    // with the problem on the name column.
    QTest::newRow("a dog without a name")
        << ImportKind::Dogs << dogHeader << QStringList { QString(), QString(), QString(), u"Bassotto"_s }
        << QList<RowProblem> { { 0, u"Manca il nome del cane: la riga non pu\u00F2 diventare una scheda."_s } };
    QTest::newRow("a wrong VAT number")
        << ImportKind::Owners << QStringList { u"Cognome"_s, u"Nome"_s, u"Partita IVA"_s }
        << QStringList { u"Rossi"_s, u"Mario"_s, u"1234567890"_s }
        << QList<RowProblem> { { 2, u"\u00ABPartita IVA\u00BB: \"1234567890\" non ha le 11 cifre di una partita IVA."_s } };
    // The trailing province is split off before the length check, so the town alone is still 51
    // characters.
    QTest::newRow("a town beyond its field, its province apart")
        << ImportKind::Owners << QStringList { u"Cognome e nome"_s, u"Comune di residenza"_s }
        << QStringList { u"Rossi Mario"_s, QString(51, u'x') + u" RM"_s }
        << QList<RowProblem> { { 1, u"\u00ABComune di residenza\u00BB: 51 caratteri, pi\u00F9 dei 50 che il campo pu\u00F2 contenere."_s } };
}

void TestImportPlan::rowChecks()
{
    QFETCH(ImportKind, kind);
    QFETCH(QStringList, header);
    QFETCH(QStringList, row);
    QFETCH(QList<RowProblem>, problems);
    const ImportArchive &archive = ImportFields::archive(kind);
    const SpreadsheetContent content = sheet({ header, row });
    // The mapping is proposed from the header, so these rows also rely on propose matching every
    // header.
    const ImportPlan plan(archive, content, ImportFields::propose(archive, header));
    // One card at sheet row 1, the row after the header, whatever problems it has.
    QCOMPARE(plan.cardRows(), QList<int> { 1 });
    QList<RowProblem> found;
    // problems() pairs a sheet row with one problem each, and every pair must belong to the single
    // data row.
    for (const auto &[sheetRow, problem] : plan.problems()) {
        QCOMPARE(sheetRow, 1);
        found.append(problem);
    }
    QCOMPARE(found, problems);
    // isFaulty takes card index 0, which is the same row. It must be faulty exactly when some
    // problem was expected.
    QCOMPARE(plan.isFaulty(0), !problems.isEmpty());
}

void TestImportPlan::rowsWithoutCards_areLeftOut()
{
    // Rows with text only in columns no field takes are no cards; the first
    // row is the header. What a card stores is tidied as the card tidies it,
    // the surname first whatever the columns' order.
    const ImportArchive &archive = ImportFields::archive(ImportKind::Owners);
    const QStringList header { u"Nome"_s, u"Cognome"_s, u"Sesso"_s, u"Comune di nascita"_s, u"Altro"_s };
    const SpreadsheetContent content = sheet(
        { header, {}, { QString(), QString(), QString(), QString(), u"solo qui"_s },
            { u"Mario"_s, u" Rossi "_s, u"maschio"_s, u"Forl\u00EC FC"_s } });
    const ImportPlan plan(archive, content, ImportFields::propose(archive, header));
    // Row 1 is empty and row 2 has text only under Altro, which no field takes, so only row 3
    // becomes a card.
    QCOMPARE(plan.cardRows(), QList<int> { 3 });
    Record card(archive.layout);
    plan.fill(0, card);
    // The surname column comes second in the sheet but first in the stored field, and its
    // surrounding spaces are trimmed.
    QCOMPARE(card.value(OwnerRecord::Cliente), u"Rossi Mario"_s);
    // maschio is stored as its initial.
    QCOMPARE(card.value(OwnerRecord::Sesso), u"M"_s);
    // The trailing province of the birth town goes to its own field.
    QCOMPARE(card.value(OwnerRecord::ComuneNasc), u"Forl\u00EC"_s);
    QCOMPARE(card.value(OwnerRecord::ProvNasc), u"FC"_s);
}

void TestImportPlan::duplicates_ofTheArchiveAndOfTheSheet()
{
    using namespace DogRecord;
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // The archive holds a single dog, with its name in capitals.
    writeRecords(path, { record(layout(), { { Nome, u"FIDO"_s }, { Microchip, u"380260000123456"_s }, { DataNasc, u"01/02/2020"_s } }) });

    const QStringList header { u"Nome"_s, u"Microchip"_s, u"Data di nascita"_s };
    const SpreadsheetContent content = sheet({ header,
        { u"fido"_s, u"380260000123456"_s }, // same name and microchip
        { u"Fido"_s, u"999"_s, u"1/2/2020"_s }, // same name and date of birth
        { u"Fido"_s, u"998"_s, u"03/02/2020"_s }, // another Fido
        { u"Rex"_s, QString(), u"05/05/2021"_s }, { u"Rex"_s, QString(), u"05/05/2021"_s }, // twice in the sheet
        { u"Rex"_s, QString(), u"31/31/2021"_s } }); // in fault: never a duplicate
    ImportPlan plan(dogs(), content, ImportFields::propose(dogs(), header));
    ArchiveKeys keys(dogs());
    keys.readArchive(path);
    // Row 1 matches the archive on name (case ignored) and microchip. Row 2 matches on name and a
    // date written without padding. Row 3 differs in both microchip and date.
    plan.findDuplicates(keys);
    QList<bool> duplicates;
    for (int card = 0; card < plan.cardRows().size(); ++card)
        duplicates.append(plan.isDuplicate(card));
    // Within the sheet only the second Rex is marked. The last Rex, faulty because of its date, is
    // never marked.
    QCOMPARE(duplicates, (QList<bool> { true, true, false, false, true, false }));
}

void TestImportPlan::programsOwnExport_givesTheSameCards_data()
{
    QTest::addColumn<ImportKind>("kind");
    QTest::newRow("dogs") << ImportKind::Dogs;
    QTest::newRow("owners") << ImportKind::Owners;
}

void TestImportPlan::programsOwnExport_givesTheSameCards()
{
    // Every exported field filled with its own text (accents, markup
    // characters, leading zeros, a date), exported as the export window does
    // and read back by the import.
    QFETCH(ImportKind, kind);
    const ImportArchive &archive = ImportFields::archive(kind);
    // The export description gives the fields that become columns and the spreadsheet format.
    const SpreadsheetExports::ArchiveExport &exported
        = kind == ImportKind::Dogs ? SpreadsheetExports::dogs() : SpreadsheetExports::owners();
    QList<Record> cards;
    for (int n = 0; n < 3; ++n) {
        Record card(archive.layout);
        for (const SpreadsheetExports::CellSource &source : exported.cells) {
            const QString label = QString::fromLatin1(archive.layout.field(source.field).name);
            // Placeholders are filled in order. For n = 2 the text is the field's name followed by
            // " <2> & è 02", so markup characters, an accent and a leading zero must all survive.
            card.setValue(source.field, u"%1 <%2> & \u00E8 0%3"_s.arg(label).arg(n).arg(n));
            // Card 1 leaves the joined field empty, so an empty joined part is read back too.
            if (source.joinedField >= 0)
                card.setValue(source.joinedField, n == 1 ? QString() : u"RM"_s);
        }
        for (const ImportField &field : archive.fields) {
            // Date fields are overwritten with a valid date, day 01, 02 or 03 by card, because the
            // generic text would fail the date check.
            if (field.rule == FieldRule::Date)
                card.setValue(field.field, u"0%1/03/2020"_s.arg(n + 1));
        }
        // The name field is set last, replacing the generic text given to it above.
        card.setValue(archive.nameField, u"NOME %1"_s.arg(n));
        cards.append(card);
    }
    // The checked fields hold what their checks take.
    for (Record &card : cards) {
        // Tax code, sex and VAT number get values that pass their checks, since the plan must
        // report no problems.
        if (kind == ImportKind::Dogs) {
            card.setValue(DogRecord::CodFisc, u"RSSMRA80A01H501U"_s);
            card.setValue(DogRecord::Sesso, u"F"_s);
        } else {
            card.setValue(OwnerRecord::CodFisc, u"RSSMRA80A01H501U"_s);
            card.setValue(OwnerRecord::PartitaIva, u"00743110157"_s);
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(archive.fileName);
    writeRecords(path, cards);

    ExportGrid grid(exported.format.columns);
    // ArchiveRows reads the records back from the file just written to fill the grid.
    grid.setRows(std::make_unique<ArchiveRows>(path, exported));
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    // The spreadsheet is written to memory, and its bytes go straight to the reader.
    writeGridSpreadsheet(document, exported.format, grid);

    const SpreadsheetContent content = SpreadsheetReader::read(document.data());
    const QList<int> mapping = ImportFields::propose(archive, content.rows.value(0));
    // Every exported header must be recognised, or a column would be lost on import.
    QVERIFY(!mapping.contains(-1));
    const ImportPlan plan(archive, content, mapping);
    // No row may be faulty: the checks must accept everything the export wrote.
    QCOMPARE(plan.problems(), (QList<std::pair<int, RowProblem>> {}));
    QCOMPARE(plan.cardRows().size(), cards.size());
    Record imported(archive.layout);
    for (int n = 0; n < cards.size(); ++n) {
        plan.fill(n, imported);
        // Only the exported fields come back; every other is empty on both.
        Record expected(archive.layout);
        for (const SpreadsheetExports::CellSource &source : exported.cells) {
            expected.setValue(source.field, cards[n].value(source.field));
            if (source.joinedField >= 0)
                expected.setValue(source.joinedField, cards[n].value(source.joinedField));
        }
        // Whole records are compared as bytes, so the fields left empty must match as well.
        QCOMPARE(imported.bytes(), expected.bytes());
    }
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
