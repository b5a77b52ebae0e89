// The nested evaluation of multilinear term tables: the prefix tree holds
// every term exactly once with its own coefficient, and nothing else, for
// the energies the programs evaluate and for a table with gaps (terms whose
// shorter prefixes are no terms); its value agrees with a hand expansion.
#include "quartic/nested_terms.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "quartic/autocorrelation_energy.h"
#include "quartic/quart03_summand_sets.h"

namespace {

using evaluators::autocorrelation::FloatTerm;
using evaluators::nested_terms::PrefixNode;
using Monomial = std::vector<int>;

// Walks the tree from the root; every node's input exceeds its parent's,
// every node has a coefficient or a child, and each coefficient is recorded
// under the inputs on the path to it.
template <std::size_t kNodes>
std::map<Monomial, float> terms_in_tree(
    const std::array<PrefixNode, kNodes>& nodes) {
  std::map<Monomial, float> found;
  std::vector<bool> visited(kNodes, false);
  Monomial path;
  const auto walk = [&](const auto& self, std::size_t i) -> void {
    const PrefixNode& node = nodes[i];
    EXPECT_FALSE(visited[i]) << "node " << i << " reached twice";
    visited[i] = true;
    EXPECT_TRUE(node.has_coefficient || node.child_count > 0)
        << "empty node " << i;
    if (node.has_coefficient) {
      EXPECT_TRUE(found.emplace(path, node.coefficient).second);
    }
    for (std::size_t c = node.first_child;
         c < node.first_child + node.child_count; ++c) {
      const int input = nodes[c].input;
      EXPECT_TRUE(path.empty() || input > path.back()) << "child " << c;
      path.push_back(input);
      self(self, c);
      path.pop_back();
    }
  };
  EXPECT_FALSE(nodes[0].has_coefficient) << "the root is no term";
  walk(walk, 0);
  for (std::size_t i = 0; i < kNodes; ++i)
    EXPECT_TRUE(visited[i]) << "node " << i;
  return found;
}

template <std::size_t kTerms>
std::map<Monomial, float> terms_in_table(
    const std::array<FloatTerm, kTerms>& terms) {
  std::map<Monomial, float> table;
  for (const FloatTerm& t : terms) {
    Monomial inputs(t.inputs.begin(), t.inputs.begin() + t.degree);
    table.emplace(inputs, t.coefficient);
  }
  return table;
}

constexpr auto kQuart05 = evaluators::autocorrelation::energy_terms<25, 13>();
constexpr auto kQuart03 = evaluators::autocorrelation::energy_terms<
    20, 15, evaluators::quart03::kSetSummands>();

// Terms given in no particular order, with prefixes that are no terms:
//   5*x1*x2*x3 + 7*x1*x2*x3*x4 - x2 + 2*x3*x4 - 3*x1*x4 + 11*x2*x3*x4*x5
constexpr std::array<FloatTerm, 6> kGapped{{
    {3, {1, 2, 3, 0}, 5.0f},
    {4, {1, 2, 3, 4}, 7.0f},
    {1, {2, 0, 0, 0}, -1.0f},
    {2, {3, 4, 0, 0}, 2.0f},
    {2, {1, 4, 0, 0}, -3.0f},
    {4, {2, 3, 4, 5}, 11.0f},
}};

TEST(NestedTerms, TreeHoldsExactlyTheTermsOfEachTable) {
  using evaluators::nested_terms::kPrefixNodes;
  EXPECT_EQ(terms_in_tree(kPrefixNodes<kQuart05>), terms_in_table(kQuart05));
  EXPECT_EQ(terms_in_tree(kPrefixNodes<kQuart03>), terms_in_table(kQuart03));
  EXPECT_EQ(terms_in_tree(kPrefixNodes<kGapped>), terms_in_table(kGapped));
  // Root, the first inputs 1 and 2, and the prefixes below them.
  EXPECT_EQ(kPrefixNodes<kGapped>[0].child_count, 3u);
}

TEST(NestedTerms, ValueOfATableWithGaps) {
  // Small integers: every arrangement is exact, so the expected values are
  // the plain sums of the terms, worked out by hand.
  struct Case {
    std::array<float, 5> x;
    float expected;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, 5 + 7 - 1 + 2 - 3 + 11},
      {{1, 1, 1, 0, 0}, 5 - 1},
      {{0, 1, 1, 1, 1}, -1 + 2 + 11},
      {{2, 0, 0, 3, 0}, -3 * 2 * 3},
      {{1, 2, 3, 4, 5}, 5 * 6 + 7 * 24 - 2 + 2 * 12 - 3 * 4 + 11 * 120},
      {{0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    const evaluators::InputVector x(c.x.data(), c.x.size());
    EXPECT_EQ(evaluators::nested_terms::evaluate<kGapped>(x), c.expected);
  }
}

}  // namespace
