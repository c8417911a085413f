/*
 * Declares the table of libarchive and nettle entry points and the way to reach it. The X-macro
 * list expands, inside ZipFunctions, into one function-pointer member per name, typed from the
 * library's own declaration, so a module that fills a member with the wrong signature does not
 * compile. zipFunctions() loads the module once through Modules::maker, throws the caller's
 * failure type when it is absent, and otherwise returns the module's table.
 */
#pragma once

#include "core/Modules.h"

#include <QObject>

#include <archive.h>
#include <archive_entry.h>
#include <nettle/sha2.h>

// The functions of libarchive and nettle the program calls, given by the
// module that links both (see core/Modules.h), so that a start loads neither
// library: the backup, the restore and the import of workbooks call them
// through this table, by their own names ("zip.archive_read_new()").
#define ZAMPORA_ZIP_FUNCTIONS(X)                                                                             \
    X(archive_entry_filetype)                                                                                \
    X(archive_entry_free)                                                                                    \
    X(archive_entry_hardlink)                                                                                \
    X(archive_entry_mtime)                                                                                   \
    X(archive_entry_new)                                                                                     \
    X(archive_entry_pathname)                                                                                \
    X(archive_entry_pathname_utf8)                                                                           \
    X(archive_entry_set_filetype)                                                                            \
    X(archive_entry_set_mtime)                                                                               \
    X(archive_entry_set_pathname_utf8)                                                                       \
    X(archive_entry_set_perm)                                                                                \
    X(archive_entry_set_size)                                                                                \
    X(archive_entry_size)                                                                                    \
    X(archive_entry_size_is_set)                                                                             \
    X(archive_entry_symlink)                                                                                 \
    X(archive_read_data)                                                                                     \
    X(archive_read_free)                                                                                     \
    X(archive_read_new)                                                                                      \
    X(archive_read_next_header)                                                                              \
    X(archive_read_open_fd)                                                                                  \
    X(archive_read_open_memory)                                                                              \
    X(archive_read_support_format_zip_seekable)                                                              \
    X(archive_set_error)                                                                                     \
    X(archive_write_close)                                                                                   \
    X(archive_write_data)                                                                                    \
    X(archive_write_free)                                                                                    \
    X(archive_write_header)                                                                                  \
    X(archive_write_new)                                                                                     \
    X(archive_write_open)                                                                                    \
    X(archive_write_set_bytes_per_block)                                                                     \
    X(archive_write_set_format_option)                                                                       \
    X(archive_write_set_format_zip)                                                                          \
    X(sha256_digest)                                                                                         \
    X(sha256_init)                                                                                           \
    X(sha256_update)

// Holds nothing but the pointers, so callers write zip.archive_read_new() as they would call the
// library directly.
struct ZipFunctions
{
// decltype(&::name) takes the type from the global declaration in archive.h or nettle/sha2.h; e.g.
// archive_read_new becomes a member of type archive *(*)().
#define ZAMPORA_ZIP_MEMBER(name) decltype(&::name) name;
    // Adding a function means adding one X line to the list; the member appears here with no other
    // change.
    ZAMPORA_ZIP_FUNCTIONS(ZAMPORA_ZIP_MEMBER)
#undef ZAMPORA_ZIP_MEMBER
};

/// The root object of the module.
class ZipLibrary
{
public:
    // Lets a derived module object be destroyed through this interface.
    virtual ~ZipLibrary() = default;
    // Callers keep the reference, as ArchiveReader and ArchiveWriter do in m_zip, so the table
    // must outlive them.
    virtual const ZipFunctions &functions() = 0;
};

// Registers the interface's identifier with Qt's meta-object system, so a cast can find ZipLibrary
// on the module's root object.
Q_DECLARE_INTERFACE(ZipLibrary, "it.zampora.ZipLibrary/1")

/// The table, the module loaded on the first call. Throws Failure, made
/// from the message the user is told, when the installation lacks the
/// module.
template<typename Failure> const ZipFunctions &zipFunctions()
{
    // A function-local static, initialised once and thread-safely on the first call of each
    // Failure type; a failed load is kept as null and never retried, so every later call throws
    // too.
    static ZipLibrary *const library = Modules::maker<ZipLibrary>(QStringLiteral("zampora_zip"));
    if (!library) {
        // The caller's own exception type is built from the user's message alone; Backup code
        // passes Error.
        throw Failure(
            QStringLiteral("Attenzione: all'installazione del programma manca il modulo zampora_zip, che "
                           "legge e scrive i file ZIP.\n\r\n\rReinstallare il programma."));
    }
    // Each call asks the module again through the virtual functions().
    return library->functions();
}
