/*
 * Builds the export window for one whole archive from a Description. The grid widths come from the
 * archive's spreadsheet format, with a running-number column placed in front. Rows are read
 * through ArchiveRows over the record file given when the window was made. Each of the three
 * static open functions keeps one Description for its archive and runs a modal window on the
 * stack.
 */
#include "export/frmExpArchivio.h"

#include "export/ArchiveRows.h"
#include "export/ExportGrid.h"
#include "platform/AppContext.h"
#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/ShortText.h"

namespace {

// Width of grid column 0, the running number, which the spreadsheet export skips.
constexpr int runningNumberWidth = 60;

// The running number "N.", then the spreadsheet's own columns.
std::vector<int> columnWidths(const SpreadsheetFormat &format)
{
    // There is one width more than the format has columns: the 25 dog columns give 26 widths, the
    // first of them 60.
    std::vector<int> widths { runningNumberWidth };
    for (const SpreadsheetColumn &column : format.columns)
        widths.push_back(column.width);
    return widths;
}

} // namespace

frmExpArchivio::frmExpArchivio(
    AppContext &context, QWidget *owner, const Description &description, const QString &archivePath)
    : GridWindow(context, owner,
          { description.objectName, description.caption, QStringLiteral(":/export/logo.svg"),
              QStringLiteral("grdArchivio"), columnWidths(description.archive.format), description.archive.format,
              description.helpPage })
    , m_description(description)
    , m_archivePath(archivePath)
{
}

std::unique_ptr<const GridRows> frmExpArchivio::readRows() const
{
    // Each call makes a fresh ArchiveRows over the stored path. The archive export it borrows is a
    // function-local static, so it outlives the rows.
    return std::make_unique<ArchiveRows>(m_archivePath, m_description.archive);
}

void frmExpArchivio::openForDogs(AppContext &context, QWidget *owner)
{
    static const Description description {
        QStringLiteral("frmExpCani"),
        QStringLiteral(" Esporta archivio anagrafico cani in Microsoft Excel"),
        HelpPage::DogExport,
        SpreadsheetExports::dogs(),
    };
    frmExpArchivio window(context, owner, description, context.folder.filePath(DogRecord::fileName));
    window.exec();
}

void frmExpArchivio::openForOwners(AppContext &context, QWidget *owner)
{
    static const Description description {
        QStringLiteral("frmExpClienti"),
        QStringLiteral(" Esporta archivio proprietari in Microsoft Excel"),
        HelpPage::OwnerExport,
        SpreadsheetExports::owners(),
    };
    frmExpArchivio window(context, owner, description, context.folder.filePath(OwnerRecord::fileName));
    window.exec();
}

void frmExpArchivio::openForSchedule(AppContext &context, QWidget *owner, const QString &yearFilePath)
{
    static const Description description {
        QStringLiteral("frmExpScadenzario"),
        QStringLiteral(" Esporta archivio Scadenzario pagamenti"),
        HelpPage::ScheduleExport,
        SpreadsheetExports::schedule(),
    };
    frmExpArchivio window(context, owner, description, trimmedText(yearFilePath));
    window.exec();
}
