#include "import/ZipPackage.h"

#include "import/ImportError.h"
#include "import/SpreadsheetContent.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

struct FreeArchive
{
    void operator()(archive *a) const { archive_read_free(a); }
};

} // namespace

bool ZipPackage::looksLikeZip(QByteArrayView bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

void ZipPackage::unpack(QByteArrayView bytes, const std::function<bool(const QString &)> &wanted)
{
    const std::unique_ptr<archive, FreeArchive> zip(archive_read_new());
    // The seekable reader trusts the central directory at the end, so a file
    // cut short is refused at once.
    archive_read_support_format_zip_seekable(zip.get());
    if (archive_read_open_memory(zip.get(), bytes.data(), size_t(bytes.size())) != ARCHIVE_OK)
        throw ImportError::damaged();
    qint64 unpacked = 0;
    char buffer[64 * 1024];
    for (;;) {
        archive_entry *entry = nullptr;
        const int status = archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF)
            return;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            throw ImportError::damaged();
        const char *path = archive_entry_pathname(entry);
        const QString name = path ? QString::fromUtf8(path) : QString();
        if (archive_entry_filetype(entry) != AE_IFREG || !wanted(name))
            continue;
        QByteArray data;
        // Room for the whole part at once, when its header says its size and
        // the size is within the limit: growing by blocks copied a sheet of
        // tens of megabytes over and over.
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) <= SpreadsheetLimits::unpackedBytes - unpacked)
            data.reserve(qsizetype(archive_entry_size(entry)));
        for (;;) {
            const la_ssize_t got = archive_read_data(zip.get(), buffer, sizeof buffer);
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
