/*
 * Reads and writes the litter archive and the puppy archive, both fixed-size record files handled
 * through DogLogFile. litterOf and puppyOf turn each record into a Litter or Puppy value. Each
 * value keeps its position and a copy of the bytes as read, which replace and remove hand back to
 * DogLogFile::replace; recordOf builds the record for writing. A litter names its dam, and a puppy
 * its litter, by a position written as decimal digits, and lookups match those digits byte for
 * byte. The same namespace also checks typed fields and derives yearly counts and birth dates by
 * mating.
 */
#include "kennel/Litters.h"

#include "core/DateText.h"
#include "kennel/StoredFields.h"
#include "kennel/WeightLog.h"
#include "storage/LitterRecord.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"
#include "storage/ShortText.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Litters {

// Both formats ignore the dog number they are given: each archive is a single file for all dogs,
// capped at maximumRecords.
const DogLogFile::Format litterFormat { LitterRecord::layout, [](int) { return LitterRecord::fileName(); },
                                        maximumRecords };
const DogLogFile::Format puppyFormat { PuppyRecord::layout, [](int) { return PuppyRecord::fileName(); },
                                       maximumRecords };

namespace {

// A position as the archives write it: digits alone, from 1; nothing else.
std::optional<qint64> positionIn(QByteArrayView digits)
{
    const std::optional<qint64> number = StoredFields::wholeNumber(digits);
    // An unreadable field compares below any number, so it yields nothing, just as "0" or a
    // negative number does.
    return number > 0 ? number : std::nullopt;
}

QString text(const RecordView &record, int field)
{
    // A blank field gives an empty string at once, without going through value().
    return record.storedBytes(field).isEmpty() ? QString() : record.value(field);
}

QString positionText(qint64 position)
{
    return position > 0 ? QString::number(position) : QString();
}

// A slot with no dam counts as free; this is the test append receives for reusing a slot.
bool isEmptyLitterSlot(const RecordView &record)
{
    return record.storedBytes(LitterRecord::Madre).isEmpty();
}

bool isEmptyPuppySlot(const RecordView &record)
{
    return record.storedBytes(PuppyRecord::Cucciolata).isEmpty();
}

std::optional<Litter> litterOf(const RecordView &record, qint64 position)
{
    const std::optional<qint64> dam = positionIn(record.storedBytes(LitterRecord::Madre));
    const QByteArrayView bornBytes = record.storedBytes(LitterRecord::DataNascita);
    const QDate born = DateText::parse(QLatin1StringView(bornBytes.data(), bornBytes.size()));
    // A record with no dam, an unparseable birth date or fields that don't fit is skipped, while a
    // missing mating becomes 0 and a missing sire stays empty.
    if (!dam || !born.isValid() || !record.fieldsFit())
        return std::nullopt;
    return Litter { *dam,
                    positionIn(record.storedBytes(LitterRecord::Accoppiamento)).value_or(0),
                    born,
                    positionIn(record.storedBytes(LitterRecord::Padre)),
                    text(record, LitterRecord::NomePadre),
                    text(record, LitterRecord::Note),
                    position,
                    QByteArray(record.data(), LitterRecord::recordSize) };
}

Record recordOf(const Litter &litter)
{
    Record record(LitterRecord::layout());
    record.setValue(LitterRecord::Madre, positionText(litter.dam));
    record.setValue(LitterRecord::Accoppiamento, positionText(litter.mating));
    record.setValue(LitterRecord::DataNascita, DateText::format(litter.born));
    // A litter without a sire card writes a blank field, which litterOf reads back as no sire
    // card.
    record.setValue(LitterRecord::Padre, litter.sireCard ? positionText(*litter.sireCard) : QString());
    record.setValue(LitterRecord::NomePadre, litter.sireName);
    record.setValue(LitterRecord::Note, litter.note);
    return record;
}

std::optional<Puppy> puppyOf(const RecordView &record, qint64 litter, qint64 position)
{
    if (!record.fieldsFit())
        return std::nullopt;
    // A blank weight gives no birth weight; so does non-blank text that parseGrams rejects.
    const QString weight = text(record, PuppyRecord::PesoNascita);
    return Puppy { litter,
                   text(record, PuppyRecord::Nome),
                   text(record, PuppyRecord::Sesso),
                   text(record, PuppyRecord::Colore),
                   text(record, PuppyRecord::Segni),
                   weight.isEmpty() ? std::nullopt : WeightLog::parseGrams(weight),
                   text(record, PuppyRecord::Note),
                   positionIn(record.storedBytes(PuppyRecord::Cane)).value_or(0),
                   text(record, PuppyRecord::Proprietario),
                   position,
                   QByteArray(record.data(), PuppyRecord::recordSize) };
}

} // namespace

QList<Litter> littersOf(const QString &path, qint64 dam)
{
    QList<Litter> litters;
    // The dam's field is matched against the number's bare decimal digits, so dam 7 matches "7"
    // but not any other spelling of it.
    const QByteArray damText = QByteArray::number(dam);
    DogLogFile::scan(path, litterFormat, [&](const RecordView &record, qint64 position) {
        if (record.storedBytes(LitterRecord::Madre) != damText)
            return;
        if (std::optional<Litter> litter = litterOf(record, position))
            litters.append(std::move(*litter));
    });
    // A stable sort keeps litters born on the same day in file order.
    std::stable_sort(litters.begin(), litters.end(), [](const Litter &a, const Litter &b) { return a.born < b.born; });
    return litters;
}

std::optional<Litter> litterAt(const QString &path, qint64 position)
{
    std::optional<Litter> found;
    DogLogFile::scan(path, litterFormat, [&](const RecordView &record, qint64 at) {
        // Every record is scanned; if none is at position, or the one there cannot be read as a
        // litter, the result is empty.
        if (at == position)
            found = litterOf(record, at);
    });
    return found;
}

qint64 add(const QString &path, const Litter &litter)
{
    return DogLogFile::append(path, litterFormat, recordOf(litter), isEmptyLitterSlot);
}

bool replace(const QString &path, const Litter &shown, const Litter &litter)
{
    // shown must come from a read, because its position and stored bytes are what is passed;
    // litter supplies only the new contents.
    return DogLogFile::replace(path, litterFormat, shown.position, shown.stored, recordOf(litter));
}

bool remove(const QString &path, const Litter &shown)
{
    // Removing writes an empty record, whose blank dam field makes the slot free again for add.
    return DogLogFile::replace(path, litterFormat, shown.position, shown.stored, Record(LitterRecord::layout()));
}

QList<Puppy> puppiesOf(const QString &path, qint64 litter)
{
    QList<Puppy> puppies;
    const QByteArray litterText = QByteArray::number(litter);
    DogLogFile::scan(path, puppyFormat, [&](const RecordView &record, qint64 position) {
        // Puppies are matched to their litter by its position's digits, the same way littersOf
        // matches dams.
        if (record.storedBytes(PuppyRecord::Cucciolata) != litterText)
            return;
        if (std::optional<Puppy> puppy = puppyOf(record, litter, position))
            puppies.append(std::move(*puppy));
    });
    return puppies;
}

Record recordOf(const Puppy &puppy)
{
    Record record(PuppyRecord::layout());
    record.setValue(PuppyRecord::Cucciolata, positionText(puppy.litter));
    record.setValue(PuppyRecord::Nome, puppy.name);
    record.setValue(PuppyRecord::Sesso, puppy.sex);
    record.setValue(PuppyRecord::Colore, puppy.colour);
    record.setValue(PuppyRecord::Segni, puppy.markings);
    // The birth weight is written as kilogram text, which puppyOf parses back into grams.
    record.setValue(PuppyRecord::PesoNascita, puppy.birthGrams ? WeightLog::kilograms(*puppy.birthGrams) : QString());
    record.setValue(PuppyRecord::Note, puppy.note);
    // A puppy without a card (0) writes a blank field, read back as 0.
    record.setValue(PuppyRecord::Cane, positionText(puppy.card));
    record.setValue(PuppyRecord::Proprietario, puppy.owner);
    return record;
}

qint64 add(const QString &path, const Puppy &puppy)
{
    return DogLogFile::append(path, puppyFormat, recordOf(puppy), isEmptyPuppySlot);
}

bool replace(const QString &path, const Puppy &shown, const Puppy &puppy)
{
    return DogLogFile::replace(path, puppyFormat, shown.position, shown.stored, recordOf(puppy));
}

bool remove(const QString &path, const Puppy &shown)
{
    return DogLogFile::replace(path, puppyFormat, shown.position, shown.stored, Record(PuppyRecord::layout()));
}

std::optional<Problem> checkBorn(QStringView born)
{
    // The date is trimmed before parsing, so surrounding spaces are accepted.
    if (DateText::parse(trimmedView(born)).isValid())
        return std::nullopt;
    return Problem { Problem::Born,
                     QString::fromUtf8("Attenzione: la data di nascita indicata non esiste. Indicarla nella forma "
                                       "gg/mm/aaaa (per esempio 05/03/2024).") };
}

std::optional<Problem> checkPuppy(QStringView name, QStringView sex, QStringView birthWeight)
{
    if (trimmedView(name).isEmpty())
        return Problem { Problem::Name, QString::fromUtf8("Attenzione: indicare il nome del cucciolo.") };
    // Sex is trimmed and upper-cased, so " m " passes as M.
    const QString sexText = trimmedView(sex).toString().toUpper();
    if (sexText != u"M" && sexText != u"F") {
        return Problem { Problem::Sex,
                         QString::fromUtf8("Attenzione: il sesso del cucciolo va indicato con M (maschio) o F "
                                           "(femmina).") };
    }
    // A blank weight is allowed; only non-blank text has to parse.
    if (!trimmedView(birthWeight).isEmpty() && !WeightLog::parseGrams(birthWeight)) {
        return Problem { Problem::Weight,
                         QString::fromUtf8("Attenzione: il peso alla nascita va indicato in chilogrammi, con la "
                                           "virgola e fino a tre decimali (per esempio 0,42), o lasciato vuoto.") };
    }
    return std::nullopt;
}

QHash<qint64, QDate> birthsByMating(const QString &littersPath)
{
    QHash<qint64, QDate> births;
    // A missing litter archive gives an empty map instead of scanning.
    if (!QFileInfo::exists(littersPath))
        return births;
    DogLogFile::scan(littersPath, litterFormat, [&births](const RecordView &record, qint64 position) {
        const std::optional<Litter> litter = litterOf(record, position);
        // insert overwrites, so when two litters share a mating, the later one in file order gives
        // the birth date.
        if (litter && litter->mating > 0)
            births.insert(litter->mating, litter->born);
    });
    return births;
}

Summary summaryOf(const QString &littersPath, const QString &puppiesPath, int year)
{
    Summary summary;
    if (!QFileInfo::exists(littersPath))
        return summary;
    // Positions are stored as decimal text, so a puppy's litter field can be looked up without
    // converting it.
    QSet<QByteArray> bornInYear; // by the litter's position as written
    DogLogFile::scan(littersPath, litterFormat, [&](const RecordView &record, qint64 position) {
        const std::optional<Litter> litter = litterOf(record, position);
        if (litter && litter->born.year() == year) {
            ++summary.litters;
            bornInYear.insert(QByteArray::number(position));
        }
    });
    // Puppies are not scanned when no litter was born in the year.
    if (summary.litters == 0 || !QFileInfo::exists(puppiesPath))
        return summary;
    DogLogFile::scan(puppiesPath, puppyFormat, [&](const RecordView &record, qint64) {
        // Only the litter link is checked here, so any puppy record naming a counted litter is
        // counted.
        if (!bornInYear.contains(record.storedBytes(PuppyRecord::Cucciolata).toByteArray()))
            return;
        ++summary.puppies;
        const QByteArrayView sex = record.storedBytes(PuppyRecord::Sesso);
        // Sex is counted in either case; any other value counts as a puppy but as neither male nor
        // female, so five puppies with one blank sex give males plus females of 4.
        if (sex == "M" || sex == "m")
            ++summary.males;
        else if (sex == "F" || sex == "f")
            ++summary.females;
    });
    return summary;
}

} // namespace Litters
