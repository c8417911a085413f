#include "import/ImportPlan.h"

#include "checks/TaxCodeCheck.h"
#include "checks/VatNumberCheck.h"
#include "core/DateText.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QFile>
#include <QRegularExpression>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// A date as people type it: day, month and year with "/", "-" or ".", or
// the ISO order. Anything else is not read as a date.
QString normalisedDate(const QString &text)
{
    static const QRegularExpression dayFirst(u"^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"_s);
    static const QRegularExpression isoOrder(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"_s);
    QDate date;
    if (const QRegularExpressionMatch m = dayFirst.match(text); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const QRegularExpressionMatch m = isoOrder.match(text); m.hasMatch())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return date.isValid() ? DateText::format(date) : text;
}

QString normalisedSex(const QString &text)
{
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
    static const QRegularExpression province(u"^(.*\\S)\\s+([A-Z]{2})$"_s,
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = province.match(text); m.hasMatch())
        return { m.captured(1), m.captured(2) };
    return { text, QString() };
}

QString quoted(QStringView label)
{
    return u"\u00AB"_s + label.toString() + u"\u00BB"_s;
}

// The problems the code page and the capacity find in a field's text.
void checkStorable(const QString &text, const QString &label, int capacity, QStringList &messages)
{
    const std::optional<QByteArray> bytes = Windows1252::encodeExactly(text);
    if (!bytes) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size()
                ? QChar::surrogateToUcs4(text[i], text[i + 1])
                : char32_t(text[i].unicode());
            if (!Windows1252::byteFor(c)) {
                messages.append(u"%1: il carattere \"%2\" non pu\u00F2 essere salvato nell'archivio."_s.arg(
                    label, QString::fromUcs4(&c, 1)));
                break;
            }
        }
        return;
    }
    if (bytes->size() > capacity)
        messages.append(u"%1: %2 caratteri, pi\u00F9 dei %3 che il campo pu\u00F2 contenere."_s.arg(label)
                            .arg(bytes->size())
                            .arg(capacity));
}

// The text a card's field would be stored with, or nothing when empty.
QString keyText(const RecordView &card, int field)
{
    return capitalsAtoZ(card.value(field));
}

} // namespace

ArchiveKeys::ArchiveKeys(const ImportArchive &archive)
    : m_archive(&archive)
{
}

void ArchiveKeys::readArchive(const QString &path)
{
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
    const QString name = keyText(card, m_archive->nameField);
    if (name.isEmpty())
        return false;
    bool found = false;
    const auto key = [&](QChar kind, int field) {
        if (field < 0)
            return;
        const QString value = keyText(card, field);
        if (value.isEmpty())
            return;
        const QString whole = name + u'\x1F' + kind + value;
        if (m_keys.contains(whole))
            found = true;
        else
            m_keys.insert(whole);
    };
    key(u'M', m_archive->microchipField);
    key(u'D', m_archive->birthField);
    return found;
}

ImportPlan::ImportPlan(
    const ImportArchive &archive, const SpreadsheetContent &sheet, const QList<int> &columnFields, bool header)
    : m_archive(archive)
    , m_sheet(sheet)
    , m_fieldColumns(archive.fields.size())
{
    for (int column = 0; column < columnFields.size(); ++column) {
        if (columnFields[column] >= 0 && columnFields[column] < m_fieldColumns.size())
            m_fieldColumns[columnFields[column]].append(column);
    }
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
    m_duplicates.resize(m_cardRows.size());
    for (int card = 0; card < m_cardRows.size(); ++card)
        check(card);
}

QString ImportPlan::value(int card, int field) const
{
    const QStringList &cells = m_sheet.rows[m_cardRows[card]];
    QString text;
    for (const int column : m_fieldColumns[field]) {
        const QStringView cell = trimmedView(cells.value(column));
        if (cell.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u' ';
        text += cell;
    }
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
        const int column = field >= 0 && !m_fieldColumns[field].isEmpty() ? m_fieldColumns[field].first() : -1;
        m_problems.append({ m_cardRows[card], { column, message } });
    };
    int nameField = -1;
    for (int field = 0; field < int(m_archive.fields.size()); ++field) {
        const ImportField &spec = m_archive.fields[field];
        if (spec.field == m_archive.nameField)
            nameField = field;
        if (m_fieldColumns[field].isEmpty())
            continue;
        const QString text = value(card, field);
        if (text.isEmpty())
            continue;
        const QString label = quoted(spec.label);
        QStringList messages;
        if (spec.rule == FieldRule::Date && !DateText::parse(text).isValid()) {
            messages.append(u"%1: \"%2\" non \u00E8 una data nel formato gg/mm/aaaa."_s.arg(label, text));
        } else if (spec.rule == FieldRule::TaxCode || spec.rule == FieldRule::VatNumber) {
            const bool vat = spec.rule == FieldRule::VatNumber || isVatNumberTaxCode(text);
            const CheckVerdict verdict = vat ? checkVatNumber(text) : checkTaxCode(text);
            if (verdict == CheckVerdict::WrongLength)
                messages.append(vat ? u"%1: \"%2\" non ha le 11 cifre di una partita IVA."_s.arg(label, text)
                                    : u"%1: \"%2\" non ha i 16 caratteri di un codice fiscale."_s.arg(label, text));
            else if (verdict == CheckVerdict::Wrong)
                messages.append(vat ? u"%1: \"%2\" non \u00E8 una partita IVA valida."_s.arg(label, text)
                                    : u"%1: \"%2\" non \u00E8 un codice fiscale valido."_s.arg(label, text));
        }
        const int capacity = m_archive.layout.field(spec.field).capacity;
        if (spec.provinceField >= 0) {
            const auto [town, province] = townAndProvince(text);
            checkStorable(town, label, capacity, messages);
            checkStorable(province, label, m_archive.layout.field(spec.provinceField).capacity, messages);
        } else {
            checkStorable(text, label, capacity, messages);
        }
        for (const QString &message : std::as_const(messages))
            problem(field, message);
    }
    if (nameField < 0 || value(card, nameField).isEmpty())
        problem(nameField, m_archive.kind == ImportKind::Dogs
                ? u"Manca il nome del cane: la riga non pu\u00F2 diventare una scheda."_s
                : u"Manca il nome del proprietario: la riga non pu\u00F2 diventare una scheda."_s);
}

void ImportPlan::fill(int card, Record &record) const
{
    fillInto(card, record.data());
}

void ImportPlan::fillInto(int card, char *record) const
{
    std::memset(record, 0, size_t(m_archive.layout.recordSize()));
    const auto store = [&](int field, QStringView text) {
        const FieldSpec &spec = m_archive.layout.field(field);
        toShortText(text, spec.capacity, record + spec.offset);
    };
    for (int field = 0; field < int(m_archive.fields.size()); ++field) {
        if (m_fieldColumns[field].isEmpty())
            continue;
        const ImportField &spec = m_archive.fields[field];
        const QString text = value(card, field);
        if (text.isEmpty())
            continue;
        if (spec.provinceField >= 0) {
            // A province column of its own comes later and wins over the
            // province after the town.
            const auto [town, province] = townAndProvince(text);
            store(spec.field, town);
            store(spec.provinceField, province);
        } else {
            store(spec.field, text);
        }
    }
}

void ImportPlan::findDuplicates(ArchiveKeys &keys)
{
    Record record(m_archive.layout);
    for (int card = 0; card < m_cardRows.size(); ++card) {
        if (m_faulty[card])
            continue;
        fill(card, record);
        m_duplicates[card] = keys.addOrFind(record);
    }
}
