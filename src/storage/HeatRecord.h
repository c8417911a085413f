#pragma once

#include "storage/RecordLayout.h"

#include <QString>

// The heats of every female: one archive in the program folder, one record
// per heat, each naming the position of the female's card. One archive
// rather than a file per dog for the start-up check, which reads every
// female's heats front to back to tell whose next heat is near. The heats
// belong to the position as the health booklet's entries do.
//
// Heat record, 238 bytes, five short text fields:
//   Cane         10 @0    the position of the female, "7"; blank: an empty slot
//   Inizio       10 @11   the first day of the heat, "dd/mm/yyyy"
//   Fine         10 @22   its last day, "dd/mm/yyyy"; blank while unknown
//   Note        200 @33   progesterone values, behaviour, free text
//   Preavviso     3 @234  the days of notice before the next heat expected, "7"
// A record whose dog is blank is an empty slot: a deleted heat, which the
// next new heat takes. Records are never moved: a mating names its heat by
// its position.
namespace HeatRecord {

enum Field : int {
    Cane,
    Inizio,
    Fine,
    Note,
    Preavviso,
    FieldCount,
};

inline constexpr int recordSize = 238;

/// Name of the archive: "Calori.pro".
QString fileName();

/// The fields of every record of the archive, in their order on disk.
const RecordLayout &layout();

} // namespace HeatRecord
