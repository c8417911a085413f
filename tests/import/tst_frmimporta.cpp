/*
 * Drives the spreadsheet import window through its test doubles, from choosing a file to the
 * records written in the archive. ImportWindow owns a TestContext on a fresh folder and a shown
 * frmImporta. It writes the file the test wants, queues its path for the file-dialog double, and
 * reads the archive back as fixed-size records. Each test chooses a file first; the column
 * mapping, problem table, counts label and buttons it then checks all follow from that choice. The
 * message-box double records every box shown and answers the questions it is given.
 */
#include "AppFixture.h"
#include "WorkbookFiles.h"
#include "import/ImportAppend.h"
#include "import/ImportError.h"
#include "import/frmImporta.h"
#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "app/frmAvvio.h"
#include "storage/Record.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;
using Kind = MessageBoxes::Kind;
using Buttons = MessageBoxes::Buttons;

namespace {

// The import window on a fresh program folder, shown without a modal loop,
// and a spreadsheet file the file dialog hands it.
class ImportWindow
{
public:
    // The window is shown without exec(), so the test keeps control and clicks its children
    // directly.
    ImportWindow()
        : window(test.context(), nullptr)
    {
        window.show();
    }

    /// Writes bytes as the file name in the folder and chooses it.
    void choose(const QString &name, const QByteArray &bytes)
    {
        // The file must exist before the click, because choosing reads it at once.
        test.writeFile(name, bytes);
        test.doubles.fileDialogs.answers.enqueue(test.path(name));
        click(child<QPushButton>(&window, "btnScegliFile"));
    }
    /// The field a column's drop-down shows.
    QString field(int column)
    {
        // The drop-downs of an earlier sheet go once the event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *box = window.findChild<QComboBox *>(u"cboCampo%1"_s.arg(column));
        return box ? box->currentText() : u"<none>"_s;
    }
    QAbstractItemModel *problems() { return child<QTableView>(&window, "tblProblemi")->model(); }
    // The archive is read as back-to-back records of layout.recordSize() bytes. A missing or empty
    // file gives an empty list, and trailing bytes short of a full record are ignored.
    QStringList archiveNames(const RecordLayout &layout, const QString &fileName, int field)
    {
        const QByteArray bytes = test.readFile(fileName);
        QStringList names;
        for (qsizetype at = 0; at + layout.recordSize() <= bytes.size(); at += layout.recordSize())
            names.append(RecordView(layout, bytes.constData() + at).value(field));
        return names;
    }

    // It must be declared before window, because members are built in declaration order and the
    // window's constructor takes test.context().
    TestContext test;
    frmImporta window;
};

const QByteArray dogList = "Nome;Razza;Microchip;Data di nascita;Padre\n"
                           "Fido;Bassotto;111;01/02/2020;Rex\n"
                           "Argo;Pastore tedesco;333;31/02/2020;\n" // in fault: the date
                           "Bobi;Beagle;444;;Lupo\n"
                           "Lilli;Barboncino;555;;\n";

} // namespace

class TestFrmImporta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainMenu_opensTheImport();
    void dogList_previewProblemsAndImport();
    void columnDropDown_changesWhatIsImported();
    void duplicates_skippedUnlessChosen();
    void rowsInFault_notSkipped_importNothing();
    void ownerWorkbook_sheetChosenFromTheList();
    void fileThatIsNoSpreadsheet_leavesTheWindowAsItWas();
    void declinedConfirmation_writesNothing();
    void archiveThatCannotBeWritten_importsNothingAndSaysSo();
    void helpButton_opensTheImportPage();
};

void TestFrmImporta::mainMenu_opensTheImport()
{
    AppFixture fixture;
    QString opened;
    whenModalShown([&opened](QWidget *window) {
        opened = window->objectName();
        window->close();
    });
    click(child(&fixture.app().mainMenu(), "btnImporta"));
    QTRY_COMPARE(opened, u"frmImporta"_s);
}

void TestFrmImporta::dogList_previewProblemsAndImport()
{
    ImportWindow w;
    w.choose(u"cani.csv"_s, dogList);
    // The label shows only the file name, not the path the dialog handed in.
    QCOMPARE(child<QLabel>(&w.window, "lblFile")->text(), u"cani.csv"_s);
    QCOMPARE((QStringList { w.field(0), w.field(1), w.field(2), w.field(3), w.field(4) }),
        (QStringList { u"Nome"_s, u"Razza"_s, u"Microchip"_s, u"Data di nascita"_s, u"Padre"_s }));
    QAbstractItemModel *preview = child<QTableView>(&w.window, "tblAnteprima")->model();
    // Fido sits at row 2, below the mapped-fields row and the header.
    QCOMPARE(preview->rowCount(), 6); // the fields, the header and four dogs
    QCOMPARE(preview->index(2, 0).data().toString(), u"Fido"_s);
    QCOMPARE(w.problems()->rowCount(), 1);
    QCOMPARE(w.problems()->index(0, 0).data().toInt(), 3);
    // The faulty field is reported with its spreadsheet column letter: "Data di nascita" is the
    // fourth column, D.
    QCOMPARE(w.problems()->index(0, 1).data().toString(), u"Data di nascita (D)"_s);
    QCOMPARE(child<QLabel>(&w.window, "lblConteggi")->text(),
        u"Schede da importare: 3. Righe con errori: 1. Duplicati: 0."_s);

    click(child<QPushButton>(&w.window, "btnImporta"));
    // The question counts the 3 records to write and the 1 row skipped. The information box
    // follows only after the write.
    QCOMPARE(w.test.doubles.messages.shown,
        (QList<RecordingMessageBoxes::Shown> {
            { Kind::Question, u"Importare 3 schede nell'anagrafica dei cani? Le righe saltate sono 1."_s },
            { Kind::Information, u"Importazione completata: 3 schede aggiunte all'anagrafica dei cani."_s, Buttons::OkAlone } }));
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Nome),
        (QStringList { u"Fido"_s, u"Bobi"_s, u"Lilli"_s }));
    // One progress run means the write went through the progress double, off the window's thread.
    QCOMPARE(w.test.doubles.progress.runs.size(), 1); // written away from the window's thread
    // Lilli's empty father cell becomes an empty field, not a missing record.
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Padre),
        (QStringList { u"Rex"_s, u"Lupo"_s, QString() }));
    // Imported, the same rows are the archive's duplicates now.
    QCOMPARE(child<QLabel>(&w.window, "lblConteggi")->text(),
        u"Schede da importare: 0. Righe con errori: 1. Duplicati: 3."_s);
    // With nothing left to import, the button is disabled.
    QVERIFY(!child<QPushButton>(&w.window, "btnImporta")->isEnabled());

    const QString report = child<QPlainTextEdit>(&w.window, "txtRapporto")->toPlainText();
    QVERIFY2(report.contains(u"Schede importate: 3"_s), qPrintable(report));
    // The report quotes the faulty cell's value between guillemets and straight quotes, as the
    // sheet had it.
    QVERIFY2(report.contains(u"Riga 3: \u00ABData di nascita\u00BB: \"31/02/2020\""_s), qPrintable(report));
    w.test.doubles.fileDialogs.answers.enqueue(w.test.path(u"rapporto.txt"_s));
    click(child<QPushButton>(&w.window, "btnSalvaRapporto"));
    // The file dialog is asked for a save, with a text filter.
    QCOMPARE(w.test.doubles.fileDialogs.asked.last().save.filter, u"Testo (*.txt)"_s);
    const QByteArray saved = w.test.readFile(u"rapporto.txt"_s);
    // The saved report starts with these three bytes. The rest, decoded as UTF-8 with CRLF turned
    // back into LF, equals the on-screen report.
    QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(saved.sliced(3)).replace(u"\r\n"_s, u"\n"_s), report);
}

void TestFrmImporta::columnDropDown_changesWhatIsImported()
{
    ImportWindow w;
    w.choose(u"cani.csv"_s, dogList);
    // The father's column left out, the breed's taken as the coat's colour.
    auto *father = w.window.findChild<QComboBox *>(u"cboCampo4"_s);
    // Index 0 leaves the column out, as the empty Padre fields show. activated is emitted by hand
    // because setCurrentIndex does not emit it, and the window acts only on activated.
    father->setCurrentIndex(0);
    Q_EMIT father->activated(0);
    auto *breed = w.window.findChild<QComboBox *>(u"cboCampo1"_s);
    // The breed column's values move to Mantello, leaving Razza empty in all three records.
    const int coat = breed->findText(u"Colore del mantello"_s);
    breed->setCurrentIndex(coat);
    Q_EMIT breed->activated(coat);
    click(child<QPushButton>(&w.window, "btnImporta"));
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Padre),
        (QStringList { QString(), QString(), QString() }));
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Mantello),
        (QStringList { u"Bassotto"_s, u"Beagle"_s, u"Barboncino"_s }));
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Razza),
        (QStringList { QString(), QString(), QString() }));
}

void TestFrmImporta::duplicates_skippedUnlessChosen()
{
    ImportWindow w;
    Record fido(DogRecord::layout());
    fido.setValue(DogRecord::Nome, u"FIDO"_s);
    fido.setValue(DogRecord::Microchip, u"111"_s);
    w.test.writeFile(DogRecord::fileName, fido.bytes());
    w.choose(u"cani.csv"_s, dogList);
    QCOMPARE(w.problems()->rowCount(), 2);
    QCOMPARE(w.problems()->index(0, 0).data().toInt(), 2);
    QVERIFY(w.problems()->index(0, 2).data().toString().startsWith(u"Duplicato"_s));

    // Ticking the box lets the duplicate through, so 3 rows are imported and the duplicate count
    // of 1 stays shown.
    click(child<QCheckBox>(&w.window, "chkDuplicati"));
    QCOMPARE(child<QLabel>(&w.window, "lblConteggi")->text(),
        u"Schede da importare: 3. Righe con errori: 1. Duplicati: 1."_s);
    click(child<QPushButton>(&w.window, "btnImporta"));
    // New records are appended after the existing FIDO, in sheet order.
    QCOMPARE(w.archiveNames(DogRecord::layout(), DogRecord::fileName, DogRecord::Nome),
        (QStringList { u"FIDO"_s, u"Fido"_s, u"Bobi"_s, u"Lilli"_s }));
}

void TestFrmImporta::rowsInFault_notSkipped_importNothing()
{
    ImportWindow w;
    w.choose(u"cani.csv"_s, dogList);
    // The click clears the skip-faulty-rows box. A faulty row then blocks the whole import, and
    // the counts label turns into an instruction.
    click(child<QCheckBox>(&w.window, "chkSaltaErrati"));
    QVERIFY(!child<QPushButton>(&w.window, "btnImporta")->isEnabled());
    QCOMPARE(child<QLabel>(&w.window, "lblConteggi")->text(),
        u"1 righe con errori: correggerle nel foglio, o scegliere di saltarle."_s);
}

void TestFrmImporta::ownerWorkbook_sheetChosenFromTheList()
{
    ImportWindow w;
    // Index 1 of the archive list selects the owners archive, so the dog archive must stay empty.
    child<QComboBox>(&w.window, "cboArchivio")->setCurrentIndex(1);
    const auto row = [](const QByteArray &a, const QByteArray &b) {
        return "<row><c t=\"inlineStr\"><is><t>" + a + "</t></is></c><c t=\"inlineStr\"><is><t>" + b
            + "</t></is></c></row>";
    };
    // The workbook has two sheets with the notes sheet first, so the owners sheet has to be picked
    // from the list.
    w.choose(u"clienti.xlsx"_s,
        WorkbookFiles::xlsx({ { u"Note"_s, row("Appunti", "vari") },
            { u"Clienti"_s, row("Cognome", "Nome") + row("Rossi", "Mario") + row("Bianchi", "Anna") } }));
    auto *sheets = child<QComboBox>(&w.window, "cboFoglio");
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->itemText(1), u"Clienti"_s);
    sheets->setCurrentIndex(1);
    Q_EMIT sheets->activated(1);
    // Both columns map to the same field, and their values are joined with a space: "Rossi" and
    // "Mario" become "Rossi Mario".
    QCOMPARE(w.field(0), u"Cognome e nome"_s);
    QCOMPARE(w.field(1), u"Cognome e nome"_s);
    click(child<QPushButton>(&w.window, "btnImporta"));
    QCOMPARE(w.archiveNames(OwnerRecord::layout(), OwnerRecord::fileName, OwnerRecord::Cliente),
        (QStringList { u"Rossi Mario"_s, u"Bianchi Anna"_s }));
    QVERIFY(w.test.readFile(DogRecord::fileName).isEmpty());
}

void TestFrmImporta::fileThatIsNoSpreadsheet_leavesTheWindowAsItWas()
{
    ImportWindow w;
    // Bytes that are no spreadsheet, whatever the extension.
    w.choose(u"foto.jpg"_s, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    // takeOnly requires that exactly one box was shown, a warning carrying ImportError's own
    // message.
    QCOMPARE(w.test.doubles.messages.takeOnly(),
        (RecordingMessageBoxes::Shown { Kind::Warning, ImportError::notASpreadsheet().message(), Buttons::OkAlone }));
    QCOMPARE(child<QLabel>(&w.window, "lblFile")->text(), u"Nessun file scelto."_s);
    QVERIFY(!child<QPushButton>(&w.window, "btnImporta")->isEnabled());
}

void TestFrmImporta::declinedConfirmation_writesNothing()
{
    ImportWindow w;
    w.choose(u"cani.csv"_s, dogList);
    // Refusing the question stops everything after it: no information box, no archive file and no
    // report to save.
    w.test.doubles.messages.answerNextQuestions({ MessageBoxes::Answer::No });
    click(child<QPushButton>(&w.window, "btnImporta"));
    QCOMPARE(w.test.doubles.messages.shown.size(), 1);
    QVERIFY(!QFile::exists(w.test.path(DogRecord::fileName)));
    QVERIFY(!child<QPushButton>(&w.window, "btnSalvaRapporto")->isEnabled());
}

void TestFrmImporta::archiveThatCannotBeWritten_importsNothingAndSaysSo()
{
    ImportWindow w;
    w.choose(u"cani.csv"_s, dogList);
    // Another program put a folder where the archive goes.
    QVERIFY(QDir().mkpath(w.test.path(DogRecord::fileName)));
    click(child<QPushButton>(&w.window, "btnImporta"));
    // The question, then the error carrying ImportAppend's message.
    QCOMPARE(w.test.doubles.messages.shown.size(), 2);
    QCOMPARE(w.test.doubles.messages.shown.last(),
        (RecordingMessageBoxes::Shown { Kind::Error, ImportAppend::failureMessage(), Buttons::OkAlone }));
    QVERIFY(child<QPlainTextEdit>(&w.window, "txtRapporto")->toPlainText().isEmpty());
    QVERIFY(!child<QPushButton>(&w.window, "btnSalvaRapporto")->isEnabled());
    // The import button stays enabled, so the import can be tried again once the path is free.
    QVERIFY(child<QPushButton>(&w.window, "btnImporta")->isEnabled());
}

void TestFrmImporta::helpButton_opensTheImportPage()
{
    ImportWindow w;
    // The help button opens the help window on the import page, identified by its object name and
    // the page title.
    QCOMPARE(helpOpenedBy(child(&w.window, "cmdGuida")), u"frmGuida Importazione da un foglio di calcolo."_s);
}

// This macro, rather than QTEST_APPLESS_MAIN, is used because these tests build widgets.
ZAMPORA_GUI_TEST_MAIN(TestFrmImporta)
#include "tst_frmimporta.moc"
