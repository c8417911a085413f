/*
 * Sets up Qt Print Support's printer for a report and hands it to the caller's paint callback with
 * a zero-based, inclusive range of pages. Both print and preview make a high-resolution printer
 * set to the report's page layout. print passes only the range picked in the system print dialog.
 * preview opens a maximized preview that repaints every page on each request, with the actions
 * that change the page hidden.
 */
#include "app/printer/QtSystemPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// A printer set to the report's sheet, drawing from the sheet's corner.
void prepare(QPrinter &printer, const QPageLayout &layout)
{
    // Full page puts the painter's origin at the paper's corner rather than at the printable area,
    // so the layout's margins are the only ones.
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    printer.setCreator(QApplication::applicationName());
}

} // namespace

bool QtSystemPrinter::print(QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, layout);
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(1, pageCount);
    // A cancelled dialog counts as success: true is returned and nothing is painted.
    if (dialog.exec() != QDialog::Accepted)
        return true;
    const int lastPage = pageCount - 1;
    // The dialog's pages are one-based and 0 when no range was chosen; e.g. pages 2 to 9 of 5 give
    // first 1 and last min(8, 4) = 4.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? std::min(printer.toPage() - 1, lastPage) : lastPage;
    return paint(printer, first, last);
}

void QtSystemPrinter::preview(
    QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, layout);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    dialog.setWindowState(Qt::WindowMaximized);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&paint, pageCount](QPrinter *target) { paint(*target, 0, pageCount - 1); });

    // The report is laid out for its own sheet: the preview offers printing,
    // zoom, full screen and closing, nothing that changes the page.
    if (auto *tools = dialog.findChild<QToolBar *>()) {
        // Actions are matched by their English texts, so an action is hidden only where the dialog
        // shows exactly that text.
        for (QAction *action : tools->actions()) {
            const QString text = action->text();
            if (text == QLatin1String("Portrait") || text == QLatin1String("Landscape")
                || text == QLatin1String("Page setup"))
                action->setVisible(false);
        }
        QAction *fullScreen = tools->addAction(QStringLiteral("Schermo intero"));
        fullScreen->setCheckable(true);
        QObject::connect(fullScreen, &QAction::toggled, &dialog,
            [&dialog](bool on) { on ? dialog.showFullScreen() : dialog.showNormal(); });
        QObject::connect(
            tools->addAction(QStringLiteral("Chiudi")), &QAction::triggered, &dialog, &QDialog::reject);
    }
    dialog.exec();
}
