// quad23 as a crossing count form: its edges and lower-pair order, the
// expansion against the expansion of the signed pair list as tabled
// (L_k = -(sum of J), product 2*J*x_i*x_j), the given linear coefficients,
// and drawings against the crossings counted from the node positions.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quadratic/quad23_instance.h"
#include "tests/unit/crossing_form_support.h"

namespace {

namespace crossing_test = evaluators::crossing_test;
using crossing_test::inputs;
using crossing_test::InputSet;
using evaluators::quad23::kForm;
using evaluators::quad23::kInstance;

// Each edge repeats its upper node, because the parser below reads plain number pairs and carries
// no node over from the edge before.
const char kEdgeText[] =
    "U1-L9; U2-L2, U2-L7, U2-L11; U3-L9, U3-L10; U4-L5, U4-L6, U4-L9; U5-L10; "
    "U6-L8, U6-L9; U7-L3, U7-L9; U8-L4, U8-L8; U9-L6; U10-L1, U10-L8";

std::vector<crossing_test::Edge> edges() {
  std::vector<crossing_test::Edge> list;
  std::string text = kEdgeText;
  for (char& c : text) {
    // Blanking the letters and separators leaves only numbers: "U2-L7" is read as the pair 2, 7.
    if (c == ';' || c == ',' || c == 'U' || c == 'L' || c == '-') c = ' ';
  }
  std::istringstream in(text);
  for (int a, p; in >> a >> p;) list.emplace_back(a, p);
  // Sorted by upper, then lower node, the order in which the nested loops of the edge test collect
  // theirs; the vectors are compared element by element.
  std::sort(list.begin(), list.end());
  return list;
}

// x1..x45: upper pairs in lexicographic order; x46..x97: the lower pairs in
// their own order, without the pairs of L2, L7 and L11.
std::size_t input_of(int layer, int a, int b) {
  // Counts the pairs of the rows before a, then steps along row a: (1,2) gives 1, (2,3) gives 10 -
  // 1 + 1 = 10 and (9,10) gives 80 - 36 + 1 = 45. It holds for a < b only.
  if (layer == 1) return std::size_t((a - 1) * 10 - a * (a - 1) / 2 + (b - a));
  // Built once, on the first call for the lower layer.
  static const std::map<std::pair<int, int>, std::size_t> lower = [] {
    std::vector<std::pair<int, int>> order;
    for (int q = 2; q <= 10; ++q) order.push_back({1, q});
    // (2,3) takes x55 ahead of (1,11) at x56, the one place where this order is neither by rows
    // nor by columns; exchanging the two lines would swap two inputs.
    order.push_back({2, 3});
    order.push_back({1, 11});
    // 7 and 11 are left out here, and (7,11) in the loop below. L2, L7 and L11 have U2 as their
    // only neighbour, so their order among themselves cannot change a crossing.
    for (int q : {4, 5, 6, 8, 9, 10}) order.push_back({2, q});
    for (int p = 3; p <= 11; ++p) {
      for (int q = p + 1; q <= 11; ++q) {
        if (!(p == 7 && q == 11)) order.push_back({p, q});
      }
    }
    std::map<std::pair<int, int>, std::size_t> number;
    for (std::size_t i = 0; i < order.size(); ++i) number[order[i]] = 46 + i;
    return number;
  }();
  const auto found = lower.find({a, b});
  // Inputs count from 1, so 0 is free to mean that the pair has no input. A pair given as b, a
  // with b > a also ends here.
  return found == lower.end() ? 0 : found->second;
}

// The pair list as tabled, grouped by the upper-pair input.
struct TableRow {
  // The upper-pair input, 1 to 45; plus and minus list the lower-pair inputs joined to it with J =
  // +1 and J = -1.
  std::size_t input;
  const char* plus;
  const char* minus;
};
// clang-format off
const TableRow kPairList[] = {
    {1, "x96", "x61, x90"}, {2, "x95", ""}, {3, "", "x81, x86"}, {4, "x95", ""},
    {5, "", "x92"}, {6, "", "x68"}, {7, "", "x75, x92"}, {8, "", "x86"},
    {9, "", "x53, x92"},
    {10, "x61, x62, x90, x91", "x96, x97"},
    {11, "x58, x59, x61, x90", "x79, x83, x84, x88, x96"},
    {12, "x62, x91", "x97"},
    {13, "x60, x61, x89, x90", "x94, x96"},
    {14, "x55, x61, x90", "x66, x70, x96"},
    {15, "x57, x60, x89", "x73, x77, x94"},
    {16, "x59", "x84, x88"},
    {17, "x60, x89", "x46, x51, x56, x94"},
    {18, "", "x81, x82, x86, x87, x95"}, {19, "x95", ""},
    {20, "", "x92, x93, x95"}, {21, "", "x68, x69, x95"},
    {22, "", "x75, x76, x92, x93"}, {23, "", "x86, x87"},
    {24, "", "x53, x54, x92, x93"},
    {25, "x82, x87, x95", ""},
    {26, "x80, x81, x85, x86", "x92"},
    {27, "x81, x86", "x64, x65, x68"},
    {28, "x80, x85", "x71, x72, x75, x92"},
    {29, "x78", "x86"},
    {30, "x80, x85", "x49, x50, x53, x92"},
    {31, "", "x93, x95"}, {32, "", "x69, x95"}, {33, "", "x76, x93"},
    {34, "", "x87"}, {35, "", "x54, x93"},
    {36, "x92", "x67, x68"}, {37, "", "x74, x75, x92"}, {38, "", "x85, x86"},
    {39, "", "x52, x53, x92"},
    {40, "x63, x67", "x75, x92"}, {41, "x65", "x86"}, {42, "x67", "x47, x53, x92"},
    {43, "x72", "x85"}, {44, "x74", "x48, x52"}, {45, "x85", "x50"},
};
// clang-format on

struct SignedPair {
  std::size_t i, j;
  // For inputs 0 and 1, a pair with +1 adds a crossing when x_i and x_j are equal, one with -1
  // when they differ.
  int sign;
};

// Flattens the rows into single pairs: row 1 yields (1, 96, +1), (1, 61, -1) and (1, 90, -1).
std::vector<SignedPair> tabled_pairs() {
  std::vector<SignedPair> pairs;
  for (const TableRow& row : kPairList) {
    for (int sign : {+1, -1}) {
      const std::string partners = sign > 0 ? row.plus : row.minus;
      if (partners.empty()) continue;
      for (std::size_t j : inputs(partners))
        pairs.push_back({row.input, j, sign});
    }
  }
  return pairs;
}

TEST(Quad23Instance, EdgesAndLowerOrder) {
  const auto graph = evaluators::crossing::graph(kInstance);
  std::vector<crossing_test::Edge> from_lists;
  for (int a = 1; a <= 10; ++a) {
    for (int p = 1; p <= 11; ++p) {
      if (graph.edge(std::size_t(a), std::size_t(p)))
        from_lists.emplace_back(a, p);
    }
  }
  EXPECT_EQ(from_lists, edges());
  EXPECT_EQ(from_lists.size(), 19u);
  // No pair combination holds all four edges.
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      for (int p = 1; p <= 11; ++p)
        for (int q = p + 1; q <= 11; ++q) {
          // With all four edges present, a +1 and a -1 pair would fall on the same two inputs and
          // their products would cancel, so the pair list could no longer match the products one
          // to one.
          EXPECT_FALSE(graph.edge(std::size_t(a), std::size_t(p)) &&
                       graph.edge(std::size_t(b), std::size_t(q)) &&
                       graph.edge(std::size_t(a), std::size_t(q)) &&
                       graph.edge(std::size_t(b), std::size_t(p)));
        }
  const auto upper = evaluators::pair_numbering::number_pairs(kInstance.layer1);
  const auto lower = evaluators::pair_numbering::number_pairs(kInstance.layer2);
  ASSERT_EQ(upper.count, 45u);
  ASSERT_EQ(lower.count, 52u);
  for (int a = 1; a <= 11; ++a) {
    for (int b = a + 1; b <= 11; ++b) {
      // The upper layer has ten nodes while the loops run to the eleven of the lower one.
      if (b <= 10) {
        EXPECT_EQ(upper.variable[std::size_t(a)][std::size_t(b)],
                  input_of(1, a, b));
      }
      const std::size_t k = lower.variable[std::size_t(a)][std::size_t(b)];
      // number_pairs counts each layer from 1, so lower numbers move up by 45. A zero must stay
      // zero, or pairs such as (2,7) would seem to be x45.
      EXPECT_EQ(k == 0 ? 0 : k + 45, input_of(2, a, b)) << a << "," << b;
    }
  }
  struct Named {
    int layer, a, b;
    std::size_t input;
  };
  // Fixed numbers pin input_of itself, on which the comparison above and the drawings rely; they
  // include the ends of both layers and the places around x55 and x56.
  for (const Named& n : {Named{1, 1, 2, 1},
                         {1, 1, 10, 9},
                         {1, 2, 3, 10},
                         {1, 2, 10, 17},
                         {1, 3, 4, 18},
                         {1, 9, 10, 45},
                         {2, 1, 2, 46},
                         {2, 1, 10, 54},
                         {2, 2, 3, 55},
                         {2, 1, 11, 56},
                         {2, 2, 4, 57},
                         {2, 2, 10, 62},
                         {2, 3, 4, 63},
                         {2, 3, 11, 70},
                         {2, 4, 5, 71},
                         {2, 7, 8, 89},
                         {2, 7, 10, 91},
                         {2, 8, 9, 92},
                         {2, 10, 11, 97}}) {
    EXPECT_EQ(input_of(n.layer, n.a, n.b), n.input);
  }
}

TEST(Quad23Expansion, SameAsThePairListAsTabled) {
  const auto pairs = tabled_pairs();
  ASSERT_EQ(pairs.size(), 145u);
  std::map<std::pair<std::size_t, std::size_t>, int> tabled;
  // 98 slots let the inputs 1 to 97 index directly; slot 0 stays zero.
  std::vector<int> tabled_linear(98, 0);
  int plus = 0;
  for (const SignedPair& p : pairs) {
    // insert reports false when the two inputs are already present, so a repeated pair fails here
    // instead of being merged.
    EXPECT_TRUE(tabled.insert({{p.i, p.j}, 2 * p.sign}).second)
        << "listed twice";
    // From J*(2*x_i*x_j - x_i - x_j), each pair takes J off the linear coefficient of both its
    // inputs.
    tabled_linear[p.i] -= p.sign;
    tabled_linear[p.j] -= p.sign;
    plus += p.sign > 0 ? 1 : 0;
  }
  EXPECT_EQ(plus, 49);
  std::map<std::pair<std::size_t, std::size_t>, int> derived;
  for (const auto& t : kForm.products)
    derived[{t.first, t.second}] = t.coefficient;
  EXPECT_EQ(derived, tabled);
  EXPECT_EQ(crossing_test::linear_by_input(kForm), tabled_linear);
  // At all inputs zero each +1 pair has equal inputs and counts one crossing, while a -1 pair
  // counts none.
  EXPECT_EQ(kForm.constant, plus);
}

TEST(Quad23Expansion, GivenLinearCoefficients) {
  const auto linear = crossing_test::linear_by_input(kForm);
  // Skips slot 0, which belongs to no input.
  EXPECT_EQ(*std::min_element(linear.begin() + 1, linear.end()), -3);
  EXPECT_EQ(*std::max_element(linear.begin() + 1, linear.end()), 12);
  std::map<int, InputSet> by_value;
  for (std::size_t k = 1; k <= 97; ++k) by_value[linear[k]].insert(k);
  // x92 stands in 13 minus lists and one plus list, which gives 13 - 1 = 12.
  EXPECT_EQ(by_value[12], InputSet{92});
  EXPECT_EQ(by_value[6], InputSet{93});
  EXPECT_EQ(by_value[5], inputs("x18, x53, x75, x86"));
  EXPECT_EQ(by_value[-3], inputs("x25, x26, x60, x61, x80, x89, x90"));
  EXPECT_EQ(by_value[0],
            inputs("x14, x15, x29, x40, x41, x43, x45, x65, x72, x74, "
                   "x81, x82"));
  // x55 is in one plus list and x56 in one minus list, so exchanged numbers for (2,3) and (1,11)
  // would flip both signs.
  EXPECT_EQ(linear[55], -1);
  EXPECT_EQ(linear[56], 1);
}

// The form as quad23 evaluates it.
float evaluate(const std::vector<float>& x) {
  return crossing_test::program_value<evaluators::quad23::kTerms>(x);
}

TEST(Quad23Expansion, IntegerInputsAgreeWithThePairBrackets) {
  // r = 49 + sum of J*(2*x_i*x_j - x_i - x_j), exact for integers up to 100.
  const auto pairs = tabled_pairs();
  // Integers beyond 0 and 1 also tell x from its square, which drawings cannot do.
  std::mt19937 random(23);
  std::uniform_int_distribution<int> value(-100, 100);
  for (int v = 0; v < 50; ++v) {
    std::vector<float> x(97);
    for (float& e : x) e = float(value(random));
    long long expected = 49;
    for (const SignedPair& p : pairs) {
      const long long xi = (long long)(x[p.i - 1]),
                      xj = (long long)(x[p.j - 1]);
      expected += p.sign * (2 * xi * xj - xi - xj);
    }
    // The magnitude stays below 49 + 145 * 20200 = 2929049, under 2^24, so float(expected) is
    // exact.
    EXPECT_EQ(evaluate(x), float(expected));
  }
}

TEST(Quad23Drawings, ValueIsTheCrossingCount) {
  const auto graph_edges = edges();
  // 19 edges form 171 pairs; 11 share an upper node and 15 a lower one, leaving 145.
  EXPECT_EQ(crossing_test::edge_pairs_with_distinct_ends(graph_edges), 145);
  // The example drawing, in which x55 and x56 differ.
  const std::vector<int> upper = {8, 10, 5, 6, 3, 1, 7, 4, 9, 2};
  const std::vector<int> lower = {4, 1, 8, 10, 9, 3, 5, 6, 2, 7, 11};
  const auto example = crossing_test::encode(97, input_of, upper, lower);
  EXPECT_EQ(crossing_test::direct_crossings(graph_edges, upper, lower), 4);
  // Zero-based positions of x55 and x56. Were they equal, exchanging the two inputs would leave
  // this example unchanged.
  EXPECT_NE(example[54], example[55]);
  EXPECT_EQ(crossing_test::run_on("quad23", example), "4.000000");

  std::mt19937 random(2323);
  for (int d = 0; d < 300; ++d) {
    // Drawn in separate statements, so the upper order takes its random numbers before the lower
    // one.
    const auto order1 = crossing_test::random_order(10, random);
    const auto order2 = crossing_test::random_order(11, random);
    const auto x = crossing_test::encode(97, input_of, order1, order2);
    const int crossings =
        crossing_test::direct_crossings(graph_edges, order1, order2);
    ASSERT_EQ(evaluate(x), float(crossings)) << "drawing " << d;
    std::vector<float> upper_reversed = x;
    for (std::size_t k = 0; k < 45; ++k) upper_reversed[k] = 1.0f - x[k];
    // Complementing x1..x45 reverses the upper layer. Each of the 145 pairs then changes between
    // crossing and not crossing, so a drawing with 4 crossings would give 141.
    EXPECT_EQ(evaluate(upper_reversed), float(145 - crossings));
    if (d < 4) {
      EXPECT_EQ(crossing_test::run_on("quad23", x),
                crossing_test::fixed(crossings));
    }
  }
}

}  // namespace
