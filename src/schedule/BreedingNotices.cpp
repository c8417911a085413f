#include "schedule/BreedingNotices.h"

#include "schedule/NoticeCards.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ProgramFolder.h"

namespace BreedingNotices {

QList<Notice> read(const ProgramFolder &folder, QDate today)
{
    const QList<HeatLog::Announcement> due = HeatLog::toAnnounce(
        folder.filePath(HeatRecord::fileName()), folder.filePath(MatingRecord::fileName()), today);
    if (due.isEmpty())
        return {};
    QList<qint64> dogs;
    for (const HeatLog::Announcement &announced : due)
        dogs.append(announced.dog);
    const QHash<qint64, QStringList> cards = NoticeCards::read(folder, dogs);
    QList<Notice> notices;
    notices.reserve(due.size());
    for (const HeatLog::Announcement &announced : due) {
        QStringList card = cards.value(announced.dog);
        QString name = NoticeCards::nameOf(card, announced.dog);
        QString line = HeatLog::announcement(announced, name);
        notices.append({ announced, std::move(name), std::move(line), std::move(card) });
    }
    return notices;
}

} // namespace BreedingNotices
