// The crossing count form of quad24 as expanded from its instance: graph and
// twin classes, input numbering, the counts and sums of its terms, the split
// of the crossing constant and the key coefficients; and, for random drawings,
// the value against the crossings counted from the node positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "quadratic/quad24_instance.h"
#include "tests/unit/crossing_form_support.h"

namespace {

namespace crossing_test = evaluators::crossing_test;
using crossing_test::inputs;
using crossing_test::InputSet;
using evaluators::quad24::kForm;
using evaluators::quad24::kInstance;

// The graph seen from layer 2: the layer-1 neighbours of layer-2 nodes 1..14.
// clang-format off
const std::vector<std::string> kLayer2View = {
    "1, 3-5, 7, 9-11, 14", "all but 5", "1, 2, 5-7, 9-14", "all",
    "all but 13", "all", "all but 3 and 13", "all but 11", "all but 2",
    "all but 8", "all but 2", "all but 1", "all but 3", "all but 3 and 5"};
// clang-format on

std::vector<crossing_test::Edge> edges() {
  // The 14 is the size of layer 1, needed to expand entries such as "all but 5" into single nodes.
  return crossing_test::edges_from_layer2(kLayer2View, 14);
}

// The input table's numbering: the interleaved order of 14 nodes with the twin
// pairs skipped, written out row by row as its input table gives it.
std::map<std::pair<int, int>, std::size_t> table_numbering(int layer) {
  // Pairs of nodes with equal neighbours, written out by hand so that the numbering here does not
  // depend on the instance's own list; the graph test checks that list.
  const std::set<std::pair<int, int>> twins =
      layer == 1
          ? std::set<std::pair<int, int>>{{6, 12}, {7, 9},  {7, 10}, {7, 14},
                                          {9, 10}, {9, 14}, {10, 14}}
          : std::set<std::pair<int, int>>{{4, 6}, {9, 11}};
  // Column 3 comes before (1,2): the first three numbers of a layer go to (1,3), (2,3) and (1,2).
  std::vector<std::pair<int, int>> order = {{1, 3}, {2, 3}, {1, 2}};
  // Rows 1 and 2 advance together, (1,4), (2,4), (1,5) and so on, which puts (1,14) at 24 and
  // (2,14) at 25 in layer 1.
  for (int b = 4; b <= 14; ++b) {
    order.push_back({1, b});
    order.push_back({2, b});
  }
  for (int a = 3; a <= 14; ++a) {
    for (int b = a + 1; b <= 14; ++b) order.push_back({a, b});
  }
  std::map<std::pair<int, int>, std::size_t> number;
  // Layer 2 continues after the 84 inputs of layer 1, so its first pair becomes x85.
  std::size_t k = layer == 1 ? 0 : 84;
  for (const auto& pair : order) {
    // The counter moves only for pairs that get an input, which leaves no gaps: in layer 1, (6,11)
    // is 60, (6,12) is skipped and (6,13) is 61.
    if (!twins.count(pair)) number[pair] = ++k;
  }
  return number;
}

// Expects a < b. It returns 0 for a twin pair, which the constant's split below uses to recognise
// twins.
std::size_t input_of(int layer, int a, int b) {
  static const auto numbering1 = table_numbering(1);
  static const auto numbering2 = table_numbering(2);
  const auto& number = layer == 1 ? numbering1 : numbering2;
  const auto found = number.find({a, b});
  return found == number.end() ? 0 : found->second;
}

TEST(Quad24Instance, GraphAndTwinClasses) {
  const auto graph = evaluators::crossing::graph(kInstance);
  EXPECT_EQ(graph.edge_count(), 176u);
  std::vector<crossing_test::Edge> from_lists;
  for (int a = 1; a <= 14; ++a) {
    for (int p = 1; p <= 14; ++p) {
      // Collected by layer-1 node first; edges() must come in the same order for the vectors to be
      // equal.
      if (graph.edge(std::size_t(a), std::size_t(p)))
        from_lists.emplace_back(a, p);
    }
  }
  EXPECT_EQ(from_lists, edges()) << "the two adjacency tables disagree";

  // Classes of nodes with the same neighbours, and the skipped pairs are
  // exactly the pairs within them.
  std::set<std::set<int>> classes1, classes2;
  std::set<std::pair<int, int>> twin_pairs1, twin_pairs2;
  for (int a = 1; a <= 14; ++a) {
    // Gathers every node with the neighbours of a. Each member of a class builds the same set, so
    // the outer set keeps it once.
    std::set<int> c1, c2;
    for (int b = 1; b <= 14; ++b) {
      if (graph.layer1_twins(std::size_t(a), std::size_t(b))) c1.insert(b);
      if (graph.layer2_twins(std::size_t(a), std::size_t(b))) c2.insert(b);
      if (a < b && graph.layer1_twins(std::size_t(a), std::size_t(b)))
        twin_pairs1.insert({a, b});
      if (a < b && graph.layer2_twins(std::size_t(a), std::size_t(b)))
        twin_pairs2.insert({a, b});
    }
    // A node that is its own only match forms no class.
    if (c1.size() > 1) classes1.insert(c1);
    if (c2.size() > 1) classes2.insert(c2);
  }
  EXPECT_EQ(classes1, (std::set<std::set<int>>{{7, 9, 10, 14}, {6, 12}}));
  EXPECT_EQ(classes2, (std::set<std::set<int>>{{4, 6}, {9, 11}}));
  std::set<std::pair<int, int>> skipped1, skipped2;
  for (const auto& p : kInstance.layer1.without_variable)
    skipped1.insert({int(p.first), int(p.second)});
  for (const auto& p : kInstance.layer2.without_variable)
    skipped2.insert({int(p.first), int(p.second)});
  // Equality matters in both directions: a skipped pair that were no twin pair would lose an order
  // the count depends on, and an unskipped twin pair would shift all later inputs.
  EXPECT_EQ(skipped1, twin_pairs1);
  EXPECT_EQ(skipped2, twin_pairs2);
}

TEST(Quad24Instance, InputNumbering) {
  const auto layer1 =
      evaluators::pair_numbering::number_pairs(kInstance.layer1);
  const auto layer2 =
      evaluators::pair_numbering::number_pairs(kInstance.layer2);
  // 14 nodes have 91 pairs; 7 twin pairs leave 84 in layer 1, and 2 leave 89 in layer 2.
  EXPECT_EQ(layer1.count, 84u);
  EXPECT_EQ(layer2.count, 89u);
  for (int a = 1; a <= 14; ++a) {
    for (int b = a + 1; b <= 14; ++b) {
      const std::size_t k2 = layer2.variable[std::size_t(a)][std::size_t(b)];
      EXPECT_EQ(layer1.variable[std::size_t(a)][std::size_t(b)],
                input_of(1, a, b));
      // Adds the offset of layer 1 only to real numbers, so a twin pair keeps 0 and does not turn
      // into 84.
      EXPECT_EQ(k2 == 0 ? 0 : k2 + 84, input_of(2, a, b));
    }
  }
  // Rows of the input table and the named pairs.
  struct Named {
    int layer, a, b;
    std::size_t input;
  };
  for (const Named& n :
       {Named{1, 1, 14, 24}, {1, 2, 14, 25},   {1, 3, 4, 26},
        {1, 3, 13, 35},      {1, 4, 5, 37},    {1, 5, 6, 47},
        {1, 6, 7, 56},       {1, 7, 8, 63},    {1, 8, 9, 67},
        {1, 9, 11, 73},      {1, 10, 11, 76},  {1, 11, 12, 79},
        {1, 12, 13, 82},     {1, 13, 14, 84},  {2, 1, 3, 85},
        {2, 1, 4, 88},       {2, 1, 5, 90},    {2, 2, 14, 109},
        {2, 3, 4, 110},      {2, 3, 5, 111},   {2, 4, 5, 121},
        {2, 5, 6, 130},      {2, 6, 7, 139},   {2, 7, 8, 147},
        {2, 8, 9, 154},      {2, 9, 10, 160},  {2, 10, 11, 164},
        {2, 11, 12, 168},    {2, 12, 13, 171}, {2, 13, 14, 173}}) {
    // Values fixed by hand test input_of on its own; most are row starts, where a wrongly placed
    // skip shows up first.
    EXPECT_EQ(input_of(n.layer, n.a, n.b), n.input) << n.a << "," << n.b;
  }
}

TEST(Quad24Expansion, ConstantAndItsSplit) {
  EXPECT_EQ(kForm.constant, 6872);
  EXPECT_EQ(kForm.constant_without_variable, 779);
  EXPECT_EQ(kForm.constant - kForm.constant_without_variable, 6093);

  // The 779 by kind, summed from the graph: a twin pair of one layer with a
  // pair of the other that has a variable, and twin pairs in both.
  std::set<crossing_test::Edge> m;
  for (const auto& e : edges()) m.insert(e);
  // True when a is joined to p and b to q. With a < b and p < q this is the pair of edges that
  // adds to the constant.
  const auto straight = [&](int a, int b, int p, int q) {
    return int(m.count({a, p}) && m.count({b, q}));
  };
  std::map<std::string, int> by_kind;
  for (int a = 1; a <= 14; ++a)
    for (int b = a + 1; b <= 14; ++b)
      for (int p = 1; p <= 14; ++p)
        for (int q = p + 1; q <= 14; ++q) {
          const bool twin1 = input_of(1, a, b) == 0;
          const bool twin2 = input_of(2, p, q) == 0;
          // Stays empty when both pairs have inputs; those cases belong to the other 6093 and are
          // not summed here.
          std::string kind = twin1 && twin2 ? "both"
                             : twin1        ? "layer 1"
                             : twin2        ? "layer 2"
                                            : "";
          // (6,12) is the only layer-1 twin pair starting at 6; the others start at 7, 9 or 10 and
          // belong to one class.
          if (twin1 && !twin2) kind += a == 6 ? " (6,12)" : " class of 7";
          if (twin2 && !twin1) kind += p == 4 ? " (4,6)" : " (9,11)";
          if (!kind.empty()) by_kind[kind] += straight(a, b, p, q);
        }
  // Nodes 7, 9, 10 and 14 are joined to all of layer 2, so each of their 6 pairs counts once for
  // each of the 89 layer-2 pairs with an input.
  EXPECT_EQ(by_kind["layer 1 class of 7"], 6 * 89);
  // Nodes 6 and 12 miss only layer-2 node 1: 13 neighbours form 78 pairs, less the 2 twin pairs.
  EXPECT_EQ(by_kind["layer 1 (6,12)"], 76);
  EXPECT_EQ(by_kind["layer 2 (4,6)"], 84);
  EXPECT_EQ(by_kind["layer 2 (9,11)"], 71);
  // 7 twin pairs times 2, all of them joined; the kinds add up to 534 + 76 + 84 + 71 + 14 = 779.
  EXPECT_EQ(by_kind["both"], 14);
}

TEST(Quad24Expansion, LinearTerms) {
  const auto linear = crossing_test::linear_by_input(kForm);
  // One fewer than the inputs, because the zero coefficient of x90 has no term.
  EXPECT_EQ(kForm.linear.size(), 172u);
  InputSet without;
  int sum1 = 0, sum2 = 0, absolute = 0;
  for (std::size_t k = 1; k <= 173; ++k) {
    if (linear[k] == 0) without.insert(k);
    (k <= 84 ? sum1 : sum2) += linear[k];
    absolute += std::abs(linear[k]);
  }
  EXPECT_EQ(without, InputSet{90});
  EXPECT_EQ(*std::min_element(linear.begin() + 1, linear.end()), -26);
  EXPECT_EQ(*std::max_element(linear.begin() + 1, linear.end()), 23);
  EXPECT_EQ(linear[35], -26);
  EXPECT_EQ(linear[111], 23);
  EXPECT_EQ(sum1, -403);
  // The layers agree because each product's sign is taken off one input in either layer; -403 is
  // minus half the coefficient sum of the products, 806.
  EXPECT_EQ(sum2, -403);
  EXPECT_EQ(absolute, 1804);
  // 6872 + 1804 + 2 * 2501. No sum of the terms can exceed this in magnitude for inputs 0 and 1,
  // far below 2^24, where float still holds every integer.
  EXPECT_EQ(kForm.constant + absolute + 2 * int(kForm.products.size()), 13678);
  EXPECT_EQ(std::vector<int>(linear.begin() + 1, linear.begin() + 6),
            (std::vector<int>{5, 13, -9, -17, -5}));
  // Slot 0 is unused, so begin() + 85 is x85 and the range ends with x89.
  EXPECT_EQ(std::vector<int>(linear.begin() + 85, linear.begin() + 90),
            (std::vector<int>{-16, -9, -9, -7, 5}));
}

TEST(Quad24Expansion, ProductTerms) {
  ASSERT_EQ(kForm.products.size(), 2501u);
  int minus = 0, plus = 0, sum = 0;
  std::set<std::pair<std::size_t, std::size_t>> seen;
  for (const auto& t : kForm.products) {
    // Each product joins a layer-1 input, named first, to a layer-2 input.
    EXPECT_TRUE(t.first >= 1 && t.first <= 84 && t.second >= 85 &&
                t.second <= 173);
    EXPECT_TRUE(seen.insert({t.first, t.second}).second);
    (t.coefficient == -2 ? minus : plus) += 1;
    sum += t.coefficient;
  }
  EXPECT_EQ(minus, 1049);
  EXPECT_EQ(plus, 1452);
  // Ties the two counts to the coefficients: 2 * (1452 - 1049) = 806. The conditional above files
  // anything but -2 under plus.
  EXPECT_EQ(sum, 806);

  std::size_t fewest = 1000, most = 0;
  InputSet with_fewest;
  for (std::size_t k = 1; k <= 173; ++k) {
    const std::size_t count = crossing_test::product_count_of(kForm, k);
    fewest = std::min(fewest, count);
    most = std::max(most, count);
  }
  for (std::size_t k = 1; k <= 173; ++k) {
    // Uses the literal 12, which the check of fewest below confirms as the minimum.
    if (crossing_test::product_count_of(kForm, k) == 12) with_fewest.insert(k);
  }
  EXPECT_EQ(fewest, 12u);
  EXPECT_EQ(most, 61u);
  EXPECT_EQ(crossing_test::product_count_of(kForm, 2), 61u);
  EXPECT_EQ(with_fewest, (InputSet{109, 131, 152, 173}));
}

TEST(Quad24Expansion, TellingRows) {
  const auto linear = crossing_test::linear_by_input(kForm);
  const auto partners = crossing_test::partners_by_input(kForm);
  struct Row {
    std::size_t input;
    int linear;
    std::string minus_two, plus_two;
  };
  // clang-format off
  const Row rows[] = {
      {1, 5,
       "x85, x86, x94, x95, x106..x109, x122, x128, x129, x131, x137..x139, x145, "
       "x146, x158, x159, x162, x163, x166, x167, x169..x172",
       "x104, x105, x110..x112, x114..x118, x127, x136, x144, x147..x151, x157, "
       "x161, x165, x168"},
      {84, 19,
       "x85, x87, x88, x92, x96, x98, x100, x102, x104, x106, x108, x130, "
       "x132..x138, x147..x153",
       "x91, x95, x111, x113, x121, x122, x139"},
      {85, -16,
       "x1, x2, x4, x5, x7, x11, x15, x17, x19, x25, x56, x58..x60, x62, x83, x84",
       "x3, x8, x20, x22, x27..x29, x31..x39, x41..x47, x53, x54, x65, x66, x74, "
       "x75, x77..x80"},
      {90, 0,
       "x2, x5, x7, x11, x15, x17, x19, x25, x56, x58..x60, x62, x67..x69, x72, x83",
       "x3, x8, x12, x20, x28, x30, x34, x38, x40, x44, x47, x49, x53, x63, x65, "
       "x74, x77, x79"},
      {173, -6, "x6, x7, x37", "x47..x55"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The coefficient follows from the lists: x1 has 27 partners with -2 and 22 with +2, so 27 -
    // 22 = 5; x90 has 18 of each and gets 0.
    EXPECT_EQ(linear[row.input], row.linear) << "x" << row.input;
    EXPECT_EQ(partners[row.input].minus_two, inputs(row.minus_two))
        << "x" << row.input;
    EXPECT_EQ(partners[row.input].plus_two, inputs(row.plus_two))
        << "x" << row.input;
  }
  // Counts guard the reading of ranges such as "x106..x109", which a faulty expansion would
  // shorten.
  EXPECT_EQ(inputs(rows[0].minus_two).size(), 27u);
  EXPECT_EQ(inputs(rows[0].plus_two).size(), 22u);
}

// The form as quad24 evaluates it.
float evaluate(const std::vector<float>& x) {
  return crossing_test::program_value<evaluators::quad24::kTerms>(x);
}

TEST(Quad24Drawings, ValueIsTheCrossingCount) {
  std::mt19937 random(24);
  const auto graph_edges = edges();
  // Depends on the graph alone, so one value serves all drawings.
  const int all_pairs =
      crossing_test::edge_pairs_with_distinct_ends(graph_edges);
  for (int d = 0; d < 200; ++d) {
    // Not const, since the twins are exchanged in it further down.
    auto order1 = crossing_test::random_order(14, random);
    const auto order2 = crossing_test::random_order(14, random);
    const auto x = crossing_test::encode(173, input_of, order1, order2);
    const int crossings =
        crossing_test::direct_crossings(graph_edges, order1, order2);
    ASSERT_EQ(evaluate(x), float(crossings)) << "drawing " << d;

    // Reversing one layer gives the complement among all edge pairs with
    // distinct ends; reversing both changes nothing.
    std::vector<float> one_layer = x, both = x;
    for (std::size_t k = 0; k < 173; ++k) {
      both[k] = 1.0f - x[k];
      // Positions 0 to 83 hold x1..x84, the whole of layer 1.
      if (k < 84) one_layer[k] = 1.0f - x[k];
    }
    // A pair of edges with four distinct ends crosses in exactly one of a drawing and its copy
    // with one layer reversed.
    EXPECT_EQ(evaluate(one_layer), float(all_pairs - crossings));
    EXPECT_EQ(evaluate(both), float(crossings));

    // Exchanging the places of twins 7 and 14 changes no crossing.
    std::iter_swap(std::find(order1.begin(), order1.end(), 7),
                   std::find(order1.begin(), order1.end(), 14));
    // Encodes again because order1 has changed. Inputs comparing 7 or 14 with nodes placed between
    // them may flip, yet the value must stay the same.
    EXPECT_EQ(evaluate(crossing_test::encode(173, input_of, order1, order2)),
              float(crossings));

    if (d < 4) {
      // x still encodes the drawing before the exchange; its result is compared as text.
      EXPECT_EQ(crossing_test::run_on("quad24", x),
                crossing_test::fixed(crossings));
    }
  }
}

}  // namespace
