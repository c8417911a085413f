// The health booklets' archive: one dog's entries read back in date order,
// empty slots and refused changes, the checks before an entry is stored, a
// booster, which entries a later one repeats, and every dog's due entries as
// the start-up check and the deadline lists take them.

#include "kennel/DogCards.h"
#include "kennel/HealthBooklet.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using HealthBooklet::Entry;
using HealthDue::Kind;
using HealthDue::State;

// Registering the type lets a QTest data column hold std::optional<Box>, so checks_data can mark a
// row that expects no problem with an empty optional instead of a special box value.
Q_DECLARE_METATYPE(std::optional<HealthBooklet::Problem::Box>)

namespace {

// QDate::fromString gives an invalid date for an empty or blank text and for a day that does not
// exist. Other helpers rely on that, so a due of "" means no due date.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// By default an Entry built here has no due date and a notice of 7 days. Fields it does not set,
// such as batch, veterinarian, note and position, keep Entry's own defaults.
Entry entry(qint64 dog, const char *date, Kind kind, const QString &what, const char *due = "", int notice = 7)
{
    Entry entry;
    entry.dog = dog;
    entry.date = day(date);
    entry.kind = kind;
    entry.what = what;
    entry.due = day(due);
    entry.noticeDays = notice;
    return entry;
}

// A record of the archive holding the texts as given, as another program or
// a damaged disk may have left them.
QByteArray storedRecord(int dog, const QString &date, const QString &what, const QString &due)
{
    // Every record built here has the kind Vaccinazione. No text is checked before it is written,
    // so impossible dates such as 31/02/2026 reach the file as typed.
    Record record(HealthRecord::layout());
    record.setValue(HealthRecord::Cane, QString::number(dog));
    record.setValue(HealthRecord::Data, date);
    record.setValue(HealthRecord::Tipo, u"Vaccinazione"_s);
    record.setValue(HealthRecord::Cosa, what);
    record.setValue(HealthRecord::Scadenza, due);
    return record.bytes();
}

// WriteOnly truncates, so the file ends up holding exactly these records. If one of the macros
// fails, it records the failure and returns from this helper only.
void writeArchive(const QString &path, const QByteArray &records)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(records), records.size());
}

// Each entry becomes "dog what", so a single QCOMPARE checks both which entries came back and
// their order. For example, dog 7 with "Drontal" gives "7 Drontal".
QStringList whats(const QList<Entry> &entries)
{
    QStringList whats;
    for (const Entry &entry : entries)
        whats.append(QString::number(entry.dog) + u' ' + entry.what);
    return whats;
}

} // namespace

class tst_HealthBooklet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init before every test function and every data row. Removing the archive there
    // means each case starts with no file, while m_dir stays shared for the whole run.
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(HealthRecord::fileName()); QFile::remove(m_path); }

    // Each field where the layout puts it, and one dog's entries back in date order.
    void storedAndReadBack()
    {
        Entry full = entry(7, "14/03/2026", Kind::Vaccinazione, QString::fromUtf8("tosse dei canili"), "14/03/2027", 10);
        full.batch = QStringLiteral("L-42");
        full.veterinarian = QString::fromUtf8("Dott. Bianchi");
        full.result = QStringLiteral("ok");
        full.note = QString::fromUtf8("Reazione lieve, è passata");
        // add returns the slot the entry took, counted from 1. On a fresh file the three adds get
        // slots 1, 2 and 3.
        QCOMPARE(HealthBooklet::add(m_path, full), 1);
        QCOMPARE(HealthBooklet::add(m_path, entry(12, "01/01/2026", Kind::Visita, {})), 2);
        QCOMPARE(HealthBooklet::add(m_path, entry(7, "01/02/2026", Kind::Sverminazione, QStringLiteral("Drontal"))), 3);

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Records have a fixed size, so the file is exactly three records long. Each field is a
        // length byte followed by its text.
        QCOMPARE(bytes.size(), 3 * HealthRecord::recordSize);
        // The dog field holds length 1 and then "7". The date field begins at 11 with length 10,
        // which is "14/03/2026" in full.
        QCOMPARE(bytes.mid(0, 2), QByteArray("\x01" "7"));
        QCOMPARE(bytes.mid(11, 11), QByteArray("\x0a" "14/03/2026"));
        QCOMPARE(bytes.mid(22, 13), QByteArray("\x0c" "Vaccinazione"));
        // The 1 skips the note field's length byte, and 16 counts the characters of "Reazione
        // lieve, " that come before the accented letter.
        QCOMPARE(bytes.mid(203 + 1 + 16, 1), QByteArray("\xe8")); // è in Windows-1252
        QCOMPARE(bytes.mid(304, 11), QByteArray("\x0a" "14/03/2027"));
        // The notice is stored as text: length 2, then "10".
        QCOMPARE(bytes.mid(315, 3), QByteArray("\x02" "10"));

        // Only dog 7's entries come back, sorted by date. Drontal (01/02/2026) comes before the
        // vaccination (14/03/2026), even though the vaccination was stored first.
        const HealthBooklet::Booklet booklet = HealthBooklet::read(m_path, 7);
        QCOMPARE(whats(booklet.entries), QStringList({ u"7 Drontal"_s, u"7 tosse dei canili"_s }));
        const Entry &read = booklet.entries.at(1);
        // position is the slot the entry was read from, here the first one written.
        QCOMPARE(read.position, 1);
        QCOMPARE(read.batch, full.batch);
        QCOMPARE(read.veterinarian, full.veterinarian);
        QCOMPARE(read.note, full.note);
        QCOMPARE(read.due, full.due);
        QCOMPARE(read.noticeDays, 10);
        QCOMPARE(booklet.unreadable, 0);
    }

    // A deleted entry leaves its slot to the next; a change another copy made
    // first is refused; a record of the dog that cannot be read is counted,
    // one that names no dog is left alone.
    void slotsChangesAndDamage()
    {
        HealthBooklet::add(m_path, entry(1, "01/01/2026", Kind::Visita, QStringLiteral("a")));
        HealthBooklet::add(m_path, entry(1, "02/01/2026", Kind::Visita, QStringLiteral("b")));
        // first is dog 1's earliest entry. It sits in slot 1, and the later calls reuse it as a
        // stale copy.
        const Entry first = HealthBooklet::read(m_path, 1).entries.at(0);
        QVERIFY(HealthBooklet::remove(m_path, first));
        // The second removal fails because slot 1 no longer holds the entry that first describes.
        QVERIFY(!HealthBooklet::remove(m_path, first));
        QCOMPARE(HealthBooklet::read(m_path, 1).emptySlots, QList<qint64>({ 1 }));
        // A new entry fills the freed slot 1 rather than being appended as slot 3.
        QCOMPARE(HealthBooklet::add(m_path, entry(2, "03/01/2026", Kind::Visita, QStringLiteral("c"))), 1);
        // Slot 1 now holds dog 2's entry, so a replacement based on the old copy is refused and
        // "c" stays as it was.
        QVERIFY(!HealthBooklet::replace(m_path, first, entry(1, "01/01/2026", Kind::Visita, QStringLiteral("x"))));
        QCOMPARE(whats(HealthBooklet::read(m_path, 2).entries), QStringList({ u"2 c"_s }));

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::Append));
        // The damaged record names dog 1 but has an impossible date. It is zero-filled everywhere
        // else.
        QByteArray damaged(HealthRecord::recordSize, '\0');
        damaged.replace(0, 2, "\x01" "1");
        damaged.replace(11, 11, "\x0a" "31/02/2026"); // no such day
        // Every byte of the foreign record is 0x7f, including the dog field's length byte.
        QByteArray foreign(HealthRecord::recordSize, '\x7f');
        file.write(damaged + foreign);
        file.close();
        const HealthBooklet::Booklet booklet = HealthBooklet::read(m_path, 1);
        // Only the damaged record counts as unreadable for dog 1. The foreign one is not counted,
        // and "a" is gone after the removal, so only "b" is left.
        QCOMPARE(booklet.unreadable, 1);
        QCOMPARE(whats(booklet.entries), QStringList({ u"1 b"_s }));
    }

    // The columns hold the texts exactly as a user would type them. An empty box with an empty
    // message means the input is accepted.
    void checks_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<std::optional<HealthBooklet::Problem::Box>>("box");
        QTest::addColumn<QString>("message");
        using Box = HealthBooklet::Problem::Box;
        QTest::newRow("sound") << "14/03/2026" << "14/03/2027" << "7" << std::optional<Box>() << "";
        // A blank due is accepted as "not to repeat", and a notice of 0 is inside the allowed
        // range.
        QTest::newRow("not to repeat") << "14/03/2026" << "  " << "0" << std::optional<Box>() << "";
        // The due may fall on the treatment's own date. It is refused only when it comes strictly
        // earlier, as the next rows show.
        QTest::newRow("due the same day") << "14/03/2026" << "14/03/2026" << "365" << std::optional<Box>() << "";
        // 2026 is not a leap year, so 29/02/2026 does not exist.
        QTest::newRow("no such date") << "29/02/2026" << "" << "7" << std::optional(Box::Date)
                                      << "Attenzione: la data indicata non esiste. Indicare la data del trattamento "
                                         "nella forma gg/mm/aaaa (per esempio 05/03/2024).";
        QTest::newRow("no such due date") << "14/03/2026" << "31/04/2027" << "7" << std::optional(Box::Due)
                                          << "Attenzione: la data della prossima scadenza non esiste. Indicarla nella "
                                             "forma gg/mm/aaaa (per esempio 05/03/2025), o lasciarla vuota se il "
                                             "trattamento non va ripetuto.";
        QTest::newRow("due before the date") << "14/03/2026" << "13/03/2026" << "7" << std::optional(Box::Due)
                                             << "Attenzione: la prossima scadenza (13/03/2026) precede la data del "
                                                "trattamento (14/03/2026). Indicare una scadenza dal 14/03/2026 in poi.";
        const QString noticeMessage = QStringLiteral(
            "Attenzione: il preavviso va indicato in giorni, con un numero intero da 0 a 365.");
        // The notice must be a whole number from 0 to 365. 366 is out of range, a decimal comma is
        // refused, and unlike the due date a blank notice is refused too.
        QTest::newRow("notice too long") << "14/03/2026" << "" << "366" << std::optional(Box::Notice) << noticeMessage;
        QTest::newRow("notice no number") << "14/03/2026" << "" << "7,5" << std::optional(Box::Notice) << noticeMessage;
        QTest::newRow("notice blank") << "14/03/2026" << "" << "" << std::optional(Box::Notice) << noticeMessage;
    }

    void checks()
    {
        QFETCH(QString, date);
        QFETCH(QString, due);
        QFETCH(QString, notice);
        QFETCH(std::optional<HealthBooklet::Problem::Box>, box);
        QFETCH(QString, message);
        const std::optional<HealthBooklet::Problem> problem = HealthBooklet::check(date, due, notice);
        // The box and the message are compared only when a problem is reported.
        QCOMPARE(problem.has_value(), box.has_value());
        if (problem) {
            QCOMPARE(problem->box, *box);
            QCOMPARE(problem->message, message);
        }
    }

    // A booster keeps the series and takes the interval for the dog's age on the day.
    void booster()
    {
        // The dose is given on 01/02 and is due on 22/02, so its due date is 21 days later.
        Entry given = entry(3, "01/02/2026", Kind::Vaccinazione, QStringLiteral("parvovirosi"), "22/02/2026", 5);
        given.veterinarian = QStringLiteral("Rossi");
        given.batch = QStringLiteral("B1");
        // The third date is the one the dog's age is taken from. On 22/02/2026 the dog is under
        // two months old, and the new due again comes 21 days later, on 15/03/2026.
        const Entry puppyDose = HealthBooklet::booster(given, day("22/02/2026"), day("01/01/2026"));
        QCOMPARE(puppyDose.date, day("22/02/2026"));
        QCOMPARE(puppyDose.due, day("15/03/2026"));
        QCOMPARE(puppyDose.what, given.what);
        QCOMPARE(puppyDose.veterinarian, given.veterinarian);
        QCOMPARE(puppyDose.noticeDays, 5);
        // The name, the veterinarian and the notice carry over to the booster. The batch does not.
        QVERIFY(puppyDose.batch.isEmpty());
        // Without that date, the due comes a year after the booster's date. From 29/02/2028 that
        // lands on 28/02/2029, because 2029 has no 29 February.
        QCOMPARE(HealthBooklet::booster(given, day("29/02/2028"), QDate()).due, day("28/02/2029"));
    }

    // Only the latest entry of a series can be due.
    void repeatedSeries()
    {
        HealthBooklet::add(m_path, entry(4, "01/03/2025", Kind::Vaccinazione, QStringLiteral("Rabbia"), "01/03/2026"));
        HealthBooklet::add(m_path, entry(4, "02/03/2026", Kind::Vaccinazione, QStringLiteral("rabbia"), "02/03/2027"));
        HealthBooklet::add(m_path, entry(4, "01/03/2025", Kind::Vaccinazione, QStringLiteral("cimurro"), "01/03/2026"));
        HealthBooklet::add(m_path, entry(4, "10/03/2026", Kind::EsameTest, QStringLiteral("rabbia"), "10/03/2026"));
        // The entries come back in date order. The two from 01/03/2025 keep their slot order, so
        // "Rabbia" (slot 1) comes before "cimurro" (slot 3).
        const QList<Entry> entries = HealthBooklet::read(m_path, 4).entries;
        const QDate today = day("05/03/2026");
        QList<State> states;
        for (const Entry &entry : entries)
            states.append(HealthBooklet::state(entry, entries, today));
        // "Rabbia" is None because the later "rabbia" repeats it, letter case aside. cimurro is
        // Overdue, since its due of 01/03/2026 is before 05/03. The 2026 dose is Ok. The exam is
        // DueSoon: its due is 5 days away, inside its 7-day notice. Because the exam does not make
        // the rabbia vaccination None, a series also depends on the kind.
        QCOMPARE(states, QList<State>({ State::None, State::Overdue, State::Ok, State::DueSoon }));
    }

    // Every dog's due entries: overdue and within notice, not repeated, by due date.
    void dueAcrossDogs()
    {
        // If there is no archive, toAnnounce returns an empty list and leaves the disk as it was.
        QVERIFY(HealthBooklet::toAnnounce(m_path, day("05/03/2026")).isEmpty());
        QVERIFY2(!QFileInfo::exists(m_path), "reading the due dates creates no archive");

        HealthBooklet::add(m_path, entry(1, "01/03/2025", Kind::Vaccinazione, QStringLiteral("rabbia"), "01/03/2026"));
        HealthBooklet::add(m_path, entry(2, "01/03/2025", Kind::Vaccinazione, QStringLiteral("rabbia"), "01/03/2026"));
        HealthBooklet::add(m_path, entry(2, "03/03/2026", Kind::Vaccinazione, QStringLiteral("RABBIA"), "03/03/2027"));
        // From 05/03, entry "a" is due in exactly 7 days and is announced. Entry "b" is due in 8
        // days, beyond its 7-day notice.
        HealthBooklet::add(m_path, entry(3, "20/02/2026", Kind::Sverminazione, QStringLiteral("a"), "12/03/2026", 7));
        HealthBooklet::add(m_path, entry(3, "20/02/2026", Kind::Sverminazione, QStringLiteral("b"), "13/03/2026", 7));
        // Due today with a notice of 0, so it is announced on the day itself.
        HealthBooklet::add(m_path, entry(5, "20/02/2026", Kind::Visita, QStringLiteral("c"), "05/03/2026", 0));
        HealthBooklet::add(m_path, entry(6, "20/02/2026", Kind::Terapia, QStringLiteral("d")));

        // The list is sorted by due date: dog 1 (01/03), dog 5 (05/03), dog 3 (12/03). Dog 2's
        // first dose is repeated by "RABBIA", and dog 6 has no due date.
        QCOMPARE(whats(HealthBooklet::toAnnounce(m_path, day("05/03/2026"))),
                 QStringList({ u"1 rabbia"_s, u"5 c"_s, u"3 a"_s }));
        // dueBetween ignores notice, so "b" is included. Dog 2's repeated dose is still left out,
        // even though its due of 01/03/2026 is inside the window.
        QCOMPARE(whats(HealthBooklet::dueBetween(m_path, day("01/03/2026"), day("31/03/2026"))),
                 QStringList({ u"1 rabbia"_s, u"5 c"_s, u"3 a"_s, u"3 b"_s }));
        QCOMPARE(whats(HealthBooklet::dueBetween(m_path, day("01/01/2027"), day("31/12/2027"))),
                 QStringList({ u"2 RABBIA"_s }));
    }

    // Which entry of a dog's series is the latest, wherever the archive holds
    // it: by date, then by place in the archive; the vaccine's name compared
    // whole, letter case aside; a record whose date is no day repeats
    // nothing. Each record "date|what|due", in archive order; "date|what|due|x"
    // fills the vaccine's field after its name with x, as a foreign program might.
    void dueAcrossDogs_latestOfEachSeries_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("announced");
        // The booster is dated later but stored earlier, and it still repeats the 2025 dose. The
        // booster itself is due the next day and is announced.
        QTest::newRow("dose stored after the booster that repeats it")
            << QStringList { u"01/03/2026|Rabbia|06/03/2026"_s, u"01/03/2025|rabbia|01/03/2026"_s }
            << QStringList { u"1 Rabbia"_s };
        QTest::newRow("booster not due yet, stored first")
            << QStringList { u"02/03/2026|rabbia|02/03/2027"_s, u"01/03/2025|rabbia|01/03/2026"_s } << QStringList {};
        // With equal dates, the record stored later is the latest. It is announced, and the
        // earlier one, even though overdue, is not.
        QTest::newRow("same date: the one stored later")
            << QStringList { u"01/03/2026|Rabbia|04/03/2026"_s, u"01/03/2026|rabbia|06/03/2026"_s }
            << QStringList { u"1 rabbia"_s };
        // Case is ignored for accented letters as well, which are stored as Windows-1252.
        QTest::newRow("accented capital")
            << QStringList { QString::fromUtf8("01/03/2025|ÈPATITE|01/03/2026"), QString::fromUtf8("02/03/2026|èpatite|02/03/2027") }
            << QStringList {};
        QTest::newRow("names that differ after eight letters")
            << QStringList { u"01/03/2025|Parvovirosi canina|01/03/2026"_s, u"02/03/2026|parvovirosi felina|02/03/2027"_s }
            << QStringList { u"1 Parvovirosi canina"_s };
        // 39 letters followed by one more give two names that differ only in their 40th letter.
        const QString longName = QString(39, u'a');
        QTest::newRow("names that differ in the field's last letter")
            << QStringList { u"01/03/2025|"_s + longName + u"b|01/03/2026"_s, u"02/03/2026|"_s + longName + u"c|02/03/2027"_s }
            << QStringList { u"1 "_s + longName + u'b' };
        // The name is read up to its length byte, so the x bytes after it do not make a different
        // name.
        QTest::newRow("the same name with other bytes after it")
            << QStringList { u"01/03/2025|rabbia|01/03/2026|x"_s, u"02/03/2026|rabbia|02/03/2027"_s } << QStringList {};
        QTest::newRow("later date that is no day")
            << QStringList { u"01/03/2025|rabbia|01/03/2026"_s, u"31/02/2026|rabbia|02/03/2027"_s }
            << QStringList { u"1 rabbia"_s };
        QTest::newRow("later date with a letter for a digit")
            << QStringList { u"01/03/2025|rabbia|01/03/2026"_s, u"0a/03/2026|rabbia|02/03/2027"_s }
            << QStringList { u"1 rabbia"_s };
        // The later dose has a valid date, so it repeats the 2025 one. Its own due date is not a
        // day, and it is not announced either.
        QTest::newRow("later dose whose due date is no day")
            << QStringList { u"01/03/2025|rabbia|01/03/2026"_s, u"02/03/2026|rabbia|31/04/2026"_s } << QStringList {};
    }
    void dueAcrossDogs_latestOfEachSeries()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, announced);
        QByteArray archive;
        for (const QString &text : stored) {
            const QStringList parts = text.split(u'|');
            QByteArray record = storedRecord(1, parts[0], parts[1], parts[2]);
            if (parts.size() > 3) {
                const FieldSpec what = HealthRecord::layout().field(HealthRecord::Cosa);
                // nameEnd skips the length byte and the name. For "rabbia" that is the offset plus
                // 7. The length byte is left as written, so only the field's unused bytes change.
                const int nameEnd = what.offset + 1 + int(parts[1].size());
                const int fieldEnd = what.offset + 1 + what.capacity;
                record.replace(nameEnd, fieldEnd - nameEnd, QByteArray(fieldEnd - nameEnd, 'x'));
            }
            archive += record;
        }
        writeArchive(m_path, archive);
        QCOMPARE(whats(HealthBooklet::toAnnounce(m_path, day("05/03/2026"))), announced);
    }

    // The dog a record names, as its field holds it: each record's dose is
    // overdue, and a booster of dog 8's stored after it repeats it only when
    // it is dog 8's. The field given with its length byte.
    void dueAcrossDogs_dogField_data()
    {
        // Rows that expect nothing are either read as dog 8, whose booster repeats the dose, or
        // not read as any dog. The test only requires that no announcement is made.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QStringList>("announced");
        // Dog 7's dose cannot be repeated by dog 8's booster, so it is announced.
        QTest::newRow("digits") << "\x01" "7"_ba << QStringList { u"7 rabbia"_s };
        QTest::newRow("the booster's dog") << "\x01" "8"_ba << QStringList {};
        QTest::newRow("leading zeros") << "\x03" "008"_ba << QStringList {};
        QTest::newRow("blanks around") << "\x04" " 8 \t"_ba << QStringList {};
        QTest::newRow("length beyond the field") << "\xC8" "8"_ba << QStringList {};
        QTest::newRow("letter among the digits") << "\x02" "8a"_ba << QStringList {};
        QTest::newRow("ten digits") << "\x0A" "0000000008"_ba << QStringList {};
        QTest::newRow("nine digits") << "\x09" "999999999"_ba << QStringList { u"999999999 rabbia"_s };
        QTest::newRow("a million and more") << "\x07" "1048584"_ba << QStringList { u"1048584 rabbia"_s };
    }
    void dueAcrossDogs_dogField()
    {
        QFETCH(QByteArray, field);
        QFETCH(QStringList, announced);
        QByteArray dose = storedRecord(1, u"01/03/2025"_s, u"rabbia"_s, u"01/03/2026"_s);
        const int capacity = HealthRecord::layout().field(HealthRecord::Cane).capacity;
        // The given bytes replace the dog field's length byte and text. NULs pad them to the full
        // width, so no trace of the original "1" is left.
        dose.replace(0, 1 + capacity, field.leftJustified(1 + capacity, '\0'));
        writeArchive(m_path, dose + storedRecord(8, u"02/03/2026"_s, u"rabbia"_s, u"02/03/2027"_s));
        QCOMPARE(whats(HealthBooklet::toAnnounce(m_path, day("05/03/2026"))), announced);
    }

    // A kennel's worth of series, stored in no order of dog: thousands of
    // dogs, each with a dose due, repeated for every other dog by a booster
    // stored much later in the archive.
    void dueAcrossManyDogs()
    {
        // The doses are written from dog 3000 down to dog 1, and every booster comes after all of
        // them. The expected result is the 1500 odd dogs from 1 to 2999.
        constexpr int dogs = 3000;
        QByteArray archive;
        for (int dog = dogs; dog >= 1; --dog)
            archive += storedRecord(dog, u"01/03/2025"_s, u"rabbia"_s, u"01/03/2026"_s);
        for (int dog = 2; dog <= dogs; dog += 2)
            archive += storedRecord(dog, u"02/03/2026"_s, u"Rabbia"_s, u"02/03/2027"_s);
        writeArchive(m_path, archive);

        QStringList expected;
        for (int dog = 1; dog <= dogs; dog += 2)
            expected.append(QString::number(dog) + u" rabbia"_s);
        QStringList announced = whats(HealthBooklet::toAnnounce(m_path, day("05/03/2026")));
        QCOMPARE(announced.size(), expected.size());
        // All the doses share one due date, so the test does not fix their order among themselves.
        // Sorting by number rather than as text keeps "11" after "3".
        std::sort(announced.begin(), announced.end(), [](const QString &a, const QString &b) {
            return a.section(u' ', 0, 0).toInt() < b.section(u' ', 0, 0).toInt();
        });
        QCOMPARE(announced, expected);
    }

    void announcements_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("line");
        // The line reads as label, name, dash, dog name, then the due date, 14/03/2026, not the
        // entry's date from 2025. A vaccination is announced as a "Richiamo".
        QTest::newRow("booster") << Kind::Vaccinazione << "rabbia" << QString::fromUtf8("Richiamo rabbia — Rex, 14/03/2026");
        // If a vaccination has no name, "vaccinazione" is used in its place. A visit with no name
        // gets only its label.
        QTest::newRow("vaccine unnamed") << Kind::Vaccinazione << u""_s << QString::fromUtf8("Richiamo vaccinazione — Rex, 14/03/2026");
        QTest::newRow("worming") << Kind::Sverminazione << "Drontal" << QString::fromUtf8("Sverminazione Drontal — Rex, 14/03/2026");
        QTest::newRow("visit") << Kind::Visita << u""_s << QString::fromUtf8("Visita — Rex, 14/03/2026");
    }

    void announcements()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, what);
        QFETCH(QString, line);
        QCOMPARE(HealthBooklet::announcement(entry(1, "14/03/2025", kind, what, "14/03/2026"), QStringLiteral("Rex")),
                 line);
    }

    // The dogs a due entry names: read where they lie, none beyond the archive.
    void dogNames()
    {
        const QString archive = m_dir.filePath(DogRecord::fileName);
        // If the dog archive does not exist, no names are returned.
        QVERIFY(DogCards::names(archive, { 1 }).isEmpty());
        RecordFile file;
        file.openOrCreate(archive, DogRecord::recordSize);
        // The dogs take slots 1 and 2 in the order they are written. "Rex " comes back as "Rex",
        // without the trailing blank.
        for (const QString &name : { u"Rex "_s, u"Fido"_s }) {
            Record dog(DogRecord::layout());
            dog.setValue(DogRecord::Nome, name);
            file.writeNext(dog);
        }
        file.closeFile();
        // Dog 3 lies past the end of the file and 0 names no slot, so neither gets a name. The
        // repeated 2 gives one hash key.
        const QHash<qint64, QString> names = DogCards::names(archive, { 2, 1, 3, 0, 2 });
        QCOMPARE(names, (QHash<qint64, QString> { { 1, u"Rex"_s }, { 2, u"Fido"_s } }));
    }

private:
    // The directory is made once, when the test object is built, and QTemporaryDir deletes it when
    // the object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

// The test needs no GUI, so it runs under QCoreApplication. The moc include is required because
// the Q_OBJECT class is declared inside this .cpp.
QTEST_GUILESS_MAIN(tst_HealthBooklet)
#include "tst_healthbooklet.moc"
