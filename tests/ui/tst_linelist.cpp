// The list of one-line descriptions: a view over lines given on demand, which
// asks only for the lines it shows.
#include "AppFixture.h"

#include "ui/LineList.h"
#include "ui/ListedLines.h"

#include <QScrollBar>

namespace {

// Lines made up from their row, counting how many were asked for.
class CountedLines : public ListedLines
{
public:
    explicit CountedLines(qsizetype count)
        : m_count(count)
    {
    }

    qsizetype count() const override { return m_count; }
    QString line(qsizetype row) const override
    {
        ++asked;
        return QStringLiteral("Riga %1").arg(row);
    }
    std::optional<qint64> position(qsizetype row) const override { return row + 1; }

    mutable qsizetype asked = 0;

private:
    qsizetype m_count;
};

} // namespace

class tst_LineList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A list of 100,000 lines makes texts of the lines on screen only, when
    // shown and when scrolled to its end; each line carries its position.
    void onlyTheLinesOnScreenAreAskedFor()
    {
        QWidget window;
        auto *list = new LineList(QStringLiteral("lstRecords"), &window);
        list->setGeometry(0, 0, 600, 300);
        auto lines = std::make_shared<CountedLines>(100000);
        list->setLines(lines);
        window.resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const int onScreen = list->viewport()->height() / list->sizeHintForRow(0) + 1;
        QVERIFY(lines->asked > 0);
        QVERIFY2(lines->asked <= 3 * onScreen, qPrintable(QString::number(lines->asked)));

        lines->asked = 0;
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        list->viewport()->repaint();
        QVERIFY(lines->asked > 0);
        QVERIFY2(lines->asked <= 3 * onScreen, qPrintable(QString::number(lines->asked)));
        const QModelIndex last = list->model()->index(99999, 0);
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(last)));
        QCOMPARE(last.data().toString(), QStringLiteral("Riga 99999"));
        QCOMPARE(last.data(LineList::PositionRole).toLongLong(), 100000);
    }
};

ZAMPORA_GUI_TEST_MAIN(tst_LineList)
#include "tst_linelist.moc"
