#pragma once

#include "kennel/PedigreeTree.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>

// Kinship over the 31 boxes of a five-generation pedigree (box 1 the dog,
// box 2k the sire of box k, 2k + 1 its dam), each pair computed once. Who
// stands in a box is a Who: anything that tells whether it is somebody
// (isSomebody) and whether it is the same ancestor as another (sameAs) -
// the chart's identities, or plain card numbers.
namespace Pedigree {

template<typename Who> class BoxKinship
{
public:
    using Identities = std::array<Who, boxCount>;

    /// cut: the boxes cut by a loop, which take no part, nor any path through them.
    BoxKinship(Identities identities, const std::array<bool, boxCount> &cut)
        : m_identity(std::move(identities))
        , m_cut(cut)
    {
        m_kinship.fill(notYet);
        m_inbreeding.fill(notYet);
    }

    /// The coefficient of inbreeding of the individual in box, from the boxes above it.
    double inbreedingOf(int box)
    {
        if (2 * box >= boxCount)
            return 0;
        double &known = m_inbreeding[size_t(box)];
        if (!std::isnan(known))
            return known;
        // Only typed names that contradict each other (a dog its own
        // ancestor across two lines) lead back here while the coefficient is
        // being computed: there it counts as not inbred, and the sum ends.
        known = 0;
        const double coefficient = between(2 * box, 2 * box + 1);
        m_inbreeding[size_t(box)] = coefficient;
        return coefficient;
    }

    /// The part of the coefficient of box owed to each common ancestor, by
    /// the ancestor's first box; the parts add up to the coefficient.
    std::map<int, double> sharesOf(int box)
    {
        std::map<int, double> shares;
        shareOut(2 * box, 2 * box + 1, 1, shares);
        return shares;
    }

    /// The first box that holds who, whose boxes above tell the most of it;
    /// the dog itself is no ancestor.
    int firstBoxOf(const Who &who) const
    {
        for (int box = 2; box < boxCount; ++box)
            if (who.sameAs(m_identity[size_t(box)]))
                return box;
        return 0;
    }

private:
    static constexpr double notYet = std::numeric_limits<double>::quiet_NaN();

    // What the kinship of two boxes comes to: they are one ancestor, or one
    // of them gives way to its parents.
    struct Step
    {
        int ancestor = 0; // its first box, when they are one
        int givingWay = 0;
        int other = 0;
    };

    static bool isInSubtree(int box, int root)
    {
        while (box > root)
            box /= 2;
        return box == root;
    }

    Step stepFor(int x, int y) const
    {
        if (m_identity[size_t(x)].sameAs(m_identity[size_t(y)]))
            return { firstBoxOf(m_identity[size_t(x)]), 0, 0 };
        // The younger gives way: one that the other's boxes hold above it is the elder.
        if (isAbove(m_identity[size_t(x)], y))
            return { 0, y, x };
        if (isAbove(m_identity[size_t(y)], x))
            return { 0, x, y };
        return generationOf(y) < generationOf(x) ? Step { 0, y, x } : Step { 0, x, y };
    }

    bool isAbove(const Who &who, int box) const
    {
        if (!who.isSomebody())
            return false;
        for (int above = 2 * box; above < boxCount; ++above)
            if (isInSubtree(above, box) && who.sameAs(m_identity[size_t(above)]))
                return true;
        return false;
    }

    // Beyond the fifth generation nothing is known; a box cut by a loop, and
    // so every path through it, counts for nothing.
    bool takesPart(int box) const { return box < boxCount && !m_cut[size_t(box)]; }

    double between(int x, int y)
    {
        if (!takesPart(x) || !takesPart(y))
            return 0;
        double &known = m_kinship[size_t(x * boxCount + y)];
        if (!std::isnan(known))
            return known;
        const Step step = stepFor(x, y);
        const double kinship = step.ancestor
            ? (1 + inbreedingOf(step.ancestor)) / 2
            : (between(2 * step.givingWay, step.other) + between(2 * step.givingWay + 1, step.other)) / 2;
        m_kinship[size_t(x * boxCount + y)] = kinship;
        return kinship;
    }

    // The same walk as between, carrying the weight of the paths that lead to each meeting.
    void shareOut(int x, int y, double weight, std::map<int, double> &shares)
    {
        if (!takesPart(x) || !takesPart(y))
            return;
        const Step step = stepFor(x, y);
        if (step.ancestor) {
            shares[step.ancestor] += weight * (1 + inbreedingOf(step.ancestor)) / 2;
            return;
        }
        shareOut(2 * step.givingWay, step.other, weight / 2, shares);
        shareOut(2 * step.givingWay + 1, step.other, weight / 2, shares);
    }

    Identities m_identity;
    std::array<bool, boxCount> m_cut;
    std::array<double, boxCount> m_inbreeding;
    std::array<double, boxCount * boxCount> m_kinship;
};

} // namespace Pedigree
