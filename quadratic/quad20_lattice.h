// quad20 lattice: 27 three-component site vectors on a periodic 3 x 3 x 3
// lattice, couplings +1/-1.
#pragma once

#include <cstddef>

#include "quadratic/lattice_form.h"

namespace evaluators::quad20 {

inline constexpr lattice::AxisLengths<3> kAxisLengths{3, 3, 3};
inline constexpr std::size_t kSiteCount = lattice::site_count(kAxisLengths);
inline constexpr std::size_t kBondCount = lattice::bond_count(kAxisLengths);
inline constexpr std::size_t kInputCount = lattice::kComponents * kSiteCount;
static_assert(kInputCount == 81);

// J_k(s) for s = 0, 1, 2, ...: one sign per site, in groups of one run of
// the last axis; '.' marks a site without a coupling on that axis.
// clang-format off
inline constexpr lattice::CouplingTable<3, kSiteCount> kCouplings{{
    lattice::signs<kSiteCount>("--+ +-+ -+- -++ +-+ ++- --- -++ ++-"),  // axis 1 (length 3)
    lattice::signs<kSiteCount>("+-+ --+ +++ --- -+- --+ --+ +-- ++-"),  // axis 2 (length 3)
    lattice::signs<kSiteCount>("--- -++ -+- +-- ++- +++ +-+ -+- +++"),  // axis 3 (length 3)
}};
// clang-format on

// The bonds in summation order, derived from the lattice and its couplings.
inline constexpr auto kBonds =
    lattice::bonds<kBondCount>(kAxisLengths, kCouplings);

}  // namespace evaluators::quad20
