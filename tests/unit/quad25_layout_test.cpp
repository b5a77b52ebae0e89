// The layout polynomial of quad25 as expanded from its widths and pair
// weights: its counts, extremes and telling coefficients, and, through the
// built program, the cost of consistent rows computed directly from the
// positions of the items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/pair_order.h"
#include "quadratic/quad25_instance.h"
#include "tests/support/program_run.h"

namespace {

using evaluators::quad25::kForm;
using evaluators::quad25::kInstance;
using evaluators::quad25::kItemCount;

// Items are numbered from 1 and the table from 0, so item 1 reads width[0].
int width(std::size_t item) { return kInstance.width[item - 1]; }
// Gives the weight of a pair in either order of its items, read from above the diagonal: weight(5,
// 2) and weight(2, 5) both read weight[1][4]. The loops below do not ask for two equal items.
int weight(std::size_t p, std::size_t q) {
  return p < q ? kInstance.weight[p - 1][q - 1]
               : kInstance.weight[q - 1][p - 1];
}
std::size_t input(std::size_t a, std::size_t b) {
  return evaluators::pair_order::lexicographic_number(kItemCount, a, b);
}

// The linear coefficients, x1's first; 0 for an input without a term.
std::vector<int> linear_coefficients() {
  std::vector<int> lin(kForm.input_count, 0);
  for (const auto& t : kForm.linear) lin[t.input - 1] = t.coefficient;
  return lin;
}

// The three ways the two pairs of a product can share one of their items
// a < b < c.
enum class Shared { kFirst, kMiddle, kLast };

// The pair of items behind each input, from walking the lexicographic order.
std::vector<std::pair<std::size_t, std::size_t>> pairs_by_input() {
  // Entry 0 is a placeholder, so that pairs[k] belongs to input k; the vector therefore holds 191
  // entries for 190 inputs.
  std::vector<std::pair<std::size_t, std::size_t>> pairs(1);
  for (std::size_t a = 1; a <= kItemCount; ++a) {
    for (std::size_t b = a + 1; b <= kItemCount; ++b) pairs.emplace_back(a, b);
  }
  return pairs;
}

TEST(Quad25Instance, WidthsAndWeights) {
  EXPECT_EQ(std::accumulate(kInstance.width.begin(), kInstance.width.end(), 0),
            129);
  int zero = 0;
  std::set<int> nonzero_values;
  for (std::size_t p = 1; p <= kItemCount; ++p) {
    for (std::size_t q = p + 1; q <= kItemCount; ++q) {
      const int b = weight(p, q);
      if (b == 0)
        ++zero;
      else
        nonzero_values.insert(b);
    }
  }
  // Of the 190 pairs, 141 are left with a nonzero weight, which fixes the number of product terms
  // checked further down.
  EXPECT_EQ(zero, 49);
  EXPECT_EQ(nonzero_values, (std::set<int>{1, 2, 3, 4, 5, 6, 10}));
}

TEST(Quad25Expansion, PairInputsFollowTheLexicographicOrder) {
  const auto pairs = pairs_by_input();
  ASSERT_EQ(pairs.size(), 191u);
  for (std::size_t k = 1; k <= 190; ++k) {
    EXPECT_EQ(input(pairs[k].first, pairs[k].second), k);
  }
  // The 19 pairs that start with item 1 come first, so (2,3) is input 20; the order ends with
  // (18,19), (18,20), (19,20) as 188, 189, 190.
  EXPECT_EQ(input(2, 3), 20u);
  EXPECT_EQ(input(18, 20), 189u);
}

TEST(Quad25Expansion, ConstantIsTheCostOfTheIdentityRow) {
  // Centres of the row 1, 2, ..., 20, doubled to stay in whole numbers.
  int twice_cost = 0, left = 0;
  std::vector<int> twice_centre(kItemCount + 1);
  for (std::size_t a = 1; a <= kItemCount; ++a) {
    // An item's centre is left + width/2; doubled, an item of width 7 that starts at 10 gives 27
    // instead of 13.5.
    twice_centre[a] = 2 * left + width(a);
    left += width(a);
  }
  for (std::size_t p = 1; p <= kItemCount; ++p) {
    for (std::size_t q = p + 1; q <= kItemCount; ++q) {
      // In this row q stands to the right of p, so the difference is positive without an absolute
      // value.
      twice_cost += weight(p, q) * (twice_centre[q] - twice_centre[p]);
    }
  }
  EXPECT_EQ(twice_cost, 2 * 22909);
  // The constant is the value with all inputs 0, which encodes the row 20, ..., 1. Reversing a row
  // keeps every distance, so it costs as much as the identity row.
  EXPECT_EQ(kForm.constant, 22909);
}

TEST(Quad25Expansion, LinearCoefficients) {
  ASSERT_EQ(kForm.linear.size(), 190u);  // one term for every input
  const std::vector<int> lin = linear_coefficients();
  // The closed form of the coefficient of x(a,b).
  for (std::size_t a = 1; a <= kItemCount; ++a) {
    for (std::size_t b = a + 1; b <= kItemCount; ++b) {
      // The other items fall into three ranges: before a, between a and b, and after b. Sums over
      // weights of b are multiplied by the width of a, and sums over weights of a by the width of
      // b. The loops skip a and b themselves, so weight(a, b) does not enter its own coefficient.
      // For (1,2) only the two sums after b are non-empty.
      int after_b = 0, between_to_b = 0, before_a_to_b = 0;
      int between_from_a = 0, before_a_to_a = 0, after_b_from_a = 0;
      for (std::size_t q = b + 1; q <= kItemCount; ++q) {
        after_b += weight(b, q);
        after_b_from_a += weight(a, q);
      }
      for (std::size_t p = a + 1; p < b; ++p) {
        between_to_b += weight(p, b);
        between_from_a += weight(a, p);
      }
      for (std::size_t p = 1; p < a; ++p) {
        before_a_to_b += weight(p, b);
        before_a_to_a += weight(p, a);
      }
      const int expected =
          width(a) * (after_b + between_to_b - before_a_to_b) +
          width(b) * (between_from_a + before_a_to_a - after_b_from_a);
      EXPECT_EQ(lin[input(a, b) - 1], expected) << "pair " << a << "," << b;
    }
  }
  EXPECT_EQ(*std::min_element(lin.begin(), lin.end()), -618);
  EXPECT_EQ(*std::max_element(lin.begin(), lin.end()), 1764);
  // Adding 1 turns the offset into an input number: the minimum belongs to (2,3), the maximum to
  // (1,20).
  EXPECT_EQ(std::min_element(lin.begin(), lin.end()) - lin.begin() + 1, 20);
  EXPECT_EQ(std::max_element(lin.begin(), lin.end()) - lin.begin() + 1, 19);
  EXPECT_EQ(lin[0], 1455);
  EXPECT_EQ(lin[1], 270);
  EXPECT_EQ(lin[189], -291);
  // 162 positive and 28 negative coefficients make up all 190, so none is zero.
  EXPECT_EQ(std::count_if(lin.begin(), lin.end(), [](int c) { return c > 0; }),
            162);
  EXPECT_EQ(std::count_if(lin.begin(), lin.end(), [](int c) { return c < 0; }),
            28);
}

TEST(Quad25Expansion, ProductTerms) {
  const auto pairs = pairs_by_input();
  const auto& products = kForm.products;
  // Each nonzero pair weight gives one product with each of the 18 other items: 141 * 18 = 2538.
  // The three kinds counted at the end add up to the same number.
  ASSERT_EQ(products.size(), 2538u);
  std::map<Shared, int> by_kind;
  std::set<std::pair<std::size_t, std::size_t>> seen;
  int lowest = 0, highest = 0;
  for (const auto& t : products) {
    const int coefficient = t.coefficient;
    // The comparisons with {ab, ac} and the like below, and the search for repeated terms, both
    // rely on the smaller input coming first.
    ASSERT_LT(t.first, t.second);
    EXPECT_TRUE(seen.emplace(t.first, t.second).second) << "merged term";
    EXPECT_EQ(coefficient % 2, 0);
    EXPECT_NE(coefficient, 0);
    lowest = std::min(lowest, coefficient);
    highest = std::max(highest, coefficient);
    // The two pairs share exactly one item; the coefficient follows from
    // which of the three items a < b < c is shared.
    const auto [p1, q1] = pairs[t.first];
    const auto [p2, q2] = pairs[t.second];
    // The set drops the repeated item and sorts the rest: (2,5) and (2,9) leave 2, 5, 9. Two pairs
    // without a common item would leave four.
    std::set<std::size_t> items{p1, q1, p2, q2};
    ASSERT_EQ(items.size(), 3u);
    auto it = items.begin();
    const std::size_t a = *it++, b = *it++, c = *it;
    const std::size_t ab = input(a, b), ac = input(a, c), bc = input(b, c);
    const std::pair<std::size_t, std::size_t> got{t.first, t.second};
    // The shared item adds its width to the distance of the other two when it stands between them.
    // Item a is between b and c when x(a,b) and x(a,c) differ, which is x + y - 2xy, hence the
    // factor -2; the same holds for c. The middle item b is between a and c when x(a,b) and x(b,c)
    // are equal, which is 1 - x - y + 2xy, hence +2.
    if (got == std::pair{ab, ac}) {
      ++by_kind[Shared::kFirst];
      EXPECT_EQ(coefficient, -2 * weight(b, c) * width(a));
    } else if (got == std::pair{ab, bc}) {
      ++by_kind[Shared::kMiddle];
      EXPECT_EQ(coefficient, 2 * weight(a, c) * width(b));
    } else {
      ASSERT_EQ(got, (std::pair{ac, bc}));
      ++by_kind[Shared::kLast];
      EXPECT_EQ(coefficient, -2 * weight(a, b) * width(c));
    }
  }
  EXPECT_EQ(by_kind[Shared::kFirst], 841);
  EXPECT_EQ(by_kind[Shared::kMiddle], 826);
  EXPECT_EQ(by_kind[Shared::kLast], 871);
  EXPECT_EQ(lowest, -400);
  EXPECT_EQ(highest, 180);
}

TEST(Quad25Expansion, CoefficientSums) {
  // The sum of all magnitudes bounds every partial sum for 0/1 inputs, in whatever order the terms
  // are added.
  long magnitude = kForm.constant, sum = 0;
  for (int c : linear_coefficients()) {
    magnitude += std::abs(c);
    sum += c;
  }
  for (const auto& t : kForm.products) {
    magnitude += std::abs(t.coefficient);
    sum += t.coefficient;
  }
  EXPECT_LT(magnitude, 1L << 18);
  EXPECT_EQ(sum, 0);  // all inputs 1 give the constant again
}

// Runs quad25 on one input vector and returns what it wrote.
std::string run_quad25(const std::vector<int>& inputs) {
  std::string text;
  for (int v : inputs) text += std::to_string(v) + " ";
  const auto run = evaluators::testing::run_on_input(
      std::string(EVALUATORS_BIN_DIR) + "/quad25", text);
  // The ASSERT macros need a function returning void, so this helper uses EXPECT and carries on
  // after a failure.
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, "");
  // If there is no output, the placeholder text makes the caller's comparison fail with a readable
  // message.
  return run.output.value_or("<no output.txt>");
}

TEST(Quad25Program, ConsistentRowsCostTheirLayout) {
  std::mt19937 random(20251);
  std::vector<std::size_t> row(kItemCount);
  std::iota(row.begin(), row.end(), 1);
  for (int trial = 0; trial < 12; ++trial) {
    std::shuffle(row.begin(), row.end(), random);
    std::vector<int> position(kItemCount + 1), twice_centre(kItemCount + 1);
    int left = 0;
    for (std::size_t k = 0; k < kItemCount; ++k) {
      position[row[k]] = int(k);
      twice_centre[row[k]] = 2 * left + width(row[k]);
      left += width(row[k]);
    }
    int twice_cost = 0;
    std::vector<int> inputs, mirrored;
    for (std::size_t a = 1; a <= kItemCount; ++a) {
      for (std::size_t b = a + 1; b <= kItemCount; ++b) {
        twice_cost +=
            weight(a, b) * std::abs(twice_centre[a] - twice_centre[b]);
        // The loops visit the pairs in lexicographic order, so pushing back puts each value at the
        // place of its input.
        inputs.push_back(position[a] < position[b] ? 1 : 0);
        // Flipping every input describes the row read from the other end, where all distances and
        // so the cost stay the same.
        mirrored.push_back(1 - inputs.back());
      }
    }
    // An odd value would lose its half in the division below and could hide a wrong cost.
    ASSERT_EQ(twice_cost % 2, 0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%d.000000", twice_cost / 2);
    EXPECT_EQ(run_quad25(inputs), expected) << "trial " << trial;
    EXPECT_EQ(run_quad25(mirrored), expected) << "mirror of trial " << trial;
  }
}

}  // namespace
