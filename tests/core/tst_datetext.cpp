/*
 * Checks that DateText writes and reads dates as day/month/four-digit year. `format` is checked
 * under two default locales and against `QDate::toString` with `DateText::pattern()` over a wide
 * span of years. `parse` takes one table of texts and checks three ways in: a `QString`, a
 * `QLatin1StringView` over the same bytes, and `julianDay` on a `QByteArrayView`. `julianDay` must
 * yield a value exactly when the expected `QDate` is valid, and that value must be the date's
 * Julian day.
 */
#include "core/DateText.h"

#include <QLocale>
#include <QTest>

class tst_DateText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever locale is the default, dates keep the four-digit year that the
    // Italian short format would drop.
    void formatIsDayMonthFourDigitYear()
    {
        // The two locales order day and month differently, so one expected text for both shows
        // `format` ignores `QLocale::setDefault`. The default stays US English after the loop for
        // the rest of the process.
        for (const QLocale &locale :
            { QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            QLocale::setDefault(locale);
            QCOMPARE(DateText::format(QDate(2024, 2, 3)), QStringLiteral("03/02/2024"));
            QCOMPARE(DateText::format(QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
        }
        // An invalid `QDate` must give an empty string, not a formatted placeholder.
        QCOMPARE(DateText::format(QDate()), QString());
    }

    // Written by hand for four-digit years, the text is QDate's own, on
    // either side of the years it writes by hand too.
    void formatWritesWhatQDateWrites()
    {
        // An 11-day step from 1 January of year -20 to the end of 10020 gives about 333,000
        // comparisons. It moves through every day of the month and spans negative, short,
        // four-digit and five-digit years.
        for (QDate date(-20, 1, 1); date <= QDate(10020, 12, 31); date = date.addDays(11))
            QCOMPARE(DateText::format(date), date.toString(DateText::pattern()));
        // These edges are checked exactly, since the step above may skip them. `QDate` has no year
        // 0, so 31/12/-1 is the day before 01/01/0001.
        for (const QDate date : { QDate(1, 1, 1), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-1, 12, 31) })
            QCOMPARE(DateText::format(date), date.toString(DateText::pattern()));
    }

    void parse_data()
    {
        // An invalid `QDate` in the date column means the text must be refused by all three entry
        // points.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day first") << QStringLiteral("03/02/2024") << QDate(2024, 2, 3);
        QTest::newRow("leap day") << QStringLiteral("29/02/2024") << QDate(2024, 2, 29);
        // Gregorian leap rule, worked: 2023 is not divisible by 4; 1900 is divisible by 100 but
        // not 400; 2000 is divisible by 400.
        QTest::newRow("no leap day") << QStringLiteral("29/02/2023") << QDate();
        QTest::newRow("no leap day in a century") << QStringLiteral("29/02/1900") << QDate();
        QTest::newRow("leap day in the fourth century") << QStringLiteral("29/02/2000") << QDate(2000, 2, 29);
        QTest::newRow("year's end") << QStringLiteral("31/12/2024") << QDate(2024, 12, 31);
        QTest::newRow("year's start") << QStringLiteral("01/01/2025") << QDate(2025, 1, 1);
        QTest::newRow("last day") << QStringLiteral("31/12/9999") << QDate(9999, 12, 31);
        QTest::newRow("two-digit year") << QStringLiteral("03/02/24") << QDate();
        QTest::newRow("month first") << QStringLiteral("02/13/2024") << QDate();
        QTest::newRow("dashes") << QStringLiteral("03-02-2024") << QDate();
        QTest::newRow("empty") << QString() << QDate();
        QTest::newRow("one-digit day") << QStringLiteral("3/02/2024") << QDate();
        QTest::newRow("day 31 in April") << QStringLiteral("31/04/2025") << QDate();
        QTest::newRow("day 00") << QStringLiteral("00/04/2025") << QDate();
        // `QDate` has no year 0, so 0000 is refused even though it has four digits.
        QTest::newRow("year 0") << QStringLiteral("01/01/0000") << QDate();
        QTest::newRow("year 1") << QStringLiteral("01/01/0001") << QDate(1, 1, 1);
        QTest::newRow("blank inside") << QStringLiteral("03/ 2/2024") << QDate();
        QTest::newRow("trailing text") << QStringLiteral("03/02/20245") << QDate();
        QTest::newRow("leap day of year 0") << QStringLiteral("29/02/0000") << QDate();
        QTest::newRow("no leap day in 2100") << QStringLiteral("29/02/2100") << QDate();
        QTest::newRow("day 31 in June") << QStringLiteral("31/06/2024") << QDate();
        QTest::newRow("month 00") << QStringLiteral("15/00/2024") << QDate();
        // '/' and ':' sit just below '0' and just above '9' in ASCII, so these rows catch a digit
        // test that is off by one at either end.
        QTest::newRow("slash for a digit") << QStringLiteral("0//02/2024") << QDate();
        QTest::newRow("colon for a digit") << QStringLiteral("03/02/202:") << QDate();
        QTest::newRow("digit with its high bit") << QString::fromLatin1("03/02/20\xb2" "4") << QDate();
        QTest::newRow("day beyond 31") << QStringLiteral("32/01/2024") << QDate();
    }

    // The same day whether the text is typed or read straight from a record's
    // bytes, as the scans of whole archives read it.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(DateText::parse(text), date);
        // `toLatin1` keeps every row's characters as single bytes, including the 0xB2 one, so the
        // byte-level readers see the same text.
        const QByteArray bytes = text.toLatin1();
        QCOMPARE(DateText::parse(QLatin1StringView(bytes)), date);
        // `julianDay` skips building a `QDate`, so its result is compared with the Julian day of
        // the expected date only when one exists.
        const std::optional<qint64> day = DateText::julianDay(QByteArrayView(bytes));
        QCOMPARE(day.has_value(), date.isValid());
        if (day)
            QCOMPARE(*day, date.toJulianDay());
    }
};

QTEST_GUILESS_MAIN(tst_DateText)
#include "tst_datetext.moc"
