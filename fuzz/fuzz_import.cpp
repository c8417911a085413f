// Arbitrary bytes read as a spreadsheet to import, with the first byte
// choosing the sheet: every reader (CSV, HTML table, .xlsx, .ods) must give
// rows or refuse with ImportError, and never crash, hang or read out of
// bounds. Seed it with real workbooks, e.g.
//   build-fuzz/fuzz/fuzz_import corpus/ -max_total_time=600

#include "import/ImportError.h"
#include "import/SpreadsheetReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    try {
        SpreadsheetReader::read(bytes, data[0] % 4);
    } catch (const ImportError &) {
        // Refused: the one way a file that is no spreadsheet may end.
    }
    return 0;
}
