/*
 * Judges the entries of the schedule's year files and checks a card before it is saved. Given a
 * day, it decides whether a deadline falls within its notice, counts the imminent entries across
 * this year's and next year's files, lists the days of a year that have entries, and builds the
 * bytes that sort entries chronologically. The scans read each record in place and take Data and
 * Avviso as raw bytes. checkForSave also fills Ora and Data from the card's separate fields.
 */
#include "core/ScheduleRules.h"

#include "core/DateText.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QFileInfo>

namespace ScheduleRules {

namespace {

    // A field's text as its stored bytes, trimmed as fromShortText trims.
    // Dates and notices are plain digits, so reading them needs no decoding:
    // the start-up check then costs little more than reading the file.
    QLatin1StringView fieldBytes(RecordView entry, ScheduleRecord::Field field)
    {
        // Reads the bytes as Latin-1 without a copy, so the view is valid only as long as the
        // entry's bytes.
        const QByteArrayView bytes = entry.storedBytes(field);
        return QLatin1StringView(bytes.data(), bytes.size());
    }

    std::optional<int> readNotice(QLatin1StringView text)
    {
        // An empty field is unreadable, not zero days.
        if (text.isEmpty())
            return std::nullopt;
        int days = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return std::nullopt;
            days = days * 10 + (c - '0');
            // Checked after each digit, so days never exceeds 1000000009 and the int cannot
            // overflow.
            if (days > 100000000) // no file field is that long; keeps addDays sane
                return std::nullopt;
        }
        return days;
    }

    enum class Rule { Empty, ShorterThanTwo };

    struct Check
    {
        ScheduleRecord::Field field;
        Rule rule;
        const char *message;
    };

    // The checks of a card, in the order Save makes them.
    constexpr Check checks[] = {
        { ScheduleRecord::Giorno, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza." },
        { ScheduleRecord::Giorno, Rule::ShorterThanTwo,
            "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre." },
        { ScheduleRecord::Mese, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza." },
        { ScheduleRecord::OreApp, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento." },
        { ScheduleRecord::MinutiApp, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento." },
        { ScheduleRecord::OreApp, Rule::ShorterThanTwo,
            "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre." },
        { ScheduleRecord::MinutiApp, Rule::ShorterThanTwo,
            "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento "
            "usando due cifre." },
        { ScheduleRecord::Avviso, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso." },
        { ScheduleRecord::Proprietario, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare il nome del proprietario del cane." },
        { ScheduleRecord::Nome, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare il nome del cane a cui la scadenza "
            "si riferisce." },
        { ScheduleRecord::Dettagli, Rule::Empty,
            "Attenzione: per salvare la scheda è necessario indicare la causale della scadenza." },
    };

    const QString validDateNeeded = QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");

} // namespace

bool isImminent(QDate deadline, int noticeDays, QDate day)
{
    // Example: a deadline of 10 March with 3 days' notice is imminent from 7 to 10 March
    // inclusive, not on the 11th; with 0 days it is imminent only on the day itself.
    return deadline.addDays(-noticeDays) <= day && day <= deadline;
}

std::optional<bool> isImminentOn(RecordView entry, QDate day)
{
    const QDate deadline = DateText::parse(fieldBytes(entry, ScheduleRecord::Data));
    const std::optional<int> notice = noticeDays(entry);
    // nullopt when either the date or the notice cannot be read, so a caller can tell an
    // unreadable entry from one that is not imminent.
    if (!deadline.isValid() || !notice)
        return std::nullopt;
    return isImminent(deadline, *notice, day);
}

std::optional<int> noticeDays(RecordView entry)
{
    return readNotice(fieldBytes(entry, ScheduleRecord::Avviso));
}

QStringList imminentYearFiles(const ProgramFolder &folder, QDate day)
{
    // This year's file is always listed; next year's only when it exists, since a deadline early
    // in January can already be imminent in December.
    QStringList files { folder.filePath(ScheduleRecord::fileNameForYear(day.year())) };
    const QString nextYear = folder.filePath(ScheduleRecord::fileNameForYear(day.year() + 1));
    if (QFileInfo::exists(nextYear))
        files.append(nextYear);
    return files;
}

qint64 countImminent(const ProgramFolder &folder, QDate day)
{
    qint64 imminent = 0;
    for (const QString &yearFile : imminentYearFiles(folder, day)) {
        RecordFile file;
        file.openOrCreate(yearFile, ScheduleRecord::recordSize);
        while (!file.atEnd()) {
            // Judged where it was read, without a copy: two fields of each.
            const RecordView entry(ScheduleRecord::layout(), file.readNextInPlace());
            // An entry that cannot be judged (written by another program, or
            // damaged) must not hide the deadlines stored after it.
            if (isImminentOn(entry, day).value_or(false))
                ++imminent;
        }
        file.closeFile();
    }
    return imminent;
}

QSet<QDate> daysWithEntries(const ProgramFolder &folder, int year)
{
    const QString yearFile = folder.filePath(ScheduleRecord::fileNameForYear(year));
    QSet<QDate> days;
    if (!QFileInfo::exists(yearFile))
        return days;
    RecordFile file;
    file.openOrCreate(yearFile, ScheduleRecord::recordSize);
    while (!file.atEnd()) {
        const RecordView entry(ScheduleRecord::layout(), file.readNextInPlace());
        const QDate day = DateText::parse(fieldBytes(entry, ScheduleRecord::Data));
        // An unreadable date gives an invalid QDate, whose year is 0, so it is left out like a
        // date of another year.
        if (day.year() == year)
            days.insert(day);
    }
    file.closeFile();
    return days;
}

void appendChronologicalKey(QByteArray &bytes, RecordView entry)
{
    // The month is bytes 3 and 4 of Data, as many of them as it holds.
    const QByteArrayView date = entry.storedBytes(ScheduleRecord::Data);
    // The check keeps sliced within a Data shorter than four bytes; with exactly four, one month
    // byte is taken.
    if (date.size() > 3)
        bytes += date.sliced(3, std::min<qsizetype>(2, date.size() - 3));
    // Example: Data "03/02/2024", Giorno "03", OreApp "09", MinutiApp "30" append "02030930"; the
    // year is not in the key, and the bytes sort correctly only when each field holds two digits.
    for (const int field : { ScheduleRecord::Giorno, ScheduleRecord::OreApp, ScheduleRecord::MinutiApp })
        bytes += entry.storedBytes(field);
}

std::optional<SaveProblem> checkForSave(Record &entry)
{
    for (const Check &check : checks) {
        const qsizetype length = entry.value(check.field).size();
        // The first failing check in table order wins: an empty Giorno gets the message asking for
        // the day, not the one asking for two digits.
        if (check.rule == Rule::Empty ? length == 0 : length < 2)
            return SaveProblem { check.field, QString::fromUtf8(check.message) };
    }
    // Ora is written before the month is checked, so the entry is changed even when a problem is
    // returned below.
    entry.setValue(ScheduleRecord::Ora,
        entry.value(ScheduleRecord::OreApp) + u':' + entry.value(ScheduleRecord::MinutiApp));

    const std::optional<int> month = ScheduleRecord::monthNumber(entry.value(ScheduleRecord::Mese));
    if (!month) {
        return SaveProblem { ScheduleRecord::Mese,
            QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + validDateNeeded };
    }
    // Example: Giorno "31", month 2 and Anno "2024" give "31/02/2024", which is stored in Data and
    // then refused as a day that does not exist, with the problem on Giorno.
    const QString date = entry.value(ScheduleRecord::Giorno) + u'/' + QStringLiteral("%1").arg(*month, 2, 10, QLatin1Char('0'))
        + u'/' + entry.value(ScheduleRecord::Anno);
    entry.setValue(ScheduleRecord::Data, date);
    // Data is set first so that the message can quote it; a three-character Giorno or a year not
    // of four digits also fails here, since parse needs exactly ten characters.
    if (!DateText::parse(date).isValid()) {
        return SaveProblem { ScheduleRecord::Giorno,
            QStringLiteral("Attenzione: la data ") + entry.value(ScheduleRecord::Data) + QStringLiteral(" non esiste.")
                + QStringLiteral("\n\r\n\r") + validDateNeeded,
            true };
    }
    return std::nullopt;
}

} // namespace ScheduleRules
