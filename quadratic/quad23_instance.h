// The crossing count of quad23: an upper layer U1..U10 and a lower layer
// L1..L11 joined by 19 edges. The upper pairs are in the lexicographic order;
// the lower pairs have an order of their own, and L2, L7 and L11, whose only
// neighbour is U2, have no order variables among themselves. Each pair of
// edges (Ua, Lp), (Ub, Lq) with a < b and p != q is one signed pair of inputs,
// which is the pair combination ((a,b),{p,q}) of the two-layer crossing form;
// no pair combination holds all four edges, so no two edge pairs meet in one
// product.
#pragma once

#include <string_view>

#include "quadratic/crossing_form.h"
#include "quadratic/expanded_quadratic.h"

namespace evaluators::quad23 {

// The lower-layer neighbours of U1..U10.
// clang-format off
constexpr std::string_view kNeighbours[] = {
    "9",        // U1
    "2, 7, 11", // U2
    "9, 10",    // U3
    "5, 6, 9",  // U4
    "10",       // U5
    "8, 9",     // U6
    "3, 9",     // U7
    "4, 8",     // U8
    "6",        // U9
    "1, 8",     // U10
};
// clang-format on

constexpr crossing::NodePair kLowerTwins[] = {{2, 7}, {2, 11}, {7, 11}};

// The lower pairs in input order, x46..x97.
// clang-format off
constexpr crossing::NodePair kLowerOrder[] = {
    {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10},
    {2, 3}, {1, 11},
    {2, 4}, {2, 5}, {2, 6}, {2, 8}, {2, 9}, {2, 10},
    {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}, {3, 11},
    {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11},
    {5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11},
    {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11},
    {7, 8}, {7, 9}, {7, 10},
    {8, 9}, {8, 10}, {8, 11},
    {9, 10}, {9, 11},
    {10, 11},
};
// clang-format on

constexpr crossing::Instance kInstance{
    .layer1 = {.nodes = 10, .order = crossing::PairOrder::kLexicographic},
    .layer2 = {.nodes = 11,
               .order = crossing::PairOrder::kListed,
               .without_variable = kLowerTwins,
               .listed = kLowerOrder},
    .neighbours = kNeighbours,
};

constexpr auto kForm = crossing::expanded<kInstance>();
// The form as the program evaluates it.
constexpr auto kTerms = expanded_quadratic::single_precision(kForm);

}  // namespace evaluators::quad23
