#pragma once

#include "storage/RecordLayout.h"

#include <QString>

// The puppies of every litter: one archive in the program folder, one record
// per puppy, naming the position of its litter in storage/LitterRecord.h's
// archive. Once the litter is registered, the puppy has a dog card of its
// own, whose position the record keeps.
//
// Puppy record, 340 bytes, nine short text fields:
//   Cucciolata    10 @0    the position of its litter, "3"; blank: an empty slot
//   Nome          50 @11
//   Sesso          1 @62   "M" or "F"
//   Colore        50 @64   the colour of the coat
//   Segni         50 @115  the markings
//   PesoNascita   10 @166  the weight at birth in kilograms with the comma,
//                          "0,42", as the weight log writes it; blank: not weighed
//   Note         100 @177
//   Cane          10 @278  the position of the puppy's dog card; blank: not
//                          registered yet
//   Proprietario  50 @289  the owner it was sold to, a name of the owner
//                          archive; blank: not sold
// A record whose litter is blank is an empty slot: a deleted puppy, which the
// next new puppy takes. Records are never moved.
namespace PuppyRecord {

enum Field : int {
    Cucciolata,
    Nome,
    Sesso,
    Colore,
    Segni,
    PesoNascita,
    Note,
    Cane,
    Proprietario,
    FieldCount,
};

inline constexpr int recordSize = 340;

/// Name of the archive: "Cuccioli.pro".
QString fileName();

/// The fields of every record of the archive, in their order on disk.
const RecordLayout &layout();

} // namespace PuppyRecord
