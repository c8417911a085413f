#pragma once

#include "storage/RecordLayout.h"

#include <QString>

// The litters of every female: one archive in the program folder, one record
// per litter, naming the position of its dam's card. Its puppies are the
// records of storage/PuppyRecord.h that name the litter's position.
//
// Litter record, 196 bytes, six short text fields:
//   Madre         10 @0    the position of the dam's card, "7"; blank: an empty slot
//   Accoppiamento 10 @11   the position of the mating in "Accoppiamenti.pro";
//                          blank: none recorded
//   DataNascita   10 @22   the date of birth, "dd/mm/yyyy"
//   Padre         10 @33   the position of the sire's card; blank: an outside stud
//   NomePadre     50 @44   the sire's name, as on his card or as typed
//   Note         100 @95
// A record whose dam is blank is an empty slot: a deleted litter, which the
// next new litter takes. Records are never moved.
namespace LitterRecord {

enum Field : int {
    Madre,
    Accoppiamento,
    DataNascita,
    Padre,
    NomePadre,
    Note,
    FieldCount,
};

inline constexpr int recordSize = 196;

/// Name of the archive: "Cucciolate.pro".
QString fileName();

/// The fields of every record of the archive, in their order on disk.
const RecordLayout &layout();

} // namespace LitterRecord
