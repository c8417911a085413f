#pragma once

#include "storage/RecordLayout.h"

#include <QString>

// The matings of every female: one archive in the program folder, one
// record per mating, each naming the position of the female's card and of
// the heat (in the heats' archive, storage/HeatRecord.h) it belongs to. One
// archive for the start-up check, which reads every mating front to back to
// tell whose whelping is near.
//
// Mating record, 271 bytes, ten short text fields:
//   Cane                  10 @0    the position of the female, "7"; blank: an empty slot
//   Calore                10 @11   the position of its heat; blank: none
//   Data1                 10 @22   the first mating, "dd/mm/yyyy"
//   Data2                 10 @33   a further mating, "dd/mm/yyyy"; blank: none
//   Data3                 10 @44   another, "dd/mm/yyyy"; blank: none
//   Stallone              10 @55   the position of the sire's card; blank: an outside stud
//   NomeStallone          50 @66   the sire's name, as on his card or typed
//   ProprietarioStallone  50 @117  the owner of an outside stud
//   Esito                  1 @168  "N": not taken; blank: taken, or not known yet
//   Note                 100 @170
// A record whose dog is blank is an empty slot: a deleted mating, which the
// next new mating takes. Records are never moved: a litter names its mating
// by its position.
namespace MatingRecord {

enum Field : int {
    Cane,
    Calore,
    Data1,
    Data2,
    Data3,
    Stallone,
    NomeStallone,
    ProprietarioStallone,
    Esito,
    Note,
    FieldCount,
};

inline constexpr int recordSize = 271;

/// The Esito of a mating that did not take.
inline constexpr char notTaken = 'N';

/// Name of the archive: "Accoppiamenti.pro".
QString fileName();

/// The fields of every record of the archive, in their order on disk.
const RecordLayout &layout();

} // namespace MatingRecord
