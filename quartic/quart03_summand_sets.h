// The seven set summands that quart03 adds to its energy E_{20,15}: each is
// 4*(s_a*s_b*s_c*s_d - 1) on a balanced quadruple within x7..x14 that lies
// in all six windows.
#pragma once

#include <array>

#include "quartic/autocorrelation_energy.h"

namespace evaluators::quart03 {

inline constexpr std::array<autocorrelation::SetSummand, 7> kSetSummands{{
    {{7, 8, 12, 13}},   // S1
    {{7, 8, 13, 14}},   // S2
    {{7, 9, 11, 13}},   // S3
    {{7, 9, 12, 14}},   // S4
    {{7, 10, 11, 14}},  // S5
    {{8, 9, 13, 14}},   // S6
    {{8, 10, 12, 14}},  // S7
}};

}  // namespace evaluators::quart03
