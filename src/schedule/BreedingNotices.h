#pragma once

#include "kennel/HeatLog.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class ProgramFolder;

// The females' expected heats and whelpings as the schedule's start view
// announces them, after the health booklets' due entries: read only when
// their archives exist, each in one pass, and the dog archive only at the
// cards they name.
namespace BreedingNotices {

struct Notice
{
    HeatLog::Announcement announced;
    QString dogName; // the card's name, or "cane n. 7" for a card without one (NoticeCards)
    QString line; // "Calore atteso — Luna, 14/03/2026"
    // The card's values of dogCardCells, in their order; none for a dog
    // whose card cannot be read.
    QStringList card;
};

/// Every female's heats and whelpings HeatLog::toAnnounce takes on today,
/// in its order, each with her name, its line and her card's values. A dog
/// archive that cannot be read leaves every female unnamed. Throws
/// RecordFileError when the heats' or the matings' archive cannot be read.
QList<Notice> read(const ProgramFolder &folder, QDate today);

} // namespace BreedingNotices
