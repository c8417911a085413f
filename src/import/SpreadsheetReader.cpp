/*
 * Picks a reader for a spreadsheet by looking at its leading bytes, not its name. The size limit
 * is checked first. Zip containers go to the xlsx or ods reader, and the compound-file signature
 * is refused. HTML goes to the table reader. Anything left with no zero byte near its start is
 * read as CSV. readFile checks the limit against the file's size before reading it, then passes
 * the bytes to read, which checks the limit again.
 */
#include "import/SpreadsheetReader.h"

#include "import/CsvReader.h"
#include "import/HtmlTableReader.h"
#include "import/ImportError.h"
#include "import/OdsReader.h"
#include "import/XlsxReader.h"
#include "import/ZipPackage.h"

#include <QFile>

namespace SpreadsheetReader {

namespace {

    // Text has no zero bytes; a binary file that is no workbook does.
    bool looksLikeText(QByteArrayView bytes)
    {
        // Only the first 64 KiB are examined, so a large CSV is judged at once; a zero byte beyond
        // that point does not make the file binary.
        const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024));
        if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
            return true; // UTF-16, which TextBytes decodes
        return !head.contains('\0');
    }

    SpreadsheetContent readZip(QByteArrayView bytes, int sheet)
    {
        // The predicate hands ZipPackage the union of what both readers need, so one package
        // serves whichever of the two recognises it.
        const ZipPackage package(bytes,
            [](const QString &name) { return XlsxReader::isNeededPart(name) || OdsReader::isNeededPart(name); });
        // XLSX is tried before ODS; a zip that neither reader recognises is refused as no
        // spreadsheet.
        if (XlsxReader::isWorkbook(package))
            return XlsxReader::read(package, sheet);
        if (OdsReader::isSpreadsheet(package))
            return OdsReader::read(package, sheet);
        throw ImportError::notASpreadsheet();
    }

} // namespace

SpreadsheetContent read(QByteArrayView bytes, int sheet)
{
    if (bytes.size() > SpreadsheetLimits::fileBytes)
        throw ImportError::tooLarge();
    if (ZipPackage::looksLikeZip(bytes))
        return readZip(bytes, sheet);
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) // the compound file of Excel 97-2003
        throw ImportError::oldExcelFormat();
    // HTML is tested before the text check, since an HTML export is itself text and would
    // otherwise be read as CSV.
    if (HtmlTableReader::looksLikeHtml(bytes))
        return HtmlTableReader::read(bytes);
    if (!looksLikeText(bytes))
        throw ImportError::notASpreadsheet();
    return CsvReader::read(bytes);
}

SpreadsheetContent readFile(const QString &path, int sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError::cannotRead(path);
    if (file.size() > SpreadsheetLimits::fileBytes)
        throw ImportError::tooLarge();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ImportError::cannotRead(path);
    return read(bytes, sheet);
}

} // namespace SpreadsheetReader
