/*
 * Checks the schedule rules on records laid out by `ScheduleRecord::layout()`. `isImminentOn`
 * judges one entry's date and notice days against a given day, giving no answer for entries it
 * cannot read. `countImminent` sums those judgements over the `<year>.sca` files of a
 * `ProgramFolder`, and `appendChronologicalKey` writes a sortable digit key. `checkForSave`
 * applies its checks in a fixed order and returns the first `SaveProblem` (focus field, message,
 * flag). Along the way it writes the `Ora` and `Data` fields once enough checks pass. Records are
 * built by `entryOf` from a map of field texts, so each test states only the fields it cares
 * about.
 */
#include "core/ScheduleRules.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using Values = std::map<ScheduleRecord::Field, QString>;

namespace {

// Only the fields present in the map are set; every other field keeps whatever a fresh `Record` of
// this layout holds. `std::map` hands the fields over in field order.
Record entryOf(const Values &values)
{
    Record entry(ScheduleRecord::layout());
    for (const auto &[field, text] : values)
        entry.setValue(field, text);
    return entry;
}

// `Data` and `Avviso` are the only fields `isImminentOn` is given here, so they are all it needs
// to judge an entry.
Record deadline(const QString &date, const QString &notice)
{
    return entryOf({ { ScheduleRecord::Data, date }, { ScheduleRecord::Avviso, notice } });
}

// A card that passes every check, for 5 March of the open year 2025 at 09:30.
Values completeCard()
{
    // `Data` and `Ora` are absent on purpose: `checkForSave` writes them itself, as `realDate`
    // shows.
    return { { ScheduleRecord::Giorno, QStringLiteral("05") }, { ScheduleRecord::Mese, QStringLiteral("Marzo") },
        { ScheduleRecord::Anno, QStringLiteral("2025") }, { ScheduleRecord::OreApp, QStringLiteral("09") },
        { ScheduleRecord::MinutiApp, QStringLiteral("30") }, { ScheduleRecord::Avviso, QStringLiteral("3") },
        { ScheduleRecord::Proprietario, QStringLiteral("Anna Bianchi") },
        { ScheduleRecord::Nome, QStringLiteral("Fido") },
        { ScheduleRecord::Dettagli, QStringLiteral("Richiamo vaccino") } };
}

} // namespace

// Lets `ScheduleRecord::Field` be a QTest data column and a `QFETCH` type in `checksInOrder`.
Q_DECLARE_METATYPE(ScheduleRecord::Field)

class tst_ScheduleRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imminent_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("imminent");
        // Worked rows: from 28/02/2024 to 09/03/2024 is 10 days (29 February plus 1–9 March).
        // Notice 10 is imminent and notice 9 is not. A deadline already past is never imminent,
        // even with notice 30.
        const QDate day(2024, 2, 28);
        QTest::newRow("notice 0, due today") << "28/02/2024" << "0" << day << true;
        QTest::newRow("notice 0, due tomorrow") << "29/02/2024" << "0" << day << false;
        QTest::newRow("due yesterday") << "27/02/2024" << "30" << day << false;
        QTest::newRow("notice 10 at 10 days") << "09/03/2024" << "10" << day << true;
        QTest::newRow("notice 9 at 10 days") << "09/03/2024" << "9" << day << false;
        QTest::newRow("leap day, on it") << "29/02/2024" << "0" << QDate(2024, 2, 29) << true;
        QTest::newRow("across the leap day") << "01/03/2024" << "1" << QDate(2024, 2, 29) << true;
        // 01/01/2024 to 31/12/2024 is 365 days in this leap year, well inside a 999-day notice.
        QTest::newRow("notice of 999 days") << "31/12/2024" << "999" << QDate(2024, 1, 1) << true;
    }

    void imminent()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(QDate, day);
        QFETCH(bool, imminent);
        // A readable entry must give an engaged optional, so a false answer is distinct from
        // "cannot judge".
        QCOMPARE(ScheduleRules::isImminentOn(deadline(date, notice), day), std::optional<bool>(imminent));
    }

    void unreadableEntriesCannotBeJudged_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        // Each row spoils either the date or the notice. The notice must be a non-empty,
        // non-negative whole number for an answer to be given.
        QTest::newRow("31 April") << "31/04/2024" << "1";
        QTest::newRow("29 February of a common year") << "29/02/2023" << "1";
        QTest::newRow("empty date") << "" << "1";
        QTest::newRow("two-digit year") << "28/02/24" << "1";
        QTest::newRow("letters in the notice") << "28/02/2024" << "1x";
        QTest::newRow("negative notice") << "28/02/2024" << "-1";
        QTest::newRow("empty notice") << "28/02/2024" << "";
    }

    void unreadableEntriesCannotBeJudged()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QCOMPARE(ScheduleRules::isImminentOn(deadline(date, notice), QDate(2024, 2, 28)), std::nullopt);
    }

    // An entry that cannot be judged does not hide the ones after it, and a
    // missing year file is created empty.
    void countImminent_skipsUnreadableEntries()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("2024.sca"));
        const QDate day(2024, 2, 28);
        // On an empty folder the count is 0, and the file for the day's year, 2024.sca, is
        // created.
        QCOMPARE(ScheduleRules::countImminent(ProgramFolder(folder.path()), day), 0);
        QVERIFY(QFile::exists(path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Worked count: 01/03 with notice 5 is 2 days away (imminent); 31/04 cannot be read and is
        // skipped; 01/06 is too far; 28/02 with notice 0 is due today (imminent). That makes 2.
        for (const Record &entry : { deadline(QStringLiteral("01/03/2024"), QStringLiteral("5")),
                 deadline(QStringLiteral("31/04/2024"), QStringLiteral("5")),
                 deadline(QStringLiteral("01/06/2024"), QStringLiteral("5")),
                 deadline(QStringLiteral("28/02/2024"), QStringLiteral("0")) })
            file.write(entry.bytes());
        // Trailing bytes shorter than one record must neither stop nor break the count.
        file.write("half a record");
        file.close();
        QCOMPARE(ScheduleRules::countImminent(ProgramFolder(folder.path()), day), 2);
        // Only the current year's missing file is created; the next year's is not.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("2025.sca"))));
    }

    // Deadlines of early January are announced in late December: the next
    // year's file is read too, when there is one.
    void countImminent_acrossTheYearsEnd_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<qint64>("imminent");
        // Worked: 28/12/2024 to 02/01/2025 is 5 days, so notice 3 counts nothing and notice 7
        // counts one. From 31/12 it is 2 days, so both notices count one. 20/01/2025 is 20 or more
        // days away either way, and 2024's June entry never counts.
        QTest::newRow("28 December, 3 days") << QDate(2024, 12, 28) << QStringLiteral("3") << qint64(0);
        QTest::newRow("28 December, 7 days") << QDate(2024, 12, 28) << QStringLiteral("7") << qint64(1);
        QTest::newRow("31 December, 3 days") << QDate(2024, 12, 31) << QStringLiteral("3") << qint64(1);
        QTest::newRow("31 December, 7 days") << QDate(2024, 12, 31) << QStringLiteral("7") << qint64(1);
    }
    void countImminent_acrossTheYearsEnd()
    {
        QFETCH(QDate, today);
        QFETCH(QString, notice);
        QFETCH(qint64, imminent);
        QTemporaryDir folder;
        // The `QFile` is closed when the lambda returns, so its bytes are on disk before
        // `countImminent` reads them. A failing `QVERIFY` here only leaves the lambda.
        const auto writeYear = [&](const QString &name, const QList<Record> &entries) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (const Record &entry : entries)
                file.write(entry.bytes());
        };
        writeYear(QStringLiteral("2024.sca"), { deadline(QStringLiteral("01/06/2024"), QStringLiteral("0")) });
        writeYear(QStringLiteral("2025.sca"),
            { deadline(QStringLiteral("02/01/2025"), notice), deadline(QStringLiteral("20/01/2025"), notice) });
        QCOMPARE(ScheduleRules::countImminent(ProgramFolder(folder.path()), today), imminent);
    }

    void countImminent_reportsAFileThatCannotBeOpened()
    {
        QTemporaryDir folder;
        // A directory named like the year file exists but cannot be opened as a file. The
        // `RecordFileError` must reach the caller.
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("2024.sca"))));
        QVERIFY_THROWS_EXCEPTION(
            RecordFileError, ScheduleRules::countImminent(ProgramFolder(folder.path()), QDate(2024, 1, 1)));
    }

    void chronologicalKey()
    {
        Values card = completeCard();
        card[ScheduleRecord::Data] = QStringLiteral("05/03/2025");
        // The key is appended after existing text, not written over it. "03050930" is month 03,
        // day 05, hour 09, minutes 30.
        QByteArray text = "Note|";
        ScheduleRules::appendChronologicalKey(text, entryOf(card));
        QCOMPARE(text, "Note|03050930");
        // A Data cut short by another program gives what it holds of the month.
        card[ScheduleRecord::Data] = QStringLiteral("05/3");
        // Worked: `Data` holds "05/3", so the month part is the single "3" it has, giving
        // "3050930".
        text.clear();
        ScheduleRules::appendChronologicalKey(text, entryOf(card));
        QCOMPARE(text, "3050930");
    }

    // Each row breaks one rule of a card that passes all those before it.
    void checksInOrder_data()
    {
        QTest::addColumn<QList<ScheduleRecord::Field>>("emptied");
        QTest::addColumn<Values>("changed");
        QTest::addColumn<ScheduleRecord::Field>("focus");
        QTest::addColumn<QString>("message");
        using F = QList<ScheduleRecord::Field>;
        const QString start = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
        // The card has three empty fields, but only `Giorno` is reported: the first failing check
        // decides focus and message.
        QTest::newRow("a day") << F { ScheduleRecord::Giorno, ScheduleRecord::Mese, ScheduleRecord::Nome } << Values {}
                               << ScheduleRecord::Giorno << start + QStringLiteral("il giorno della scadenza.");
        // The short day is reported although `Mese` is empty, so the day's length is checked
        // before the month's presence.
        QTest::newRow("b one-digit day") << F { ScheduleRecord::Mese } << Values { { ScheduleRecord::Giorno, QStringLiteral("5") } }
                                         << ScheduleRecord::Giorno
                                         << start + QStringLiteral("il giorno della scadenza usando due cifre.");
        QTest::newRow("c month") << F { ScheduleRecord::Mese, ScheduleRecord::OreApp } << Values {} << ScheduleRecord::Mese
                                 << start + QStringLiteral("il mese della scadenza.");
        QTest::newRow("d hour") << F { ScheduleRecord::OreApp, ScheduleRecord::MinutiApp } << Values {}
                                << ScheduleRecord::OreApp << start + QStringLiteral("l'ora dell'appuntamento.");
        // The hour "9" is also short, yet missing minutes come first. Presence checks of hour and
        // minutes precede their length checks.
        QTest::newRow("e minutes before a short hour")
            << F { ScheduleRecord::MinutiApp } << Values { { ScheduleRecord::OreApp, QStringLiteral("9") } }
            << ScheduleRecord::MinutiApp << start + QStringLiteral("i minuti dell'ora dell'appuntamento.");
        // With both hour and minutes short, the hour is reported, so the hour's length is checked
        // before the minutes'.
        QTest::newRow("f one-digit hour") << F {} << Values { { ScheduleRecord::OreApp, QStringLiteral("9") }, { ScheduleRecord::MinutiApp, QStringLiteral("3") } }
                                          << ScheduleRecord::OreApp
                                          << start + QStringLiteral("l'ora dell'appuntamento usando due cifre.");
        QTest::newRow("g one-digit minutes") << F { ScheduleRecord::Avviso } << Values { { ScheduleRecord::MinutiApp, QStringLiteral("3") } }
                                             << ScheduleRecord::MinutiApp
                                             << start + QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre.");
        QTest::newRow("h notice") << F { ScheduleRecord::Avviso, ScheduleRecord::Proprietario } << Values {}
                                  << ScheduleRecord::Avviso << start + QStringLiteral("i giorni di preavviso.");
        QTest::newRow("i owner") << F { ScheduleRecord::Proprietario, ScheduleRecord::Nome } << Values {}
                                 << ScheduleRecord::Proprietario
                                 << start + QStringLiteral("il nome del proprietario del cane.");
        QTest::newRow("j dog") << F { ScheduleRecord::Nome, ScheduleRecord::Dettagli } << Values {} << ScheduleRecord::Nome
                               << start + QStringLiteral("il nome del cane a cui la scadenza si riferisce.");
        QTest::newRow("k reason") << F { ScheduleRecord::Dettagli } << Values {} << ScheduleRecord::Dettagli
                                  << start + QStringLiteral("la causale della scadenza.");
        // All fields are filled, but a month name the rules do not know is refused with its own
        // message.
        QTest::newRow("month not in the table") << F {} << Values { { ScheduleRecord::Mese, QStringLiteral("Marzolino") } }
                                                << ScheduleRecord::Mese
                                                << QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                                                  "Per poter salvare la scheda è necessario indicare una data valida.");
    }

    void checksInOrder()
    {
        QFETCH(QList<ScheduleRecord::Field>, emptied);
        QFETCH(Values, changed);
        QFETCH(ScheduleRecord::Field, focus);
        QFETCH(QString, message);
        Values card = completeCard();
        for (ScheduleRecord::Field field : emptied)
            card.erase(field);
        for (const auto &[field, text] : changed)
            card[field] = text;
        Record entry = entryOf(card);
        // The flag is false for every row here; `realDate` shows it true for a date that does not
        // exist.
        QCOMPARE(ScheduleRules::checkForSave(entry), (ScheduleRules::SaveProblem { focus, message, false }));
        QCOMPARE(entry.value(ScheduleRecord::Data), QString()); // the date is never reached
    }

    void realDate_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("exists");
        QTest::newRow("5 March") << "05" << "Marzo" << "2025" << "05/03/2025" << true;
        // The month name matches regardless of letter case.
        QTest::newRow("month in small letters") << "05" << "marzo" << "2025" << "05/03/2025" << true;
        QTest::newRow("31 April") << "31" << "Aprile" << "2025" << "31/04/2025" << false;
        QTest::newRow("29 February, leap") << "29" << "Febbraio" << "2024" << "29/02/2024" << true;
        QTest::newRow("29 February, common") << "29" << "Febbraio" << "2025" << "29/02/2025" << false;
        QTest::newRow("day 00") << "00" << "Gennaio" << "2025" << "00/01/2025" << false;
    }

    // The time is set once the first checks pass; the date once the month is
    // known; a date that does not exist gets a plain message naming it.
    void realDate()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, date);
        QFETCH(bool, exists);
        Values card = completeCard();
        card[ScheduleRecord::Giorno] = day;
        card[ScheduleRecord::Mese] = month;
        card[ScheduleRecord::Anno] = year;
        Record entry = entryOf(card);
        const auto problem = ScheduleRules::checkForSave(entry);
        // `Ora` is written from `OreApp` and `MinutiApp` before the date is judged, so it is set
        // even when the date fails.
        QCOMPARE(entry.value(ScheduleRecord::Ora), QStringLiteral("09:30"));
        // `Data` is written as dd/MM/yyyy even for days that do not exist, such as 31/04/2025 or
        // 00/01/2025. The message quotes that same text.
        QCOMPARE(entry.value(ScheduleRecord::Data), date);
        if (exists) {
            QCOMPARE(problem, std::nullopt);
        } else {
            // A date that does not exist puts focus on `Giorno` with the flag true, unlike the
            // checks in `checksInOrder`.
            QCOMPARE(problem,
                (ScheduleRules::SaveProblem { ScheduleRecord::Giorno,
                    QStringLiteral("Attenzione: la data ") + date
                        + QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
                                         "data valida."),
                    true }));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ScheduleRules)
#include "tst_schedulerules.moc"
