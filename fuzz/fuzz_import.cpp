// Arbitrary bytes read as a spreadsheet to import: every reader (CSV, HTML
// table, .xlsx, .ods) must give rows or refuse with ImportError, and never
// crash, hang or read out of bounds. The first byte chooses the sheet, and
// with its high bit the bytes become the rows of a workbook's sheet, so that
// the sheet's own XML reader is reached without a zip to guess: whatever
// QXmlStreamReader finds not well formed, it must refuse too. Seed it with
// real workbooks and sheets' rows, e.g.
//   build-fuzz/fuzz/fuzz_import corpus/ -max_total_time=600

#include "WorkbookFiles.h"
#include "import/ImportError.h"
#include "import/SpreadsheetReader.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

namespace {

bool wellFormed(const QByteArray &part)
{
    QXmlStreamReader xml(part);
    xml.setNamespaceProcessing(false); // as the sheet is read
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

void readSheetRows(const QByteArray &rows)
{
    const QByteArray workbook
        = WorkbookFiles::xlsx({ { QStringLiteral("A"), rows } }, "<si><t>a</t></si>", { 0, 14 });
    try {
        SpreadsheetReader::read(workbook);
    } catch (const ImportError &) {
        return;
    }
    if (!wellFormed(WorkbookFiles::sheetPart(rows)))
        std::abort(); // malformed XML read as rows
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 0x80) {
        readSheetRows(bytes);
        return 0;
    }
    try {
        SpreadsheetReader::read(bytes, data[0] % 4);
    } catch (const ImportError &) {
        // Refused: the one way a file that is no spreadsheet may end.
    }
    return 0;
}
