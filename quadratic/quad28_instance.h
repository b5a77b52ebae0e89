// The two-layer instance of quad28: 19 nodes in layer 1, 21 in layer 2, 48
// edges and no twin nodes; layer 1 in the lexicographic pair order, layer 2 in
// the interleaved one; and the crossing count form expanded from it.
#pragma once

#include <string_view>

#include "quadratic/crossing_form.h"
#include "quadratic/expanded_quadratic.h"

namespace evaluators::quad28 {

// The layer-2 neighbours of layer-1 nodes 1..19.
// clang-format off
constexpr std::string_view kNeighbours[] = {
    "21",                   // 1
    "3, 4, 7, 9, 16, 17",   // 2
    "7, 9",                 // 3
    "9",                    // 4
    "14",                   // 5
    "2, 4, 10, 20",         // 6
    "2, 5, 13",             // 7
    "2",                    // 8
    "8, 15, 17, 18",        // 9
    "9, 19",                // 10
    "1",                    // 11
    "7, 13",                // 12
    "6, 14, 16",            // 13
    "18, 19",               // 14
    "3, 9, 15, 18",         // 15
    "3, 7, 12, 16",         // 16
    "6, 8, 20",             // 17
    "12, 20",               // 18
    "4, 11",                // 19
};
// clang-format on

constexpr crossing::Instance kInstance{
    .layer1 = {.nodes = 19, .order = crossing::PairOrder::kLexicographic},
    .layer2 = {.nodes = 21, .order = crossing::PairOrder::kInterleaved},
    .neighbours = kNeighbours,
};

constexpr auto kForm = crossing::expanded<kInstance>();
// The form as the program evaluates it.
constexpr auto kTerms = expanded_quadratic::single_precision(kForm);

}  // namespace evaluators::quad28
