// The kennel's overview window: the females with their heats, matings and
// whelpings, the year's litters in figures, a year refused, the printed list,
// a female's heats opened by a double click and read again on closing, and
// the dog card's button that opens it.

#include "AppFixture.h"
#include "RecordBytes.h"

#include "dogs/frmAllevamento.h"
#include "dogs/frmCani.h"
#include "kennel/HeatLog.h"
#include "kennel/Litters.h"
#include "storage/DogRecord.h"
#include "storage/HeatRecord.h"
#include "storage/LitterRecord.h"
#include "storage/MatingRecord.h"
#include "storage/PuppyRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;
using Shown = RecordingMessageBoxes::Shown;
using Kind = MessageBoxes::Kind;

namespace {

// A fixed pattern keeps these dates independent of the default locale; text that does not match
// gives an invalid `QDate`.
QDate day(const QString &text)
{
    return QDate::fromString(text, u"dd/MM/yyyy"_s);
}

// Ambra (1) whelped six puppies on 13/11/2025 from her mating with Brando
// (2); Luna (3) has one heat and no mating.
void writeKennel(TestContext &folder)
{
    // The order of writing gives the card numbers the other records use: Ambra 1, Brando 2, Luna
    // 3.
    QByteArray dogs;
    for (const auto &[name, sex] : { std::pair { "Ambra", "F" }, { "Brando", "M" }, { "Luna", "F" } })
        dogs += recordBytes(DogRecord::layout(), { { DogRecord::Nome, QString::fromLatin1(name) },
                                                     { DogRecord::Sesso, QString::fromLatin1(sex) },
                                                     { DogRecord::Razza, u"Bracco italiano"_s } });
    folder.writeFile(DogRecord::fileName, dogs);
    // Two heats for card 1 and one for card 3.
    for (const auto &[dog, start] : { std::pair { 1, u"01/03/2025"_s }, { 1, u"01/09/2025"_s },
                                      { 3, u"20/01/2026"_s } }) {
        HeatLog::Heat heat;
        heat.dog = dog;
        heat.start = day(start);
        HeatLog::add(folder.path(HeatRecord::fileName()), heat);
    }
    HeatLog::Mating mating;
    mating.dog = 1;
    mating.heat = 2;
    mating.dates[0] = day(u"12/09/2025"_s);
    mating.sire = 2;
    mating.sireName = u"Brando"_s;
    // The position returned by `add` links the litter to its mating, and the litter's position
    // links each puppy to the litter.
    const qint64 matingPosition = HeatLog::add(folder.path(MatingRecord::fileName()), mating);
    Litters::Litter litter;
    litter.dam = 1;
    litter.mating = matingPosition;
    litter.born = day(u"13/11/2025"_s);
    litter.sireCard = 2;
    litter.sireName = u"Brando"_s;
    const qint64 litterPosition = Litters::add(folder.path(LitterRecord::fileName()), litter);
    // Three males and three females in one litter give the summary's "6 (3 maschi, 3 femmine)" and
    // "6,0" per litter.
    for (const char *sex : { "M", "M", "F", "F", "F", "M" }) {
        Litters::Puppy puppy;
        puppy.litter = litterPosition;
        puppy.name = u"Cucciolo"_s;
        puppy.sex = QString::fromLatin1(sex);
        Litters::add(folder.path(PuppyRecord::fileName()), puppy);
    }
}

// Fields are joined by '|'. 04/03/2026 lies 184 days after 01/09/2025, the same gap as between
// Ambra's two heats. Luna's 20/07/2026 lies 181 days after her 20/01/2026, and she has no mating
// or litter, so her last three fields are empty.
const QString ambra = u"Ambra|Bracco italiano|01/09/2025|04/03/2026|12/09/2025|Brando|Nati il 13/11/2025"_s;
const QString luna = u"Luna|Bracco italiano|20/01/2026|20/07/2026|||"_s;

} // namespace

class tst_FrmAllevamento : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_context = std::make_unique<TestContext>();
        // The clock is fixed on 1 December 2025, so the window opens on year 2025, where the
        // 13/11/2025 litter falls.
        m_context->doubles.clock.current = QDateTime(QDate(2025, 12, 1), QTime(10, 0));
        writeKennel(*m_context);
    }
    void cleanup()
    {
        // The window is destroyed before the context it was built from.
        m_window.reset();
        m_context.reset();
    }

    void showsTheFemalesAndTheYear()
    {
        open();
        QCOMPARE(m_window->windowTitle(), u" Allevamento"_s);
        QCOMPARE(gridRows(m_window.get()), QStringList({ ambra, luna }));
        QCOMPARE(child<QLineEdit>(m_window.get(), "txtAnno")->text(), u"2025"_s);
        QCOMPARE(summary(), QString::fromUtf8("Cucciolate del 2025: 1 — cuccioli nati: 6 (3 maschi, 3 femmine), "
                                              "in media 6,0 per cucciolata"));
        // 2026 has no litter, so the summary becomes the "none" sentence.
        typeYear(u"2026"_s);
        QCOMPARE(summary(), u"Nessuna cucciolata nel 2026."_s);
        QVERIFY(m_context->doubles.messages.shown.isEmpty());
        QCOMPARE(helpOpenedBy(child(m_window.get(), "cmdGuida")), u"frmGuida Allevamento."_s);
    }

    // A year not of four digits is refused and the figures stay.
    void yearRefused()
    {
        open();
        // "25" has only two digits, so a warning is shown and the 2025 figures are kept.
        typeYear(u"25"_s);
        QCOMPARE(m_context->doubles.messages.takeOnly(),
                 (Shown { Kind::Warning, u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s }));
        QVERIFY(summary().startsWith(u"Cucciolate del 2025: 1"_s));
    }

    void printsTheListAndTheFigures()
    {
        open();
        click(child(m_window.get(), "cmdStampa"));
        // One click must produce exactly one printed report.
        QCOMPARE(m_context->doubles.printing.printed.size(), size_t(1));
        const QStringList texts = reportTexts(m_context->doubles.printing.printed.front());
        QVERIFY(texts.contains(u"Allevamento: fattrici, calori e accoppiamenti"_s));
        QVERIFY(texts.contains(summary()));
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &line) {
            return line.startsWith(u"Ambra "_s) && line.contains(u"Nati il 13/11/2025"_s);
        }));
    }

    // Her heats open on a double click; a heat added there shows on closing.
    void doubleClickOpensHerHeats()
    {
        open();
        // The heats window is modal, so the handler must be set before the double click that opens
        // it. The handler adds a heat and closes the window, letting the double click return.
        whenModalShown([](QWidget *heats) {
            QCOMPARE(heats->objectName(), u"frmCaloriCane"_s);
            child<QLineEdit>(heats, "txtInizio")->setText(u"20/07/2026"_s);
            click(child(heats, "btnAggiungi"));
            heats->close();
        });
        // Row 1 is Luna, since Ambra is row 0.
        doubleClickGridRow(m_window.get(), 1);
        // After the window closes, the grid is read again and shows the new heat, with 17/01/2027
        // lying 181 days after it.
        QCOMPARE(gridRows(m_window.get()).value(1), u"Luna|Bracco italiano|20/07/2026|17/01/2027|||"_s);
    }

    void openedFromTheDogCard()
    {
        // A full application fixture is used instead of `m_context` because the button lives on
        // the dog card window opened from the menu.
        AppFixture fixture;
        writeKennel(fixture);
        QWidget *dogs = &fixture.app().dogs();
        fixture.openFromMenu("btnCani", dogs);
        whenModalShown([](QWidget *window) {
            QCOMPARE(window->objectName(), u"frmAllevamento"_s);
            window->close();
        });
        click(child(dogs, "cmdAllevamento"));
    }

private:
    void open()
    {
        // The window has no parent; `m_window` owns it until `cleanup`.
        m_window = std::make_unique<frmAllevamento>(m_context->context(), nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QString summary() const { return child<QLabel>(m_window.get(), "lblRiepilogo")->text(); }
    void typeYear(const QString &year)
    {
        child<QLineEdit>(m_window.get(), "txtAnno")->setText(year);
        click(child(m_window.get(), "btnMostra"));
    }

    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<frmAllevamento> m_window;
};

ZAMPORA_GUI_TEST_MAIN(tst_FrmAllevamento)
#include "tst_frmallevamento.moc"
