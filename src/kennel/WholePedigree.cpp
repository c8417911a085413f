#include "kennel/WholePedigree.h"

#include "storage/DogRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QFileInfo>
#include <QHash>

#include <array>

namespace Pedigree {

namespace {

using CardNumber = WholePedigree::CardNumber;
constexpr CardNumber ambiguous = -2;

} // namespace

// The names met while the archive is read, each once: a card keeps the
// numbers of its names, not their text, and the text goes when the links are made.
struct WholePedigree::Builder::Names
{
    static constexpr CardNumber none = -1;

    // Every name as pedigrees compare it, laid end to end in one text, and
    // found again by an open-addressing table of their numbers: a large
    // archive costs no text and no allocation per name.
    QString texts;
    std::vector<qsizetype> textStart { 0 }; // by number, and one past the last
    std::vector<size_t> digests; // by number
    std::vector<CardNumber> table { std::vector<CardNumber>(64, none) };
    std::vector<CardNumber> cardOfName; // the only card bearing it, unknown or ambiguous
    std::vector<CardNumber> sire; // by card
    std::vector<CardNumber> dam;
    QString folded; // kept from name to name
    // The sire and dam typed on the card before: a litter's puppies, mostly
    // stored one after another, name the same parents, found again at once.
    std::array<QString, 2> lastParent;
    std::array<CardNumber, 2> lastParentNumber { none, none };

    void reserve(qsizetype cards)
    {
        cardOfName.reserve(size_t(cards));
        digests.reserve(size_t(cards));
        textStart.reserve(size_t(cards) + 1);
        for (std::vector<CardNumber> *numbersOf : { &sire, &dam })
            numbersOf->reserve(size_t(cards));
    }

    CardNumber numberOf(QStringView typed)
    {
        // Folded in place, as the chart's index folds names, with no text made per name.
        folded.resize(0);
        folded.append(trimmedView(typed));
        folded = std::move(folded).toCaseFolded();
        if (folded.isEmpty())
            return none;
        const size_t digest = qHash(folded);
        size_t slot = digest & (table.size() - 1);
        for (; table[slot] != none; slot = (slot + 1) & (table.size() - 1))
            if (digests[size_t(table[slot])] == digest && textOf(table[slot]) == folded)
                return table[slot];
        const auto number = CardNumber(cardOfName.size());
        table[slot] = number;
        cardOfName.push_back(unknown);
        digests.push_back(digest);
        texts.append(folded);
        textStart.push_back(texts.size());
        if (2 * digests.size() > table.size())
            growTable();
        return number;
    }

    QStringView textOf(CardNumber number) const
    {
        const qsizetype start = textStart[size_t(number)];
        return QStringView(texts).sliced(start, textStart[size_t(number) + 1] - start);
    }

    void growTable()
    {
        table.assign(table.size() * 2, none);
        for (size_t number = 0; number < digests.size(); ++number) {
            size_t slot = digests[number] & (table.size() - 1);
            while (table[slot] != none)
                slot = (slot + 1) & (table.size() - 1);
            table[slot] = CardNumber(number);
        }
    }

    CardNumber parentNumberOf(QStringView typed, size_t parent)
    {
        if (typed != lastParent[parent]) {
            lastParent[parent] = typed.toString();
            lastParentNumber[parent] = numberOf(typed);
        }
        return lastParentNumber[parent];
    }

    CardNumber cardNamed(CardNumber number) const
    {
        const CardNumber card = number == none ? unknown : cardOfName[size_t(number)];
        return card == ambiguous ? unknown : card;
    }
};

WholePedigree::Builder::Builder()
    : m_names(std::make_unique<Names>())
{
}

WholePedigree::Builder::~Builder() = default;
WholePedigree::Builder::Builder(Builder &&) noexcept = default;
WholePedigree::Builder &WholePedigree::Builder::operator=(Builder &&) noexcept = default;

void WholePedigree::Builder::reserve(qsizetype cards)
{
    m_names->reserve(cards);
}

void WholePedigree::Builder::add(QStringView name, QStringView sire, QStringView dam)
{
    Names &names = *m_names;
    const auto card = CardNumber(names.sire.size());
    const CardNumber own = names.numberOf(name);
    if (own != Names::none) {
        CardNumber &bearer = names.cardOfName[size_t(own)];
        bearer = bearer == unknown ? card : ambiguous;
    }
    names.sire.push_back(names.parentNumberOf(sire, 0));
    names.dam.push_back(names.parentNumberOf(dam, 1));
}

WholePedigree WholePedigree::Builder::link() &&
{
    const Names &names = *m_names;
    WholePedigree pedigree;
    pedigree.m_sire.reserve(names.sire.size());
    pedigree.m_dam.reserve(names.dam.size());
    pedigree.m_named.reserve(names.sire.size());
    for (size_t card = 0; card < names.sire.size(); ++card) {
        pedigree.m_sire.push_back(names.cardNamed(names.sire[card]));
        pedigree.m_dam.push_back(names.cardNamed(names.dam[card]));
        pedigree.m_named.push_back(std::uint8_t((names.sire[card] != Names::none ? sireNamed : 0)
            | (names.dam[card] != Names::none ? damNamed : 0)));
    }
    m_names = std::make_unique<Names>();
    pedigree.cutLoopsAndOrder();
    return pedigree;
}

// A depth-first walk from each card up through its parents: a parent still
// on the walk's path is the card's own descendant, so that link closes a
// loop and is cut; a card is placed once both its parents are, which puts
// every card after its ancestors.
void WholePedigree::cutLoopsAndOrder()
{
    enum class State : std::uint8_t { NotMet, OnPath, Placed };
    std::vector<State> state(m_sire.size(), State::NotMet);
    struct Step
    {
        CardNumber card;
        int parent; // the next parent to visit: 0 the sire, 1 the dam, 2 none left
    };
    std::vector<Step> path;
    m_parentsFirst.reserve(m_sire.size());
    for (CardNumber start = 0; start < cardCount(); ++start) {
        if (state[size_t(start)] != State::NotMet)
            continue;
        state[size_t(start)] = State::OnPath;
        path.push_back({ start, 0 });
        while (!path.empty()) {
            Step &step = path.back();
            if (step.parent == 2) {
                state[size_t(step.card)] = State::Placed;
                m_parentsFirst.push_back(step.card);
                path.pop_back();
                continue;
            }
            const bool dam = step.parent == 1;
            ++step.parent;
            CardNumber &link = dam ? m_dam[size_t(step.card)] : m_sire[size_t(step.card)];
            if (link == unknown)
                continue;
            if (state[size_t(link)] == State::OnPath) {
                Loop loop;
                loop.damCut = dam;
                auto first = path.end();
                while ((first - 1)->card != link)
                    --first;
                for (auto on = first - 1; on != path.end(); ++on)
                    loop.cards.append(on->card);
                m_loops.append(std::move(loop));
                link = unknown;
            } else if (state[size_t(link)] == State::NotMet) {
                state[size_t(link)] = State::OnPath;
                path.push_back({ link, 0 }); // step is not used past here: the push may move it
            }
        }
    }
}

WholePedigree WholePedigree::fromArchive(const QString &path, const AlsoRead &alsoRead)
{
    Builder builder;
    if (!QFileInfo::exists(path))
        return std::move(builder).link();
    RecordFile file;
    file.openOrCreate(path, DogRecord::recordSize);
    builder.reserve(qsizetype(file.recordCount()));
    std::array<QString, 3> names; // decoded into, card after card
    constexpr std::array<int, 3> fields { DogRecord::Nome, DogRecord::Padre, DogRecord::Madre };
    while (!file.atEnd()) {
        const auto card = CardNumber(file.currentIndex());
        const RecordView dog(DogRecord::layout(), file.readNextInPlace());
        for (size_t i = 0; i < fields.size(); ++i) {
            names[i].resize(0);
            Windows1252::appendDecoded(names[i], dog.storedBytes(fields[i]));
        }
        if (alsoRead)
            alsoRead(dog, card);
        builder.add(names[0], names[1], names[2]);
    }
    file.closeFile();
    return std::move(builder).link();
}

} // namespace Pedigree
