/*
 * Builds the start-up health notices: the booklet entries to announce today, each named from its
 * dog's card and worded by HealthBooklet::announcement through NoticeCards.
 */
#include "schedule/HealthNotices.h"

#include "schedule/NoticeCards.h"
#include "storage/HealthRecord.h"
#include "storage/ProgramFolder.h"

namespace HealthNotices {

QList<Notice> read(const ProgramFolder &folder, QDate today)
{
    return NoticeCards::noticesOf<Notice>(folder,
        HealthBooklet::toAnnounce(folder.filePath(HealthRecord::fileName()), today),
        [](const HealthBooklet::Entry &entry) { return entry.dog; }, HealthBooklet::announcement);
}

} // namespace HealthNotices
