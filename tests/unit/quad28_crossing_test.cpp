// The crossing count form of quad28 as expanded from its instance: graph,
// input numbering of the two pair orders, the counts and sums of its terms,
// the split of the crossing constant and the key coefficients; and, for random
// drawings, the value against the crossings counted from the node positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "quadratic/quad28_instance.h"
#include "tests/unit/crossing_form_support.h"

namespace {

namespace crossing_test = evaluators::crossing_test;
using crossing_test::inputs;
using crossing_test::InputSet;
using evaluators::quad28::kForm;
using evaluators::quad28::kInstance;

// The graph seen from layer 2: the layer-1 neighbours of layer-2 nodes 1..21.
// clang-format off
const std::vector<std::string> kLayer2View = {
    "11", "6, 7, 8", "2, 15, 16", "2, 6, 19", "7", "13, 17", "2, 3, 12, 16",
    "9, 17", "2, 3, 4, 10, 15", "6", "19", "16, 18", "7, 12", "5, 13", "9, 15",
    "2, 13, 16", "2, 9", "9, 14, 15", "10, 14", "6, 17, 18", "1"};
// clang-format on

std::vector<crossing_test::Edge> edges() {
  // The edges are pairs of a layer-1 node and a layer-2 node; 19 is the number of layer-1 nodes.
  return crossing_test::edges_from_layer2(kLayer2View, 19);
}

// The input numbers by the formulas of the instance.
std::size_t input_of(int layer, int a, int b) {
  // Expects a < b. Layer 1 is numbered lexicographically: (1,2) is 1, (2,3) is 1 * 36 / 2 + 1 = 19
  // and (18,19) is 171. The factors a - 1 and 38 - a add up to 37, so one of them is even and the
  // division is exact.
  if (layer == 1) return std::size_t((a - 1) * (38 - a) / 2 + (b - a));
  // These three pairs do not follow the formulas below and must be caught first: 2 * b + 167 would
  // give 173 for (1,3) and 171 for (1,2).
  if (a == 1 && b == 3) return 172;
  if (a == 2 && b == 3) return 173;
  if (a == 1 && b == 2) return 174;
  // From b = 4 on, the pairs of nodes 1 and 2 alternate: (1,4) is 175, (2,4) is 176, and so on up
  // to (2,21) at 210.
  if (a == 1) return std::size_t(2 * b + 167);
  if (a == 2) return std::size_t(2 * b + 168);
  // Nodes 3 to 21 are numbered lexicographically again, from (3,4) at 211 to (20,21) at 381.
  return std::size_t(210 + (a - 3) * (40 - a) / 2 + (b - a));
}

TEST(Quad28Instance, GraphWithoutTwins) {
  const auto graph = evaluators::crossing::graph(kInstance);
  EXPECT_EQ(graph.edge_count(), 48u);
  std::vector<crossing_test::Edge> from_lists;
  for (int a = 1; a <= 19; ++a) {
    bool has_edge = false;
    for (int p = 1; p <= 21; ++p) {
      // Edges are collected by layer-1 node and then by layer-2 node; the comparison with edges()
      // is of vectors, so the order counts as well as the content.
      if (graph.edge(std::size_t(a), std::size_t(p)))
        from_lists.emplace_back(a, p);
      has_edge = has_edge || graph.edge(std::size_t(a), std::size_t(p));
    }
    EXPECT_TRUE(has_edge) << "layer-1 node " << a;
  }
  EXPECT_EQ(from_lists, edges()) << "the two adjacency tables disagree";
  for (int a = 1; a <= 21; ++a) {
    for (int b = a + 1; b <= 21; ++b) {
      // One pair of loops serves both layers, and layer 1 ends at node 19.
      if (b <= 19) {
        EXPECT_FALSE(graph.layer1_twins(std::size_t(a), std::size_t(b)));
      }
      EXPECT_FALSE(graph.layer2_twins(std::size_t(a), std::size_t(b)));
    }
  }
}

TEST(Quad28Instance, InputNumbering) {
  const auto layer1 =
      evaluators::pair_numbering::number_pairs(kInstance.layer1);
  const auto layer2 =
      evaluators::pair_numbering::number_pairs(kInstance.layer2);
  EXPECT_EQ(layer1.count, 171u);
  EXPECT_EQ(layer2.count, 210u);
  for (int a = 1; a <= 21; ++a) {
    for (int b = a + 1; b <= 21; ++b) {
      if (b <= 19) {
        EXPECT_EQ(layer1.variable[std::size_t(a)][std::size_t(b)],
                  input_of(1, a, b));
      }
      // The numbering of layer 2 starts at 1 on its own; its inputs follow the 171 of layer 1.
      EXPECT_EQ(layer2.variable[std::size_t(a)][std::size_t(b)] + 171,
                input_of(2, a, b));
    }
  }
  // The first input of the pairs (a, a+1), a+2, ... in each layer.
  const std::size_t first1[] = {1,   19,  36,  52,  67,  81,  94,  106, 117,
                                127, 136, 144, 151, 157, 162, 166, 169, 171};
  // Nodes 3 to 21 are 19 nodes, as many as layer 1 has, so each entry is the one above plus 210.
  const std::size_t first2[] = {211, 229, 246, 262, 277, 291, 304, 316, 327,
                                337, 346, 354, 361, 367, 372, 376, 379, 381};
  for (int a = 1; a <= 18; ++a) {
    EXPECT_EQ(layer1.variable[std::size_t(a)][std::size_t(a + 1)],
              first1[a - 1]);
  }
  // Starts at node 3, since the pairs of nodes 1 and 2 share the alternating numbers up to 210.
  for (int a = 3; a <= 20; ++a) {
    EXPECT_EQ(layer2.variable[std::size_t(a)][std::size_t(a + 1)] + 171,
              first2[a - 3]);
  }
  EXPECT_EQ(layer1.variable[1][19], 18u);
  EXPECT_EQ(layer2.variable[1][4] + 171, 175u);
  EXPECT_EQ(layer2.variable[2][21] + 171, 210u);
}

TEST(Quad28Expansion, ConstantAndItsSplit) {
  EXPECT_EQ(kForm.constant, 549);
  EXPECT_EQ(kForm.constant_without_variable, 0);
  // 549 = 543 + 6: the combinations of weight -1, and those with all four
  // edges, which give no term.
  std::set<crossing_test::Edge> m;
  for (const auto& e : edges()) m.insert(e);
  int weight_minus_one = 0;
  std::set<std::vector<int>> complete;
  for (int a = 1; a <= 19; ++a)
    for (int b = a + 1; b <= 19; ++b)
      for (int p = 1; p <= 21; ++p)
        for (int q = p + 1; q <= 21; ++q) {
          // For a < b and p < q, straight means the edges a-p and b-q, crossed the edges a-q and
          // b-p. With x and y the inputs of the two node pairs, a straight-only combination counts
          // 1 - x - y + 2xy and so adds 1 to the constant; a crossed-only one counts x + y - 2xy
          // and adds nothing.
          const bool straight = m.count({a, p}) && m.count({b, q});
          const bool crossed = m.count({a, q}) && m.count({b, p});
          if (straight && !crossed) ++weight_minus_one;
          // With all four edges present, exactly one of the two edge pairs crosses in any drawing,
          // so the combination adds 1 to the constant and no term.
          if (straight && crossed) complete.insert({a, b, p, q});
        }
  EXPECT_EQ(weight_minus_one, 543);
  EXPECT_EQ(complete, (std::set<std::vector<int>>{{2, 3, 7, 9},
                                                  {2, 15, 3, 9},
                                                  {2, 16, 3, 7},
                                                  {2, 16, 3, 16},
                                                  {2, 16, 7, 16},
                                                  {9, 15, 15, 18}}));
}

TEST(Quad28Expansion, LinearTerms) {
  const auto linear = crossing_test::linear_by_input(kForm);
  // Together with the 44 inputs listed below, whose coefficients are 0, this makes 381.
  EXPECT_EQ(kForm.linear.size(), 337u);
  InputSet without;
  int sum1 = 0, sum2 = 0, absolute = 0;
  for (std::size_t k = 1; k <= 381; ++k) {
    if (linear[k] == 0) without.insert(k);
    (k <= 171 ? sum1 : sum2) += linear[k];
    absolute += std::abs(linear[k]);
  }
  EXPECT_EQ(
      without,
      inputs(
          "x19, x38, x49, x51, x53, x59, x63, x66, x71, x74, x76, x79, x105, "
          "x148, x152, x154, x160, x163, x178, x181, x182, x183, x193, x195, "
          "x196, x197, x202, x205, x211, x234, x238, x240, x247, x254, x257, "
          "x279, x301, x319, x322, x346, x361, x363, x364, x369"));
  EXPECT_EQ(without.size(), 44u);
  // Entry k belongs to input k, so layer 1 is entries 1 to 171 and the start of layer 2 also
  // serves as the end of layer 1.
  const auto layer1 = linear.begin() + 1, layer2 = linear.begin() + 172;
  EXPECT_EQ(*std::min_element(layer1, layer2), -13);
  EXPECT_EQ(*std::max_element(layer1, layer2), 10);
  EXPECT_EQ(*std::min_element(layer2, linear.end()), -11);
  EXPECT_EQ(*std::max_element(layer2, linear.end()), 8);
  EXPECT_EQ(linear[25], -13);
  EXPECT_EQ(linear[123], 10);
  EXPECT_EQ(linear[314], -11);
  EXPECT_EQ(linear[264], 8);
  // Each straight-only combination puts -1 on one input of either layer and each crossed-only one
  // puts +1, so both sums are 477 - 543 = -66.
  EXPECT_EQ(sum1, -66);
  EXPECT_EQ(sum2, -66);
  EXPECT_EQ(absolute, 986);
  // 549 + 986 + 2 * 1020 = 3575 bounds every partial sum for 0/1 inputs, small enough for float to
  // hold each one exactly.
  EXPECT_EQ(kForm.constant + absolute + 2 * int(kForm.products.size()), 3575);
  EXPECT_EQ(std::vector<int>(linear.begin() + 1, linear.begin() + 6),
            (std::vector<int>{6, 2, 1, 1, 4}));
  EXPECT_EQ(std::vector<int>(linear.begin() + 172, linear.begin() + 177),
            (std::vector<int>{-1, -3, 3, 1, 2}));
}

TEST(Quad28Expansion, ProductTerms) {
  ASSERT_EQ(kForm.products.size(), 1020u);
  int minus = 0, plus = 0, sum = 0;
  std::set<std::pair<std::size_t, std::size_t>> seen;
  for (const auto& t : kForm.products) {
    // Every product joins an input of layer 1 with one of layer 2, in that order.
    EXPECT_TRUE(t.first >= 1 && t.first <= 171 && t.second >= 172 &&
                t.second <= 381);
    EXPECT_TRUE(seen.insert({t.first, t.second}).second);
    (t.coefficient == -2 ? minus : plus) += 1;
    sum += t.coefficient;
  }
  // Whatever is not -2 is counted as plus, so the sum is needed as well: 2 * 543 - 2 * 477 = 132.
  EXPECT_EQ(minus, 477);
  EXPECT_EQ(plus, 543);
  EXPECT_EQ(sum, 132);

  std::size_t fewest = 1000, most1 = 0, most2 = 0;
  InputSet with_one, with_23, with_16;
  for (std::size_t k = 1; k <= 381; ++k) {
    const std::size_t count = crossing_test::product_count_of(kForm, k);
    fewest = std::min(fewest, count);
    // The reference selects the maximum of the layer that input k belongs to.
    std::size_t& most = k <= 171 ? most1 : most2;
    most = std::max(most, count);
    if (count == 1) with_one.insert(k);
    if (count == 23) with_23.insert(k);
    // Limited to layer 2, because 16 is the maximum of that layer only and a layer-1 input could
    // reach it too.
    if (k > 171 && count == 16) with_16.insert(k);
  }
  // No input is without a product, not even the 44 that have no linear term.
  EXPECT_EQ(fewest, 1u);
  EXPECT_EQ(most1, 23u);
  EXPECT_EQ(most2, 16u);
  EXPECT_EQ(with_23, (InputSet{22, 25}));
  EXPECT_EQ(with_16, InputSet{278});
  EXPECT_EQ(
      with_one,
      inputs("x3, x4, x7, x10, x36, x52, x55, x57, x58, x69, x72, x108, x177, "
             "x187, x189, x209, x250, x251, x253, x261, x316, x326, x336"));
}

TEST(Quad28Expansion, TellingRows) {
  const auto linear = crossing_test::linear_by_input(kForm);
  const auto partners = crossing_test::partners_by_input(kForm);
  struct Row {
    std::size_t input;
    int linear;
    std::string minus_two, plus_two;
  };
  // clang-format off
  const Row rows[] = {
      {1, 6, "x228, x245, x290, x315, x371, x375", ""},
      {25, -13, "x291, x298, x299, x361, x362",
       "x215, x222, x224, x225, x232, x239, x241, x242, x277, x284, x286, x287, "
       "x309, x311, x312, x367, x368, x372"},
      {123, 10,
       "x215, x222, x224, x225, x277, x284, x286, x287, x339, x341, x342, x367, x368",
       "x294, x298, x361"},
      {172, -1, "x27", "x139, x140"},
      {211, 0, "x31, x32, x89, x90", "x22, x35, x165, x168"},
      {381, 3, "x5, x16, x17", ""},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The linear coefficient is the number of -2 partners minus the number of +2 partners: x25 has
    // 5 and 18, which gives -13, and x211 has 4 of each, which gives 0.
    EXPECT_EQ(linear[row.input], row.linear) << "x" << row.input;
    EXPECT_EQ(partners[row.input].minus_two, inputs(row.minus_two))
        << "x" << row.input;
    EXPECT_EQ(partners[row.input].plus_two,
              row.plus_two.empty() ? InputSet{} : inputs(row.plus_two))
        << "x" << row.input;
  }
  // The pairs named beside x1's and x381's partners.
  EXPECT_EQ(input_of(2, 3, 21), 228u);
  EXPECT_EQ(input_of(2, 17, 21), 375u);
  EXPECT_EQ(input_of(1, 1, 18), 17u);
}

// The form as quad28 evaluates it.
float evaluate(const std::vector<float>& x) {
  return crossing_test::program_value<evaluators::quad28::kTerms>(x);
}

TEST(Quad28Drawings, ValueIsTheCrossingCount) {
  std::mt19937 random(28);
  const auto graph_edges = edges();
  const int all_pairs =
      crossing_test::edge_pairs_with_distinct_ends(graph_edges);
  // These are the pairs of edges that can cross at all: 543 straight-only, 477 crossed-only, and
  // two from each of the 6 complete combinations, 1032 in all.
  EXPECT_EQ(all_pairs, 549 + 483);
  for (int d = 0; d < 200; ++d) {
    const auto order1 = crossing_test::random_order(19, random);
    const auto order2 = crossing_test::random_order(21, random);
    const auto x = crossing_test::encode(381, input_of, order1, order2);
    const int crossings =
        crossing_test::direct_crossings(graph_edges, order1, order2);
    ASSERT_EQ(evaluate(x), float(crossings)) << "drawing " << d;
    std::vector<float> one_layer = x;
    // Index 171 is x172, so this reverses layer 2 alone. Every edge pair with distinct ends then
    // crosses exactly if it did not before, which leaves 1032 minus the old count.
    for (std::size_t k = 171; k < 381; ++k) one_layer[k] = 1.0f - x[k];
    EXPECT_EQ(evaluate(one_layer), float(all_pairs - crossings));
    // Only the first four drawings also go through the quad28 program; all 200 are checked through
    // evaluate.
    if (d < 4) {
      EXPECT_EQ(crossing_test::run_on("quad28", x),
                crossing_test::fixed(crossings));
    }
  }
}

// Both identities hold for any 0/1 vector, drawing or not.
TEST(Quad28Drawings, ComplementIdentitiesOnArbitraryBits) {
  std::mt19937 random(2828);
  std::bernoulli_distribution coin(0.5);
  for (int v = 0; v < 100; ++v) {
    std::vector<float> x(381), both(381), layer1(381);
    for (std::size_t k = 0; k < 381; ++k) {
      // Independent bits need not describe an order: they may put 1 before 2, 2 before 3 and 3
      // before 1.
      x[k] = coin(random) ? 1.0f : 0.0f;
      both[k] = 1.0f - x[k];
      layer1[k] = k < 171 ? 1.0f - x[k] : x[k];
    }
    // A combination's count depends only on whether its two inputs are equal, and flipping both
    // layers keeps that.
    EXPECT_EQ(evaluate(both), evaluate(x));
    // Flipping one layer turns each count of a straight-only or crossed-only combination from 0 to
    // 1 or back, so those 1020 add up to 1020 over both vectors. The 6 complete ones count 1 each
    // time, which adds 12 and gives 1032.
    EXPECT_EQ(evaluate(layer1), float(549 + 483) - evaluate(x));
  }
}

}  // namespace
