/*
 * Reads backup ZIP archives through the loaded libarchive table and proves them. next() yields
 * each header only after refusing any entry that is not a plain file or folder with an allowed
 * name, and readSome() fills the one-megabyte buffer from the current entry's body.
 * announcedTotals walks headers alone to count files and bytes. readChecked streams every entry
 * into a sink, keeps the manifest's text aside, then compares what was read with what the manifest
 * lists in both directions. Every fault throws Error, with a damaged, notOurs, forbiddenPath or
 * mismatch message.
 */
#include "backup/ArchiveReader.h"

#include "backup/Messages.h"
#include "backup/ZipLibrary.h"
#include "storage/ProgramFolder.h"

#include <QFile>
#include <QStringList>

namespace Backup {

namespace {

    // One megabyte: the size of the read buffer and of each block read from the descriptor.
    constexpr qint64 chunkBytes = 1 << 20;
    // The manifest lists names and hashes: even a very large folder gives a
    // few megabytes. Anything far bigger is not one.
    constexpr qint64 manifestLimit = 256 << 20;

    // Where an archive entry may go: inside the program folder, and only
    // among its data. Anything else (a way up with "..", an absolute path, a
    // drive, a name the program never writes) refuses the whole archive.
    bool allowedName(const QString &name, bool folder)
    {
        // Refuses names that could leave the folder on any system: a leading slash, any backslash,
        // or a drive such as "C:" in the first two characters.
        if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || (name.size() >= 2 && name[1] == u':'))
            return false;
        const QStringList parts = name.split(u'/');
        for (const QString &part : parts) {
            // An empty part also catches a doubled or trailing slash, e.g. "a//b" or "a/".
            if (part.isEmpty() || part == u'.' || part == QStringLiteral(".."))
                return false;
        }
        // Under a data folder any depth is allowed; a single part, the folder itself, only as a
        // folder entry.
        if (isDataFolderName(parts[0]))
            return parts.size() > 1 || folder;
        // Outside data folders only single top-level files may appear: named data files or the
        // manifest.
        return parts.size() == 1 && !folder && (isTopLevelDataName(name) || name == Manifest::fileName);
    }

} // namespace

void ArchiveReader::Free::operator()(archive *a) const
{
    zipFunctions<Error>().archive_read_free(a);
}

ArchiveReader::ArchiveReader(QFile &file)
    : m_zip(zipFunctions<Error>())
    , m_archive(m_zip.archive_read_new())
    , m_buffer(chunkBytes, Qt::Uninitialized)
{
    // The seekable reader trusts the central directory at the end of the
    // file, so a truncated archive is refused at once.
    m_zip.archive_read_support_format_zip_seekable(m_archive.get());
    // A file that is not open gives ARCHIVE_FATAL, so the constructor throws just as for a damaged
    // archive.
    opened(file.isOpen() ? m_zip.archive_read_open_fd(m_archive.get(), file.handle(), size_t(chunkBytes))
                         : ARCHIVE_FATAL);
}

ArchiveReader::ArchiveReader(QByteArrayView bytes)
    : m_zip(zipFunctions<Error>())
    , m_archive(m_zip.archive_read_new())
    , m_buffer(chunkBytes, Qt::Uninitialized)
{
    m_zip.archive_read_support_format_zip_seekable(m_archive.get());
    opened(m_zip.archive_read_open_memory(m_archive.get(), bytes.data(), size_t(bytes.size())));
}

ArchiveReader::~ArchiveReader() = default;

void ArchiveReader::opened(int status)
{
    if (status != ARCHIVE_OK)
        throw Error(Messages::damaged());
}

std::optional<ArchiveEntry> ArchiveReader::next()
{
    archive_entry *entry = nullptr;
    const int status = m_zip.archive_read_next_header(m_archive.get(), &entry);
    if (status == ARCHIVE_EOF)
        return std::nullopt;
    // A warning still yields an entry; only worse statuses refuse the archive.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
        throw Error(Messages::damaged());

    const mode_t type = m_zip.archive_entry_filetype(entry);
    const char *raw = m_zip.archive_entry_pathname_utf8(entry);
    ArchiveEntry found { raw ? QString::fromUtf8(raw) : QString(), type == AE_IFDIR,
        m_zip.archive_entry_mtime(entry),
        m_zip.archive_entry_size_is_set(entry) ? qint64(m_zip.archive_entry_size(entry)) : 0 };
    // Folder headers carry a trailing slash, chopped so the name has the form allowedName and the
    // manifest use.
    if (found.folder && found.name.endsWith(u'/'))
        found.name.chop(1);
    // The check runs on the chopped name; a header with no UTF-8 name is refused and shown as "?"
    // in the message.
    if (!raw || (type != AE_IFREG && type != AE_IFDIR) || m_zip.archive_entry_hardlink(entry)
        || m_zip.archive_entry_symlink(entry) || !allowedName(found.name, found.folder))
        throw Error(Messages::forbiddenPath(raw ? QString::fromUtf8(raw) : QStringLiteral("?")));
    return found;
}

qint64 ArchiveReader::readSome()
{
    const la_ssize_t got = m_zip.archive_read_data(m_archive.get(), m_buffer.data(), size_t(m_buffer.size()));
    // A negative count is an error; zero ends the entry and stops read()'s loop.
    if (got < 0)
        throw Error(Messages::damaged());
    return qint64(got);
}

Totals announcedTotals(QFile &file)
{
    ArchiveReader reader(file);
    Totals totals;
    while (const std::optional<ArchiveEntry> entry = reader.next()) {
        // Sizes come from the headers, unproven; a header with no size counts 0.
        if (!entry->folder && entry->name != Manifest::fileName) {
            ++totals.files;
            totals.bytes += entry->size;
        }
    }
    return totals;
}

Totals readChecked(ArchiveReader &reader, EntrySink &sink)
{
    Manifest::Contents found;
    std::optional<QByteArray> manifest;
    while (const std::optional<ArchiveEntry> entry = reader.next()) {
        // A name seen twice, or a second manifest, refuses the archive before the sink gets the
        // duplicate.
        if (found.contains(entry->name) || (entry->name == Manifest::fileName && manifest))
            throw Error(Messages::damaged());
        if (entry->folder) {
            sink.addFolder(*entry);
            found.insert(entry->name, Manifest::Content { true, 0, {} });
        } else if (entry->name == Manifest::fileName) {
            QByteArray text;
            reader.read([&](const char *data, qint64 size) {
                // The cap is checked before appending, so the kept text never exceeds 256 MiB.
                if (text.size() + size > manifestLimit)
                    throw Error(Messages::damaged());
                text.append(data, size);
            });
            manifest = text;
        } else {
            sink.beginFile(*entry);
            found.insert(entry->name, reader.read([&](const char *data, qint64 size) { sink.addData(data, size); }));
            sink.endFile();
        }
    }
    if (!manifest)
        throw Error(Messages::notOurs());
    const std::optional<Manifest::Contents> listed = Manifest::parse(*manifest);
    if (!listed)
        throw Error(Messages::damaged());
    // Both ways round: nothing read that the manifest does not list as read,
    // nothing listed that was not read.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        // A name the manifest lacks is looked up against a default with the opposite folder flag
        // and size -1, which never equals what was read, so it counts as a mismatch.
        if (listed->value(it.key(), Manifest::Content { !it->folder, -1, {} }) != *it)
            throw Error(Messages::mismatch(it.key()));
    }
    Totals totals;
    for (auto it = listed->cbegin(); it != listed->cend(); ++it) {
        if (!found.contains(it.key()))
            throw Error(Messages::mismatch(it.key()));
        if (!it->folder) {
            ++totals.files;
            // These totals are the manifest's, by now proven against the archive.
            totals.bytes += it->size;
        }
    }
    return totals;
}

} // namespace Backup
