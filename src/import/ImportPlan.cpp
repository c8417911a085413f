/*
 * Builds and checks the cards an import would make. The constructor matches fields to columns,
 * picks the rows that are cards, and for each card makes every mapped field's text once,
 * normalised by its rule, checks it and records the problems. findDuplicates then compares the
 * cards without problems with an ArchiveKeys, which keeps name-and-microchip and name-and-birth
 * keys in one set, and fill writes a card into a record from the kept texts. The plan holds
 * references to the archive and the sheet, which must outlive it.
 */
#include "import/ImportPlan.h"

#include "checks/TaxCodeCheck.h"
#include "checks/VatNumberCheck.h"
#include "core/DateText.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QFile>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// Up to digits digits of text from at, as a number, moving at past them;
// -1 when there are none.
int numberAt(QStringView text, qsizetype &at, int digits)
{
    // "12/3" read from 0 with digits 4 gives 12 and leaves at on "/".
    int value = 0;
    const qsizetype start = at;
    while (at < text.size() && at - start < digits && text[at] >= u'0' && text[at] <= u'9')
        value = value * 10 + (text[at++].unicode() - u'0');
    return at == start ? -1 : value;
}

// A date as people type it: day, month and year with "/", "-" or ".", or
// the ISO order. Anything else is left as it is, for the check to name.
QString normalisedDate(const QString &text)
{
    // A text the cards already accept is kept unchanged.
    if (DateText::parse(text).isValid())
        return text; // already as the cards write it
    qsizetype at = 0;
    const int first = numberAt(text, at, 4);
    // A separator must follow the first number.
    if (first < 0 || at >= text.size())
        return text;
    const QChar separator = text[at++];
    if (separator != u'/' && separator != u'-' && separator != u'.')
        return text;
    const int second = numberAt(text, at, 2);
    // Both separators must be the same: "1/2-2020" is left as it is.
    if (second < 0 || at >= text.size() || text[at++] != separator)
        return text;
    const qsizetype thirdStart = at;
    const int third = numberAt(text, at, 4);
    // The third number must end the text, so "5/3/2020 x" is left as it is.
    if (third < 0 || at != text.size())
        return text;
    // ISO order needs a four-digit first number, "-" and a short last one: "2020-03-05" gives
    // QDate(2020, 3, 5).
    const bool isoOrder = first >= 1000 && separator == u'-' && at - thirdStart <= 2;
    // Day first needs at most two digits before and a four-digit year: "5.3.2020" gives the same
    // date, written by DateText::format. "05/03/20" matches neither and is left for the check to
    // reject.
    const bool dayFirst = first < 100 && at - thirdStart == 4;
    const QDate date = isoOrder ? QDate(first, second, third) : dayFirst ? QDate(third, second, first) : QDate();
    // An impossible day such as "31-02-2020" gives an invalid QDate, and the text is kept as
    // typed.
    return date.isValid() ? DateText::format(date) : text;
}

QString normalisedSex(const QString &text)
{
    // Words and single letters in any case give "M" or "F"; other text is only passed through
    // trimmedCapitals.
    const QString small = smallLettersAtoZ(text);
    if (small == "maschio"_L1 || small == "m"_L1)
        return u"M"_s;
    if (small == "femmina"_L1 || small == "f"_L1)
        return u"F"_s;
    return trimmedCapitals(text);
}

// "Roma RM": the town and its province, as the exports join them.
std::pair<QString, QString> townAndProvince(const QString &text)
{
    const auto capital = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const qsizetype size = text.size();
    // A province is split off only after a blank, as two capitals A to Z, with some town before
    // them: "Roma RM" gives "Roma" and "RM", while "Roma rm", "RM" or " RM" stays whole with no
    // province.
    if (size >= 4 && text[size - 3].isSpace() && capital(text[size - 2]) && capital(text[size - 1])) {
        const QStringView town = trimmedView(QStringView(text).first(size - 3));
        if (!town.isEmpty())
            return { town.toString(), text.last(2) };
    }
    return { text, QString() };
}

QString quoted(QStringView label)
{
    // The label between guillemets, as every message begins.
    return u"\u00AB"_s + label.toString() + u"\u00BB"_s;
}

// The problems the code page and the capacity find in a field's text: the
// code page holds one byte per character, or none.
void checkStorable(const QString &text, QStringView label, int capacity, QStringList &messages)
{
    // Counts one byte per character: ASCII and U+00A0 to U+00FF count at once, anything else must
    // have a Windows-1252 byte.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++bytes) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
            continue;
        // A surrogate pair is joined into one code point for the lookup and the message.
        const char32_t c = QChar::isHighSurrogate(unit) && i + 1 < text.size()
            ? QChar::surrogateToUcs4(unit, text[i + 1].unicode())
            : char32_t(unit);
        if (!Windows1252::byteFor(c)) {
            messages.append(u"%1: il carattere \"%2\" non pu\u00F2 essere salvato nell'archivio."_s.arg(
                quoted(label), QString::fromUcs4(&c, 1)));
            // The first character that cannot be stored gives the only message, and the length is
            // then not checked.
            return;
        }
    }
    // Capacity 30 and a text of 31 storable characters give "31 caratteri, più dei 30".
    if (bytes > capacity)
        messages.append(u"%1: %2 caratteri, pi\u00F9 dei %3 che il campo pu\u00F2 contenere."_s.arg(quoted(label))
                            .arg(bytes)
                            .arg(capacity));
}

} // namespace

ArchiveKeys::ArchiveKeys(const ImportArchive &archive)
    : m_archive(&archive)
{
}

void ArchiveKeys::readArchive(const QString &path)
{
    // A missing archive leaves the keys empty, so only repeats within the sheet count as
    // duplicates.
    if (!QFile::exists(path))
        return;
    RecordFile file;
    file.openOrCreate(path, m_archive->layout.recordSize());
    while (!file.atEnd())
        addOrFind(RecordView(m_archive->layout, file.readNextInPlace()));
    file.closeFile();
}

bool ArchiveKeys::addOrFind(const RecordView &card)
{
    // A field the archive keeps none of (-1) gives an empty text, and so no key.
    const auto text = [&](int field) { return field < 0 ? QString() : card.value(field); };
    return addOrFind(text(m_archive->nameField), text(m_archive->microchipField), text(m_archive->birthField));
}

bool ArchiveKeys::addOrFind(const QString &name, const QString &microchip, const QString &birth)
{
    // A name without letters, after trimming, makes no key: such a card is never a duplicate and
    // never known.
    const QString capitals = capitalsAtoZ(trimmedView(name));
    if (capitals.isEmpty())
        return false;
    bool found = false;
    const auto key = [&](QChar kind, const QString &value) {
        const QStringView trimmed = trimmedView(value);
        if (trimmed.isEmpty())
            return;
        // Name, the U+001F separator, the key's kind and the value, all in capitals: the separator
        // keeps "AB" with "C…" from matching "A" with "BC…", and the kind keeps a microchip apart
        // from a date.
        QString whole = capitals + u'\x1F' + kind + capitalsAtoZ(trimmed);
        if (m_keys.contains(whole))
            found = true;
        else
            m_keys.insert(std::move(whole));
    };
    // Both keys are looked at and inserted even when the first is found: a row matching the
    // archive's "REX" by microchip still makes its own date of birth known.
    key(u'M', microchip);
    key(u'D', birth);
    return found;
}

ImportPlan::ImportPlan(
    const ImportArchive &archive, const SpreadsheetContent &sheet, const QList<int> &columnFields, bool header)
    : m_archive(archive)
    , m_sheet(sheet)
    , m_fieldColumns(archive.fields.size())
{
    // Out-of-range indexes are ignored; a field filled by several columns keeps them in column
    // order.
    for (int column = 0; column < columnFields.size(); ++column) {
        if (columnFields[column] >= 0 && columnFields[column] < m_fieldColumns.size())
            m_fieldColumns[columnFields[column]].append(column);
    }
    // An owner card holds "Cognome e nome": a surname's column goes first,
    // wherever the sheet has it.
    if (header && !sheet.rows.isEmpty()) {
        for (QList<int> &columns : m_fieldColumns) {
            std::stable_partition(columns.begin(), columns.end(), [&](int column) {
                return ImportFields::normalised(sheet.rows.first().value(column)) == "cognome"_L1;
            });
        }
    }
    m_slots.fill(-1, archive.fields.size());
    for (int field = 0; field < int(archive.fields.size()); ++field) {
        const int recordField = archive.fields[field].field;
        // The name field is found even when no column fills it, so the missing name can still be
        // reported.
        if (recordField == archive.nameField)
            m_nameField = field;
        if (m_fieldColumns[field].isEmpty())
            continue;
        m_slots[field] = int(m_mappedFields.size());
        m_mappedFields.append(field);
        // Microchip and birth are taken only when mapped; otherwise they stay -1 and their keys
        // are empty.
        if (recordField == archive.microchipField)
            m_microchipField = field;
        if (recordField == archive.birthField)
            m_birthField = field;
    }
    // Rows where every mapped cell is blank are no cards, so cardRows can skip sheet rows.
    for (int row = header ? 1 : 0; row < sheet.rows.size(); ++row) {
        const QStringList &cells = sheet.rows[row];
        const bool holdsSomething = std::any_of(m_fieldColumns.begin(), m_fieldColumns.end(),
            [&](const QList<int> &columns) {
                return std::any_of(columns.begin(), columns.end(),
                    [&](int column) { return !trimmedView(cells.value(column)).isEmpty(); });
            });
        if (holdsSomething)
            m_cardRows.append(row);
    }
    m_faulty.resize(m_cardRows.size());
    // m_values is laid out card by card, slot by slot; check must run for the cards in order, each
    // appending exactly one text per mapped field.
    m_values.reserve(m_cardRows.size() * m_mappedFields.size());
    m_duplicates.resize(m_cardRows.size());
    // Every card is checked here, so problems() lists rows in order.
    for (int card = 0; card < m_cardRows.size(); ++card)
        check(card);
}

const QString &ImportPlan::value(int card, int field) const
{
    // An unmapped field, or -1, finds slot -1 and gives the shared empty text.
    static const QString none;
    const int slot = m_slots.value(field, -1);
    return slot < 0 ? none : m_values[card * m_mappedFields.size() + slot];
}

QString ImportPlan::cardText(int card, int field) const
{
    const QStringList &cells = m_sheet.rows[m_cardRows[card]];
    const QList<int> &columns = m_fieldColumns[field];
    QString text;
    // A single column gives its trimmed cell; the loop below then runs over an empty list.
    if (columns.size() == 1) {
        // A cell already trimmed is shared, not copied.
        const QString &cell = cells.value(columns.first());
        const QStringView trimmed = trimmedView(cell);
        text = trimmed.size() == cell.size() ? cell : trimmed.toString();
    }
    // With several columns the non-empty trimmed cells are joined by one blank, whatever the
    // field's rule.
    for (const int column : columns.size() == 1 ? QList<int>() : columns) {
        const QStringView cell = trimmedView(cells.value(column));
        if (cell.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u' ';
        text += cell;
    }
    // Text and Joined fields are stored as they are after trimming.
    switch (m_archive.fields[field].rule) {
    case FieldRule::Date:
        return normalisedDate(text);
    case FieldRule::Sex:
        return normalisedSex(text);
    case FieldRule::TaxCode:
    case FieldRule::VatNumber:
        return trimmedCapitals(text);
    case FieldRule::Text:
    case FieldRule::Joined:
        break;
    }
    return text;
}

void ImportPlan::check(int card)
{
    const auto problem = [&](int field, const QString &message) {
        m_faulty[card] = true;
        // A problem points at the field's first column (a surname column, when one was moved
        // first), or -1 for a field no column fills.
        const int column = field >= 0 && !m_fieldColumns[field].isEmpty() ? m_fieldColumns[field].first() : -1;
        m_problems.append({ m_cardRows[card], { column, message } });
    };
    bool named = false;
    for (const int field : std::as_const(m_mappedFields)) {
        const ImportField &target = m_archive.fields[field];
        // Each text is made once, here, and kept for the duplicates and the records.
        m_values.append(cardText(card, field));
        const QString &text = m_values.constLast();
        // A name counts only when its field is mapped and the text is not empty.
        if (field == m_nameField)
            named = !text.isEmpty();
        // An empty text is never checked, so blank optional fields make no problems; its text is
        // still appended above to keep the layout of m_values.
        if (text.isEmpty())
            continue;
        // The field's name is quoted only for a message: most rows have none.
        const QStringView label = target.label;
        QStringList messages;
        if (target.rule == FieldRule::Date && !DateText::parse(text).isValid()) {
            messages.append(u"%1: \"%2\" non \u00E8 una data nel formato gg/mm/aaaa."_s.arg(quoted(label), text));
        } else if (target.rule == FieldRule::TaxCode || target.rule == FieldRule::VatNumber) {
            // A TaxCode made of digits alone is checked as a VAT number, with the VAT messages.
            const bool vat = target.rule == FieldRule::VatNumber || isVatNumberTaxCode(text);
            const CheckVerdict verdict = vat ? checkVatNumber(text) : checkTaxCode(text);
            if (verdict == CheckVerdict::WrongLength)
                messages.append(vat ? u"%1: \"%2\" non ha le 11 cifre di una partita IVA."_s.arg(quoted(label), text)
                                    : u"%1: \"%2\" non ha i 16 caratteri di un codice fiscale."_s.arg(quoted(label), text));
            else if (verdict == CheckVerdict::Wrong)
                messages.append(vat ? u"%1: \"%2\" non \u00E8 una partita IVA valida."_s.arg(quoted(label), text)
                                    : u"%1: \"%2\" non \u00E8 un codice fiscale valido."_s.arg(quoted(label), text));
        }
        const int capacity = m_archive.layout.field(target.field).capacity;
        // A town is checked in its two parts, each against the capacity fill will store it in.
        if (target.provinceField >= 0) {
            const auto [town, province] = townAndProvince(text);
            checkStorable(town, label, capacity, messages);
            checkStorable(province, label, m_archive.layout.field(target.provinceField).capacity, messages);
        } else {
            checkStorable(text, label, capacity, messages);
        }
        // Each message becomes its own problem, all with the field's column.
        for (const QString &message : std::as_const(messages))
            problem(field, message);
    }
    // The missing name comes after the field problems of the same row.
    if (!named)
        problem(m_nameField, m_archive.kind == ImportKind::Dogs
                ? u"Manca il nome del cane: la riga non pu\u00F2 diventare una scheda."_s
                : u"Manca il nome del proprietario: la riga non pu\u00F2 diventare una scheda."_s);
}

void ImportPlan::fill(int card, Record &record) const
{
    // Clearing first leaves every unmapped or empty field as zeros.
    std::memset(record.data(), 0, size_t(record.size()));
    const auto store = [&](int field, QStringView text) {
        const FieldSpec &slot = m_archive.layout.field(field);
        toShortText(text, slot.capacity, record.data() + slot.offset);
    };
    for (const int field : m_mappedFields) {
        const ImportField &target = m_archive.fields[field];
        const QString &text = value(card, field);
        if (text.isEmpty())
            continue;
        if (target.provinceField >= 0) {
            // A province column of its own comes later and wins over the
            // province after the town.
            const auto [town, province] = townAndProvince(text);
            store(target.field, town);
            store(target.provinceField, province);
        } else {
            store(target.field, text);
        }
    }
}

void ImportPlan::findDuplicates(ArchiveKeys &keys)
{
    // Only the keys are made, not the whole record: as the record would
    // store them, since a card without problems fits its fields.
    const auto key = [&](int card, int field) { return value(card, field); };
    for (int card = 0; card < m_cardRows.size(); ++card) {
        // Cards with problems are skipped and stay no duplicates; the rest are added in order, so
        // of two equal rows only the later one is flagged.
        if (!m_faulty[card])
            m_duplicates[card] = keys.addOrFind(
                key(card, m_nameField), key(card, m_microchipField), key(card, m_birthField));
    }
}
