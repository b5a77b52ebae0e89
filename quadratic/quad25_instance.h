// The instance of quad25: 20 items in one row, their widths and the weights
// of their 190 pairs, and the layout polynomial expanded from them.
#pragma once

#include "common/pair_order.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/layout_form.h"

namespace evaluators::quad25 {

constexpr std::size_t kItemCount = 20;
// One order variable per unordered pair: item 1 pairs with 19 later items, item 2 with 18, down to
// none for item 20, giving 20 * 19 / 2 = 190. The count depends on the number of items alone, so a
// pair of weight 0, such as items 1 and 2, is still included. Growth is quadratic: a 21st item
// would add 20 inputs.
constexpr std::size_t kInputCount = pair_order::pair_count(kItemCount);

// clang-format off
constexpr layout::Instance<kItemCount> kInstance{
    // width of item 1, 2, ..., 20
    {20, 3, 9, 3, 7, 3, 7, 5, 9, 6, 5, 3, 9, 3, 7, 3, 7, 5, 9, 6},
    // pair weights: row p, column q (q > p)
    {{
        { 0,  0,  5,  0,  5,  2, 10,  3,  1,  5,  5,  5,  0,  0,  5,  4,  4,  0,  0,  1},  // 1
        { 0,  0,  3, 10,  5,  1,  5,  1,  2,  4,  2,  5,  0, 10, 10,  3,  0,  5, 10,  5},  // 2
        { 0,  0,  0,  2,  0,  5,  2,  4,  4,  5,  0,  0,  0,  5,  1,  0,  0,  5,  0,  0},  // 3
        { 0,  0,  0,  0,  1,  0,  5,  2,  1,  0, 10,  2,  2,  0,  2,  1,  5,  2,  5,  5},  // 4
        { 0,  0,  0,  0,  0,  5,  6,  5,  2,  5,  2,  0,  5,  1,  1,  1,  5,  2,  5,  1},  // 5
        { 0,  0,  0,  0,  0,  0,  5,  2,  1,  6,  0,  0, 10,  0,  2,  0,  1,  0,  1,  5},  // 6
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5, 10,  2,  2,  5,  1,  2,  1,  0, 10},  // 7
        { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1, 10, 10,  2,  0, 10,  2,  5,  2,  2, 10},  // 8
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  0,  3,  5,  5,  0,  5,  0,  0,  0,  2},  // 9
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5,  5,  0,  5,  1,  0,  0,  5,  5,  2},  // 10
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5,  2,  5,  1, 10,  0,  2,  2,  5},  // 11
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  2, 10,  5,  0,  1,  1,  2,  5},  // 12
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  1,  0,  0,  0,  5},  // 13
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5,  5,  1,  5,  5,  0},  // 14
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  3,  0,  5, 10, 10},  // 15
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  0},  // 16
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  5,  2,  0},  // 17
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1},  // 18
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  6},  // 19
        { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 20
    }}};
// clang-format on

constexpr auto kForm = layout::expanded<kInstance>();
// The form as the program evaluates it.
constexpr auto kTerms = expanded_quadratic::single_precision(kForm);

}  // namespace evaluators::quad25
