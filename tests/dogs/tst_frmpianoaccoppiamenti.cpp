// The mating plan driven through its controls: every male ranked for the
// female chosen, narrowed to her breed and to an age, another female, the
// test mating a double click opens, the printed list, an archive with no pair
// to plan, and the buttons of the pedigree window and the main menu.

#include "AppFixture.h"
#include "DoraFamily.h"

#include "app/frmAvvio.h"
#include "dogs/pedigree/frmPedigree.h"
#include "dogs/pedigree/frmPianoAccoppiamenti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using Shown = RecordingMessageBoxes::Shown;

namespace {

// Expected grid rows, cells joined by "|", percentages written Italian style with a no-break space
// before the sign. The fourth and sixth cells match the pedigree's figures for five generations
// and for all known generations, and the fifth is the count of known generations, as Argo's double
// click shows. Ugo has no birth date.
const QString gino = u"Gino|Setter inglese|05/05/2022|0,00\u00A0%|2|0,00\u00A0%|0,00\u00A0%"_s;
const QString ugo = u"Ugo|Bracco italiano||0,00\u00A0%|2|0,00\u00A0%|0,00\u00A0%"_s;
const QString fulmine = u"Fulmine|Bracco italiano|12/06/2021|12,50\u00A0%|2|12,50\u00A0%|25,00\u00A0%"_s;
const QString argo = u"Argo|Bracco italiano|01/01/2015|25,00\u00A0%|2|25,00\u00A0%|50,00\u00A0%"_s;
const QString ettore = u"Ettore|Bracco italiano|01/03/2020|25,00\u00A0%|2|25,00\u00A0%|50,00\u00A0%"_s;

} // namespace

// Each test gets a fresh TestContext with a fixed clock and Dora's family as the dog archive, so
// nothing written by one test reaches the next.
class tst_frmPianoAccoppiamenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_context = std::make_unique<TestContext>();
        // Ages are reckoned against this date. With a limit of 6, Fulmine at five stays, while
        // Argo at eleven, Ettore at six and nine months, and Ugo with no birth date drop out.
        m_context->doubles.clock.current = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
        m_context->writeFile(DogRecord::fileName, doraFamily());
    }
    void cleanup() { m_context.reset(); }

    // Unrelated males first, then her half brother, then her father and her
    // full brother; her breed only, then younger than six years; then Bea,
    // to whom Argo is not related.
    void ranksEveryMaleForTheFemale()
    {
        // Set only inside the handler, so the test fails if the window never opened and the checks
        // inside never ran.
        bool checked = false;
        // Registered before open, because the checks must run while the modal window is on screen;
        // closing it lets open return.
        whenModalShown([&](QWidget *window) {
            QCOMPARE(window->objectName(), u"frmPianoAccoppiamenti"_s);
            QCOMPARE(child<QComboBox>(window, "cboFemmina")->currentText(), u"Dora (Bracco italiano, 2020)"_s);
            QCOMPARE(gridRows(window), QStringList({ gino, ugo, fulmine, argo, ettore }));

            // Keeping her breed only removes Gino, the one Setter.
            click(child<QCheckBox>(window, "chkStessaRazza"));
            QCOMPARE(firstCells(gridRows(window)), u"Ugo Fulmine Argo Ettore"_s);
            auto *age = child<QLineEdit>(window, "txtEtaMassima");
            age->setFocus();
            QTest::keyClicks(age, u"6"_s);
            // Return applies the typed age limit.
            QTest::keyClick(age, Qt::Key_Return);
            QCOMPARE(gridRows(window), QStringList({ fulmine }));

            // The breed and age filters are undone before switching female, so Bea's ranking below
            // is unfiltered.
            click(child<QCheckBox>(window, "chkStessaRazza"));
            age->clear();
            QTest::keyClick(age, Qt::Key_Return);
            child<QComboBox>(window, "cboFemmina")->setCurrentIndex(0); // Bea
            QCOMPARE(firstCells(gridRows(window)), u"Argo Fulmine Gino Ugo Ettore"_s);
            checked = true;
            window->close();
        });
        // Card 3 is Dora's position in the archive, so the plan opens with her chosen.
        frmPianoAccoppiamenti::open(m_context->context(), nullptr, 3);
        QVERIFY(checked);
        QVERIFY(m_context->doubles.messages.shown.isEmpty());
    }

    // A double click shows the pedigree of that test mating, with both coefficients.
    void doubleClickOpensTheTestMating()
    {
        QString title;
        QString figures;
        whenModalShown([&](QWidget *window) {
            whenModalShown([&](QWidget *pedigree) {
                title = child<QLabel>(pedigree, "lblTitolo")->text();
                figures = child<QLabel>(pedigree, "lblTutteLeGenerazioni")->text();
                pedigree->close();
            });
            // Row 3 of Dora's ranking is Argo, so the pedigree's figures must equal his grid
            // cells: 25,00 % over five generations and over the 2 known.
            doubleClickGridRow(window, 3);
            window->close();
        });
        frmPianoAccoppiamenti::open(m_context->context(), nullptr, 3);
        QCOMPARE(title, u"Accoppiamento di prova: Argo \u00D7 Dora"_s);
        QCOMPARE(figures,
            u"5 generazioni: 25,00\u00A0% \u2014 tutte le generazioni note (2): 25,00\u00A0%"_s);
    }

    void printsTheList()
    {
        whenModalShown([&](QWidget *window) {
            click(child(window, "cmdStampa"));
            window->close();
        });
        frmPianoAccoppiamenti::open(m_context->context(), nullptr, 3);
        // Exactly one report is printed, holding the heading and a line for Ettore with his 50,00
        // % cell.
        QCOMPARE(m_context->doubles.printing.printed.size(), size_t(1));
        const QStringList texts = reportTexts(m_context->doubles.printing.printed.front());
        QVERIFY(texts.contains(u"Piano accoppiamenti per Dora"_s));
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString &line) {
            return line.startsWith(u"Ettore "_s) && line.contains(u"50,00\u00A0%"_s);
        }));
    }

    void noPairToPlan()
    {
        // Only Dora, a female, is stored, so there is no male to pair her with.
        m_context->writeFile(DogRecord::fileName,
            recordBytes(DogRecord::layout(), { { DogRecord::Nome, u"Dora"_s }, { DogRecord::Sesso, u"F"_s } }));
        // Opened with no card, the check for both sexes is made first and only a message is shown.
        frmPianoAccoppiamenti::open(m_context->context(), nullptr);
        QCOMPARE(m_context->doubles.messages.takeOnly(),
            (Shown { MessageBoxes::Kind::Information,
                u"Per un piano di accoppiamenti l'archivio deve contenere almeno un maschio e una femmina "
                u"(campo Sesso: M oppure F)."_s,
                MessageBoxes::Buttons::OkAlone }));
    }

    // From Dora's pedigree the plan opens on her; from Argo's, on the first female.
    void openedFromThePedigree_data()
    {
        QTest::addColumn<qint64>("card");
        QTest::addColumn<QString>("female");
        QTest::newRow("a female") << qint64(3) << u"Dora (Bracco italiano, 2020)"_s;
        // Card 0 is a male, so the plan falls back to the first female in its list, Bea, whose
        // label has no year.
        QTest::newRow("a male") << qint64(0) << u"Bea (Bracco italiano)"_s;
    }

    void openedFromThePedigree()
    {
        QFETCH(qint64, card);
        QString chosen;
        whenModalShown([&](QWidget *pedigree) {
            whenModalShown([&](QWidget *plan) {
                chosen = child<QComboBox>(plan, "cboFemmina")->currentText();
                plan->close();
            });
            // The plan opens as a second modal window on top of the pedigree.
            click(child<QPushButton>(pedigree, "cmdPiano"));
            pedigree->close();
        });
        frmPedigree::openCard(m_context->context(), nullptr, card);
        QTEST(chosen, "female");
    }

    void openedFromTheMainMenu()
    {
        // The whole application runs here, so the button is the main menu's own.
        AppFixture fixture;
        fixture.writeFile(DogRecord::fileName, doraFamily());
        QString opened;
        whenModalShown([&opened](QWidget *window) {
            opened = window->objectName();
            window->close();
        });
        click(child(&fixture.app().mainMenu(), "btnPianoAccoppiamenti"));
        // QTRY_COMPARE polls, since the plan may open only after the click has returned.
        QTRY_COMPARE(opened, u"frmPianoAccoppiamenti"_s);
    }

private:
    std::unique_ptr<TestContext> m_context;
};

ZAMPORA_GUI_TEST_MAIN(tst_frmPianoAccoppiamenti)
#include "tst_frmpianoaccoppiamenti.moc"
