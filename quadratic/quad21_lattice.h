// quad21 lattice: 27 three-component site vectors on a periodic 3 x 3 x 3
// lattice, integer couplings.
#pragma once

#include <cstddef>

#include "quadratic/lattice_form.h"

namespace evaluators::quad21 {

inline constexpr lattice::AxisLengths<3> kAxisLengths{3, 3, 3};
inline constexpr std::size_t kSiteCount = lattice::site_count(kAxisLengths);
inline constexpr std::size_t kBondCount = lattice::bond_count(kAxisLengths);
inline constexpr std::size_t kInputCount = lattice::kComponents * kSiteCount;
static_assert(kInputCount == 81);

// One row per site s = 9*c1 + 3*c2 + c3: {J1(s), J2(s), J3(s)}.
inline constexpr lattice::CouplingTable<3, kSiteCount> kCouplings =
    // clang-format off
    lattice::by_axis<3, kSiteCount>({{
        {{-145869,   -8522,   -2042}},  // s =  0: 0 0 0
        {{  15677,  -39758,  -33798}},  // s =  1: 0 0 1
        {{ -25900, -107376,  129255}},  // s =  2: 0 0 2
        {{ -11373,  162003,   91287}},  // s =  3: 0 1 0
        {{   4677,   13532,  124357}},  // s =  4: 0 1 1
        {{  47897,     184,  124870}},  // s =  5: 0 1 2
        {{  77346,   36910,  244323}},  // s =  6: 0 2 0
        {{ -64607,   11107, -253603}},  // s =  7: 0 2 1
        {{ 161607,   22779,   86471}},  // s =  8: 0 2 2
        {{-109445,  126297, -141201}},  // s =  9: 1 0 0
        {{ 109539,  -85164, -133217}},  // s = 10: 1 0 1
        {{ -30705,   16583,   98698}},  // s = 11: 1 0 2
        {{ -45147,  230817,  -23313}},  // s = 12: 1 1 0
        {{  24227,  144765,   64517}},  // s = 13: 1 1 1
        {{ -37029,  -72744,   89988}},  // s = 14: 1 1 2
        {{ -55976,   55703,   62016}},  // s = 15: 1 2 0
        {{  93391,   83576,  -18978}},  // s = 16: 1 2 1
        {{  19705,   79672,    4269}},  // s = 17: 1 2 2
        {{ 127657,   34970, -209910}},  // s = 18: 2 0 0
        {{  73973,   22984,    -636}},  // s = 19: 2 0 1
        {{ 148330,   18051, -212130}},  // s = 20: 2 0 2
        {{ -47393,  -13122,   37051}},  // s = 21: 2 1 0
        {{  -1151,   51800,  -66834}},  // s = 22: 2 1 1
        {{  44236,  108829,  -14833}},  // s = 23: 2 1 2
        {{  79541, -105842,   62586}},  // s = 24: 2 2 0
        {{ -15251, -194676,   11036}},  // s = 25: 2 2 1
        {{ -38842,   14026,  -78649}},  // s = 26: 2 2 2
    }});
// clang-format on

// The bonds in summation order, derived from the lattice and its couplings.
inline constexpr auto kBonds =
    lattice::bonds<kBondCount>(kAxisLengths, kCouplings);

}  // namespace evaluators::quad21
