// The two-layer instance of quad24: 14 nodes in each layer, 176 edges, both
// layers in the interleaved pair order with the pairs of twin nodes skipped,
// and the crossing count form expanded from it.
#pragma once

#include <string_view>

#include "quadratic/crossing_form.h"
#include "quadratic/expanded_quadratic.h"

namespace evaluators::quad24 {

// The layer-2 neighbours of layer-1 nodes 1..14.
// clang-format off
constexpr std::string_view kNeighbours[] = {
    "1-11, 13, 14",    // 1
    "2-8, 10, 12-14",  // 2
    "1, 2, 4-6, 8-12", // 3
    "1, 2, 4-14",      // 4
    "1, 3-13",         // 5
    "2-14",            // 6
    "1-14",            // 7
    "2, 4-9, 11-14",   // 8
    "1-14",            // 9
    "1-14",            // 10
    "1-7, 9-14",       // 11
    "2-14",            // 12
    "2-4, 6, 8-14",    // 13
    "1-14",            // 14
};
// clang-format on

// Twin classes {7, 9, 10, 14} and {6, 12} in layer 1, {4, 6} and {9, 11} in
// layer 2: their pairs have no order variable.
constexpr crossing::NodePair kLayer1Twins[] = {
    {6, 12}, {7, 9}, {7, 10}, {7, 14}, {9, 10}, {9, 14}, {10, 14}};
constexpr crossing::NodePair kLayer2Twins[] = {{4, 6}, {9, 11}};

constexpr crossing::Instance kInstance{
    .layer1 = {.nodes = 14,
               .order = crossing::PairOrder::kInterleaved,
               .without_variable = kLayer1Twins},
    .layer2 = {.nodes = 14,
               .order = crossing::PairOrder::kInterleaved,
               .without_variable = kLayer2Twins},
    .neighbours = kNeighbours,
};

constexpr auto kForm = crossing::expanded<kInstance>();
// The form as the program evaluates it.
constexpr auto kTerms = expanded_quadratic::single_precision(kForm);

}  // namespace evaluators::quad24
