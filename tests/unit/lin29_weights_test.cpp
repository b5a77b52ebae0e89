// lin29 forms one product per distinct non-zero weight over all the groups
// that carry it. The products derived from the group weights must be exactly
// these: the six shared weights with their groups, 44 weights of one group
// each, every input but x205..x208 in exactly one product.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "linear/lin29_weights.h"

namespace {

using evaluators::lin29::kGroupWeights;
using evaluators::lin29::kWeightTerms;

// The groups of a product, from its inputs; fails unless they are whole
// groups of four consecutive inputs in ascending order.
std::vector<std::size_t> groups_of(const evaluators::lin29::WeightTerm& term) {
  std::vector<std::size_t> groups;
  const auto inputs = term.input_list();
  EXPECT_EQ(inputs.size() % 4, 0u);
  for (std::size_t i = 0; i < inputs.size(); i += 4) {
    const std::size_t g = (inputs[i] + 3) / 4;
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_EQ(inputs[i + j], 4 * g - 3 + j);
    }
    groups.push_back(g);
  }
  return groups;
}

TEST(Lin29Weights, SharedWeightsGiveOneProductOverAllTheirGroups) {
  // clang-format off
  const std::map<double, std::vector<std::size_t>> shared = {
      {0.53, {12, 37}},     {0.08, {16, 36, 50, 54}}, {0.91, {17, 26}},
      {0.87, {23, 59}},     {0.26, {27, 44, 55}},     {0.15, {48, 58}}};
  // clang-format on
  ASSERT_EQ(kWeightTerms.size(), 50u);
  std::size_t single_group_terms = 0;
  std::set<double> weights;
  for (const auto& term : kWeightTerms) {
    EXPECT_TRUE(weights.insert(term.weight).second) << term.weight;
    const auto groups = groups_of(term);
    const auto found = shared.find(term.weight);
    if (found != shared.end()) {
      EXPECT_EQ(groups, found->second) << term.weight;
    } else {
      EXPECT_EQ(groups.size(), 1u) << term.weight;
      ++single_group_terms;
    }
    for (const std::size_t g : groups)
      EXPECT_EQ(kGroupWeights[g - 1], term.weight);
  }
  EXPECT_EQ(single_group_terms, 44u);
}

TEST(Lin29Weights, EveryUsedInputInExactlyOneProduct) {
  std::array<int, 241> seen{};
  for (const auto& term : kWeightTerms) {
    for (const std::size_t k : term.input_list()) {
      ASSERT_GE(k, 1u);
      ASSERT_LE(k, 240u);
      ++seen[k];
    }
  }
  for (std::size_t k = 1; k <= 240; ++k) {
    const int expected = (k >= 205 && k <= 208) ? 0 : 1;
    EXPECT_EQ(seen[k], expected) << "x" << k;
  }
}

TEST(Lin29Weights, SignsAndExtremesOfTheWeights) {
  const std::set<std::size_t> negative_groups = {5,  9,  10, 14, 15, 19,
                                                 20, 24, 25, 29, 30};
  double least = kGroupWeights[0];
  double greatest = kGroupWeights[0];
  double greatest_negative = -10.0;
  double least_positive = 10.0;
  std::size_t positive_count = 0;
  for (std::size_t g = 1; g <= 60; ++g) {
    const double w = kGroupWeights[g - 1];
    EXPECT_EQ(w < 0.0, negative_groups.count(g) == 1) << "group " << g;
    if (g > 30) {
      EXPECT_LT(w, 1.0) << "group " << g;
    }
    if (w < least) least = w;
    if (w > greatest) greatest = w;
    if (w < 0.0 && w > greatest_negative) greatest_negative = w;
    if (w > 0.0) {
      ++positive_count;
      if (w < least_positive) least_positive = w;
    }
  }
  EXPECT_EQ(least, -9.46);
  EXPECT_EQ(kGroupWeights[29], -9.46);
  EXPECT_EQ(greatest_negative, -8.13);
  EXPECT_EQ(kGroupWeights[8], -8.13);
  EXPECT_EQ(least_positive, 0.01);
  EXPECT_EQ(kGroupWeights[39], 0.01);
  EXPECT_EQ(greatest, 1.78);
  EXPECT_EQ(kGroupWeights[6], 1.78);
  EXPECT_EQ(positive_count, 48u);
  EXPECT_EQ(kGroupWeights[51], 0.0);
}

}  // namespace
