#include "import/ZipPackage.h"

#include "backup/ZipLibrary.h"
#include "import/ImportError.h"
#include "import/SpreadsheetContent.h"

#include <memory>

namespace {

struct FreeArchive
{
    const ZipFunctions &functions;
    void operator()(archive *a) const { functions.archive_read_free(a); }
};

} // namespace

bool ZipPackage::looksLikeZip(QByteArrayView bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

void ZipPackage::unpack(QByteArrayView bytes, const std::function<bool(const QString &)> &wanted)
{
    const ZipFunctions &functions = zipFunctions<ImportError>();
    const std::unique_ptr<archive, FreeArchive> zip(functions.archive_read_new(), FreeArchive { functions });
    // The seekable reader trusts the central directory at the end, so a file
    // cut short is refused at once.
    functions.archive_read_support_format_zip_seekable(zip.get());
    if (functions.archive_read_open_memory(zip.get(), bytes.data(), size_t(bytes.size())) != ARCHIVE_OK)
        throw ImportError::damaged();
    qint64 unpacked = 0;
    char buffer[64 * 1024];
    for (;;) {
        archive_entry *entry = nullptr;
        const int status = functions.archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF)
            return;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            throw ImportError::damaged();
        const char *path = functions.archive_entry_pathname(entry);
        const QString name = path ? QString::fromUtf8(path) : QString();
        if (functions.archive_entry_filetype(entry) != AE_IFREG || !wanted(name))
            continue;
        QByteArray data;
        // Room for the whole part at once, when its header says its size and
        // the size is within the limit: growing by blocks copied a sheet of
        // tens of megabytes over and over.
        if (functions.archive_entry_size_is_set(entry)
            && functions.archive_entry_size(entry) <= SpreadsheetLimits::unpackedBytes - unpacked)
            data.reserve(qsizetype(functions.archive_entry_size(entry)));
        for (;;) {
            const la_ssize_t got = functions.archive_read_data(zip.get(), buffer, sizeof buffer);
            if (got < 0)
                throw ImportError::damaged();
            if (got == 0)
                break;
            unpacked += got;
            if (unpacked > SpreadsheetLimits::unpackedBytes)
                throw ImportError::tooLarge();
            data.append(buffer, got);
        }
        m_parts.insert(name, data);
    }
}
