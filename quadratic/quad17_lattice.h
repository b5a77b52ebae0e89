// quad17 lattice: 16 three-component site vectors on a periodic 4 x 4 lattice,
// couplings +1/-1.
#pragma once

#include <cstddef>

#include "quadratic/lattice_form.h"

namespace evaluators::quad17 {

inline constexpr lattice::AxisLengths<2> kAxisLengths{4, 4};
inline constexpr std::size_t kSiteCount = lattice::site_count(kAxisLengths);
inline constexpr std::size_t kBondCount = lattice::bond_count(kAxisLengths);
inline constexpr std::size_t kInputCount = lattice::kComponents * kSiteCount;
static_assert(kInputCount == 48);

// J_k(s) for s = 0, 1, 2, ...: one sign per site, in groups of one run of
// the last axis; '.' marks a site without a coupling on that axis.
inline constexpr lattice::CouplingTable<2, kSiteCount> kCouplings{{
    lattice::signs<kSiteCount>("+++- -+-- -+-- +-++"),  // axis 1 (length 4)
    lattice::signs<kSiteCount>("-+-- --++ ++-+ +-+-"),  // axis 2 (length 4)
}};

// The bonds in summation order, derived from the lattice and its couplings.
inline constexpr auto kBonds =
    lattice::bonds<kBondCount>(kAxisLengths, kCouplings);

}  // namespace evaluators::quad17
