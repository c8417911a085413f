#include "schedule/HealthNotices.h"

#include "schedule/NoticeCards.h"
#include "storage/HealthRecord.h"
#include "storage/ProgramFolder.h"

namespace HealthNotices {

QList<Notice> read(const ProgramFolder &folder, QDate today)
{
    const QList<HealthBooklet::Entry> due
        = HealthBooklet::toAnnounce(folder.filePath(HealthRecord::fileName()), today);
    if (due.isEmpty())
        return {};
    QList<qint64> dogs;
    for (const HealthBooklet::Entry &entry : due)
        dogs.append(entry.dog);
    const QHash<qint64, QStringList> cards = NoticeCards::read(folder, dogs);
    QList<Notice> notices;
    notices.reserve(due.size());
    for (const HealthBooklet::Entry &entry : due) {
        QStringList card = cards.value(entry.dog);
        QString name = NoticeCards::nameOf(card, entry.dog);
        QString line = HealthBooklet::announcement(entry, name);
        notices.append({ entry, std::move(name), std::move(line), std::move(card) });
    }
    return notices;
}

} // namespace HealthNotices
