#pragma once

#include "kennel/HealthBooklet.h"
#include "kennel/Litters.h"
#include "storage/DiskWrites.h"
#include "storage/ProgramFolder.h"

#include <QString>

// Registering a litter: a dog card for each of its puppies not registered
// yet, filled from the puppy, the litter and the parents' cards (the parents'
// names as on their cards, so that the pedigree links them; the breed and
// group of the dam, or of the sire where hers are blank), the puppy's birth
// weight as the first weighing of its weight log, the puppy series' first
// worming and vaccination as due entries of its health booklet when asked,
// and the card's position written into the puppy's record.
//
// All or none. The cards are appended in one opening of the dog archive;
// should anything after fail (a weighing, a booklet entry, a puppy record,
// or a puppy record changed by another copy of the program), everything
// written is taken back, last first, each file under its lock: the dog
// archive is cut back to its earlier size, but only while its tail still
// holds exactly the cards written; a weighing or entry appended is cut off,
// one written into an empty slot gets the slot's earlier bytes back; a log
// file the registration created is removed again. Each file's own writes are
// journalled (storage/RecordFile), so a power cut at worst leaves the cards
// without what followed them (their weighings, their booklet entries, the
// puppies' records still unregistered), never half a card.
namespace LitterRegistration {

struct Outcome
{
    enum Kind {
        Registered,    // every card, weighing, entry and puppy record written
        NoPuppies,     // nothing to register: no puppy, or all registered already
        NotRegistered, // failed, and every file is as it was
        ChangedElsewhere, // a puppy changed by another copy meanwhile; every file as it was
        LeftBehind,    // failed, and some of what was written could not be taken back
    } kind = NoPuppies;
    int cards = 0;           // the cards created (Registered), or left in the archive (LeftBehind)
    qint64 firstCard = 0;    // the position of the first of them

    /// The Italian message for the user: how many puppies were registered,
    /// or what the failure left.
    QString message() const;
};

/// Registers the puppies of litter (a litter read from the archive) that have
/// no card yet, in the program folder, adding the booklet's puppy plan when
/// plan is set. The disk writes of every file go through disk. A failure
/// before anything is written (reading the parents' cards or the puppies)
/// throws RecordFileError; any later one is reported by the outcome.
Outcome registerPuppies(const ProgramFolder &folder, const Litters::Litter &litter, bool plan, DiskWrites &disk);

/// The same on the disk itself.
Outcome registerPuppies(const ProgramFolder &folder, const Litters::Litter &litter, bool plan);

/// The booklet entries planned at a puppy's birth: a worming and the first
/// vaccination, at the puppy series' intervals (HealthDue), dated the birth.
QList<HealthBooklet::Entry> plannedEntries(qint64 dog, QDate born);

} // namespace LitterRegistration
