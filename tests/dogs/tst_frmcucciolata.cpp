// The litter window on a temporary program folder: a litter of six typed in
// through the boxes, the checks of what is typed, registering the puppies as
// dogs (the confirmation, the cards, their weights now in the table), a
// puppy sold to an owner of the archive, the printed and exported list.

#include "AppFixture.h"
#include "RecordBytes.h"

#include "dogs/litters/frmCucciolata.h"
#include "ui/UnsavedChanges.h"
#include "storage/DogRecord.h"
#include "storage/LitterRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/PuppyRecord.h"
#include "ui/LineList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kind = MessageBoxes::Kind;
using Shown = RecordingMessageBoxes::Shown;
using Answer = MessageBoxes::Answer;
// The button set expected with every warning and information box that offers only OK.
constexpr auto OkAlone = MessageBoxes::Buttons::OkAlone;

namespace {

// Builds one dog record from name, sex, breed and group "8". Records are joined one after another,
// so a dog's position in the archive is its place in that sequence.
QByteArray dogCard(const QString &name, const QString &sex, const QString &breed)
{
    return recordBytes(DogRecord::layout(),
        { { DogRecord::Nome, name }, { DogRecord::Sesso, sex }, { DogRecord::Razza, breed },
            { DogRecord::Gruppo, u"8"_s } });
}

// The text typed into the six puppy boxes. An empty string leaves its box empty.
struct Typed
{
    QString name, sex, colour, markings, weight, note;
};

// Bruno's sex is typed as lower-case "m" so that the tests can see it shown and stored as "M".
// Weights use a decimal comma, with up to three decimals.
const Typed six[] = {
    { u"Birba"_s, u"F"_s, u"fulvo"_s, u"stella bianca"_s, u"0,42"_s, u"molto vivace"_s },
    { u"Bruno"_s, u"m"_s, u"nero"_s, {}, u"0,455"_s, {} },
    { u"Bice"_s, u"F"_s, u"fulvo"_s, u"calzini bianchi"_s, u"0,398"_s, {} },
    { u"Baldo"_s, u"M"_s, u"fulvo"_s, {}, u"0,51"_s, u"primo nato"_s },
    { u"Bianca"_s, u"F"_s, u"nero"_s, u"macchia sul petto"_s, u"0,402"_s, {} },
    { u"Brio"_s, u"M"_s, u"nero"_s, {}, u"0,467"_s, {} },
};

} // namespace

// Rex (1) and Lola (2) in the dog archive, Rossi Maria in the owner archive,
// on 10/03/2025; the window opened on Lola's litter from mating 4.
class LitterFixture : public TestContext
{
public:
    // The clock is fixed at 10/03/2025, so the birth date the window proposes is known. Rex is dog
    // 1, Lola dog 2 and Rossi Maria the only owner.
    LitterFixture()
    {
        doubles.clock.current = QDateTime(QDate(2025, 3, 10), QTime(9, 30));
        writeFile(DogRecord::fileName, dogCard(u"Rex"_s, u"M"_s, u"Labrador Retriever"_s)
                + dogCard(u"Lola"_s, u"F"_s, u"Labrador Retriever"_s));
        writeFile(OwnerRecord::fileName,
            recordBytes(OwnerRecord::layout(), { { OwnerRecord::Cliente, u"Rossi Maria"_s } }));
    }

    // The default parents are dam card 2 (Lola), sire card 1, the sire's name and mating 4. These
    // are the Padre 1 and Accoppiamento 4 later read back from the litter record. The birth date
    // comes from the fixed clock.
    void open(const LitterParents &parents = { 2, 1, u"Rex"_s, 4 })
    {
        Litters::Litter litter;
        litter.dam = parents.dam;
        litter.sireCard = parents.sireCard;
        litter.sireName = parents.sireName;
        litter.mating = parents.mating;
        litter.born = doubles.clock.today();
        window = std::make_unique<frmCucciolata>(context(), nullptr, litter);
        window->show();
        // The window has to be active, or the simulated key clicks would not reach its boxes.
        // QTest::qFail records the failure without returning from the caller.
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the litter window did not become active", __FILE__, __LINE__);
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(window.get(), name); }
    QTableView *table() { return child<QTableView>(window.get(), "tblCuccioli"); }
    // Clearing first makes the text typed replace what the box held. The keys are sent one by one,
    // as a user would type them.
    void type(const char *name, const QString &text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    void press(const char *button) { click(child<QPushButton>(window.get(), button)); }
    // All six boxes are written, including the empty ones, so nothing from the previous puppy is
    // left behind.
    void typePuppy(const Typed &puppy)
    {
        type("txtNome", puppy.name);
        type("txtSesso", puppy.sex);
        type("txtColore", puppy.colour);
        type("txtSegni", puppy.markings);
        type("txtPeso", puppy.weight);
        type("txtNote", puppy.note);
    }
    void addSix()
    {
        for (const Typed &puppy : six) {
            typePuppy(puppy);
            press("btnAggiungi");
        }
    }
    // Clicks the centre of the row's first cell, the same as a user picking the row.
    void select(int row)
    {
        const QModelIndex index = table()->model()->index(row, 0);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(index).center());
    }
    /// The table as shown: one line of its cells, joined by "|", per row.
    QStringList rows()
    {
        return tableRows(table());
    }
    // Reads the puppy file again on each call. Positions count from 1, so record 6 is the sixth
    // puppy added.
    QString puppyField(int position, PuppyRecord::Field field) const
    {
        return fieldAt(readFile(PuppyRecord::fileName()), PuppyRecord::layout(), position, field);
    }

    std::unique_ptr<frmCucciolata> window;
};

class tst_FrmCucciolata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<LitterFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The litter is stored with its first puppy; the six rows show what was
    // typed, the sex in capitals, the weights as the weight log writes them.
    void typingALitterOfSix_storesTheLitterAndItsPuppies()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        QCOMPARE(child<QLabel>(f.window.get(), "lblMadre")->text(), u"Lola"_s);
        QCOMPARE(child<QLabel>(f.window.get(), "lblPadre")->text(), u"Rex"_s);
        QCOMPARE(f.box("txtDataNascita")->text(), u"10/03/2025"_s);
        QVERIFY(f.readFile(LitterRecord::fileName()).isEmpty());
        // The date is changed before the first puppy is added, so the litter record created with
        // that puppy takes 08/03/2025.
        f.type("txtDataNascita", u"08/03/2025"_s);
        f.addSix();
        QVERIFY(f.doubles.messages.shown.isEmpty());
        const QStringList rows = f.rows();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0], u"Birba|F|fulvo|stella bianca|0,42|molto vivace||"_s);
        QCOMPARE(rows[1], u"Bruno|M|nero||0,455|||"_s);
        const QByteArray litters = f.readFile(LitterRecord::fileName());
        // Six puppies still make exactly one litter record.
        QCOMPARE(litters.size(), LitterRecord::recordSize);
        QCOMPARE(fieldAt(litters, LitterRecord::layout(), 1, LitterRecord::DataNascita), u"08/03/2025"_s);
        QCOMPARE(fieldAt(litters, LitterRecord::layout(), 1, LitterRecord::Accoppiamento), u"4"_s);
        QCOMPARE(fieldAt(litters, LitterRecord::layout(), 1, LitterRecord::Padre), u"1"_s);
        QCOMPARE(f.puppyField(6, PuppyRecord::Nome), u"Brio"_s);
        QCOMPARE(f.puppyField(6, PuppyRecord::Cucciolata), u"1"_s);

        // A row picked comes back into the boxes, to be corrected or deleted.
        f.select(3);
        QCOMPARE(f.box("txtNome")->text(), u"Baldo"_s);
        f.type("txtPeso", u"0,515"_s);
        f.press("btnModifica");
        // Table row 3, counted from zero, is Baldo, the fourth record, so the change is written
        // over that record.
        QCOMPARE(f.puppyField(4, PuppyRecord::PesoNascita), u"0,515"_s);
        f.select(5);
        // The answer is queued before the press, because the question is asked while the button is
        // being handled.
        f.doubles.messages.answerNextQuestions({ Answer::Yes });
        f.press("btnElimina");
        QCOMPARE(f.doubles.messages.takeOnly(), (Shown { Kind::Question, u"Eliminare Brio dalla cucciolata?"_s }));
        QCOMPARE(f.rows().size(), 5);

        // Opened again from the same mating, the window shows the same litter.
        f.window.reset();
        frmCucciolata *shown = nullptr;
        // The handler is registered before open, which shows the window modally. It must find the
        // 5 remaining puppies and the changed date, found again through mating 4.
        whenModalShown([&](QWidget *window) {
            shown = qobject_cast<frmCucciolata *>(window);
            QCOMPARE(child<QTableView>(window, "tblCuccioli")->model()->rowCount(), 5);
            QCOMPARE(child<QLineEdit>(window, "txtDataNascita")->text(), u"08/03/2025"_s);
            window->close();
        });
        frmCucciolata::open(f.context(), nullptr, { 2, 1, u"Rex"_s, 4 });
        QVERIFY(shown);
    }

    // Closing with a puppy typed and not added, or with the date of birth
    // changed, asks whether to save: Annulla stays, Sì stores what was typed.
    void closingWithSomethingTyped_asksWhetherToSave()
    {
        LitterFixture &f = *m_fixture;
        const Shown asked { Kind::CancellableQuestion, UnsavedChanges::question() };
        f.open();
        f.typePuppy(six[0]);
        // Cancelling the question keeps the window open, and nothing is stored yet.
        f.doubles.messages.answerNextQuestions({ Answer::Cancel });
        f.window->close();
        QCOMPARE(f.doubles.messages.takeOnly(), asked);
        QVERIFY(f.window->isVisible());
        f.doubles.messages.answerNextQuestions({ Answer::Yes });
        f.window->close();
        QCOMPARE(f.doubles.messages.takeOnly(), asked);
        QVERIFY(!f.window->isVisible());
        // Answering Yes stores the puppy typed but not added as the first puppy record.
        QCOMPARE(f.puppyField(1, PuppyRecord::Nome), six[0].name);

        f.window.reset();
        // The date is set directly in the handler and Yes is queued there, because the question
        // comes up while the modal window is closing. The litter is reopened by its position, 1.
        whenModalShown([&f, &asked](QWidget *window) {
            child<QLineEdit>(window, "txtDataNascita")->setText(u"09/03/2025"_s);
            f.doubles.messages.answerNextQuestions({ Answer::Yes });
            window->close();
            QCOMPARE(f.doubles.messages.takeOnly(), asked);
        });
        frmCucciolata::openLitter(f.context(), nullptr, 1);
        QCOMPARE(fieldAt(f.readFile(LitterRecord::fileName()), LitterRecord::layout(), 1, LitterRecord::DataNascita),
                 u"09/03/2025"_s);
        // Every message shown has been taken, so reopening and closing asked nothing else.
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void typedBoxes_areChecked_data()
    {
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        // 30/02 is not a real day. "X" is neither M nor F. "0.42" uses a point instead of the
        // comma the check requires.
        QTest::newRow("a date that does not exist")
            << u"30/02/2025"_s << u"F"_s << u"0,42"_s << u"txtDataNascita"_s
            << u"Attenzione: la data di nascita indicata non esiste. Indicarla nella forma gg/mm/aaaa (per esempio "
               "05/03/2024)."_s;
        QTest::newRow("a sex other than M or F")
            << u"10/03/2025"_s << u"X"_s << u"0,42"_s << u"txtSesso"_s
            << u"Attenzione: il sesso del cucciolo va indicato con M (maschio) o F (femmina)."_s;
        QTest::newRow("a weight not a number")
            << u"10/03/2025"_s << u"F"_s << u"0.42"_s << u"txtPeso"_s
            << u"Attenzione: il peso alla nascita va indicato in chilogrammi, con la virgola e fino a tre decimali "
               "(per esempio 0,42), o lasciato vuoto."_s;
    }
    void typedBoxes_areChecked()
    {
        QFETCH(QString, born);
        QFETCH(QString, sex);
        QFETCH(QString, weight);
        QFETCH(QString, box);
        QFETCH(QString, message);
        LitterFixture &f = *m_fixture;
        f.open();
        f.type("txtDataNascita", born);
        f.typePuppy({ u"Birba"_s, sex, {}, {}, weight, {} });
        f.press("btnAggiungi");
        QCOMPARE(f.doubles.messages.takeOnly(), (Shown { Kind::Warning, message, OkAlone }));
        // After a refusal, focus is on the box that was refused, so the user can correct it at
        // once.
        QCOMPARE(f.window->focusWidget()->objectName(), box);
        // A refused puppy writes neither the litter nor a puppy record, not even the first ones.
        QVERIFY(f.readFile(LitterRecord::fileName()).isEmpty());
        QVERIFY(f.readFile(PuppyRecord::fileName()).isEmpty());
    }

    // Registering asks first, creates the six cards and says so; the table
    // then shows each puppy's weight now, from its weight log.
    void registeringTheSix_createsTheirCardsAndShowsTheirWeights()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        f.press("btnRegistra");
        QCOMPARE(f.doubles.messages.takeOnly(),
            (Shown { Kind::Warning,
                u"Attenzione: non c'è nessun cucciolo da registrare. Aggiungere i cuccioli nella tabella (quelli già "
                "registrati hanno la loro scheda)."_s,
                OkAlone }));
        f.addSix();
        // Answering No leaves the dog archive with only Rex and Lola.
        f.doubles.messages.answerNextQuestions({ Answer::No });
        f.press("btnRegistra");
        QCOMPARE(f.doubles.messages.takeOnly(),
            (Shown { Kind::Question,
                u"Registrare i 6 cuccioli? Verrà creata una scheda per ciascuno nell'archivio dei cani."_s }));
        QCOMPARE(f.readFile(DogRecord::fileName).size(), 2 * DogRecord::recordSize);

        f.press("btnRegistra");
        f.doubles.messages.shown.removeFirst(); // the question, answered Yes
        QCOMPARE(f.doubles.messages.takeOnly(),
            (Shown { Kind::Information, u"Sono state create le schede di 6 cuccioli."_s, OkAlone }));
        // The six cards are added after Rex and Lola, so Birba is dog 3 and Bruno dog 4, his sex
        // stored as "M" although it was typed "m".
        const QByteArray dogs = f.readFile(DogRecord::fileName);
        QCOMPARE(dogs.size(), 8 * DogRecord::recordSize);
        QCOMPARE(fieldAt(dogs, DogRecord::layout(), 3, DogRecord::Nome), u"Birba"_s);
        QCOMPARE(fieldAt(dogs, DogRecord::layout(), 3, DogRecord::Madre), u"Lola"_s);
        QCOMPARE(fieldAt(dogs, DogRecord::layout(), 3, DogRecord::Padre), u"Rex"_s);
        QCOMPARE(fieldAt(dogs, DogRecord::layout(), 4, DogRecord::Sesso), u"M"_s);
        // The first puppy record now points to its card, dog 3.
        QCOMPARE(f.puppyField(1, PuppyRecord::Cane), u"3"_s);
        QVERIFY(f.readFile(u"Libretti_Sanitari.pro"_s).size() > 0);
        // The last cell shows the current weight from the weight log. Right after registering,
        // this is the birth weight, 0,455.
        QCOMPARE(f.rows()[1], u"Bruno|M|nero||0,455|||0,455"_s);

        f.press("btnRegistra");
        // Pressing again with every puppy already registered gives the warning that there is none
        // to register.
        QCOMPARE(f.doubles.messages.takeOnly().kind, Kind::Warning);
    }

    // Without the plan ticked, the booklet stays as it was.
    void registeringWithoutThePlan_leavesTheBooklet()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        f.typePuppy(six[0]);
        f.press("btnAggiungi");
        child<QCheckBox>(f.window.get(), "chkPiano")->setChecked(false);
        f.press("btnRegistra");
        // Two messages are expected: the confirmation question and then the notice in the singular
        // for one puppy.
        QCOMPARE(f.doubles.messages.shown.size(), 2);
        QCOMPARE(f.doubles.messages.shown[1].text, u"È stata creata la scheda di 1 cucciolo."_s);
        QVERIFY(f.readFile(u"Libretti_Sanitari.pro"_s).isEmpty());
    }

    // A puppy is sold once it has a card: its new owner is chosen from the
    // owner archive and kept in its record.
    void soldPuppy_takesItsOwnerFromTheOwnerArchive()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        f.typePuppy(six[0]);
        f.press("btnAggiungi");
        // A puppy without a card cannot be marked as sold. The warning names the puppy selected.
        f.select(0);
        f.press("btnVenduto");
        QCOMPARE(f.doubles.messages.takeOnly().text,
            u"Attenzione: registrare i cuccioli prima di indicare a chi è stato venduto Birba."_s);
        f.press("btnRegistra");
        // The messages from registering are dropped, so later checks start from none.
        f.doubles.messages.shown.clear();
        f.select(0);
        // In the owner search, Cerca lists the owners. The first line, Rossi Maria, the only
        // owner, is clicked and then double-clicked to choose it.
        whenModalShown([](QWidget *search) {
            click(child(search, "btnCerca"));
            auto *list = child<LineList>(search, "lstRecords");
            const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        f.press("btnVenduto");
        QCOMPARE(f.puppyField(1, PuppyRecord::Proprietario), u"Rossi Maria"_s);
        QVERIFY(f.rows()[0].contains(u"|Rossi Maria|"_s));
    }

    // The list prints and exports each puppy with its sex and weight now.
    void printedAndExportedList()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        f.addSix();
        f.press("cmdStampa");
        QCOMPARE(f.doubles.printing.printed.size(), size_t(1));
        const QStringList texts = reportTexts(f.doubles.printing.printed.front());
        // The title takes the dam's name and the birth date, which was left at the clock's day.
        QVERIFY(texts.contains(u"Cucciolata di Lola nata il 10/03/2025"_s));
        QVERIFY(texts.join(u'\n').contains(u"Bianca"_s));

        // Exporting asks two questions, answered Yes and then No, before Cucciolata.xls is read
        // back from the test folder.
        f.doubles.messages.answerNextQuestions({ Answer::Yes, Answer::No });
        f.press("cmdEsporta");
        const QByteArray written = f.readFile(u"Cucciolata.xls"_s);
        QVERIFY(written.contains("<x:Name>Cucciolata</x:Name>"));
        // The header row ends with the current weight column.
        QVERIFY(written.contains(">Peso attuale</td></tr>"));
        QVERIFY(written.contains(">Bianca</td>"));
    }

    void helpButton_opensTheLittersPage()
    {
        LitterFixture &f = *m_fixture;
        f.open();
        // The help button opens the help window on the page for litters.
        QCOMPARE(helpOpenedBy(child<QPushButton>(f.window.get(), "cmdGuida")), u"frmGuida Cucciolata."_s);
    }

private:
    std::unique_ptr<LitterFixture> m_fixture;
};

// Generates the test program's main for this GUI test class.
ZAMPORA_GUI_TEST_MAIN(tst_FrmCucciolata)
#include "tst_frmcucciolata.moc"
