/*
 * Turns one year's schedule entries and the health deadlines due that year into iCalendar text and
 * writes it to a file. exportYear refuses a path the program folder keeps, reads the year file's
 * records if the file exists, and gathers the health items with their dogs' names. It passes both
 * to calendarText, which makes one event per readable entry and per health item, counts them in a
 * Summary, and gets the text from the zampora_calendario module. closingMessage turns that Summary
 * into the closing message.
 */
#include "calendar/CalendarExport.h"

#include "calendar/CalendarWriter.h"
#include "core/DateText.h"
#include "core/Modules.h"
#include "core/ScheduleRules.h"
#include "kennel/DogCards.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ScheduleRecord.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace CalendarExport {

WriteError::WriteError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

namespace {

    // "hh:mm" with hours 00 to 23 and minutes 00 to 59; nothing otherwise.
    std::optional<QTime> readTime(const QString &text)
    {
        // The colon must be the third of exactly five characters, so "9:30" is refused.
        if (text.size() != 5 || text[2] != u':')
            return std::nullopt;
        for (int i : { 0, 1, 3, 4 }) {
            // isDigit also accepts digits of other scripts, whose codes lie above '9'; only ASCII
            // digits pass both tests.
            if (!text[i].isDigit() || text[i].unicode() > '9')
                return std::nullopt;
        }
        const QTime time(text.left(2).toInt(), text.mid(3, 2).toInt());
        // Digits alone let "24:00" or "12:75" through; QTime refuses them as invalid.
        if (!time.isValid())
            return std::nullopt;
        return time;
    }

    QString description(const Record &entry)
    {
        using namespace ScheduleRecord;
        // One line per field in this order, the caption kept even when the field is empty.
        const std::pair<const char *, Field> lines[] = {
            { "Proprietario: ", Proprietario },
            { "Nome cane: ", Nome },
            { "Importo in euro: ", Costo },
            { "Appuntamento da confermare: ", DaConfermare },
            { "Pagamento effettuato: ", Effettuata },
        };
        QStringList text;
        for (const auto &[caption, field] : lines)
            text.append(QString::fromUtf8(caption) + entry.value(field));
        return text.join(u'\n');
    }

    QString healthDescription(const HealthItem &item)
    {
        const HealthBooklet::Entry &entry = item.entry;
        // The kind's name is looked up by the enum's integer value; the Cosa and Veterinario lines
        // follow only when their text is not empty.
        QStringList text { QStringLiteral("Cane: ") + item.dogName,
            QStringLiteral("Tipo: ") + HealthDue::kindNames().at(int(entry.kind)) };
        if (!entry.what.isEmpty())
            text.append(QStringLiteral("Cosa: ") + entry.what);
        if (!entry.veterinarian.isEmpty())
            text.append(QStringLiteral("Veterinario: ") + entry.veterinarian);
        return text.join(u'\n');
    }

    // The alarm fires on the first day the program counts the entry as
    // imminent; a notice it cannot read gives no alarm, as it gives no notice
    // in the program.
    CalendarWriter::Event event(
        const QString &yearFileName, qint64 position, const Record &entry, QDate date, QTime time)
    {
        // The summary is the Dettagli text; the uid joins the year file name with the position
        // calendarText passes, which is the entry's 1-based index.
        return { uid(yearFileName, position), entry.value(ScheduleRecord::Dettagli), description(entry), date,
            time, ScheduleRules::noticeDays(entry) };
    }

    CalendarWriter::Event healthEvent(const HealthItem &item)
    {
        const HealthBooklet::Entry &entry = item.entry;
        // With no time this becomes a whole-day event; its uid comes from the health file's name
        // and the entry's own position.
        return { uid(HealthRecord::fileName(), entry.position),
            HealthBooklet::announcement(entry, item.dogName), healthDescription(item), entry.due,
            std::nullopt, entry.noticeDays };
    }

    QList<HealthItem> healthItems(const ProgramFolder &folder, int year)
    {
        const QList<HealthBooklet::Entry> due = HealthBooklet::dueBetween(
            folder.filePath(HealthRecord::fileName()), QDate(year, 1, 1), QDate(year, 12, 31));
        // Dogs are gathered first, duplicates included, so all names come from one DogCards::names
        // call; a dog missing from the result gets an empty name.
        QList<qint64> dogs;
        for (const HealthBooklet::Entry &entry : due)
            dogs.append(entry.dog);
        const QHash<qint64, QString> names = DogCards::names(folder.filePath(DogRecord::fileName), dogs);
        QList<HealthItem> items;
        for (const HealthBooklet::Entry &entry : due)
            items.append({ entry, names.value(entry.dog) });
        return items;
    }

} // namespace

QString uid(const QString &yearFileName, qint64 position)
{
    // Example: year file name F and position 3 give "F-3@zampora", the same on every export of the
    // same entry.
    return yearFileName + u'-' + QString::number(position) + QStringLiteral("@zampora");
}

QByteArray calendarText(const QString &yearFileName, const QList<Record> &entries, const QList<HealthItem> &health,
                        const QDateTime &stamp, Summary *summary)
{
    // Initialised once: if the module fails to load, the pointer stays null and every later call
    // throws.
    static CalendarWriter *const writer
        = Modules::maker<CalendarWriter>(QStringLiteral("zampora_calendario"));
    if (!writer) {
        throw WriteError(
            QStringLiteral("Attenzione: il calendario non può essere esportato: all'installazione del "
                           "programma manca il modulo zampora_calendario."));
    }
    QList<CalendarWriter::Event> events;
    Summary counted;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Record &entry = entries[i];
        const QDate date = DateText::parse(entry.value(ScheduleRecord::Data));
        const std::optional<QTime> time = readTime(entry.value(ScheduleRecord::Ora));
        // An unreadable date or time counts as skipped and makes no event; i still advances, so
        // later entries keep their positions.
        if (!date.isValid() || !time) {
            ++counted.skipped;
            continue;
        }
        events.append(event(yearFileName, i + 1, entry, date, *time));
        ++counted.written;
    }
    for (const HealthItem &item : health) {
        events.append(healthEvent(item));
        ++counted.health;
    }
    // summary may be null; it is filled only after every item has been counted.
    if (summary)
        *summary = counted;
    return writer->text(events, stamp);
}

Summary exportYear(const ProgramFolder &folder, int year, const QString &icsPath, const QDateTime &stamp)
{
    // Checked before anything is read, so a kept file is never written.
    if (folder.keeps(icsPath))
        throw WriteError(keptFileMessage(icsPath));
    const QString yearFileName = ScheduleRecord::fileNameForYear(year);
    QList<Record> entries;
    if (QFileInfo::exists(folder.filePath(yearFileName))) {
        RecordFile file;
        file.openOrCreate(folder.filePath(yearFileName), ScheduleRecord::recordSize);
        while (!file.atEnd()) {
            Record entry(ScheduleRecord::layout());
            file.readNext(entry);
            entries.append(entry);
        }
        file.closeFile();
    }

    Summary summary;
    const QByteArray text = calendarText(yearFileName, entries, healthItems(folder, year), stamp, &summary);
    // A true result from writeWholeFile is treated as a failure to write.
    if (writeWholeFile(icsPath, text)) {
        throw WriteError(
            QStringLiteral("Attenzione: non è stato possibile scrivere il file %1.").arg(QDir::toNativeSeparators(icsPath)));
    }
    return summary;
}

QString closingMessage(const Summary &summary)
{
    // Example: written 3, health 1, skipped 2 give "…3 scadenze e 1 scadenza sanitaria.", then
    // "\n\r\n\r" and the sentence about 2 schede; a count of zero for health or skipped adds
    // nothing.
    QString message = summary.written == 1
        ? QStringLiteral("Il calendario è stato esportato con 1 scadenza")
        : QStringLiteral("Il calendario è stato esportato con %1 scadenze").arg(summary.written);
    if (summary.health == 1)
        message += QStringLiteral(" e 1 scadenza sanitaria");
    else if (summary.health > 1)
        message += QStringLiteral(" e %1 scadenze sanitarie").arg(summary.health);
    message += u'.';
    if (summary.skipped == 1) {
        message += QStringLiteral("\n\r\n\r1 scheda non è stata esportata perché la sua data o la sua ora "
                                  "non sono leggibili.");
    } else if (summary.skipped > 1) {
        message += QStringLiteral("\n\r\n\r%1 schede non sono state esportate perché la loro data o la loro ora "
                                  "non sono leggibili.")
                       .arg(summary.skipped);
    }
    return message;
}

} // namespace CalendarExport
