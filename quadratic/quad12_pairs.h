// The pair list of quad12: 15 inputs, constant 0, 24 signed pairs (16 with
// J = +1, 8 with J = -1), grouped by the smaller input, and the polynomial
// expanded from it.
#pragma once

#include "quadratic/expanded_quadratic.h"
#include "quadratic/pair_penalty_form.h"

namespace evaluators::quad12 {

// clang-format off
constexpr pair_penalty::Instance<15, 24> kInstance{
    .constant = 0,
    .pairs = {{
        {1, 3, +1}, {1, 7, +1},
        {2, 5, +1}, {2, 10, +1},
        {3, 4, -1}, {3, 12, -1}, {3, 14, -1},
        {4, 9, +1}, {4, 5, -1}, {4, 15, -1},
        {5, 6, +1}, {5, 8, +1},
        {6, 9, +1},
        {7, 12, +1}, {7, 13, +1}, {7, 8, -1},
        {8, 10, +1}, {8, 15, +1},
        {9, 11, +1}, {9, 12, -1},
        {10, 11, +1}, {10, 12, +1},
        {13, 15, -1},
        {14, 15, +1},
    }},
};
// clang-format on

constexpr auto kForm = pair_penalty::expanded<kInstance>();
// The form as the program evaluates it.
constexpr auto kTerms = expanded_quadratic::single_precision(kForm);

}  // namespace evaluators::quad12
