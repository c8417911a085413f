/*
 * Turns an ImportPlan into archive records and a report. choose sorts the plan's cards into kept
 * and skipped and fills the summary, append writes the kept cards after the records already in the
 * file, and report renders the summary as text. append takes the card indexes that choose returns.
 */
#include "import/ImportAppend.h"

#include "core/DateText.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString ImportSummary::report(ImportKind kind, const QString &source, QDate day) const
{
    QStringList lines;
    lines.append(u"Importazione di %1 dal file \"%2\", %3"_s.arg(
        kind == ImportKind::Dogs ? u"cani"_s : u"proprietari"_s, QFileInfo(source).fileName(), DateText::format(day)));
    lines.append(QString());
    lines.append(u"Schede importate: %1"_s.arg(imported));
    lines.append(u"Righe saltate: %1"_s.arg(skipped.size()));
    if (!skipped.isEmpty())
        lines.append(QString());
    for (const Skipped &each : skipped)
        lines.append(u"Riga %1: %2"_s.arg(each.row).arg(each.reason));
    // The lines are joined with CRLF and end with one.
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

namespace ImportAppend {

QList<int> choose(const ImportPlan &plan, bool includeDuplicates, ImportSummary &summary)
{
    // The problems come in the order of the rows: one pass joins each row's.
    QHash<int, QStringList> reasons;
    for (const auto &[row, problem] : plan.problems())
        reasons[row].append(problem.message);
    QList<int> cards;
    for (int card = 0; card < plan.cardRows().size(); ++card) {
        const int row = plan.cardRows()[card];
        if (plan.isFaulty(card)) {
            // Plan rows count from 0, while the report counts from 1. A card's problem messages
            // are joined with spaces.
            summary.skipped.append({ row + 1, reasons.value(row).join(u' ') });
        } else if (plan.isDuplicate(card) && !includeDuplicates) {
            summary.skipped.append({ row + 1,
                u"gi\u00E0 presente (stesso nome e microchip, o stesso nome e data di nascita)."_s });
        } else {
            cards.append(card);
        }
    }
    summary.imported = int(cards.size());
    return cards;
}

void append(RecordFile &file, const QString &path, const ImportPlan &plan, const QList<int> &cards,
    const std::function<void(qsizetype written)> &written)
{
    // The records go in blocks of about a megabyte: a write per record costs
    // twice what the disk does.
    const int recordSize = plan.archive().layout.recordSize();
    // A 512-byte record gives 2048 records per block; a record over a megabyte gives one per
    // block.
    const qsizetype perBlock = std::max(1, (1 << 20) / recordSize);
    Record record(plan.archive().layout);
    QByteArray block;
    block.reserve(perBlock * recordSize);
    file.openOrCreate(path, recordSize);
    // Positioned after the last record, so the cards follow the existing ones.
    file.seekRecord(file.recordCount());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        plan.fill(cards[i], record);
        block.append(record.bytes());
        // A block is written when it is full or holds the last card; written gets the running
        // total. With no cards nothing is written, but the file is still opened and closed.
        if (block.size() >= perBlock * recordSize || i + 1 == cards.size()) {
            file.appendRecords(block);
            block.resize(0);
            if (written)
                written(i + 1);
        }
    }
    file.closeFile();
}

QString failureMessage()
{
    return accessMessage()
        + u"\n\r\n\rNessuna scheda \u00E8 stata importata: l'archivio \u00E8 rimasto com'era."_s;
}

} // namespace ImportAppend
