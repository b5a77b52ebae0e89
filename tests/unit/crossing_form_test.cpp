// The expanded form the quadratic expansions share: its linear terms by
// input, its single-precision conversion, the bound of whole numbers that
// conversion holds exactly, and its evaluation. Then the shared lexicographic
// pair order, and the two-layer crossing count form on small instances: the
// pair orders, the two-node graphs whose polynomials can be written by hand,
// and random graphs with twin nodes in both pair orders, where the expansion
// is compared with the sum over pair combinations and with crossings counted
// from the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/exact_integer.h"
#include "common/pair_order.h"
#include "quadratic/crossing_form.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/pair_numbering.h"
#include "tests/unit/crossing_form_support.h"

namespace {

namespace crossing = evaluators::crossing;
namespace crossing_test = evaluators::crossing_test;
namespace expanded_quadratic = evaluators::expanded_quadratic;
namespace pair_numbering = evaluators::pair_numbering;
using crossing_test::Edge;
using crossing_test::value;
using pair_numbering::NodePair;
using pair_numbering::PairOrder;

TEST(ExpandedQuadratic, LinearTermsAreTheNonzeroCoefficientsByInputNumber) {
  // by_input[0] is no input: its value is never a term.
  constexpr int kByInput[] = {7, 0, -3, 0, 0, 5, 0};
  static_assert(expanded_quadratic::nonzero_count(kByInput) == 2);
  constexpr auto terms = expanded_quadratic::nonzero_terms<2>(kByInput);
  EXPECT_EQ(terms[0].input, 2u);
  EXPECT_EQ(terms[0].coefficient, -3);
  EXPECT_EQ(terms[1].input, 5u);
  EXPECT_EQ(terms[1].coefficient, 5);
  constexpr int kNone[] = {0, 0, 0};
  static_assert(expanded_quadratic::nonzero_count(kNone) == 0);
}

TEST(ExpandedQuadratic, SinglePrecisionKeepsTheTermsInTheirOrder) {
  // 2^24 - 1 and 2^24 are the largest whole numbers below and at the limit of
  // exact single precision.
  constexpr expanded_quadratic::Form<4, 2, 2> form{
      .constant = -16777216,
      .linear = {{{4, 16777215}, {1, -2}}},
      .products = {{{3, 4, 6}, {1, 2, -16777216}}}};
  constexpr auto single = expanded_quadratic::single_precision(form);
  static_assert(single.constant == -16777216.0f);
  EXPECT_EQ(single.linear[0].input, 4u);
  EXPECT_EQ(single.linear[0].coefficient, 16777215.0f);
  EXPECT_EQ(single.linear[1].input, 1u);
  EXPECT_EQ(single.linear[1].coefficient, -2.0f);
  EXPECT_EQ(single.products[0].first, 3u);
  EXPECT_EQ(single.products[0].second, 4u);
  EXPECT_EQ(single.products[0].coefficient, 6.0f);
  EXPECT_EQ(single.products[1].first, 1u);
  EXPECT_EQ(single.products[1].second, 2u);
  EXPECT_EQ(single.products[1].coefficient, -16777216.0f);
}

// Every whole number of magnitude up to the bound converts to single
// precision and back unchanged, and the next one out does not; the check
// keeps to the bound even where a larger number happens to be exact.
TEST(ExactInteger, BoundIsWhereSinglePrecisionStopsHoldingEveryWholeNumber) {
  constexpr std::int64_t kLimit = evaluators::exact_integer::kSingleLimit;
  EXPECT_EQ(kLimit, 16777216);
  std::int64_t inexact = 0;
  for (std::int64_t v = -kLimit; v <= kLimit; ++v) {
    if (std::int64_t(float(v)) != v) ++inexact;
  }
  EXPECT_EQ(inexact, 0);
  EXPECT_NE(std::int64_t(float(kLimit + 1)), kLimit + 1);
  EXPECT_NE(std::int64_t(float(-kLimit - 1)), -kLimit - 1);
  struct Row {
    std::int64_t value;
    bool holds;
  };
  const Row rows[] = {{0, true},          {-1, true},        {16777215, true},
                      {16777216, true},   {-16777216, true}, {16777217, false},
                      {-16777217, false}, {16777218, false}};
  for (const Row& row : rows) {
    EXPECT_EQ(evaluators::exact_integer::single_holds(row.value), row.holds)
        << row.value;
  }
}

TEST(ExpandedQuadratic, EvaluationAddsConstantLinearThenProductTerms) {
  // 2^24 + x1 + x2 + x1*x2: from 2^24 on single precision holds only even
  // numbers, so each sum is rounded and the value shows the order of the
  // additions. The values are those of ((2^24 + x1) + x2) + x1*x2; adding
  // the three ones first gives 2^24 + 4, and x2 or x1*x2 before x1 gives
  // 2^24 - 5 or 2^24 - 6 for the second vector.
  constexpr expanded_quadratic::Form<2, 2, 1> form{.constant = 16777216,
                                                   .linear = {{{1, 1}, {2, 1}}},
                                                   .products = {{{1, 2, 1}}}};
  EXPECT_EQ(value(form, {1, 1}), 16777216.0f);
  EXPECT_EQ(value(form, {3, -2}), 16777212.0f);
  // A zero constant is no term: negative zeros sum to a negative zero.
  constexpr expanded_quadratic::Form<2, 2, 1> no_constant{
      .constant = 0, .linear = {{{1, 1}, {2, 1}}}, .products = {{{1, 2, -2}}}};
  EXPECT_TRUE(std::signbit(value(no_constant, {-0.0f, -0.0f})));
  EXPECT_EQ(value(no_constant, {-0.0f, -0.0f}), 0.0f);
}

// Walking the pairs (a, b), a < b, row by row counts them 1, 2, 3, ...: the
// shared order visits them in that sequence, numbers each with its count,
// and counts them all.
TEST(PairOrder, NumbersCountThePairsRowByRow) {
  namespace pair_order = evaluators::pair_order;
  for (const std::size_t n : {2u, 3u, 4u, 7u, 32u, 50u}) {
    std::vector<NodePair> walked;
    for (std::size_t a = 1; a <= n; ++a) {
      for (std::size_t b = a + 1; b <= n; ++b) {
        walked.push_back({a, b});
        ASSERT_EQ(pair_order::lexicographic_number(n, a, b), walked.size())
            << "n=" << n << " pair (" << a << "," << b << ")";
      }
    }
    EXPECT_EQ(pair_order::pair_count(n), walked.size()) << "n=" << n;
    std::vector<NodePair> visited;
    pair_order::for_each_pair(1, n, [&](std::size_t a, std::size_t b) {
      visited.push_back({a, b});
    });
    ASSERT_EQ(visited.size(), walked.size()) << "n=" << n;
    for (std::size_t k = 0; k < walked.size(); ++k) {
      EXPECT_EQ(visited[k].first, walked[k].first) << "n=" << n << " k=" << k;
      EXPECT_EQ(visited[k].second, walked[k].second) << "n=" << n << " k=" << k;
    }
  }
  // From a later first node: the pairs of the nodes 3..5 only.
  std::vector<NodePair> tail;
  pair_order::for_each_pair(3, 5, [&](std::size_t a, std::size_t b) {
    tail.push_back({a, b});
  });
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[0].first, 3u);
  EXPECT_EQ(tail[0].second, 4u);
  EXPECT_EQ(tail[1].first, 3u);
  EXPECT_EQ(tail[1].second, 5u);
  EXPECT_EQ(tail[2].first, 4u);
  EXPECT_EQ(tail[2].second, 5u);
}

// Positions in the full pair orders of n nodes, as the orders are defined.
int lexicographic_position(int n, int a, int b) {
  return (a - 1) * n - a * (a - 1) / 2 + (b - a);
}
int interleaved_position(int n, int a, int b) {
  if (a == 1 && b == 3) return 1;
  if (a == 2 && b == 3) return 2;
  if (a == 1 && b == 2) return 3;
  if (a == 1) return 2 * b - 4;
  if (a == 2) return 2 * b - 3;
  return 2 * n - 3 + lexicographic_position(n - 2, a - 2, b - 2);
}

// The number of a layer's order variable: its position less the skipped
// pairs before it; 0 for a skipped pair.
std::size_t variable_number(PairOrder order, int n,
                            const std::vector<NodePair>& skipped, int a,
                            int b) {
  const auto position = [&](int u, int v) {
    return order == PairOrder::kLexicographic ? lexicographic_position(n, u, v)
                                              : interleaved_position(n, u, v);
  };
  int before = 0;
  for (const NodePair& s : skipped) {
    if (int(s.first) == a && int(s.second) == b) return 0;
    if (position(int(s.first), int(s.second)) < position(a, b)) ++before;
  }
  return std::size_t(position(a, b) - before);
}

TEST(CrossingFormPairOrders, NumberingFollowsThePositionFormulas) {
  for (int n = 2; n <= 21; ++n) {
    for (PairOrder order :
         {PairOrder::kLexicographic, PairOrder::kInterleaved}) {
      if (order == PairOrder::kInterleaved && n < 3) continue;
      // Skip (1,2), which sits in the middle of the interleaved order, and
      // (n-1,n), the last pair of both; the pairs after them move up.
      const std::vector<NodePair> skipped = {
          {1, 2}, {std::size_t(n - 1), std::size_t(n)}};
      for (const auto& skip : {std::vector<NodePair>{}, skipped}) {
        if (n == 2 && !skip.empty()) continue;
        const pair_numbering::Layer layer{std::size_t(n), order, skip};
        const auto numbering = pair_numbering::number_pairs(layer);
        EXPECT_EQ(numbering.count, std::size_t(n * (n - 1) / 2) - skip.size());
        for (int a = 1; a <= n; ++a) {
          for (int b = a + 1; b <= n; ++b) {
            const std::size_t k = variable_number(order, n, skip, a, b);
            ASSERT_EQ(numbering.variable[std::size_t(a)][std::size_t(b)], k)
                << "n=" << n << " pair (" << a << "," << b << ")";
            if (k != 0) {
              EXPECT_EQ(numbering.pair[k].first, std::size_t(a));
              EXPECT_EQ(numbering.pair[k].second, std::size_t(b));
            }
          }
        }
      }
    }
  }
  // The interleaved order's landmarks: (3,4) is 2n-2, (n-1,n) the last.
  const auto numbering =
      pair_numbering::number_pairs({21, PairOrder::kInterleaved});
  EXPECT_EQ(numbering.variable[3][4], 40u);
  EXPECT_EQ(numbering.variable[20][21], 210u);
  EXPECT_EQ(numbering.variable[1][21], 38u);
  EXPECT_EQ(numbering.variable[2][21], 39u);
}

// Two nodes in each layer: x1 = x(1,2), x2 = y(1,2).
constexpr std::string_view kStraight[] = {"1", "2"};       // edges (1,1), (2,2)
constexpr std::string_view kCrossed[] = {"2", "1"};        // edges (1,2), (2,1)
constexpr std::string_view kComplete[] = {"1, 2", "1-2"};  // all four edges
constexpr NodePair kOnlyPair[] = {{1, 2}};
constexpr crossing::Instance kStraightPair{
    {2, PairOrder::kLexicographic}, {2, PairOrder::kLexicographic}, kStraight};
constexpr crossing::Instance kCrossedPair{
    {2, PairOrder::kLexicographic}, {2, PairOrder::kLexicographic}, kCrossed};
constexpr crossing::Instance kCompletePair{
    {2, PairOrder::kLexicographic}, {2, PairOrder::kLexicographic}, kComplete};
constexpr crossing::Instance kCompleteTwins{
    {2, PairOrder::kLexicographic, kOnlyPair},
    {2, PairOrder::kLexicographic, kOnlyPair},
    kComplete};

TEST(CrossingFormTwoNodes, HandWrittenPolynomials) {
  // 1 - x1 - x2 + 2*x1*x2: the two edges cross when x1 = x2.
  constexpr auto straight = crossing::expanded<kStraightPair>();
  static_assert(straight.input_count == 2 && straight.constant == 1);
  static_assert(straight.linear.size() == 2 && straight.products.size() == 1);
  EXPECT_EQ(straight.linear[0].coefficient, -1);
  EXPECT_EQ(straight.linear[1].coefficient, -1);
  EXPECT_EQ(straight.products[0].first, 1u);
  EXPECT_EQ(straight.products[0].second, 2u);
  EXPECT_EQ(straight.products[0].coefficient, 2);
  // x1 + x2 - 2*x1*x2: they cross when x1 differs from x2.
  constexpr auto crossed = crossing::expanded<kCrossedPair>();
  static_assert(crossed.constant == 0 && crossed.products.size() == 1);
  EXPECT_EQ(crossed.linear[0].coefficient, 1);
  EXPECT_EQ(crossed.linear[1].coefficient, 1);
  EXPECT_EQ(crossed.products[0].coefficient, -2);
  struct Row {
    float x1, x2, straight, crossed;
  };
  for (const Row& row :
       {Row{0, 0, 1, 0}, Row{0, 1, 0, 1}, Row{1, 0, 0, 1}, Row{1, 1, 1, 0},
        Row{0.5f, 0.5f, 0.5f, 0.5f}, Row{3, -2, -12, 13}}) {
    EXPECT_EQ(value(straight, {row.x1, row.x2}), row.straight);
    EXPECT_EQ(value(crossed, {row.x1, row.x2}), row.crossed);
  }
}

TEST(CrossingFormTwoNodes, AllFourEdgesGiveOneCrossingWhateverTheOrder) {
  constexpr auto with_variables = crossing::expanded<kCompletePair>();
  static_assert(with_variables.input_count == 2 &&
                with_variables.constant == 1);
  static_assert(with_variables.linear.size() == 0 &&
                with_variables.products.size() == 0);
  EXPECT_EQ(value(with_variables, {1, 0}), 1.0f);
  constexpr auto twins = crossing::expanded<kCompleteTwins>();
  static_assert(twins.input_count == 0 && twins.constant == 1);
  static_assert(twins.constant_without_variable == 1);
  EXPECT_EQ(value(twins, {}), 1.0f);
}

// A random graph with repeated rows and columns, so that both layers have
// twin classes, and its instance with every twin pair skipped.
struct RandomInstance {
  int n1 = 0;
  int n2 = 0;
  std::vector<Edge> edges;
  std::vector<std::string> text;
  std::vector<std::string_view> lists;
  std::vector<NodePair> twins1, twins2;
  crossing::Instance instance{};

  RandomInstance(std::mt19937& random) {
    n1 = std::uniform_int_distribution<int>(3, 7)(random);
    n2 = std::uniform_int_distribution<int>(3, 7)(random);
    std::vector<std::vector<bool>> m(std::size_t(n1) + 1,
                                     std::vector<bool>(std::size_t(n2) + 1));
    std::bernoulli_distribution coin(0.55);
    for (int a = 1; a <= n1; ++a) {
      for (int p = 1; p <= n2; ++p)
        m[std::size_t(a)][std::size_t(p)] = coin(random);
    }
    // Copy a row and a column now and then.
    if (coin(random)) m[std::size_t(n1)] = m[1];
    if (coin(random)) {
      for (int a = 1; a <= n1; ++a)
        m[std::size_t(a)][2] = m[std::size_t(a)][std::size_t(n2)];
    }
    for (int a = 1; a <= n1; ++a) {
      std::string list;
      for (int p = 1; p <= n2; ++p) {
        if (!m[std::size_t(a)][std::size_t(p)]) continue;
        edges.emplace_back(a, p);
        list += (list.empty() ? "" : ", ") + std::to_string(p);
      }
      text.push_back(list);
    }
    for (const auto& t : text) lists.emplace_back(t);
    for (int a = 1; a <= n1; ++a) {
      for (int b = a + 1; b <= n1; ++b) {
        if (m[std::size_t(a)] == m[std::size_t(b)])
          twins1.push_back({std::size_t(a), std::size_t(b)});
      }
    }
    for (int p = 1; p <= n2; ++p) {
      for (int q = p + 1; q <= n2; ++q) {
        bool same = true;
        for (int a = 1; a <= n1; ++a)
          same = same && m[std::size_t(a)][std::size_t(p)] ==
                             m[std::size_t(a)][std::size_t(q)];
        if (same) twins2.push_back({std::size_t(p), std::size_t(q)});
      }
    }
    const auto order = [&] {
      return coin(random) ? PairOrder::kInterleaved : PairOrder::kLexicographic;
    };
    instance.layer1 = {std::size_t(n1), order(), twins1};
    instance.layer2 = {std::size_t(n2), order(), twins2};
    instance.neighbours = lists;
  }

  bool edge(int a, int p) const {
    return std::find(edges.begin(), edges.end(), Edge{a, p}) != edges.end();
  }
  std::size_t input_of(int layer, int a, int b,
                       std::size_t layer1_inputs) const {
    const auto& l = layer == 1 ? instance.layer1 : instance.layer2;
    const std::vector<NodePair> skipped(l.without_variable.begin(),
                                        l.without_variable.end());
    const std::size_t k = variable_number(l.order, int(l.nodes), skipped, a, b);
    return k == 0 ? 0 : k + (layer == 1 ? 0 : layer1_inputs);
  }
};

TEST(CrossingFormRandomGraphs, ExpansionMatchesPairCombinationsAndDrawings) {
  std::mt19937 random(20261221);
  for (int trial = 0; trial < 60; ++trial) {
    const RandomInstance g(random);
    std::vector<expanded_quadratic::ProductTerm> products;
    const auto dense = crossing::expand_into(
        g.instance, [&](std::size_t i, std::size_t k, int w) {
          products.push_back({i, k, -2 * w});
        });
    std::vector<expanded_quadratic::LinearTerm> linear;
    for (std::size_t k = 1; k <= dense.inputs; ++k) {
      if (dense.linear[k] != 0) linear.push_back({k, dense.linear[k]});
    }
    const std::size_t n1_pairs = std::size_t(g.n1 * (g.n1 - 1) / 2);
    const std::size_t n2_pairs = std::size_t(g.n2 * (g.n2 - 1) / 2);
    ASSERT_EQ(dense.layer1_inputs, n1_pairs - g.twins1.size());
    ASSERT_EQ(dense.inputs, dense.layer1_inputs + n2_pairs - g.twins2.size());
    const auto input_of = [&](int layer, int a, int b) {
      return g.input_of(layer, a, b, dense.layer1_inputs);
    };

    // Sums of W, and the structure of the product terms.
    int w_sum = 0;
    for (int a = 1; a <= g.n1; ++a)
      for (int b = a + 1; b <= g.n1; ++b)
        for (int p = 1; p <= g.n2; ++p)
          for (int q = p + 1; q <= g.n2; ++q)
            w_sum += int(g.edge(a, q) && g.edge(b, p)) -
                     int(g.edge(a, p) && g.edge(b, q));
    int linear1 = 0, linear2 = 0, product_sum = 0;
    for (std::size_t k = 1; k <= dense.inputs; ++k) {
      (k <= dense.layer1_inputs ? linear1 : linear2) += dense.linear[k];
    }
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (const auto& t : products) {
      EXPECT_LE(t.first, dense.layer1_inputs);
      EXPECT_GT(t.second, dense.layer1_inputs);
      EXPECT_TRUE(seen.insert({t.first, t.second}).second);
      product_sum += t.coefficient;
    }
    EXPECT_EQ(linear1, w_sum);
    EXPECT_EQ(linear2, w_sum);
    EXPECT_EQ(product_sum, -2 * w_sum);

    // Any 0/1 vector, drawing or not: the sum over all pair combinations of
    // M(a,p)*M(b,q) + W*(x + y - 2*x*y), the skipped pairs adding A only.
    std::bernoulli_distribution coin(0.5);
    for (int v = 0; v < 20; ++v) {
      std::vector<float> x(dense.inputs);
      for (float& e : x) e = coin(random) ? 1.0f : 0.0f;
      int expected = 0;
      for (int a = 1; a <= g.n1; ++a)
        for (int b = a + 1; b <= g.n1; ++b)
          for (int p = 1; p <= g.n2; ++p)
            for (int q = p + 1; q <= g.n2; ++q) {
              const int straight = int(g.edge(a, p) && g.edge(b, q));
              const int w = int(g.edge(a, q) && g.edge(b, p)) - straight;
              expected += straight;
              if (w == 0) continue;
              const int xi = int(x[input_of(1, a, b) - 1]);
              const int yi = int(x[input_of(2, p, q) - 1]);
              expected += w * (xi + yi - 2 * xi * yi);
            }
      const float r = expanded_quadratic::evaluate(
          float(dense.constant), linear, products,
          evaluators::InputVector(x.data(), x.size()));
      ASSERT_EQ(r, float(expected)) << "trial " << trial;
    }

    // Drawings: the value is the number of crossing edge pairs.
    for (int d = 0; d < 10; ++d) {
      const auto order1 = crossing_test::random_order(g.n1, random);
      const auto order2 = crossing_test::random_order(g.n2, random);
      auto x = crossing_test::encode(dense.inputs, input_of, order1, order2);
      const float r = expanded_quadratic::evaluate(
          float(dense.constant), linear, products,
          evaluators::InputVector(x.data(), x.size()));
      ASSERT_EQ(r,
                float(crossing_test::direct_crossings(g.edges, order1, order2)))
          << "trial " << trial;
    }
  }
}

}  // namespace
