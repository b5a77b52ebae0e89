// The instance of quad26: 30 groups of seven inputs, the 57 links between
// first-half groups (1..15) and second-half groups (16..30) with their link
// weights, and the five first-half inputs that are outer inputs of some of
// their terms.
#pragma once

#include "quadratic/linked_group_form.h"

namespace evaluators::quad26 {

using linked_group::FirstHalfOuter;
using linked_group::input_of;
using linked_group::Link;

constexpr std::size_t kInputCount = 210;
constexpr std::size_t kGroupCount = 30;
constexpr std::size_t kSecondHalfFirstGroup = 16;

// {first-half group, second-half group, link weight}
// clang-format off
constexpr std::array<Link, 57> kLinks{{
    {1, 17, 31}, {1, 22, 38}, {1, 23, 39}, {1, 30, 22},
    {2, 18, 23}, {2, 24, 24}, {2, 29, 20}, {2, 30, 17},
    {3, 19, 15}, {3, 22, 18}, {3, 23, 30},
    {4, 16, 43}, {4, 17, 40}, {4, 21, 28}, {4, 22, 15}, {4, 24, 26}, {4, 26, 31}, {4, 30, 50},
    {5, 18, 21}, {5, 22, 20}, {5, 23, 12}, {5, 24, 38}, {5, 26, 12},
    {6, 17, 46}, {6, 25, 38}, {6, 30, 34},
    {7, 18, 31}, {7, 28, 31},
    {8, 24, 16}, {8, 28, 23}, {8, 29, 23},
    {9, 18, 20}, {9, 19, 20}, {9, 21, 39}, {9, 23, 31}, {9, 26, 11}, {9, 27, 17},
    {10, 16, 38}, {10, 21, 49}, {10, 30, 42},
    {11, 27, 25},
    {12, 23, 32}, {12, 27, 45}, {12, 30, 43},
    {13, 18, 33}, {13, 21, 14}, {13, 22, 30}, {13, 26, 16},
    {14, 16, 31}, {14, 20, 34}, {14, 21, 30}, {14, 23, 34}, {14, 24, 14}, {14, 29, 23},
    {15, 17, 41}, {15, 26, 32}, {15, 28, 25},
}};
// clang-format on

// x(4,1) and x(4,7) take their terms with all of group 4's partner groups
// but four mirrored inputs; x(6,1) and x(6,7) their terms with group 25;
// x(6,6) five of its terms with group 25.
// clang-format off
constexpr std::array<FirstHalfOuter, 5> kFirstHalfOuters{{
    {input_of(4, 1), {16, 17, 21, 22, 24, 26, 30},
     {input_of(17, 3), input_of(21, 6), input_of(24, 7), input_of(30, 1)}},
    {input_of(4, 7), {16, 17, 21, 22, 24, 26, 30},
     {input_of(17, 5), input_of(21, 2), input_of(24, 1), input_of(30, 7)}},
    {input_of(6, 1), {25}, {}},
    {input_of(6, 7), {25}, {}},
    {input_of(6, 6), {25}, {input_of(25, 5), input_of(25, 7)}},
}};
// clang-format on

constexpr std::size_t kOuterCount = 105 + kFirstHalfOuters.size();

constexpr auto kForm = linked_group::build<kOuterCount, 57 * 49>(
    kLinks, kFirstHalfOuters, input_of(kSecondHalfFirstGroup, 1), kInputCount);

}  // namespace evaluators::quad26
