/*
 * Builds a dog's five-generation pedigree chart from the dog archive. buildFromArchive scans every
 * card once to fill a CardIndex of name digests, then gives TreeBuilder a reader that seeks cards
 * by position in the same open file. The builder first spreads the dog's own generation fields
 * over their boxes. It then settles the boxes from 2 upward, so each child is settled before its
 * parents. A name links a card only when exactly one card bears it, and a line stops at a loop.
 * breedersOf uses the same kind of scan to list the cards a test mating can pick.
 */
#include "kennel/PedigreeTree.h"

#include "storage/DogRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Pedigree {

namespace {

// The dog's generation fields, by side and by generation from the
// grandparents, with the labels the card shows them under.
struct GenerationField
{
    int generation;
    bool damSide;
    QStringView label;
};
// placeGenerationFields indexes this table as side * 3 + level, so the three paternal entries must
// come before the maternal ones, each side ordered from grandparents upward.
constexpr GenerationField generationFields[] = {
    { 2, false, u"Nonni paterni" },
    { 3, false, u"Bisnonni paterni" },
    { 4, false, u"Trisnonni paterni" },
    { 2, true, u"Nonni materni" },
    { 3, true, u"Bisnonni materni" },
    { 4, true, u"Trisnonni materni" },
};

// The first box of a side in a generation: the sire's side takes the upper
// half of the generation's boxes, the dam's the lower.
int firstBoxOf(int generation, bool damSide)
{
    // Generation 2 starts at box 4: the sire's side holds 4 and 5, the dam's 6 and 7. Generation 4
    // starts at 16, and its dam's side at 24.
    const int first = 1 << generation;
    return damSide ? first + first / 2 : first;
}

// FNV-1a over the name's UTF-16 units.
quint64 digestOf(QStringView comparableName)
{
    // Equal comparable names always give equal digests. Different names may collide, and
    // cardsNamed rechecks the names for that.
    quint64 digest = 0xcbf29ce484222325ULL;
    for (const QChar c : comparableName) {
        digest ^= c.unicode();
        digest *= 0x100000001b3ULL;
    }
    return digest;
}

QString quoted(const QString &name)
{
    return u'\u00AB' + name + u'\u00BB';
}

QString countOfNames(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 nome") : QStringLiteral("%1 nomi").arg(count);
}

class TreeBuilder
{
public:
    // Only references are held, so root, index and readCard must outlive build().
    TreeBuilder(const Root &root, const CardIndex &index, const CardReader &readCard)
        : m_root(root)
        , m_index(index)
        , m_readCard(readCard)
    {
    }

    Tree build()
    {
        placeGenerationFields();
        Box &dog = m_tree.boxes[1];
        dog.name = trimmedText(m_root.name);
        // The dog links only its own stored card, by position. Its name is never looked up among
        // the cards.
        dog.link = dog.name.isEmpty() ? Box::Link::Unknown : Box::Link::Named;
        if (m_root.position) {
            dog.card = m_readCard(*m_root.position);
            if (dog.card)
                dog.link = Box::Link::Linked;
        }
        // Parents before their own parents: every box's child is settled first.
        for (int box = 2; box < boxCount; ++box)
            settle(box);
        // The builder is spent once the tree has been moved out.
        return std::move(m_tree);
    }

private:
    // The names of the dog's own generation fields, in the boxes they fill.
    void placeGenerationFields()
    {
        for (int side = 0; side < 2; ++side) {
            const auto &fields = side == 0 ? m_root.sireSide : m_root.damSide;
            for (int level = 0; level < 3; ++level) {
                const GenerationField &field = generationFields[side * 3 + level];
                const QStringList names = namesOf(fields[size_t(level)]);
                if (names.isEmpty())
                    continue;
                // A field holds half its generation's boxes: 2 names for grandparents, 4 for
                // great-grandparents, 8 for great-great-grandparents, on each side.
                const int expected = 1 << (field.generation - 1);
                // A wrong count, such as three names in Nonni paterni, leaves the whole field
                // unused and adds a warning, so no name lands in the wrong box.
                if (names.size() != expected) {
                    warnOnce(
                        QStringLiteral("Il campo \"%1\" contiene %2 invece di %3: non \u00E8 stato usato.")
                            .arg(field.label, countOfNames(names.size()))
                            .arg(expected));
                    continue;
                }
                const int first = firstBoxOf(field.generation, field.damSide);
                for (int i = 0; i < expected; ++i) {
                    // Empty pieces go in as empty names, which leave those boxes without an
                    // ancestor unless a linked card names one.
                    m_typed[size_t(first + i)] = names[i];
                    m_typedIn[size_t(first + i)] = field.label;
                }
            }
        }
        // The parents come from the sire and dam fields, never from the generation fields.
        m_typed[2] = trimmedText(m_root.sire);
        m_typed[3] = trimmedText(m_root.dam);
    }

    void settle(int box)
    {
        // Above a loop the line has stopped: nothing there is the dog's ancestor.
        if (m_cut[size_t(box / 2)] || m_tree.boxes[size_t(box / 2)].link == Box::Link::Loop) {
            m_cut[size_t(box)] = true;
            return;
        }
        Box &settled = m_tree.boxes[size_t(box)];
        // A chosen card skips the name lookup. Otherwise the name comes from the child's card or
        // the typed fields, and an empty name leaves the box Unknown.
        if (!linkChosenCard(box, settled)) {
            settled.name = nameIn(box, settled);
            if (settled.name.isEmpty())
                return;
            linkByName(settled);
        }
        // The check runs after linking, so a card met again is caught by its position and a name
        // by its comparable form. The loop box keeps its name but drops its card, so its identity
        // becomes nobody.
        if (isAmongDescendants(box, settled.identity())) {
            settled.link = Box::Link::Loop;
            settled.card.reset();
            warnOnce(QStringLiteral("%1 risulta antenato di se stesso: la sua linea si ferma qui.")
                         .arg(quoted(settled.name)));
        }
    }

    // A parent chosen as a card is that card, whatever its name.
    bool linkChosenCard(int box, Box &settled) const
    {
        // Only boxes 2 and 3 can take a chosen card. For deeper boxes settled.card is still empty
        // here, so the function returns false.
        const std::optional<qint64> chosen = box == 2 ? m_root.sireCard : m_root.damCard;
        if (box <= 3 && chosen)
            settled.card = m_readCard(*chosen);
        if (!settled.card)
            return false;
        settled.link = Box::Link::Linked;
        settled.name = trimmedText(settled.card->name);
        return true;
    }

    // The name in box: a linked card names its own parents, and the dog's own
    // fields fill what the links leave open; the dog's parents are the card's
    // as shown.
    QString nameIn(int box, Box &settled) const
    {
        const Box &child = m_tree.boxes[size_t(box / 2)];
        const QString &typed = m_typed[size_t(box)];
        // The parents' boxes, and any box whose child is not linked, take only the typed names.
        if (box <= 3 || child.link != Box::Link::Linked)
            return typed;
        // An even box is its child's sire, an odd one its dam.
        const QString linkedName = trimmedText(box % 2 == 0 ? child.card->sire : child.card->dam);
        if (linkedName.isEmpty())
            return typed;
        // Say box 5, the sire's dam, is typed "Bella" in Nonni paterni while the sire's card names
        // "Luna". The box shows Luna and records Nonni paterni as the disagreeing field.
        if (!typed.isEmpty() && comparable(typed) != comparable(linkedName))
            settled.disagreeingField = m_typedIn[size_t(box)].toString();
        return linkedName;
    }

    void linkByName(Box &settled) const
    {
        settled.link = Box::Link::Named;
        const QList<Card> cards = cardsNamed(settled.name);
        // Two or more cards make the box Ambiguous with no card; no card leaves it Named.
        if (cards.size() > 1) {
            settled.link = Box::Link::Ambiguous;
        } else if (!cards.isEmpty()) {
            settled.card = cards.first();
            settled.link = Box::Link::Linked;
            settled.name = trimmedText(settled.card->name); // as the card spells it
        }
    }

    // The cards that bear name, read only until a second one makes the name
    // ambiguous: an archive where thousands of cards bear it is read no further.
    QList<Card> cardsNamed(const QString &name) const
    {
        const QString wanted = comparable(name);
        QList<Card> cards;
        // Candidates come in file order. Unreadable positions and digest collisions are dropped by
        // the name comparison.
        for (const qint64 position : m_index.candidatesFor(name)) {
            std::optional<Card> card = m_readCard(position);
            if (card && comparable(card->name) == wanted)
                cards.append(std::move(*card));
            if (cards.size() > 1)
                break;
        }
        return cards;
    }

    // Whether who is already in the line from box down to the dog.
    bool isAmongDescendants(int box, const Identity &who) const
    {
        // Walks the child line down to the dog: from box 13 it checks boxes 6, 3 and 1.
        for (int descendant = box / 2; descendant >= 1; descendant /= 2)
            if (who.sameAs(m_tree.boxes[size_t(descendant)].identity()))
                return true;
        return false;
    }

    void warnOnce(const QString &warning)
    {
        // An identical warning from another box is kept only once.
        if (!m_tree.warnings.contains(warning))
            m_tree.warnings.append(warning);
    }

    const Root &m_root;
    const CardIndex &m_index;
    const CardReader &m_readCard;
    Tree m_tree;
    // What the dog's own fields name in each box, and the field's label.
    std::array<QString, boxCount> m_typed;
    std::array<QStringView, boxCount> m_typedIn;
    // The boxes above a loop, left empty.
    std::array<bool, boxCount> m_cut {};
};

} // namespace

int generationOf(int box)
{
    // Counts halvings down to box 1: box 1 gives 0, boxes 2 and 3 give 1, and box 13 gives 3 (13,
    // 6, 3, 1).
    int generation = 0;
    while (box > 1) {
        box /= 2;
        ++generation;
    }
    return generation;
}

QString comparable(QStringView name)
{
    return trimmedText(name).toCaseFolded();
}

QStringList namesOf(QStringView field)
{
    // "\r\n" is tried first, so a Windows line break counts as one separator rather than two with
    // an empty name between them.
    static const QRegularExpression separators(QStringLiteral("\\r\\n|[,;/\\n\\r]"));
    QStringList names;
    bool any = false;
    // Empty pieces stay as empty names, so "Rex,,Bella" gives three names with the middle one
    // unknown. A field of only blanks and separators returns an empty list.
    for (const QString &piece : field.toString().split(separators)) {
        names.append(trimmedText(piece));
        any = any || !names.last().isEmpty();
    }
    return any ? names : QStringList();
}

Identity Box::identity() const
{
    switch (link) {
    case Link::Linked:
        // A Linked box always carries its card, so its identity is the card's position.
        return { card->position };
    case Link::Named:
    case Link::Ambiguous:
        return { comparable(name) };
    case Link::Unknown:
    case Link::Loop:
        break;
    }
    return {};
}

Card Card::of(RecordView dog, qint64 position)
{
    using namespace DogRecord;
    // The first title is the first piece of Titoli, split the same way as the generation fields.
    const QStringList titles = namesOf(dog.value(Titoli));
    return { position, dog.value(Nome), dog.value(Padre), dog.value(Madre), dog.value(Sesso), dog.value(Razza),
        dog.value(ROI), dog.value(Microchip), dog.value(DataNasc), titles.isEmpty() ? QString() : titles.first() };
}

Root Root::testMating(const Breeder &sire, const Breeder &dam)
{
    Root litter;
    litter.name = QStringLiteral("Cucciolata di prova");
    litter.sire = sire.name;
    litter.dam = dam.name;
    litter.sireCard = sire.position;
    litter.damCard = dam.position;
    return litter;
}

Root Root::of(RecordView dog, std::optional<qint64> position)
{
    using namespace DogRecord;
    // The values follow Root's member order. sireCard and damCard stay empty, since a stored dog's
    // parents are linked by name.
    return { position, dog.value(Nome), dog.value(Padre), dog.value(Madre),
        { dog.value(NonniPat), dog.value(BisnonniPat), dog.value(TrisnonniPat) },
        { dog.value(NonniMat), dog.value(BisnonniMat), dog.value(TrisnonniMat) }, {}, {} };
}

void CardIndex::add(QStringView name, qint64 position)
{
    // Folded in place, in a text kept from card to card.
    m_comparable.resize(0);
    m_comparable.append(trimmedView(name));
    m_comparable = std::move(m_comparable).toCaseFolded();
    // A blank name is not indexed, so it can never match a card.
    if (!m_comparable.isEmpty())
        m_entries.push_back({ digestOf(m_comparable), position });
}

QList<qint64> CardIndex::candidatesFor(QStringView name) const
{
    // This scans every entry and matches digests only, so callers must still compare the names.
    const quint64 digest = digestOf(comparable(name));
    QList<qint64> positions;
    for (const Entry &entry : m_entries)
        if (entry.digest == digest)
            positions.append(entry.position);
    return positions;
}

Tree build(const Root &root, const CardIndex &index, const CardReader &readCard)
{
    return TreeBuilder(root, index, readCard).build();
}

Tree buildFromArchive(const QString &path, const Root &root)
{
    // With no archive, the index is empty and the reader finds nothing, so the tree holds only
    // what root types.
    if (!QFileInfo::exists(path))
        return build(root, {}, [](qint64) { return std::nullopt; });
    RecordFile file;
    file.openOrCreate(path, DogRecord::recordSize);
    CardIndex index;
    QString name; // decoded into, card after card
    // The first pass reads each record in place and decodes only the Nome field from Windows-1252
    // into a string reused for every card.
    while (!file.atEnd()) {
        const qint64 position = file.currentIndex();
        const RecordView dog(DogRecord::layout(), file.readNextInPlace());
        name.resize(0);
        Windows1252::appendDecoded(name, dog.storedBytes(DogRecord::Nome));
        index.add(name, position);
    }
    // The reader uses the still-open file, seeking by position. A position outside 0 to
    // recordCount - 1 gives nothing instead of a seek past the file.
    Tree tree = build(root, index, [&file](qint64 position) -> std::optional<Card> {
        if (position < 0 || position >= file.recordCount())
            return std::nullopt;
        file.seekRecord(position);
        return Card::of(RecordView(DogRecord::layout(), file.readNextInPlace()), position);
    });
    // The file is closed only after build, because the reader uses it throughout the build.
    file.closeFile();
    return tree;
}

void BreedersCollector::add(RecordView dog, qint64 position)
{
    // Sex is trimmed and upper-cased, so " f" counts. Any other value, or a blank name, leaves the
    // card out.
    const QString sex = dog.value(DogRecord::Sesso).trimmed().toUpper();
    if (sex != u"M" && sex != u"F")
        return;
    QString name = dog.value(DogRecord::Nome).trimmed();
    if (name.isEmpty())
        return;
    Breeder breeder { position, std::move(name), dog.value(DogRecord::Razza).trimmed(),
        dog.value(DogRecord::DataNasc).trimmed() };
    (sex == u"M" ? m_breeders.males : m_breeders.females).append(std::move(breeder));
}

Breeders BreedersCollector::sorted() &&
{
    // stable_sort keeps namesakes in file order while names compare without regard to case.
    for (QList<Breeder> *list : { &m_breeders.males, &m_breeders.females })
        std::stable_sort(list->begin(), list->end(), [](const Breeder &a, const Breeder &b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
    return std::move(m_breeders);
}

Breeders breedersOf(const QString &path)
{
    // Checked first because openOrCreate would create a missing archive.
    if (!QFileInfo::exists(path))
        return {};
    BreedersCollector breeders;
    RecordFile file;
    file.openOrCreate(path, DogRecord::recordSize);
    while (!file.atEnd()) {
        const qint64 position = file.currentIndex();
        breeders.add(RecordView(DogRecord::layout(), file.readNextInPlace()), position);
    }
    file.closeFile();
    return std::move(breeders).sorted();
}

} // namespace Pedigree
