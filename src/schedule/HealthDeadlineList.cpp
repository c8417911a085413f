/*
 * Checks and parses the period typed for the health deadline list, reads the booklet entries due
 * in it and lays them out as rows for export and as columned lines for printing. check() must have
 * found no problem before period() is used, since period() parses the same two texts without
 * checking them again. readRows() first gathers every due entry's dog so that the dog archive is
 * read in one call for all the names, then builds one six-cell row per entry in the booklets'
 * order. printedLines() turns any GridRows back into strings and sets them in columns with
 * printedWidths.
 */
#include "schedule/HealthDeadlineList.h"

#include "core/DateText.h"
#include "kennel/DogCards.h"
#include "kennel/HealthBooklet.h"
#include "report/printing/ListReport.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/ProgramFolder.h"

namespace HealthDeadlineList {

namespace {

    // The printed columns' widths in characters: a due date, and the widths
    // of the booklet's fields (a longer dog's name is cut).
    constexpr int printedWidths[] = { 10, 24, 16, 40, 11, 40 };
    // Derived from the widths so that the rows and the printed columns agree: six widths give six
    // cells per row.
    constexpr int cellCount = int(std::size(printedWidths));

} // namespace

std::optional<Problem> check(QStringView from, QStringView to)
{
    // Both dates are trimmed before parsing, here and in period(), so that the check and the
    // period read the same text.
    const QDate first = DateText::parse(from.trimmed());
    if (!first.isValid()) {
        return Problem { Problem::From,
            QString::fromUtf8("Attenzione: la data iniziale del periodo non esiste. Indicarla nella forma "
                              "gg/mm/aaaa (per esempio 01/03/2026).") };
    }
    const QDate last = DateText::parse(to.trimmed());
    if (!last.isValid()) {
        return Problem { Problem::To,
            QString::fromUtf8("Attenzione: la data finale del periodo non esiste. Indicarla nella forma "
                              "gg/mm/aaaa (per esempio 31/03/2026).") };
    }
    // Equal dates pass as a one-day period: 05/03/2026 to 05/03/2026 is accepted, while 05/03/2026
    // to 04/03/2026 is refused and points at the To box.
    if (last < first) {
        return Problem { Problem::To,
            QString::fromUtf8("Attenzione: la fine del periodo (%1) precede il suo inizio (%2). Indicare una "
                              "data finale dal %2 in poi.")
                .arg(DateText::format(last), DateText::format(first)) };
    }
    return std::nullopt;
}

Period period(QStringView from, QStringView to)
{
    // An invalid text gives an invalid date here, just as check() would have found it, so call
    // this only after check() returned nothing.
    return { DateText::parse(from.trimmed()), DateText::parse(to.trimmed()) };
}

Period defaultPeriod(QDate today)
{
    // Both ends are included: from 01/03/2026 the period runs to 31/03/2026, which is 31 days.
    return { today, today.addDays(30) };
}

ExportRows readRows(const ProgramFolder &folder, const Period &period, QDate today)
{
    const QList<HealthBooklet::Entry> due
        = HealthBooklet::dueBetween(folder.filePath(HealthRecord::fileName()), period.first, period.last);
    // A dog appears once for each of its due entries, so the list may repeat positions.
    QList<qint64> dogs;
    for (const HealthBooklet::Entry &entry : due)
        dogs.append(entry.dog);
    // A dog absent from this hash gets an empty name from value() in the cells below.
    const QHash<qint64, QString> names = DogCards::names(folder.filePath(DogRecord::fileName), dogs);

    ExportRows rows(cellCount);
    // The kind's cell is chosen by the entry's kind as an index into this list, and the state is
    // judged on today, not on the period.
    const QStringList kinds = HealthDue::kindNames();
    for (const HealthBooklet::Entry &entry : due) {
        const QString cells[] = { DateText::format(entry.due), names.value(entry.dog), kinds.at(int(entry.kind)),
            entry.what, HealthDue::stateWord(HealthDue::state(entry.due, today, entry.noticeDays)),
            entry.veterinarian };
        rows.append(cells);
    }
    return rows;
}

QStringList printedLines(const GridRows &rows)
{
    QList<QStringList> cells;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Each row's list is built in place, and readRow's callback appends the cells in their
        // order, ignoring the column index.
        QStringList &line = cells.emplace_back();
        rows.readRow(row, [&line](int, QStringView cell) { line.append(cell.toString()); });
    }
    QStringList lines = columnLines({ QStringLiteral("Scadenza"), QStringLiteral("Cane"), QStringLiteral("Tipo"),
                                        QStringLiteral("Cosa"), QStringLiteral("Stato"), QStringLiteral("Veterinario") },
        printedWidths, cells);
    // An empty list still keeps the heading and rule from columnLines, followed by this one line.
    if (rows.rowCount() == 0)
        lines.append(QString::fromUtf8("Nessuna scadenza sanitaria nel periodo."));
    return lines;
}

} // namespace HealthDeadlineList
