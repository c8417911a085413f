/*
 * Describes the three summary windows over a year's schedule file and opens them. Each is a
 * FlaggedListWindow that lists the entries whose given flag field holds a given yes or no text.
 * Each description is built on the first call and kept as a function-local static, so the
 * references returned stay valid for the program's life, and frmScadenzario keeps pointers to
 * them. open() runs the window modally and returns when it closes.
 */
#include "schedule/SummaryWindow.h"

#include "search/ResultLines.h"
#include "storage/Flags.h"
#include "storage/ScheduleRecord.h"

namespace {

// The summaries differ in caption, title and the flag they read.
FlaggedListWindow::Description summary(const QString &objectName, const QString &caption, const QString &printTitle,
    ScheduleRecord::Field flag, const QString &flagText)
{
    // The icon, panel name, record layout and result lines are the same for all three windows, and
    // only the names and the flag differ.
    return { objectName, caption, QStringLiteral(":/schedule/riepilogo.svg"), QStringLiteral("panRiepilogo"),
        printTitle, ScheduleRecord::layout(), flag, flagText, ResultLines::scheduleEntry() };
}

} // namespace

const SummaryWindow::Description &SummaryWindow::paymentsToMake()
{
    // Payments still to make are the entries whose Effettuata flag reads "no".
    static const Description description = summary(QStringLiteral("frmConfermati"),
        QStringLiteral(" Riepilogo pagamenti da effettuare"),
        QStringLiteral("Riepilogo pagamenti da effettuare"), ScheduleRecord::Effettuata, FlagText::no());
    return description;
}

const SummaryWindow::Description &SummaryWindow::paymentsMade()
{
    // The same Effettuata flag read with "yes" gives the payments already made.
    static const Description description = summary(QStringLiteral("frmNonConfermati"),
        QStringLiteral(" Riepilogo pagamenti effettuati"),
        QStringLiteral("Riepilogo pagamenti effettuati"), ScheduleRecord::Effettuata, FlagText::yes());
    return description;
}

const SummaryWindow::Description &SummaryWindow::appointmentsToConfirm()
{
    // This summary reads the DaConfermare flag instead of the payment one.
    static const Description description = summary(QStringLiteral("frmDaConfermare"),
        QStringLiteral(" Riepilogo appuntamenti da confermare"),
        QStringLiteral("Riepilogo appuntamenti da confermare"), ScheduleRecord::DaConfermare, FlagText::yes());
    return description;
}

SummaryWindow::SummaryWindow(AppContext &context, QWidget *schedule, const Description &description,
                             const QString &yearFilePath, ShowRecord showEntry)
    : FlaggedListWindow(context, schedule, description, yearFilePath, std::move(showEntry))
{
}

void SummaryWindow::open(AppContext &context, QWidget *schedule, const Description &description,
                         const QString &yearFilePath, ShowRecord showEntry)
{
    SummaryWindow window(context, schedule, description, yearFilePath, std::move(showEntry));
    // exec() blocks until the window closes, and the window lives on the stack only for that time.
    window.exec();
}
