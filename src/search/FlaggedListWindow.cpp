/*
 * Implements the list dialog of flagged records. The constructor lays out the backdrop and a
 * ListPanel with the description's logo, and connects close, print and double click. Each show
 * that Qt does not mark spontaneous rereads the file through ArchiveSearch with a FieldHolds
 * filter. The listing is shared with the list widget and also kept in m_flagged, because a double
 * click needs it to find the positions of the lines alike.
 */
#include "search/FlaggedListWindow.h"

#include "platform/AppContext.h"
#include "report/printing/ListReport.h"
#include "search/ResultLines.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "ui/ArchiveWindow.h"
#include "ui/Centring.h"
#include "ui/GradientWidget.h"
#include "ui/LineList.h"
#include "ui/ListPanel.h"
#include "ui/Theme.h"

#include <QPushButton>
#include <QShowEvent>
#include <QSvgWidget>

namespace {

constexpr QSize windowSize(862, 560);
constexpr QSize panelSize(833, 529);
constexpr QSize logoSize(420, 56);

} // namespace

FlaggedListWindow::FlaggedListWindow(AppContext &context, QWidget *opener, const Description &description,
                                     const QString &filePath, ShowRecord showRecord)
    : QDialog(opener, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
    , m_description(description)
    , m_filePath(trimmedText(filePath))
    , m_showRecord(std::move(showRecord))
{
    setObjectName(description.objectName);
    setWindowTitle(description.caption);
    setFixedSize(windowSize);

    auto *background = new GradientWidget(Theme::colour(Theme::Colour::SearchBackdrop), this);
    background->setGeometry(rect());
    auto *logo = new QSvgWidget(description.logo);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setFixedSize(logoSize);
    m_panel = new ListPanel(description.panelName, context.platform.messages, background, logo);
    m_panel->setFixedSize(panelSize);
    m_panel->move(centredIn(windowSize, panelSize));

    connect(m_panel->btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_panel->btnStampa, &QPushButton::clicked, this, &FlaggedListWindow::btnStampaClick);
    connect(m_panel->lstRecords, &LineList::doubleClickedAnywhere, this, &FlaggedListWindow::lstRecordsDoubleClick);

    // The dialog is centred on the screen, not on the window that opened it.
    move(centredIn(context.platform.screen.size(), size()));
}

void FlaggedListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised; only a show
    // the program asks for reads the file again.
    if (!event->spontaneous())
        fillList();
}

void FlaggedListWindow::fillList()
{
    // A new listing is filled and only then put in place; the lines read before a failure still
    // reach it.
    auto flagged = std::make_shared<ResultLines::Listing>();
    try {
        RecordFile file;
        file.openOrCreate(m_filePath, m_description.layout.recordSize());
        ArchiveSearch::collectLines(file, m_description.layout,
            ArchiveSearch::FieldHolds(m_description.flag, m_description.flagText), m_description.lineFormat,
            *flagged);
        file.closeFile();
    } catch (const RecordFileError &) {
        // Not reported: the list shows the records read before the failure.
    }
    flagged->sortAsListed();
    // The list and m_flagged hold the same listing, so the row chosen in the list indexes the same
    // lines in loadRecordsAlike.
    m_flagged = flagged;
    m_panel->lstRecords->setLines(m_flagged);
    m_panel->startFinding();
}

void FlaggedListWindow::btnStampaClick()
{
    printList(m_context, this, m_description.printTitle, m_panel->lstRecords->lines());
}

void FlaggedListWindow::lstRecordsDoubleClick()
{
    // A failed load, or nothing chosen, just closes: what was loaded stays.
    const LineList *list = m_panel->lstRecords;
    // With no row selected nothing is loaded, but the dialog still closes.
    if (const std::optional<int> row = list->selectedRow()) {
        // Kept from being replaced, the card stays as it was and the list
        // stays open for another choice.
        if (!ArchiveWindow::mayReplaceCardOf(parentWidget()))
            return;
        try {
            // Each record whose line reads as the chosen row goes to m_showRecord in file order,
            // so the opener ends up showing the last one; after a read failure, those already
            // shown stay.
            ArchiveSearch::loadRecordsAlike(m_filePath, m_description.layout, *m_flagged, *row, m_showRecord);
        } catch (const RecordFileError &) {
        }
    }
    accept();
}
