// A female's heats window, on a temporary program folder: adding and
// changing heats with the next heat expected, the checks, a mating with a
// sire of the archive (its coefficient and whelping window at once) or an
// outside stud, a mating that did not take, the litter it opens; and the dog
// card's button, which opens it only for a stored female.

#include "AppFixture.h"
#include "tst_frmcani_fixture.h"

#include "dogs/frmCaloriCane.h"
#include "kennel/PedigreeTexts.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kind = MessageBoxes::Kind;
using Shown = RecordingMessageBoxes::Shown;

namespace {

// Argo and Birba share their sire Zeus: a test mating of half-siblings.
QByteArray kennel()
{
    const auto dog = [](const QString &name, const QString &sex, const QString &sire, const QString &dam) {
        return recordBytes(DogRecord::layout(), { { DogRecord::Nome, name }, { DogRecord::Sesso, sex },
                                                    { DogRecord::Razza, u"Labrador"_s }, { DogRecord::Padre, sire },
                                                    { DogRecord::Madre, dam } });
    };
    return dog(u"Argo"_s, u"M"_s, u"Zeus"_s, u"Lola"_s) + dog(u"Rex"_s, u"M"_s, u"Tom"_s, {})
        + dog(u"Lola"_s, u"F"_s, {}, {}) + dog(u"Mia"_s, u"F"_s, {}, {}) + dog(u"Birba"_s, u"F"_s, u"Zeus"_s, u"Mia"_s);
}

} // namespace

// The heats of Birba, at position 5 of the dog archive.
class HeatsFixture : public TestContext
{
public:
    HeatsFixture() { doubles.clock.current = QDateTime(QDate(2026, 3, 2), QTime(9, 30)); }

    void open()
    {
        writeFile(DogRecord::fileName, kennel());
        window = std::make_unique<frmCaloriCane>(context(), nullptr,
            LoggedDog { u"Birba"_s, u"Labrador"_s, u"5"_s });
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(window.get(), name); }
    QString text(const char *label) { return child<QLabel>(window.get(), label)->text(); }
    QTableView *table(const char *name) { return child<QTableView>(window.get(), name); }
    /// A table as shown: one line of its cells, joined by "|", per row.
    QStringList rows(const char *name)
    {
        return tableRows(table(name));
    }
    void select(const char *name, int row)
    {
        QTableView *view = table(name);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    }
    void type(const char *name, const QString &text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    void press(const char *button) { click(child<QPushButton>(window.get(), button)); }
    void addHeat(const QString &start, const QString &end = {})
    {
        type("txtInizio", start);
        type("txtFine", end);
        press("btnAggiungi");
    }
    QString heatField(int position, HeatRecord::Field field) const
    {
        return fieldAt(readFile(HeatRecord::fileName()), HeatRecord::layout(), position, field);
    }
    QString matingField(int position, MatingRecord::Field field) const
    {
        return fieldAt(readFile(MatingRecord::fileName()), MatingRecord::layout(), position, field);
    }

    std::unique_ptr<frmCaloriCane> window;
};

class tst_FrmCaloriCane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<HeatsFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Three heats in any order: shown by start with the days between them,
    // the next heat from their average interval (six months on while there
    // is one); a change is stored over the heat shown.
    void heatsAndTheNextOne()
    {
        HeatsFixture &f = *m_fixture;
        f.open();
        QCOMPARE(f.window->windowTitle(), u" Calori e accoppiamenti - Birba  -  Razza: Labrador"_s);
        QCOMPARE(f.text("lblTitolo"), u"Calori e accoppiamenti di Birba  -  Razza: Labrador"_s);
        QCOMPARE(f.text("lblProssimo"), QString());
        f.addHeat(u"01/03/2025"_s, u"20/03/2025"_s);
        QCOMPARE(f.text("lblProssimo"), QString::fromUtf8("Prossimo calore previsto: 01/09/2025 (sei mesi dopo l'ultimo)"));
        f.addHeat(u"01/03/2026"_s);
        f.addHeat(u"30/08/2025"_s);
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.rows("tblCalori"), QStringList({ u"01/03/2025|20/03/2025||"_s, u"30/08/2025||182|"_s,
                                                    u"01/03/2026||183|"_s }));
        QCOMPARE(f.text("lblProssimo"), u"Prossimo calore previsto: 31/08/2026 (intervallo medio 183 giorni)"_s);
        QCOMPARE(f.heatField(3, HeatRecord::Cane), u"5"_s);
        QCOMPARE(f.heatField(3, HeatRecord::Preavviso), u"7"_s);

        f.select("tblCalori", 2);
        QCOMPARE(f.box("txtInizio")->text(), u"01/03/2026"_s);
        f.type("txtFine", u"18/03/2026"_s);
        f.type("txtNote", u"progesterone 5,1"_s);
        f.press("btnModifica");
        QCOMPARE(f.heatField(2, HeatRecord::Fine), u"18/03/2026"_s);
        QCOMPARE(f.rows("tblCalori").at(2), u"01/03/2026|18/03/2026|183|progesterone 5,1"_s);
    }

    void heatChecks_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << u"30/02/2026"_s << QString()
                                     << u"Attenzione: la data d'inizio del calore non esiste. Indicarla nella forma "
                                        "gg/mm/aaaa (per esempio 05/03/2026)."_s;
        QTest::newRow("end before start") << u"05/03/2026"_s << u"01/03/2026"_s
                                          << u"Attenzione: la fine del calore (01/03/2026) precede il suo inizio "
                                             "(05/03/2026). Indicare una fine dal 05/03/2026 in poi, o lasciarla vuota."_s;
    }
    // A heat that cannot be stored is said and nothing is written.
    void heatChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        HeatsFixture &f = *m_fixture;
        f.open();
        f.addHeat(start, end);
        QCOMPARE(f.doubles.messages.takeOnly(), (Shown { Kind::Warning, message, MessageBoxes::Buttons::OkAlone }));
        QVERIFY(f.rows("tblCalori").isEmpty());
        QCOMPARE(f.readFile(HeatRecord::fileName()).size(), 0);
    }

    // A mating on the heat selected, with a male of the archive: his
    // coefficient with her and the whelping window show at once; it is
    // stored linked to the heat and to his card, and Cucciolata opens its
    // litter. Marked as not taken, it loses its whelping and Cucciolata.
    void matingWithASireOfTheArchive()
    {
        HeatsFixture &f = *m_fixture;
        f.open();
        f.press("btnAggiungiAccoppiamento");
        QCOMPARE(f.doubles.messages.takeOnly().kind, Kind::Information); // no heat yet
        f.addHeat(u"01/03/2026"_s);

        auto *sires = child<QComboBox>(f.window.get(), "cboStallone");
        QCOMPARE(sires->count(), 3); // the outside stud, Argo, Rex
        f.type("txtData1", u"10/03/2026"_s);
        QCOMPARE(f.text("lblParto"), u"Parto previsto: 12/05/2026 (dal 07/05/2026 al 17/05/2026)"_s);
        f.press("btnAggiungiAccoppiamento");
        QCOMPARE(f.doubles.messages.takeOnly().text,
            u"Attenzione: scegliere lo stallone dall'elenco dei maschi dell'archivio oppure scriverne il nome nel "
             "campo Stallone esterno."_s);
        sires->setCurrentIndex(sires->findText(u"Argo"_s, Qt::MatchStartsWith));
        QCOMPARE(f.text("lblCoefficiente"), PedigreeTexts::inbreedingLine(0.125));
        f.type("txtData2", u"12/03/2026"_s);
        f.press("btnAggiungiAccoppiamento");
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.rows("tblAccoppiamenti"),
            QStringList({ u"10/03/2026, 12/03/2026|Argo|12/05/2026|"_s }));
        QCOMPARE(f.matingField(1, MatingRecord::Calore), u"1"_s);
        QCOMPARE(f.matingField(1, MatingRecord::Stallone), u"1"_s);
        QCOMPARE(f.matingField(1, MatingRecord::NomeStallone), u"Argo"_s);

        auto *litter = child<QPushButton>(f.window.get(), "btnCucciolata");
        QVERIFY(litter->isEnabled());
        QString parents;
        whenModalShown([&parents](QWidget *litterWindow) {
            parents = litterWindow->objectName() + u' ' + child<QLabel>(litterWindow, "lblMadre")->text() + u'|'
                + child<QLabel>(litterWindow, "lblPadre")->text();
            litterWindow->close();
        });
        click(litter);
        QCOMPARE(parents, u"frmCucciolata Birba|Argo"_s);

        auto *notTaken = child<QCheckBox>(f.window.get(), "chkNonRiuscito");
        QTest::mouseClick(notTaken, Qt::LeftButton, {}, QPoint(8, notTaken->height() / 2)); // on its box
        f.press("btnModificaAccoppiamento");
        QCOMPARE(f.matingField(1, MatingRecord::Esito), u"N"_s);
        QCOMPARE(f.rows("tblAccoppiamenti"), QStringList({ u"10/03/2026, 12/03/2026|Argo||Non riuscito"_s }));
        QVERIFY(!litter->isEnabled());

        // Another heat shows its own matings: none.
        f.addHeat(u"01/09/2026"_s);
        QVERIFY(f.rows("tblAccoppiamenti").isEmpty());
        f.select("tblCalori", 0);
        QCOMPARE(f.rows("tblAccoppiamenti").size(), 1);
    }

    // An outside stud is typed with his owner; a second date before the first is refused.
    void matingWithAnOutsideStud()
    {
        HeatsFixture &f = *m_fixture;
        f.open();
        f.addHeat(u"01/03/2026"_s);
        f.type("txtData1", u"10/03/2026"_s);
        f.type("txtData2", u"08/03/2026"_s);
        f.type("txtStalloneEsterno", u"Bruno"_s);
        f.type("txtProprietarioStallone", u"Allevamento del Lago"_s);
        f.press("btnAggiungiAccoppiamento");
        QCOMPARE(f.doubles.messages.takeOnly().text,
            u"Attenzione: la data del secondo accoppiamento (08/03/2026) precede quella del primo (10/03/2026)."_s);
        QCOMPARE(f.readFile(MatingRecord::fileName()).size(), 0);
        f.type("txtData2", QString());
        f.press("btnAggiungiAccoppiamento");
        QCOMPARE(f.rows("tblAccoppiamenti"),
            QStringList({ u"10/03/2026|Bruno (esterno, di Allevamento del Lago)|12/05/2026|"_s }));
        QCOMPARE(f.matingField(1, MatingRecord::Stallone), QString());
        QCOMPARE(f.text("lblCoefficiente"), QString());
    }

    // The card opens the heats only for a stored female.
    void cardButton()
    {
        m_fixture.reset();
        DogCardFixture f;
        QByteArray archive = DogCardFixture::dogRecord(DogCardFixture::head(u"Luna"_s));
        DogValues male = DogCardFixture::head(u"Rex"_s);
        male[DogRecord::Sesso] = u"M"_s;
        f.writeFile(DogRecord::fileName, archive + DogCardFixture::dogRecord(male));
        click(child(f.card(), "btnDocumenti"));
        auto *button = child<QPushButton>(f.card(), "btnCalori");
        click(button);
        QCOMPARE(f.doubles.messages.takeOnly().text,
            QString::fromUtf8("Attenzione: la gestione dei calori può avvenire soltanto dopo che la scheda del "
                              "cane è stata salvata in archivio."));
        click(child(f.card(), "cmdUltimo"));
        click(button);
        QCOMPARE(f.doubles.messages.takeOnly().text,
            u"Attenzione: i calori si registrano solo sulla scheda di una femmina salvata."_s);
        click(child(f.card(), "cmdPrimo"));
        bool shown = false;
        whenModalShown([&](QWidget *window) {
            shown = true;
            QCOMPARE(child<QLabel>(window, "lblTitolo")->text(), u"Calori e accoppiamenti di Luna  -  Razza: Pastore"_s);
            click(child<QPushButton>(window, "btnChiudi"));
        });
        click(button);
        QVERIFY(shown);
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

private:
    std::unique_ptr<HeatsFixture> m_fixture;
};

QTEST_MAIN(tst_FrmCaloriCane)
#include "tst_frmcaloricane.moc"
