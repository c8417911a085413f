/*
 * Each function opens the log file sized to the format's record layout and capped at its maximum
 * record count, works on it, then closes it. Positions returned or taken are 1-based; slotFor
 * works in 0-based indexes.
 */
#include "kennel/DogLogFile.h"

#include "storage/RecordFile.h"

namespace DogLogFile {

void open(RecordFile &file, const QString &path, const Format &format)
{
    file.openOrCreate(path, format.layout().recordSize());
    file.refuseBeyond(format.maximumRecords);
}

qint64 slotFor(RecordFile &file, const Format &format, FreeSlot isFree)
{
    file.seekRecord(0);
    // With no isFree, no record is read and the new record goes at the end.
    while (isFree && !file.atEnd()) {
        if (isFree(RecordView(format.layout(), file.readNextInPlace())))
            return file.currentIndex() - 1;
    }
    return file.recordCount();
}

void scan(const QString &path, const Format &format,
          const std::function<void(const RecordView &record, qint64 position)> &visit,
          const std::function<void(qint64 records)> &counted)
{
    RecordFile file;
    open(file, path, format);
    if (counted)
        counted(file.recordCount());
    const RecordLayout &layout = format.layout();
    while (!file.atEnd()) {
        const char *bytes = file.readNextInPlace();
        visit(RecordView(layout, bytes), file.currentIndex());
    }
    file.closeFile();
}

qint64 append(const QString &path, const Format &format, const Record &record, FreeSlot isFree)
{
    RecordFile file;
    open(file, path, format);
    const qint64 index = slotFor(file, format, isFree);
    file.seekRecord(index);
    file.writeNext(record);
    file.closeFile();
    // The 0-based index becomes a 1-based position: index 0 returns 1.
    return index + 1;
}

bool replace(const QString &path, const Format &format, qint64 position, QByteArrayView stored,
             const Record &record)
{
    RecordFile file;
    open(file, path, format);
    // Position 0 or below never reaches holdsRecord, so nothing is written and false is returned.
    const bool unchanged = position > 0 && file.holdsRecord(position - 1, stored);
    if (unchanged)
        file.writeNext(record);
    file.closeFile();
    return unchanged;
}

} // namespace DogLogFile
