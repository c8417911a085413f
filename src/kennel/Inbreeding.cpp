/*
 * Works out a five-generation chart's inbreeding figures. kinshipOver hands BoxKinship each box's
 * identity and whether the box is marked as a loop. coefficientsOf asks it for box 1's inbreeding
 * and every box's share. One pass over the ancestor boxes then groups each ancestor under the
 * first box holding it, which gives both the repeated ancestors and the fraction of distinct
 * places.
 */
#include "kennel/Inbreeding.h"

#include "kennel/BoxKinship.h"

#include <map>

namespace Pedigree {

namespace {

BoxKinship<Identity> kinshipOver(const Tree &tree)
{
    BoxKinship<Identity>::Identities identities;
    std::array<bool, boxCount> loops {};
    for (int box = 1; box < boxCount; ++box) {
        identities[size_t(box)] = tree.boxes[size_t(box)].identity();
        loops[size_t(box)] = tree.boxes[size_t(box)].link == Box::Link::Loop;
    }
    return BoxKinship<Identity>(std::move(identities), loops);
}

} // namespace

Coefficients coefficientsOf(const Tree &tree)
{
    BoxKinship<Identity> kinship = kinshipOver(tree);
    Coefficients result;
    result.inbreeding = kinship.inbreedingOf(1);
    const std::map<int, double> shares = kinship.sharesOf(1);

    // Every ancestor known, by its first box, with each place it holds.
    std::map<int, RepeatedAncestor> byFirstBox;
    // Box 1 is the subject itself, so only boxes from 2 on count as ancestors.
    for (int box = 2; box < boxCount; ++box) {
        const Identity who = tree.boxes[size_t(box)].identity();
        if (!who.isSomebody())
            continue;
        ++result.knownAncestors;
        const int first = kinship.firstBoxOf(who);
        RepeatedAncestor &ancestor = byFirstBox[first];
        // The name and share come from the ancestor's first box, so they are taken only when the
        // ancestor is first met.
        if (ancestor.times == 0) {
            ancestor.name = tree.boxes[size_t(first)].name;
            const auto share = shares.find(first);
            ancestor.share = share == shares.end() ? 0 : share->second;
        }
        ++ancestor.times;
        ancestor.generations.append(generationOf(box));
    }
    int distinct = 0;
    for (const auto &[box, ancestor] : byFirstBox) {
        ++distinct;
        if (ancestor.times > 1)
            result.repeated.append(ancestor);
    }
    // A place without a name counts as a distinct ancestor: only one met again lowers the figure.
    const int repeats = result.knownAncestors - distinct;
    // Each repeat takes one place out of ancestorPlaces, so a chart with no repeats scores 1.
    result.distinctAncestors = double(ancestorPlaces - repeats) / double(ancestorPlaces);
    return result;
}

} // namespace Pedigree
