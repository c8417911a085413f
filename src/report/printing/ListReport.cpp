/*
 * Builds the printed list every list window shares. The template is fixed: landscape A4 with a
 * title band, a body band and a closing band. listReport fills in the title and the body text,
 * then sets the body text's height and its band's height from the line count. printList hands the
 * result straight to ReportOutput::print. columnLines lays out rows as fixed-width text lines for
 * such a body.
 */
#include "report/printing/ListReport.h"

#include "report/printing/ReportOutput.h"

namespace {

const QColor slateGrey(0xFF708090u);

// Each list line is 12.822 units high: the line height of the body's font.
constexpr qreal lineUnits = 12.822;
// Room added under the text in the body band, so the band is always taller than its text: 3 lines
// make the text 38.466 units high and the band 48.466.
constexpr qreal bandSlackUnits = 10;

Report::ReportTemplate listTemplate()
{
    using namespace Report;
    ReportTemplate report(a4Paper, Orientation::Landscape, QMarginsF(10, 10, 10, 10));

    report.addBand(QStringLiteral("TitoloReport"), 8)
        .add(TextObject { .name = QStringLiteral("txtTitolo"),
            .rect = QRectF(2, 1, 273, 5),
            .style = { .family = QStringLiteral("Verdana"), .pointSize = 9, .bold = true,
                .colour = Qt::white, .fill = slateGrey, .alignment = Qt::AlignCenter } });

    // Height 0 here, since listReport sets both the text's and the band's heights from the number
    // of lines.
    report.addBand(QStringLiteral("MasterData"), 0, true)
        .add(TextObject { .name = QStringLiteral("txtRiepilogo"),
            .rect = QRectF(3, 0, 273, 0),
            .style = { .family = QStringLiteral("Courier New"), .pointSize = 8, .fixedPitch = true } });

    report.addBand(QStringLiteral("Chiusura"), 8)
        .add(TextObject { .name = QStringLiteral("txtPagina"),
            .rect = QRectF(3, 2, 272, 5),
            .text = QStringLiteral("Stampa eseguita in data [DATE]"),
            .style = { .family = QStringLiteral("Verdana"), .pointSize = 8, .bold = true,
                .colour = Qt::white, .fill = slateGrey, .alignment = Qt::AlignCenter },
            .expandsDate = true });
    return report;
}

} // namespace

Report::ReportTemplate listReport(const QString &title, const QStringList &lines)
{
    using Report::ReportTemplate;
    ReportTemplate report = listTemplate();
    ReportTemplate::setText(*report.find<Report::TextObject>(QStringLiteral("txtTitolo")), title);

    // A line break inside a line (a damaged or foreign record) would print as
    // two lines and push the last line of the list out of the body.
    QStringList body = lines;
    // replace returns the string itself, so the second replace works on the first one's result and
    // both breaks become spaces.
    for (QString &line : body)
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Report::TextObject &text = *report.find<Report::TextObject>(QStringLiteral("txtRiepilogo"));
    ReportTemplate::setText(text, body.join(QLatin1Char('\n')));
    // With no lines, the text is zero high and the band is only the slack high.
    const qreal height = body.size() * lineUnits;
    ReportTemplate::setHeight(text, height);
    ReportTemplate::setHeight(*report.findBand(QStringLiteral("MasterData")), height + bandSlackUnits);
    return report;
}

void printList(AppContext &context, QWidget *owner, const QString &title, const QStringList &lines)
{
    ReportOutput::print(context, owner, listReport(title, lines));
}

QStringList columnLines(const QStringList &captions, std::span<const int> widths, const QList<QStringList> &rows)
{
    constexpr int columnGap = 2;
    // Each cell is cut to its width, then padded to the next column. leftJustified(0) leaves the
    // last column unpadded, and trimming drops trailing spaces. A missing cell reads as empty. For
    // example, widths {3, 5} with cells "abcdef" and "xy" give "abc  xy".
    const auto line = [widths](const QStringList &cells) {
        QString line;
        for (size_t column = 0; column < widths.size(); ++column) {
            const int width = widths[column];
            line += cells.value(qsizetype(column)).left(width).leftJustified(
                column + 1 < widths.size() ? width + columnGap : 0);
        }
        return line.trimmed();
    };
    // The rule is the widths plus the gaps between columns: widths {3, 5} make 3 + 5 + 2 = 10
    // dashes.
    int ruleWidth = columnGap * int(widths.size() - 1);
    for (const int width : widths)
        ruleWidth += width;
    QStringList lines { line(captions), QString(ruleWidth, u'-') };
    for (const QStringList &row : rows)
        lines.append(line(row));
    return lines;
}
