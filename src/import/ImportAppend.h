#pragma once

#include "import/ImportPlan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class RecordFile;

// What an import did, or is about to do: how many cards go into the
// archive, and each row left out with why.
struct ImportSummary
{
    struct Skipped
    {
        int row; // of the sheet, 1-based as a spreadsheet program numbers it
        QString reason;
    };

    int imported = 0;
    QList<Skipped> skipped;

    /// The report a user can keep: what was imported from where, and when,
    /// each skipped row on its own line.
    QString report(ImportKind kind, const QString &source, QDate day) const;
};

namespace ImportAppend {

/// The cards of plan that go into the archive (indexes of its cardRows):
/// every card without problems, a duplicate only when includeDuplicates.
/// summary is told which rows stay out and why.
QList<int> choose(const ImportPlan &plan, bool includeDuplicates, ImportSummary &summary);

/// Appends cards to the archive file at path in one session of file, under
/// its lock: all of them or, when a write or the flush fails, none, the file
/// cut back to its earlier size. Throws RecordFileError then. file is any
/// RecordFile, so that a test can make the disk fail. written, when given,
/// is told how many cards are in after every block of about a megabyte.
void append(RecordFile &file, const QString &path, const ImportPlan &plan, const QList<int> &cards,
    const std::function<void(qsizetype written)> &written = {});

/// Why nothing was imported when append failed.
QString failureMessage();

} // namespace ImportAppend
