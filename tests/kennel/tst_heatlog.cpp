// The heats' and matings' archives: one female's records read back in order,
// empty slots and refused changes, the checks before a heat or a mating is
// stored, the next heat expected, and every female's heats and whelpings as
// the start-up check announces them.

#include "kennel/HeatLog.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace Qt::Literals::StringLiterals;
using HeatLog::Announcement;
using HeatLog::Heat;
using HeatLog::Mating;

namespace {

QDate day(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

Heat heat(qint64 dog, const QString &start, int notice = 7, const QString &end = {})
{
    Heat heat;
    heat.dog = dog;
    heat.start = day(start);
    heat.end = day(end);
    heat.noticeDays = notice;
    return heat;
}

Mating mating(qint64 dog, const QString &first, bool notTaken = false)
{
    Mating mating;
    mating.dog = dog;
    mating.dates[0] = day(first);
    mating.notTaken = notTaken;
    return mating;
}

QStringList starts(const QList<Heat> &heats)
{
    QStringList starts;
    for (const Heat &heat : heats)
        starts.append(heat.start.toString(u"dd/MM/yyyy"_s));
    return starts;
}

// "Calore 3 14/03/2026", "Parto 3 14/03/2026".
QStringList said(const QList<Announcement> &announced)
{
    QStringList lines;
    for (const Announcement &a : announced)
        lines.append(u"%1 %2 %3"_s.arg(a.kind == Announcement::Heat ? u"Calore"_s : u"Parto"_s)
                         .arg(a.dog)
                         .arg(a.date.toString(u"dd/MM/yyyy"_s)));
    return lines;
}

} // namespace

class tst_HeatLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_heats = m_dir.filePath(HeatRecord::fileName());
        m_matings = m_dir.filePath(MatingRecord::fileName());
        QFile::remove(m_heats);
        QFile::remove(m_matings);
    }

    // Each field where the layout puts it, and one female's records back in date order.
    void storedAndReadBack()
    {
        // Female 7's two heats go in out of date order, the later one first, so reading them back
        // has to sort them.
        Heat full = heat(7, u"14/09/2025"_s, 10, u"05/10/2025"_s);
        full.note = QString::fromUtf8("Progesterone 5,2 ng/ml; è nervosa");
        // add returns the slot the record took, counting from 1. While no slot is free, slots
        // follow the order of appending: 1, 2, 3.
        QCOMPARE(HeatLog::add(m_heats, full), 1);
        QCOMPARE(HeatLog::add(m_heats, heat(12, u"01/01/2026"_s)), 2);
        QCOMPARE(HeatLog::add(m_heats, heat(7, u"10/03/2025"_s)), 3);

        Mating full2 = mating(7, u"24/09/2025"_s, true);
        full2.heat = 1;
        full2.dates[1] = day(u"26/09/2025"_s);
        full2.sire = 31;
        full2.sireName = u"Argo"_s;
        full2.sireOwner = QString::fromUtf8("Allevamento Né");
        full2.note = u"monta naturale"_s;
        // The plain mating goes in first, so full2 lands in the second slot, which is the one
        // inspected below.
        QCOMPARE(HeatLog::add(m_matings, mating(12, u"05/01/2026"_s)), 1);
        QCOMPARE(HeatLog::add(m_matings, full2), 2);

        QFile heats(m_heats);
        QVERIFY(heats.open(QIODevice::ReadOnly));
        const QByteArray heatBytes = heats.readAll();
        // The archive holds only fixed-size records back to back, so three heats make exactly
        // three records' worth of bytes.
        QCOMPARE(heatBytes.size(), 3 * HeatRecord::recordSize);
        // Each text field starts with a byte holding its length, as the 0x0a before every
        // ten-character date shows. Female number 7 is one character long.
        QCOMPARE(heatBytes.mid(0, 2), QByteArray("\x01" "7"));
        QCOMPARE(heatBytes.mid(11, 11), QByteArray("\x0a" "14/09/2025"));
        QCOMPARE(heatBytes.mid(22, 11), QByteArray("\x0a" "05/10/2025"));
        QCOMPARE(heatBytes.mid(33 + 1 + 24, 1), QByteArray("\xe8")); // è in Windows-1252
        QCOMPARE(heatBytes.mid(234, 3), QByteArray("\x02" "10"));

        QFile matings(m_matings);
        QVERIFY(matings.open(QIODevice::ReadOnly));
        // This skips the first record so that only full2's bytes are examined.
        const QByteArray record = matings.readAll().mid(MatingRecord::recordSize);
        QCOMPARE(record.size(), MatingRecord::recordSize);
        QCOMPARE(record.mid(11, 2), QByteArray("\x01" "1"));
        QCOMPARE(record.mid(33, 11), QByteArray("\x0a" "26/09/2025"));
        // The third mating date was never set and is stored with a length of zero.
        QCOMPARE(record.mid(44, 1), QByteArray("\x00", 1));
        QCOMPARE(record.mid(55, 3), QByteArray("\x02" "31"));
        QCOMPARE(record.mid(66, 5), QByteArray("\x04" "Argo"));
        QCOMPARE(record.mid(168, 2), QByteArray("\x01" "N"));

        // Only female 7's heats come back, sorted by start date, even though 10/03/2025 was stored
        // third.
        const HeatLog::Log<Heat> read = HeatLog::readHeats(m_heats, 7);
        QCOMPARE(starts(read.items), QStringList({ u"10/03/2025"_s, u"14/09/2025"_s }));
        const Heat &back = read.items.at(1);
        QCOMPARE(back.end, full.end);
        QCOMPARE(back.note, full.note);
        QCOMPARE(back.noticeDays, 10);
        // position is the slot number that add returned for this record, 1 here because full was
        // added first.
        QCOMPARE(back.position, 1);

        const QList<Mating> mates = HeatLog::readMatings(m_matings, 7).items;
        QCOMPARE(mates.size(), 1);
        const Mating &m = mates.first();
        QCOMPARE(m.heat, 1);
        QCOMPARE(m.dates, full2.dates);
        QCOMPARE(m.sire, 31);
        QCOMPARE(m.sireName, full2.sireName);
        QCOMPARE(m.sireOwner, full2.sireOwner);
        QVERIFY(m.notTaken);
        QCOMPARE(m.note, full2.note);
        // matingsOfHeat keeps the matings whose heat field names the given slot. No mating names
        // heat 3.
        QCOMPARE(HeatLog::matingsOfHeat(mates, 1).size(), 1);
        QVERIFY(HeatLog::matingsOfHeat(mates, 3).isEmpty());
    }

    // A deleted record leaves its slot to the next; a change another copy made
    // first is refused; a record of the female that cannot be read is
    // counted, one that names no female is left alone.
    void slotsChangesAndDamage()
    {
        // Both heats belong to female 1 and sit in slots 1 and 2.
        HeatLog::add(m_heats, heat(1, u"01/01/2026"_s));
        HeatLog::add(m_heats, heat(1, u"02/07/2026"_s));
        const Heat first = HeatLog::readHeats(m_heats, 1).items.at(0);
        QVERIFY(HeatLog::remove(m_heats, first));
        // Removing a record that is already removed is refused.
        QVERIFY(!HeatLog::remove(m_heats, first));
        // The freed slot is reported as empty.
        QCOMPARE(HeatLog::readHeats(m_heats, 1).emptySlots, QList<qint64>({ 1 }));
        // The next add, for another female, takes the freed slot 1 instead of appending a third
        // record.
        QCOMPARE(HeatLog::add(m_heats, heat(2, u"03/01/2026"_s)), 1);
        // first still refers to slot 1, which now holds female 2's heat, so the change is refused
        // and her heat is left as it was.
        QVERIFY(!HeatLog::replace(m_heats, first, heat(1, u"05/01/2026"_s)));
        QCOMPARE(starts(HeatLog::readHeats(m_heats, 2).items), QStringList({ u"03/01/2026"_s }));

        // No mating archive exists yet, so items is empty and value falls back to a fresh mating
        // of female 1.
        const Mating shown = HeatLog::readMatings(m_matings, 1).items.value(0, mating(1, u"01/01/2026"_s));
        QCOMPARE(HeatLog::add(m_matings, shown), 1);
        const Mating stored = HeatLog::readMatings(m_matings, 1).items.at(0);
        // A replace carrying the record as it was read succeeds. A second replace carrying the
        // same, now outdated, copy is refused, and the not-taken mark from the first change
        // survives.
        QVERIFY(HeatLog::replace(m_matings, stored, mating(1, u"02/01/2026"_s, true)));
        QVERIFY(!HeatLog::replace(m_matings, stored, mating(1, u"03/01/2026"_s)));
        QVERIFY(HeatLog::readMatings(m_matings, 1).items.at(0).notTaken);

        QFile file(m_heats);
        QVERIFY(file.open(QIODevice::Append));
        // This builds a heat of female 1 whose start date cannot exist, then a record filled with
        // 0x7f bytes.
        QByteArray damaged(HeatRecord::recordSize, '\0');
        damaged.replace(0, 2, "\x01" "1");
        damaged.replace(11, 11, "\x0a" "31/02/2026"); // no such day
        QByteArray foreign(HeatRecord::recordSize, '\x7f');
        file.write(damaged + foreign);
        file.close();
        const HeatLog::Log<Heat> log = HeatLog::readHeats(m_heats, 1);
        // Only the damaged record counts as unreadable for female 1. The one heat left to her is
        // 02/07/2026, since 01/01/2026 was removed.
        QCOMPARE(log.unreadable, 1);
        QCOMPARE(starts(log.items), QStringList({ u"02/07/2026"_s }));
    }

    // Each row fills either the heat boxes or the mating boxes. box is the index of the box
    // blamed, and begins is a prefix the message must start with.
    void checks_data()
    {
        QTest::addColumn<QStringList>("heatBoxes"); // start, end, notice; or none
        QTest::addColumn<QStringList>("matingBoxes"); // three dates; or none
        QTest::addColumn<int>("box"); // -1: accepted
        QTest::addColumn<QString>("begins");
        const QStringList none;
        // Spaces around the start date and a blank end are both accepted.
        QTest::newRow("heat accepted, end blank") << QStringList { u" 05/03/2026 "_s, u""_s, u"7"_s } << none << -1 << QString();
        // An end on the start day and a notice of 0 days are both accepted.
        QTest::newRow("heat of one day") << QStringList { u"05/03/2026"_s, u"05/03/2026"_s, u"0"_s } << none << -1 << QString();
        QTest::newRow("start missing") << QStringList { u""_s, u""_s, u"7"_s } << none << 0
                                       << QString::fromUtf8("Attenzione: la data d'inizio del calore non esiste.");
        QTest::newRow("30 February") << QStringList { u"30/02/2026"_s, u""_s, u"7"_s } << none << 0 << u"Attenzione: la data d'inizio"_s;
        QTest::newRow("end no such day") << QStringList { u"05/03/2026"_s, u"32/03/2026"_s, u"7"_s } << none << 1
                                         << u"Attenzione: la data di fine del calore non esiste."_s;
        QTest::newRow("end before start") << QStringList { u"05/03/2026"_s, u"04/03/2026"_s, u"7"_s } << none << 1
                                          << u"Attenzione: la fine del calore (04/03/2026) precede il suo inizio (05/03/2026)."_s;
        // A notice of 366 days is refused and blamed on the notice box.
        QTest::newRow("notice beyond a year") << QStringList { u"05/03/2026"_s, u""_s, u"366"_s } << none << 2
                                              << u"Attenzione: il preavviso va indicato in giorni"_s;
        QTest::newRow("mating accepted") << none << QStringList { u"05/03/2026"_s, u"07/03/2026"_s, u""_s } << -1 << QString();
        QTest::newRow("first mating missing") << none << QStringList { u""_s, u"07/03/2026"_s, u""_s } << 0
                                              << u"Attenzione: la data del primo accoppiamento non esiste."_s;
        // 29/02/2026 does not exist, because 2026 is not a leap year.
        QTest::newRow("third no such day") << none << QStringList { u"05/03/2026"_s, u""_s, u"29/02/2026"_s } << 2
                                           << u"Attenzione: la data del terzo accoppiamento non esiste."_s;
        QTest::newRow("second before first") << none << QStringList { u"05/03/2026"_s, u"04/03/2026"_s, u""_s } << 1
                                             << u"Attenzione: la data del secondo accoppiamento (04/03/2026) precede quella del primo (05/03/2026)."_s;
    }
    void checks()
    {
        QFETCH(QStringList, heatBoxes);
        QFETCH(QStringList, matingBoxes);
        QFETCH(int, box);
        QFETCH(QString, begins);
        // An empty heat list selects the mating check, so each row must fill exactly one of the
        // two lists.
        const std::optional<HeatLog::Problem> problem = heatBoxes.isEmpty()
            ? HeatLog::checkMating({ matingBoxes[0], matingBoxes[1], matingBoxes[2] })
            : HeatLog::checkHeat(heatBoxes[0], heatBoxes[1], heatBoxes[2]);
        // No problem maps to -1, so accepted rows and blamed boxes are compared in one step.
        QCOMPARE(problem ? problem->box : -1, box);
        // The message is printed on failure, so wrong wording shows in full.
        if (problem)
            QVERIFY2(problem->message.startsWith(begins), qPrintable(problem->message));
    }

    // The window's figures: the next heat, the average interval it comes
    // from, the days since the heat before, the whelping window.
    void herCycle()
    {
        // The intervals are 182 days (01/03/2025 to 30/08/2025) and 183 days (30/08/2025 to
        // 01/03/2026). They average 182.5, reported as 183, and 01/03/2026 plus 183 days is
        // 31/08/2026.
        QList<Heat> heats { heat(1, u"01/03/2025"_s), heat(1, u"30/08/2025"_s), heat(1, u"01/03/2026"_s) };
        const HeatLog::NextHeat next = HeatLog::nextHeat(heats);
        QCOMPARE(next.expected, day(u"31/08/2026"_s));
        QCOMPARE(next.averageDays, 183);
        // The first heat has no heat before it, so there is no interval.
        QCOMPARE(HeatLog::daysSincePrevious(heats, 0), std::nullopt);
        QCOMPARE(HeatLog::daysSincePrevious(heats, 2), 183);
        // With a single heat there is no average, reported as 0, and the next heat is expected six
        // months on.
        QCOMPARE(HeatLog::nextHeat({ heats.first() }).averageDays, 0);
        QCOMPARE(HeatLog::nextHeat({ heats.first() }).expected, day(u"01/09/2025"_s));
        // With no heats at all, the expected date is invalid.
        QVERIFY(!HeatLog::nextHeat({}).expected.isValid());
        // The whelping window runs from five days before to five days after the expected day.
        const HeatCycle::Whelping whelping = HeatLog::whelpingOf(mating(1, u"10/03/2026"_s));
        QCOMPARE(whelping.expected, day(u"12/05/2026"_s));
        QCOMPARE(whelping.earliest, day(u"07/05/2026"_s));
        QCOMPARE(whelping.latest, day(u"17/05/2026"_s));
    }

    // Female 1's heats "start|notice" and matings "first|N" (N: not taken),
    // in archive order, and what is announced on today.
    // The kennel view's reading: every female's records grouped and in order,
    // an empty slot and a deleted female's records passed over.
    void everyFemale()
    {
        // Reading archives that do not exist yields an empty result.
        QVERIFY(HeatLog::everyFemale(m_heats, m_matings).isEmpty());
        QVERIFY2(!QFileInfo::exists(m_heats) && !QFileInfo::exists(m_matings), "reading creates no archive");

        // The slots are filled in order: female 3 in slot 1, female 1 in slot 2, female 2 in slot
        // 3, and female 3 again in slot 4.
        HeatLog::add(m_heats, heat(3, u"01/09/2025"_s));
        HeatLog::add(m_heats, heat(1, u"10/02/2026"_s));
        const qint64 gone = HeatLog::add(m_heats, heat(2, u"15/02/2026"_s));
        HeatLog::add(m_heats, heat(3, u"01/03/2025"_s));
        HeatLog::add(m_matings, mating(3, u"12/09/2025"_s));
        // Female 3's matings are stored later date first, and the grouped list must put 11/03/2025
        // first.
        HeatLog::add(m_matings, mating(3, u"11/03/2025"_s, true));
        const Heat shown = HeatLog::readHeats(m_heats, 2).items.value(0);
        QCOMPARE(shown.position, gone);
        // Female 2 has no other record, so after this removal she is absent and only females 1 and
        // 3 remain.
        QVERIFY(HeatLog::remove(m_heats, shown));

        const QHash<qint64, HeatLog::Female> females = HeatLog::everyFemale(m_heats, m_matings);
        QCOMPARE(females.keys().size(), 2);
        QCOMPARE(starts(females.value(3).heats), QStringList({ u"01/03/2025"_s, u"01/09/2025"_s }));
        QCOMPARE(starts(females.value(1).heats), QStringList({ u"10/02/2026"_s }));
        const QList<Mating> matings = females.value(3).matings;
        QCOMPARE(matings.size(), 2);
        QVERIFY(matings[0].notTaken);
        QCOMPARE(matings[1].dates[0], day(u"12/09/2025"_s));
    }

    void toAnnounce_data()
    {
        // Every row's records belong to female 1.
        QTest::addColumn<QStringList>("heats");
        QTest::addColumn<QStringList>("matings");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("announced");
        // 01/03/2025 and 30/08/2025: next expected 28/02/2026 (182 days on).
        const QStringList two { u"01/03/2025|7"_s, u"30/08/2025|7"_s };
        // With 7 days' notice, announcing starts on 21/02/2026, so the day before says nothing.
        QTest::newRow("day before the notice") << two << QStringList() << u"20/02/2026"_s << QStringList();
        QTest::newRow("first day of the notice") << two << QStringList() << u"21/02/2026"_s
                                                 << QStringList { u"Calore 1 28/02/2026"_s };
        // An expected heat that has not come stays announced up to 15 days after its date,
        // 15/03/2026, and no longer.
        QTest::newRow("fifteen days late") << two << QStringList() << u"15/03/2026"_s
                                           << QStringList { u"Calore 1 28/02/2026"_s };
        QTest::newRow("sixteen days late") << two << QStringList() << u"16/03/2026"_s << QStringList();
        // A heat stored on 21/02/2026 moves the expected date past 25/02/2026, so nothing is
        // announced.
        QTest::newRow("the heat came early") << QStringList { u"01/03/2025|7"_s, u"30/08/2025|7"_s, u"21/02/2026|7"_s }
                                             << QStringList() << u"25/02/2026"_s << QStringList();
        // The notice comes from the latest heat by date, 30 days on 30/08/2025, not from the
        // record stored last. 29/01/2026 is 30 days before 28/02/2026.
        QTest::newRow("notice of the latest heat, stored first")
            << QStringList { u"30/08/2025|30"_s, u"01/03/2025|3"_s } << QStringList() << u"29/01/2026"_s
            << QStringList { u"Calore 1 28/02/2026"_s };
        // Six months on from 31/08/2025 falls on 28/02/2026, the last day of February. A notice of
        // 0 announces from that day.
        QTest::newRow("one heat: six months on") << QStringList { u"31/08/2025|0"_s } << QStringList() << u"28/02/2026"_s
                                                 << QStringList { u"Calore 1 28/02/2026"_s };
        // Duplicated heats and the order they are stored in leave the expected date at 28/02/2026.
        QTest::newRow("repeats and any order, as the cycle counts")
            << QStringList { u"30/08/2025|7"_s, u"01/03/2025|7"_s, u"30/08/2025|7"_s, u"01/03/2025|7"_s }
            << QStringList() << u"28/02/2026"_s << QStringList { u"Calore 1 28/02/2026"_s };
        // 10/03/2026 + 63 = 12/05/2026; the window closes on 17/05/2026.
        QTest::newRow("week before the whelping") << QStringList() << QStringList { u"10/03/2026|"_s } << u"05/05/2026"_s
                                                  << QStringList { u"Parto 1 12/05/2026"_s };
        // 04/05/2026 is eight days before 12/05/2026, one day earlier than the week-before row,
        // and nothing is announced.
        QTest::newRow("eight days before") << QStringList() << QStringList { u"10/03/2026|"_s } << u"04/05/2026"_s
                                           << QStringList();
        QTest::newRow("last day of the window") << QStringList() << QStringList { u"10/03/2026|"_s } << u"17/05/2026"_s
                                                << QStringList { u"Parto 1 12/05/2026"_s };
        // The day after the window closes, nothing is said.
        QTest::newRow("window over") << QStringList() << QStringList { u"10/03/2026|"_s } << u"18/05/2026"_s
                                     << QStringList();
        // A mating marked as not taken announces no whelping, even on its expected day.
        QTest::newRow("not taken") << QStringList() << QStringList { u"10/03/2026|N"_s } << u"12/05/2026"_s
                                   << QStringList();
        // The heat of 13/11/2025 is expected on 13/05/2026, and the matings give whelpings on
        // 13/05/2026 and 10/05/2026. Announcements come in date order, with the heat before the
        // whelping on the same day, whatever order the matings were stored in.
        QTest::newRow("by date, heat before whelping")
            << QStringList { u"13/11/2025|7"_s } << QStringList { u"11/03/2026|"_s, u"08/03/2026|"_s } << u"13/05/2026"_s
            << QStringList { u"Parto 1 10/05/2026"_s, u"Calore 1 13/05/2026"_s, u"Parto 1 13/05/2026"_s };
    }
    void toAnnounce()
    {
        QFETCH(QStringList, heats);
        QFETCH(QStringList, matings);
        QFETCH(QString, today);
        QFETCH(QStringList, announced);
        // Each data row writes its records into archives that init has just emptied.
        for (const QString &text : heats)
            HeatLog::add(m_heats, heat(1, text.section(u'|', 0, 0), text.section(u'|', 1).toInt()));
        for (const QString &text : matings)
            HeatLog::add(m_matings, mating(1, text.section(u'|', 0, 0), text.section(u'|', 1) == u"N"_s));
        // said turns the result into text, so a mismatch shows the kind, the female and the date.
        QCOMPARE(said(HeatLog::toAnnounce(m_heats, m_matings, day(today))), announced);
    }

    // Many females, each with her heats shuffled, repeated and often more
    // than the scan keeps at hand: each announced on the very day her cycle
    // expects, and the records of no female, deleted or damaged, passed over.
    void toAnnounce_agreesWithTheCycle()
    {
        // This check runs before anything has been written.
        QVERIFY(HeatLog::toAnnounce(m_heats, m_matings, day(u"01/01/2026"_s)).isEmpty());
        QVERIFY2(!QFileInfo::exists(m_heats) && !QFileInfo::exists(m_matings), "the check creates no archive");

        // A fixed seed keeps the data, and any failure, reproducible.
        QRandomGenerator random(37);
        QHash<qint64, QDate> expected;
        for (qint64 dog = 1; dog <= 40; ++dog) {
            QList<QDate> starts;
            // Each female gets 1 to 11 heats, since dog % 11 runs from 0 to 10.
            const int count = 1 + int(dog % 11);
            QDate start = day(u"01/01/2018"_s).addDays(random.bounded(200));
            for (int i = 0; i < count; ++i) {
                starts.append(start);
                // On average, one heat in four is stored twice.
                if (random.bounded(4) == 0)
                    starts.append(start); // the same heat twice
                // Heats fall 150 to 209 days apart, after a first one within 200 days of
                // 01/01/2018.
                start = start.addDays(150 + random.bounded(60));
            }
            // Seeded by the female's number, the shuffle stores each female's heats in a different
            // order.
            std::shuffle(starts.begin(), starts.end(), std::mt19937(quint32(dog)));
            for (const QDate &s : starts)
                HeatLog::add(m_heats, heat(dog, s.toString(u"dd/MM/yyyy"_s), 0));
            // The expected date comes from HeatCycle over the same shuffled list, so the
            // announcement must fall on it.
            expected.insert(dog, HeatCycle::expectedNextHeat(starts));
        }
        QFile file(m_heats);
        QVERIFY(file.open(QIODevice::Append));
        // A record of zeros except for a start date, and one of 0xff bytes, are appended after
        // every female's heats. Neither may change any female's result.
        QByteArray noFemale(HeatRecord::recordSize, '\0');
        noFemale.replace(11, 11, "\x0a" "01/01/2018");
        file.write(noFemale + QByteArray(HeatRecord::recordSize, '\xff'));
        file.close();

        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QList<Announcement> announced = HeatLog::toAnnounce(m_heats, m_matings, it.value());
            // Other females due on the same day may be announced too, so only presence is checked.
            QVERIFY2(announced.contains(Announcement { Announcement::Heat, it.key(), it.value() }),
                     qPrintable(u"female %1"_s.arg(it.key())));
        }
    }

    void announcements()
    {
        // The text carries the kind, the given name and the date. The female's number does not
        // appear.
        QCOMPARE(HeatLog::announcement({ Announcement::Heat, 1, day(u"14/03/2026"_s) }, u"Luna"_s),
                 QString::fromUtf8("Calore atteso — Luna, 14/03/2026"));
        QCOMPARE(HeatLog::announcement({ Announcement::Whelping, 1, day(u"14/03/2026"_s) }, u"Luna"_s),
                 QString::fromUtf8("Parto atteso — Luna, 14/03/2026"));
    }

private:
    // One directory serves the whole run, and init clears the archive files in it.
    QTemporaryDir m_dir;
    QString m_heats;
    QString m_matings;
};

QTEST_GUILESS_MAIN(tst_HeatLog)
#include "tst_heatlog.moc"
