/*
 * Builds the Italian texts of the pedigree window and its printed page: percentages, coefficient
 * lines, the lines of each box and the cells of the mating plan and figures tables. boxLines gives
 * a box's lines from its link and card. fittedLines then squeezes those lines into a box's room
 * through line breakers the caller supplies, so the same wording can be measured against whatever
 * font and width the caller has. percent underlies every figure, so all share two decimals and the
 * comma.
 */
#include "kennel/PedigreeTexts.h"

#include "core/DateText.h"

#include <algorithm>

namespace PedigreeTexts {

QString percent(double fraction)
{
    // 0.125 becomes "12.50" from QString::number, then "12,50" followed by a non-breaking space
    // and the sign.
    return QString::number(fraction * 100, 'f', 2).replace(u'.', u',') + QStringLiteral("\u00A0%");
}

QString inbreedingLine(double coefficient)
{
    return QStringLiteral("Coefficiente di consanguineit\u00E0 (Wright, 5 generazioni): ")
        + percent(coefficient);
}

QString distinctAncestorsLine(double distinct)
{
    return QStringLiteral("Antenati diversi (AVK): ") + percent(distinct);
}

QString completenessLine(int knownAncestors)
{
    // The singular form is used only for exactly one ancestor. The percentage is knownAncestors
    // over Pedigree::ancestorPlaces, as a fraction of the places a five-generation pedigree has.
    const QString known = knownAncestors == 1 ? QStringLiteral("1 antenato noto")
                                              : QStringLiteral("%1 antenati noti").arg(knownAncestors);
    return QStringLiteral("Completezza del pedigree: %1 su %2 (%3)")
        .arg(known)
        .arg(Pedigree::ancestorPlaces)
        .arg(percent(double(knownAncestors) / Pedigree::ancestorPlaces));
}

Sex sexOf(const Pedigree::Box &box, int number)
{
    // Above the dog the place decides: box 2k is a sire, so even numbers are male and odd ones
    // female. Box 1 has no place to go by, so its card's sex field decides, trimmed and
    // upper-cased so "m " counts as male. No card, or any other value, gives Unknown.
    if (number > 1)
        return number % 2 == 0 ? Sex::Male : Sex::Female;
    const QString sex = box.card ? box.card->sex.trimmed().toUpper() : QString();
    if (sex == u"M")
        return Sex::Male;
    if (sex == u"F")
        return Sex::Female;
    return Sex::Unknown;
}

QString sexSymbol(Sex sex)
{
    switch (sex) {
    case Sex::Male:
        return QStringLiteral("\u2642");
    case Sex::Female:
        return QStringLiteral("\u2640");
    case Sex::Unknown:
        break;
    }
    return {};
}

QStringList boxLines(const Pedigree::Box &box, int number)
{
    using Link = Pedigree::Box::Link;
    const QString symbol = sexSymbol(sexOf(box, number));
    const QString name = box.name.isEmpty() ? QStringLiteral("sconosciuto") : box.name;
    // With no symbol, as for a dog whose card gives no sex, the name stands alone with no leading
    // space.
    QStringList lines { symbol.isEmpty() ? name : symbol + u' ' + name };
    switch (box.link) {
    case Link::Linked: {
        // The builder sets Linked only together with a card, and a Loop drops its card, so a
        // Linked box always has one here.
        const Pedigree::Card &card = *box.card;
        const std::pair<QString, QString> details[] = {
            { {}, card.breed },
            { {}, card.studBook },
            { QStringLiteral("Microchip "), card.microchip },
            { QStringLiteral("Nato il "), card.born },
            { {}, card.firstTitle },
        };
        // Each detail is trimmed and dropped when blank. Only the microchip and the date of birth
        // get a label in front.
        for (const auto &[label, value] : details)
            if (!value.trimmed().isEmpty())
                lines.append(label + value.trimmed());
        break;
    }
    case Link::Ambiguous:
        lines.append(QStringLiteral("(pi\u00F9 schede con questo nome: non collegato)"));
        break;
    case Link::Loop:
        lines.append(QStringLiteral("(antenato di se stesso)"));
        break;
    case Link::Named:
    case Link::Unknown:
        break;
    }
    return lines;
}

namespace {

// The line cut short, with "…", to what fits one line.
QString cutToOneLine(const QString &line, const LineBreaker &breakLine)
{
    // Binary search on the prefix length. fitting starts at 0 and tooLong at one past the whole
    // line, so the loop ends on the longest prefix that still breaks into one line with "…" added.
    // For a 40-character line the first probe is 20.
    const auto fits
        = [&](qsizetype length) { return breakLine(line.left(length).trimmed() + u'\u2026').size() <= 1; };
    qsizetype fitting = 0;
    qsizetype tooLong = line.size() + 1;
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooLong = middle;
    }
    return line.left(fitting).trimmed() + u'\u2026';
}

// The line in at most count lines, the last cut short when it needs more.
QStringList brokenInto(const QString &line, int count, const LineBreaker &breakLine)
{
    // Any count that fits returns the breaker's lines untouched. Otherwise the first count - 1
    // lines are kept and the rest is forced into a single cut line.
    const QStringList broken = breakLine(line);
    if (broken.size() <= count)
        return broken;
    QStringList kept = broken.first(count - 1);
    qsizetype restFrom = 0;
    // Each kept line is looked up in the original from where the previous one ended, so restFrom
    // lands just past the last kept text.
    for (const QString &keptLine : std::as_const(kept))
        restFrom = line.indexOf(keptLine, restFrom) + keptLine.size();
    kept.append(cutToOneLine(line.mid(restFrom).trimmed(), breakLine));
    return kept;
}

} // namespace

FittedLines fittedLines(
    const QStringList &lines, int room, const LineBreaker &breakName, const LineBreaker &breakDetail)
{
    // No lines, or no room, gives an empty name and no details.
    if (lines.isEmpty() || room < 1)
        return {};
    // The name gets at most two lines, or one when room is 1. Details then take one line each
    // while room remains. With room 4 and a two-line name, two details show and the later ones are
    // dropped.
    FittedLines fitted { brokenInto(lines.first(), std::min(room, 2), breakName), {} };
    for (qsizetype i = 1; i < lines.size() && fitted.name.size() + fitted.details.size() < room; ++i)
        fitted.details += brokenInto(lines[i], 1, breakDetail);
    return fitted;
}

QString disagreementHint(const Pedigree::Box &box)
{
    if (box.disagreeingField.isEmpty())
        return {};
    return QStringLiteral("Il campo \"%1\" della scheda indica un altro nome: vale la scheda collegata.")
        .arg(box.disagreeingField);
}

QString generationsText(const QList<int> &generations)
{
    QStringList numbers;
    for (const int generation : generations)
        numbers.append(QString::number(generation));
    return numbers.join(QStringLiteral(", "));
}

QString generationsLine(double fiveGenerations, const std::optional<Pedigree::LitterFigures> &whole)
{
    const QString five = QStringLiteral("5 generazioni: ") + percent(fiveGenerations);
    // Without whole-tree figures the line keeps the five-generation value and says why the other
    // one is missing.
    if (!whole)
        return five
            + QStringLiteral(" \u2014 tutte le generazioni note: non calcolabile, padre e madre non sono "
                             "entrambi schede dell'archivio");
    return five
        + QStringLiteral(" \u2014 tutte le generazioni note (%1): %2").arg(whole->generations).arg(percent(whole->coefficient));
}

QStringList rankedSireCells(const Pedigree::RankedSire &sire)
{
    const Pedigree::LitterFigures &litter = sire.litter;
    // The cell order must match the columns the header lists: male, breed, birth, whole
    // coefficient, deepest generation, five-generation coefficient, relationship.
    return { sire.male.name, sire.male.breed, sire.male.born, percent(litter.coefficient),
        QString::number(litter.generations), percent(litter.fiveGenerations), percent(litter.relationship) };
}

QStringList dogFigureCells(const Pedigree::DogFigures &dog)
{
    return { dog.name, dog.sex, dog.breed, percent(dog.coefficient), QString::number(dog.generations),
        percent(double(dog.knownAncestors) / Pedigree::ancestorPlaces) };
}

QString breederLabel(const Pedigree::Breeder &breeder)
{
    QStringList details;
    if (!breeder.breed.isEmpty())
        details.append(breeder.breed);
    // Only the year is shown, and only when the card's date parses. With neither a breed nor a
    // valid date the label is the bare name.
    if (const QDate born = DateText::parse(breeder.born); born.isValid())
        details.append(QString::number(born.year()));
    return details.isEmpty()
        ? breeder.name
        : QStringLiteral("%1 (%2)").arg(breeder.name, details.join(QStringLiteral(", ")));
}

} // namespace PedigreeTexts
