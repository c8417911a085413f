// The kennel's figures driven through their controls: every dog with its
// coefficient over every generation known and its five generations'
// completeness, in the three orders, the printed list, a dog's pedigree
// opened by a double click, and the main menu's button.

#include "AppFixture.h"
#include "DoraFamily.h"

#include "app/frmAvvio.h"
#include "dogs/pedigree/frmConsanguineita.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

class tst_frmConsanguineita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh context whose dog archive holds doraFamily(). The archive is written
    // before the window is created, so the grid rows the tests read come from those dogs.
    void init()
    {
        m_context = std::make_unique<TestContext>();
        m_context->writeFile(DogRecord::fileName, doraFamily());
        m_window = std::make_unique<frmConsanguineita>(m_context->context(), nullptr);
        m_window->show();
        // Waiting until the window is exposed lets the grid be laid out before rows are read or
        // double-clicked; a failure here stops the test before it starts.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // The window is destroyed before the context it was built on, the reverse of the order of
        // creation.
        m_window.reset();
        m_context.reset();
    }

    // The order is the index set on cboOrdine: 0 by name, 1 most inbred first, 2 least complete
    // first. Each row lists the expected first cells, top to bottom.
    void everyDogInTheOrderChosen_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("dogs");
        QTest::newRow("by name") << 0 << u"Argo Bea Cucciolo Dora Ettore Fulmine Gino Ugo Zeta"_s;
        QTest::newRow("most inbred first") << 1 << u"Cucciolo Argo Bea Dora Ettore Fulmine Gino Ugo Zeta"_s;
        QTest::newRow("least complete first") << 2 << u"Argo Bea Gino Ugo Zeta Dora Ettore Fulmine Cucciolo"_s;
    }

    void everyDogInTheOrderChosen()
    {
        QFETCH(int, order);
        child<QComboBox>(m_window.get(), "cboOrdine")->setCurrentIndex(order);
        const QStringList rows = gridRows(m_window.get());
        QTEST(firstCells(rows), "dogs");
        QVERIFY(rows.contains(u"Cucciolo|||25,00\u00A0%|2|20,00\u00A0%"_s));
        QVERIFY(rows.contains(u"Dora|F|Bracco italiano|0,00\u00A0%|1|6,67\u00A0%"_s));
    }

    // With the most inbred first, Cucciolo must come before Argo in the printed lines, so the
    // report follows the order on screen and not the name order.
    void printsInTheOrderShown()
    {
        child<QComboBox>(m_window.get(), "cboOrdine")->setCurrentIndex(1);
        click(child(m_window.get(), "cmdStampa"));
        QCOMPARE(m_context->doubles.printing.printed.size(), size_t(1));
        const QStringList texts = reportTexts(m_context->doubles.printing.printed.front());
        QVERIFY(texts.contains(u"Consanguineit\u00E0 dei cani dell'archivio"_s));
        const auto first = std::find_if(texts.cbegin(), texts.cend(),
            [](const QString &line) { return line.startsWith(u"Cucciolo"_s) || line.startsWith(u"Argo"_s); });
        QVERIFY(first != texts.cend() && first->startsWith(u"Cucciolo"_s));
    }

    // The handler is registered before the double click because the pedigree opens modally. With
    // the order left at its start, row 2 is Cucciolo, as in the name order.
    void doubleClickOpensThePedigree()
    {
        QString title;
        whenModalShown([&title](QWidget *pedigree) {
            title = child<QLabel>(pedigree, "lblTitolo")->text();
            pedigree->close();
        });
        doubleClickGridRow(m_window.get(), 2);
        QCOMPARE(title, u"Pedigree di Cucciolo"_s);
    }

    void openedFromTheMainMenu()
    {
        AppFixture fixture;
        QString opened;
        whenModalShown([&opened](QWidget *window) {
            opened = window->objectName();
            window->close();
        });
        click(child(&fixture.app().mainMenu(), "btnConsanguineita"));
        // QTRY_COMPARE keeps polling until the name matches or time runs out, so the window may
        // open after click returns.
        QTRY_COMPARE(opened, u"frmConsanguineita"_s);
    }

private:
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<frmConsanguineita> m_window;
};

// Generates the test program's main for this GUI test class.
ZAMPORA_GUI_TEST_MAIN(tst_frmConsanguineita)
#include "tst_frmconsanguineita.moc"
