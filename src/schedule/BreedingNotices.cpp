/*
 * Turns the heats and whelpings HeatLog::toAnnounce gives for today into notices.
 * NoticeCards::noticesOf gets each announcement's dog, which picks the card to read, and
 * HeatLog::announcement for its line.
 */
#include "schedule/BreedingNotices.h"

#include "schedule/NoticeCards.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ProgramFolder.h"

namespace BreedingNotices {

QList<Notice> read(const ProgramFolder &folder, QDate today)
{
    return NoticeCards::noticesOf<Notice>(folder,
        HeatLog::toAnnounce(folder.filePath(HeatRecord::fileName()), folder.filePath(MatingRecord::fileName()), today),
        [](const HeatLog::Announcement &announced) { return announced.dog; }, HeatLog::announcement);
}

} // namespace BreedingNotices
