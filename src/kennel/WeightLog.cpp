/*
 * Parses and writes weights as whole grams, checks and questions a weighing before it is stored,
 * and reads and writes the weight file through DogLogFile with the shared format. read() keeps
 * each weighing's position and raw record bytes. replace() and remove() hand both back, so
 * DogLogFile can refuse to write over a record that changed since. A record with blank date and
 * weight is a free slot that add() reuses. Stored weights pass through parseGrams just as typed
 * ones do.
 */
#include "kennel/WeightLog.h"

#include "core/DateText.h"
#include "storage/Record.h"
#include "storage/ShortText.h"
#include "storage/WeightRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace WeightLog {

const DogLogFile::Format format { WeightRecord::layout, WeightRecord::fileNameForDog, maximumRecords };

bool isEmptySlot(const RecordView &record)
{
    // The note is not looked at, so a record holding only a note still counts as empty.
    return record.storedBytes(WeightRecord::Data).isEmpty() && record.storedBytes(WeightRecord::Peso).isEmpty();
}

Record recordOf(const Weighing &weighing)
{
    Record record(WeightRecord::layout());
    record.setValue(WeightRecord::Data, DateText::format(weighing.date));
    record.setValue(WeightRecord::Peso, kilograms(weighing.grams));
    record.setValue(WeightRecord::Note, weighing.note);
    return record;
}

std::optional<int> parseGrams(QStringView kilograms)
{
    const QStringView text = trimmedView(kilograms);
    int whole = 0;
    int thousandths = 0;
    int wholeDigits = 0;
    int decimals = -1; // -1 before the comma
    for (const QChar c : text) {
        if (c == u',') {
            if (decimals >= 0)
                return std::nullopt;
            decimals = 0;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            if (decimals < 0) {
                whole = whole * 10 + digit;
                // Checking this at every digit caps the whole part at 150 kg and keeps a long run
                // of digits from overflowing int.
                if (whole > maximumGrams / 1000)
                    return std::nullopt;
                ++wholeDigits;
            } else {
                if (++decimals > 3)
                    return std::nullopt;
                thousandths = thousandths * 10 + digit;
            }
        } else {
            return std::nullopt;
        }
    }
    // A comma at either end is accepted: ",5" reads as 500 grams and "12," as 12000.
    if (wholeDigits == 0 && decimals <= 0)
        return std::nullopt; // blank, or a comma alone
    // Scales the decimals to thousandths: "12,3" has decimals 1 and thousandths 3, which becomes
    // 300, giving 12300 grams.
    for (int i = std::max(decimals, 0); i < 3; ++i)
        thousandths *= 10;
    const int grams = whole * 1000 + thousandths;
    if (grams <= 0 || grams > maximumGrams)
        return std::nullopt;
    return grams;
}

QString kilograms(int grams, int places)
{
    const int whole = grams / 1000;
    const int rest = grams % 1000;
    QString text = QString::number(whole) + u',' + QStringLiteral("%1").arg(rest, 3, 10, QChar(u'0'));
    // At most one trailing zero is dropped, and only below 3 places: 12350 gives "12,35", 12000
    // gives "12,00", and 12345 stays "12,345".
    if (places < 3 && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString change(int grams, int places)
{
    if (grams == 0)
        return kilograms(0, places);
    return (grams > 0 ? u'+' : u'-') + kilograms(std::abs(grams), places);
}

int placesFor(const QList<Weighing> &weighings)
{
    const bool grams = std::any_of(weighings.cbegin(), weighings.cend(),
                                   [](const Weighing &weighing) { return weighing.grams % 10 != 0; });
    return grams ? 3 : 2;
}

std::optional<double> gainPerDay(const Weighing &earlier, const Weighing &later)
{
    const qint64 days = earlier.date.daysTo(later.date);
    if (days <= 0)
        return std::nullopt;
    return double(later.grams - earlier.grams) / double(days);
}

QString gainText(double gramsPerDay)
{
    // Rounds to a whole number of tenths so the digits are exact. 83.333 gives 833, written
    // "+83,3"; -28.57 gives -286, written "-28,6"; anything smaller than 0.05 either way gives
    // "0", with no sign.
    const qint64 tenths = std::llround(gramsPerDay * 10);
    if (tenths == 0)
        return QStringLiteral("0");
    QString text = QString::number(std::abs(tenths) / 10);
    if (std::abs(tenths) % 10 != 0)
        text += u',' + QString::number(std::abs(tenths) % 10);
    return (tenths > 0 ? u'+' : u'-') + text;
}

bool isYoung(QDate birth, QDate day)
{
    return !birth.isValid() || day < birth.addYears(1);
}

Log read(const QString &path)
{
    Log log;
    DogLogFile::scan(
        path, format,
        [&log](const RecordView &record, qint64 position) {
            if (isEmptySlot(record)) {
                log.emptySlots.append(position);
                return;
            }
            const QByteArrayView date = record.storedBytes(WeightRecord::Data);
            const QByteArrayView weight = record.storedBytes(WeightRecord::Peso);
            // Dates and weights are ASCII in any file the program wrote.
            const QDate day = DateText::parse(QLatin1StringView(date));
            // A stored weight that parseGrams refuses, such as one over 150 kg or written with a
            // point, makes the record count as unreadable.
            const std::optional<int> grams = parseGrams(QString::fromLatin1(weight));
            if (!day.isValid() || !grams) {
                ++log.unreadable;
                return;
            }
            const QByteArrayView note = record.storedBytes(WeightRecord::Note);
            // A blank note stays a null string without decoding. The raw bytes kept here are what
            // replace() and remove() later expect to find at this position.
            log.weighings.append(Weighing { day, *grams,
                note.isEmpty() ? QString() : record.value(WeightRecord::Note), position,
                QByteArray(record.data(), WeightRecord::recordSize) });
        },
        [&log](qint64 records) { log.weighings.reserve(records); });
    // The sort is stable, so weighings sharing a date keep their file order; doubts() relies on
    // this date order.
    std::stable_sort(log.weighings.begin(), log.weighings.end(),
                     [](const Weighing &a, const Weighing &b) { return a.date < b.date; });
    return log;
}

std::optional<Problem> check(QStringView date, QStringView weight, const QList<Weighing> &log,
                             qint64 editedPosition, QDate birth)
{
    const QDate day = DateText::parse(trimmedView(date));
    if (!day.isValid()) {
        return Problem { Problem::Date,
                         QString::fromUtf8("Attenzione: la data indicata non esiste. Indicare la data della pesata "
                                           "nella forma gg/mm/aaaa (per esempio 05/03/2024).") };
    }
    if (birth.isValid() && day < birth) {
        return Problem { Problem::Date,
                         QString::fromUtf8("Attenzione: la data della pesata (%1) precede la data di nascita del "
                                           "cane (%2). Indicare una data dal %2 in poi.")
                             .arg(DateText::format(day), DateText::format(birth)) };
    }
    if (!parseGrams(weight)) {
        return Problem { Problem::Weight,
                         QString::fromUtf8("Attenzione: il peso va indicato in chilogrammi, con un numero maggiore "
                                           "di 0 e non superiore a 150 e al massimo tre decimali dopo la virgola "
                                           "(per esempio 12,35).") };
    }
    // A file written elsewhere may give one date to two weighings: either
    // may still be modified keeping its date, which makes no new duplicate.
    const bool keepsItsDate = std::any_of(log.cbegin(), log.cend(), [&](const Weighing &edited) {
        // Positions are 1-based, so 0 is a weighing not yet stored, and it never keeps a date.
        return editedPosition > 0 && edited.position == editedPosition && edited.date == day;
    });
    // When the edited weighing keeps its date, the duplicate test is skipped. With positions 4 and
    // 9 both on 05/03, editing 4 without moving it passes, but moving 4 to a date that 7 holds is
    // refused.
    const bool taken = !keepsItsDate && std::any_of(log.cbegin(), log.cend(), [&](const Weighing &other) {
        return other.date == day && other.position != editedPosition;
    });
    if (taken) {
        return Problem { Problem::Date,
                         QString::fromUtf8("Attenzione: il registro contiene già una pesata in data %1. Per "
                                           "correggerla selezionarla nell'elenco e premere Modifica.")
                             .arg(DateText::format(day)) };
    }
    return std::nullopt;
}

QList<Problem> doubts(const Weighing &weighing, const QList<Weighing> &log, QDate today)
{
    QList<Problem> doubts;
    if (weighing.date > today) {
        doubts.append({ Problem::Date,
            QString::fromUtf8("La data della pesata (%1) è successiva a quella di oggi (%2).\r\n\r\n"
                              "Registrare comunque la pesata con questa data?")
                .arg(DateText::format(weighing.date), DateText::format(today)) });
    }
    const Weighing *previous = nullptr;
    for (const Weighing &other : log) {
        // Skipping the weighing's own position keeps a corrected weighing from being compared with
        // its own stored record.
        if (other.date < weighing.date && other.position != weighing.position)
            previous = &other; // the log is in date order: the last one found is the nearest
    }
    // Questions a change of more than half. From 10000 grams, 15001 (difference 5001, doubled
    // 10002) is questioned and 15000 is not. A weighing with no earlier one is never questioned on
    // weight.
    if (previous && 2 * std::abs(weighing.grams - previous->grams) > previous->grams) {
        doubts.append({ Problem::Weight,
            QString::fromUtf8("Il peso indicato, %1 kg, differisce di più della metà da quello della pesata "
                              "precedente, %2 kg il %3.\r\n\r\nRegistrare comunque la pesata con questo peso?")
                .arg(kilograms(weighing.grams), kilograms(previous->grams), DateText::format(previous->date)) });
    }
    return doubts;
}

qint64 add(const QString &path, const Weighing &weighing)
{
    return DogLogFile::append(path, format, recordOf(weighing), isEmptySlot);
}

bool replace(const QString &path, const Weighing &shown, const Weighing &weighing)
{
    // shown.stored lets DogLogFile check the record at shown.position against what read() saw
    // before writing.
    return DogLogFile::replace(path, format, shown.position, shown.stored, recordOf(weighing));
}

bool remove(const QString &path, const Weighing &shown)
{
    // The record written holds no date or weight, so the next read() lists its position among
    // emptySlots and add() can fill it.
    return DogLogFile::replace(path, format, shown.position, shown.stored, Record(WeightRecord::layout()));
}

} // namespace WeightLog
