// The pair-penalty form: its expansion on a small list, and quad12's pair
// list with the given linear coefficients, the two groups its pairs join and
// the values it takes over all 32768 vectors of 0s and 1s.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "quadratic/pair_penalty_form.h"
#include "quadratic/quad12_pairs.h"
#include "tests/unit/crossing_form_support.h"

namespace {

namespace crossing_test = evaluators::crossing_test;
namespace pair_penalty = evaluators::pair_penalty;
using crossing_test::inputs;
using crossing_test::InputSet;
using crossing_test::value;

// r = 5 + (2*x1*x2 - x1 - x2) - (2*x2*x3 - x2 - x3)
//   = 5 - x1 + x3 + 2*x1*x2 - 2*x2*x3: x2's signs cancel.
constexpr pair_penalty::Instance<3, 2> kSmall{5, {{{1, 2, +1}, {2, 3, -1}}}};

// Each pair adds J*(2*xi*xj - xi - xj), so an input's linear coefficient is minus the sum of J
// over its pairs. x2 has J = +1 and J = -1, which sum to 0, and the list of two linear entries
// shows that such an input gets no entry.
TEST(PairPenaltyForm, ExpansionOfASmallList) {
  constexpr auto form = pair_penalty::expanded<kSmall>();
  static_assert(form.input_count == 3 && form.constant == 5);
  ASSERT_EQ(form.linear.size(), 2u);
  EXPECT_EQ(form.linear[0].input, 1u);
  EXPECT_EQ(form.linear[0].coefficient, -1);
  EXPECT_EQ(form.linear[1].input, 3u);
  EXPECT_EQ(form.linear[1].coefficient, 1);
  ASSERT_EQ(form.products.size(), 2u);
  EXPECT_EQ(form.products[0].coefficient, 2);
  EXPECT_EQ(form.products[1].coefficient, -2);
  struct Row {
    float x1, x2, x3, r;
  };
  // The last row leaves 0 and 1, where xi*xi would equal xi: 5 - 3 - 1 + 2*3*2 - 2*2*(-1) = 17.
  for (const Row& row : {Row{0, 0, 0, 5}, Row{1, 0, 0, 4}, Row{0, 1, 0, 5},
                         Row{0, 1, 1, 4}, Row{1, 0, 1, 5}, Row{3, 2, -1, 17}}) {
    EXPECT_EQ(value(form, {row.x1, row.x2, row.x3}), row.r);
  }
}

// quad12's pairs as tabled: partners with J = +1 and with J = -1.
struct TableRow {
  // The smaller input of each pair, so a pair stands in one row only and its key is (smaller,
  // larger).
  std::size_t input;
  const char* plus;
  const char* minus;
};
// clang-format off
const TableRow kPairList[] = {
    {1, "x3, x7", ""}, {2, "x5, x10", ""}, {3, "", "x4, x12, x14"},
    {4, "x9", "x5, x15"}, {5, "x6, x8", ""}, {6, "x9", ""},
    {7, "x12, x13", "x8"}, {8, "x10, x15", ""}, {9, "x11", "x12"},
    {10, "x11, x12", ""}, {13, "", "x15"}, {14, "x15", ""},
};
// clang-format on

// (i, j) -> 2*J.
std::map<std::pair<std::size_t, std::size_t>, int> tabled_pairs() {
  std::map<std::pair<std::size_t, std::size_t>, int> tabled;
  for (const TableRow& row : kPairList) {
    // A row without partners of one sign has an empty list, which is skipped rather than parsed.
    if (*row.plus)
      for (std::size_t j : inputs(row.plus)) tabled[{row.input, j}] = 2;
    if (*row.minus)
      for (std::size_t j : inputs(row.minus)) tabled[{row.input, j}] = -2;
  }
  return tabled;
}

using evaluators::quad12::kForm;

// The form as quad12 evaluates it.
float evaluate(const std::vector<float>& x) {
  return crossing_test::program_value<evaluators::quad12::kTerms>(x);
}

TEST(Quad12Expansion, PairsAndLinearCoefficients) {
  const auto tabled = tabled_pairs();
  std::map<std::pair<std::size_t, std::size_t>, int> derived;
  for (const auto& t : kForm.products)
    derived[{t.first, t.second}] = t.coefficient;
  EXPECT_EQ(derived, tabled);
  // The map above would merge a repeated pair, so the length of the product list is checked as
  // well.
  EXPECT_EQ(kForm.products.size(), 24u);
  EXPECT_EQ(kForm.constant, 0);

  // Indexed by input number from 1. x10 has four pairs, all with J = +1, hence -4; x12 has two of
  // each sign, hence 0.
  const auto linear = crossing_test::linear_by_input(kForm);
  std::map<int, InputSet> by_value;
  for (std::size_t k = 1; k <= 15; ++k) by_value[linear[k]].insert(k);
  EXPECT_EQ(by_value, (std::map<int, InputSet>{{-2, {1, 2, 5, 6, 7, 8, 9, 11}},
                                               {2, {3, 4}},
                                               {-4, {10}},
                                               {0, {12, 13, 14, 15}}}));

  const InputSet group = {1, 2, 4, 6, 8, 11, 12, 13, 14};
  for (const auto& t : kForm.products) {
    // One end of every pair is inside the group and the other outside. The group complement in the
    // values test relies on this.
    EXPECT_NE(group.count(t.first), group.count(t.second))
        << "x" << t.first << " and x" << t.second << " lie in one group";
  }
}

TEST(Quad12Values, AllVectorsOfZerosAndOnes) {
  const InputSet group = {1, 2, 4, 6, 8, 11, 12, 13, 14};
  const auto tabled = tabled_pairs();
  std::map<int, int> reached;
  for (unsigned bits = 0; bits < (1u << 15); ++bits) {
    std::vector<float> x(15), complemented(15), group_complemented(15);
    for (std::size_t k = 0; k < 15; ++k) {
      x[k] = float((bits >> k) & 1u);
      complemented[k] = 1.0f - x[k];
      // Bit k stands for x(k+1), while the group holds input numbers from 1.
      group_complemented[k] = group.count(k + 1) ? 1.0f - x[k] : x[k];
    }
    const float r = evaluate(x);
    // The count of differing pairs with J = -1 less that with J = +1.
    int expected = 0;
    for (const auto& [pair, coefficient] : tabled) {
      // For 0s and 1s, 2*xi*xj - xi - xj is -1 when the two differ and 0 when they are equal.
      if (x[pair.first - 1] != x[pair.second - 1])
        expected += coefficient > 0 ? -1 : 1;
    }
    ASSERT_EQ(r, float(expected));
    // Complementing every input leaves each pair equal or differing as it was.
    ASSERT_EQ(evaluate(complemented), r);
    // Complementing one group swaps equal and differing for every pair, so the two values add up
    // to the value with all pairs differing: 16 pairs with J = +1 and 8 with J = -1 give -16 + 8 =
    // -8.
    ASSERT_EQ(evaluate(group_complemented), -8.0f - r);
    ++reached[int(r)];
  }
  std::set<int> values;
  for (const auto& [v, count] : reached) values.insert(v);
  // The values are even because all coefficients are, and symmetric about -4 through the group
  // complement, which maps -12 to 4 and so makes their two counts equal.
  EXPECT_EQ(values, (std::set<int>{-12, -10, -8, -6, -4, -2, 0, 2, 4}));
  EXPECT_EQ(reached[-12], 24);
  EXPECT_EQ(reached[4], 24);
}

}  // namespace
