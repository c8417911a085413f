/*
 * Sets up GUI tests. TestContext owns a temporary program folder and the platform doubles, and
 * reads and writes files relative to that folder. AppFixture seeds the folder with the initial
 * settings, starts the application and, unless told otherwise, types the initial password. The
 * free helpers drive windows as a user would: they click at a widget's centre, read a grid's model
 * cell by cell, and handle modal windows by polling from a timer that is started before the click.
 */
#include "AppFixture.h"

#include "app/frmAvvio.h"
#include "app/frmPassword.h"
#include "core/AccessPassword.h"
#include "storage/ProgramFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

// This initializer needs doubles and m_folder declared before m_context, so both already exist
// when it takes the folder path and the platform.
TestContext::TestContext()
    : m_context{ProgramFolder(m_folder.path()), doubles.platform()}
{
    if (!m_folder.isValid())
        qFatal("cannot create a temporary program folder");
}

QString TestContext::path(const QString &relative) const
{
    return QDir(m_folder.path()).filePath(relative);
}

QByteArray TestContext::readFile(const QString &relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestContext::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString full = path(relative);
    // Creates any parent folders first, so a nested relative path can be written into the fresh
    // folder.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

AppFixture::AppFixture(Start start)
{
    // The settings must exist before Application is constructed, so that startup finds them.
    writeFile(QString::fromLatin1(settingsFileName), AccessPassword::initialSettings());
    m_app = std::make_unique<Application>(context());
    m_app->start();
    if (start == Start::MainMenu)
        enterPassword(AccessPassword::initialPassword());
}

void AppFixture::enterPassword(const QString &text)
{
    QWidget *window = &m_app->password();
    auto *box = child<QLineEdit>(window, "txtPassword");
    // Clearing first means a second attempt replaces the text instead of appending to it.
    box->clear();
    QTest::keyClicks(box, text);
    click(child(window, "cmdOK"));
}

void AppFixture::openFromMenu(const char *menuButton, QWidget *window)
{
    click(child(&m_app->mainMenu(), menuButton));
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the archive window did not become active", __FILE__, __LINE__);
}

QString AppFixture::focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void whenModalShown(std::function<void(QWidget *)> handler)
{
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, elapsed, handler = std::move(handler)] {
        QWidget *modal = QApplication::activeModalWidget();
        // Polls every 5 ms until a modal window appears or 5000 ms pass, which is about 1000
        // ticks.
        if (!modal && elapsed->elapsed() < 5000)
            return;
        // The timer stops before the handler runs, so a handler that spins the event loop cannot
        // start this check again. Elapsed has no parent, so it is deleted by hand.
        poll->stop();
        poll->deleteLater();
        delete elapsed;
        if (!modal) {
            QTest::qFail("no modal window opened", __FILE__, __LINE__);
            return;
        }
        // The QPointer becomes null if closing deletes the window, so the visibility check below
        // never touches a destroyed widget.
        const QPointer<QWidget> window = modal;
        // Mouse moves reach a window's controls only once it is on screen;
        // on a busy machine that can come a little after it became modal.
        if (!QTest::qWaitForWindowExposed(modal))
            QTest::qFail("the modal window never came on screen", __FILE__, __LINE__);
        handler(modal);
        // A handler stopped by a failed check leaves the window open; closing
        // it lets the test report the failure instead of waiting forever.
        if (window && window->isVisible())
            window->close();
    });
    poll->start(5);
}

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

QStringList tableRows(const QTableView *table, int firstColumn)
{
    const QAbstractItemModel *model = table->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // If firstColumn is at or past the column count, each row becomes an empty string.
        for (int column = firstColumn; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

QStringList gridRows(QWidget *window)
{
    return tableRows(child<QTableView>(window, "grdRecords"), 1);
}

QString firstCells(const QStringList &rows)
{
    QStringList first;
    for (const QString &row : rows)
        first.append(row.section(u'|', 0, 0));
    return first.join(u' ');
}

void doubleClickGridRow(QWidget *window, int row)
{
    auto *view = child<QTableView>(window, "grdRecords");
    const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
    // The single click comes first, so the row is selected before the double-click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

QString helpOpenedBy(QWidget *button)
{
    QString opened;
    // Opened is captured by reference, so the result is filled only if the handler runs before
    // click returns; otherwise an empty string comes back.
    whenModalShown([&opened](QWidget *modal) {
        opened = modal->objectName() + u' ' + child<QLabel>(modal, "lblTitolo")->text();
        click(child(modal, "btnChiudi"));
    });
    click(button);
    return opened;
}
