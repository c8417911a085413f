#pragma once

#include "kennel/WholePedigree.h"

#include <cstdint>
#include <vector>

// Every card's coefficient of inbreeding over all the generations the
// archive knows, in one pass over the whole pedigree.
namespace Pedigree {

struct WholeInbreeding
{
    /// Wright's coefficient of each card, as a fraction (0.25 for 25 %), by card number.
    std::vector<double> coefficients;
    /// The deepest generation of ancestors known of each card: 0 when no
    /// parent is known, 1 when only parents are, and so on.
    std::vector<std::int32_t> generations;
};

/// Meuwissen and Luo's method (1992): each card's row of the pedigree's
/// Cholesky factor, walked from the card up through its ancestors, youngest
/// first, gives its coefficient as the weighted sum of the ancestors'
/// Mendelian sampling variances; the cost follows the ancestors a card has,
/// not the size of the archive. Equal to Wright's coefficient as the kinship
/// (tabular) method computes it over the same links.
WholeInbreeding wholeInbreedingOf(const WholePedigree &pedigree);

} // namespace Pedigree
