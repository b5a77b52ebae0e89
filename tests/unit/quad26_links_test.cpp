// The link table of quad26 and the outer-input form derived from it: the
// counts, extremes and telling links of the table, the terms, their
// coefficients and their assignment to the 110 outer inputs, and the value
// of the form as the program evaluates it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "quadratic/linked_group_form.h"
#include "quadratic/quad26_instance.h"

namespace {

using evaluators::linked_group::group_of;
using evaluators::linked_group::input_of;
using evaluators::linked_group::position_of;
using evaluators::quad26::kForm;
using evaluators::quad26::kLinks;

// The coefficients are single-precision whole numbers; read one as an int.
int whole(float v) {
  // The check is an EXPECT because gtest's ASSERT macros return without a value and so cannot be
  // used in a function that returns an int.
  const int n = static_cast<int>(v);
  EXPECT_EQ(float(n), v) << "not a whole number";
  return n;
}

// The form's coefficient total is a fixed multiple of this sum, which the term test uses as a
// cross-check.
int link_weight_sum() {
  int sum = 0;
  for (const auto& link : kLinks) sum += link.weight;
  return sum;
}

TEST(Quad26Links, TableShape) {
  ASSERT_EQ(kLinks.size(), 57u);
  std::set<std::pair<std::size_t, std::size_t>> pairs;
  std::set<int> weights;
  std::map<std::size_t, int> links_of;
  for (const auto& link : kLinks) {
    EXPECT_GE(link.first_group, 1u);
    EXPECT_LE(link.first_group, 15u);
    EXPECT_GE(link.second_group, 16u);
    EXPECT_LE(link.second_group, 30u);
    EXPECT_GE(link.weight, 11);
    EXPECT_LE(link.weight, 50);
    EXPECT_TRUE(pairs.emplace(link.first_group, link.second_group).second);
    weights.insert(link.weight);
    ++links_of[link.first_group];
    ++links_of[link.second_group];
  }
  EXPECT_EQ(weights.size(), 30u);
  // The "number of links" column of the table, groups 1 to 15.
  const std::vector<int> first_half{4, 4, 3, 7, 5, 3, 2, 3,
                                    6, 3, 1, 3, 4, 6, 3};
  for (std::size_t g = 1; g <= 15; ++g)
    EXPECT_EQ(links_of[g], first_half[g - 1]) << g;
  for (std::size_t h = 16; h <= 30; ++h) {
    EXPECT_GE(links_of[h], 1) << h;
    EXPECT_LE(links_of[h], 6) << h;
  }
  EXPECT_EQ(links_of[23], 6);
  EXPECT_EQ(links_of[30], 6);
  EXPECT_EQ(links_of[20], 1);
  EXPECT_EQ(links_of[25], 1);
  EXPECT_TRUE(pairs.count({14, 20}));
  EXPECT_TRUE(pairs.count({6, 25}));
  std::set<std::size_t> partners_of_16;
  for (const auto& link : kLinks) {
    if (link.second_group == 16) partners_of_16.insert(link.first_group);
  }
  EXPECT_EQ(partners_of_16, (std::set<std::size_t>{4, 10, 14}));
}

TEST(Quad26Links, ExtremeWeightsAndConnectedness) {
  const auto [least, greatest] = std::minmax_element(
      kLinks.begin(), kLinks.end(),
      [](const auto& a, const auto& b) { return a.weight < b.weight; });
  EXPECT_EQ(least->weight, 11);
  EXPECT_EQ(least->first_group, 9u);
  EXPECT_EQ(least->second_group, 26u);
  EXPECT_EQ(greatest->weight, 50);
  EXPECT_EQ(greatest->first_group, 4u);
  EXPECT_EQ(greatest->second_group, 30u);
  for (const auto& link : kLinks) {
    if (&link != least) {
      EXPECT_GT(link.weight, 11);
    }
    if (&link != greatest) {
      EXPECT_LT(link.weight, 50);
    }
  }
  // All 30 groups form one connected whole through the links.
  std::vector<std::size_t> root(31);
  std::iota(root.begin(), root.end(), 0);
  std::function<std::size_t(std::size_t)> find = [&](std::size_t g) {
    return root[g] == g ? g : root[g] = find(root[g]);
  };
  for (const auto& link : kLinks)
    root[find(link.first_group)] = find(link.second_group);
  for (std::size_t g = 2; g <= 30; ++g) EXPECT_EQ(find(g), find(1)) << g;
}

TEST(Quad26Form, EveryTermOnceWithItsCombinedCoefficient) {
  std::map<std::pair<std::size_t, std::size_t>, int> weight_of;
  for (const auto& link : kLinks) {
    weight_of[{link.first_group, link.second_group}] = link.weight;
  }
  ASSERT_EQ(kForm.outers.size(), 110u);
  // A link joins each of 7 positions in one group with each of 7 in the other, which gives 49
  // terms.
  ASSERT_EQ(kForm.terms.size(), 57u * 49u);
  std::set<std::pair<std::size_t, std::size_t>> seen;
  std::set<int> coefficients;
  std::map<std::size_t, int> occurrences;
  long coefficient_sum = 0;
  std::size_t next_term = 0;
  for (const auto& outer : kForm.outers) {
    // Each outer input owns a run of terms that begins where the previous one ended. Together with
    // the final check against the term count, this shows that the runs cover the list without gaps
    // or overlaps.
    EXPECT_EQ(outer.first_term, next_term);
    EXPECT_GE(outer.term_count, 1u);
    next_term += outer.term_count;
    for (std::size_t k = 0; k < outer.term_count; ++k) {
      const auto& t = kForm.terms[outer.first_term + k];
      // Either side of a product may be the outer input. Sorting the two puts the input of groups
      // 1 to 15 (1 to 105) into a, which the link lookup needs, since its keys hold the lower
      // group first.
      const std::size_t a = std::min(outer.input, t.partner);
      const std::size_t b = std::max(outer.input, t.partner);
      ASSERT_LE(a, 105u);
      ASSERT_GE(b, 106u);
      // The set spans all outers, so a product stored under both of its inputs would be caught
      // here.
      EXPECT_TRUE(seen.emplace(a, b).second) << a << "*" << b;
      const auto link = weight_of.find({group_of(a), group_of(b)});
      ASSERT_NE(link, weight_of.end()) << a << "*" << b;
      const int p = int(position_of(a)), q = int(position_of(b));
      const int coefficient = whole(t.coefficient);
      // The factor runs from 8 for equal positions to 14 for positions 1 and 7. Weight 43 with
      // positions 4 and 2 gives 43 * 10 = 430.
      EXPECT_EQ(coefficient, link->second * (8 + std::abs(p - q)));
      coefficients.insert(coefficient);
      coefficient_sum += coefficient;
      ++occurrences[a];
      ++occurrences[b];
    }
  }
  EXPECT_EQ(next_term, kForm.terms.size());
  EXPECT_EQ(seen.size(), 57u * 49u);
  EXPECT_EQ(coefficients.size(), 160u);
  // The lowest is the lightest link at equal positions, 11 * 8 = 88; the highest is the heaviest
  // at the greatest distance, 50 * 14 = 700.
  EXPECT_EQ(*coefficients.begin(), 88);
  EXPECT_EQ(*coefficients.rbegin(), 700);
  // Over the 49 position pairs of a link the factor adds up to 49 * 8 = 392 plus 112 for the
  // distances, so each link contributes 504 times its weight.
  EXPECT_EQ(coefficient_sum, 504L * link_weight_sum());
  // An input of a group with k links occurs in 7k terms.
  EXPECT_EQ(occurrences[input_of(11, 4)], 7);
  EXPECT_EQ(occurrences[input_of(20, 1)], 7);
  EXPECT_EQ(occurrences[input_of(25, 7)], 7);
  // Group 4 has 7 links, hence 49 terms; group 23 below has 6, hence 42.
  EXPECT_EQ(occurrences[input_of(4, 5)], 49);
  EXPECT_EQ(occurrences[input_of(23, 2)], 42);
}

// The partners of one outer input, by input number, with their coefficients.
std::map<std::size_t, int> partners_of(std::size_t input) {
  // Lists just the terms stored under this input as an outer. Products held by the other side are
  // absent, and an input that is no outer gives an empty map.
  std::map<std::size_t, int> partners;
  for (const auto& outer : kForm.outers) {
    if (outer.input != input) continue;
    for (std::size_t k = 0; k < outer.term_count; ++k) {
      const auto& t = kForm.terms[outer.first_term + k];
      partners[t.partner] = whole(t.coefficient);
    }
  }
  return partners;
}

TEST(Quad26Form, OuterInputs) {
  std::set<std::size_t> outer_inputs, first_half;
  for (const auto& outer : kForm.outers) {
    EXPECT_TRUE(outer_inputs.insert(outer.input).second);
    if (outer.input <= 105) first_half.insert(outer.input);
  }
  EXPECT_EQ(outer_inputs.size(), 110u);
  EXPECT_EQ(first_half, (std::set<std::size_t>{22, 28, 36, 41, 42}));
  for (std::size_t y = 106; y <= 210; ++y)
    EXPECT_TRUE(outer_inputs.count(y)) << y;

  // x(4,1): all inputs of group 4's seven partner groups but four.
  const std::set<std::size_t> groups_of_4{16, 17, 21, 22, 24, 26, 30};
  const auto x22 = partners_of(22);
  EXPECT_EQ(x22.size(), 45u);
  const std::set<std::size_t> left_out_22{input_of(17, 3), input_of(21, 6),
                                          input_of(24, 7), input_of(30, 1)};
  for (std::size_t h : groups_of_4) {
    for (std::size_t q = 1; q <= 7; ++q) {
      const std::size_t b = input_of(h, q);
      EXPECT_EQ(x22.count(b), left_out_22.count(b) ? 0u : 1u) << b;
    }
  }
  // x(4,7) is its mirror image: position q for x(4,1) is 8-q for x(4,7).
  const auto x28 = partners_of(28);
  EXPECT_EQ(x28.size(), 45u);
  for (const auto& [b, c] : x22) {
    const std::size_t mirrored = input_of(group_of(b), 8 - position_of(b));
    ASSERT_TRUE(x28.count(mirrored)) << mirrored;
    EXPECT_EQ(x28.at(mirrored), c);
  }
  for (std::size_t a : {36u, 42u}) {
    const auto partners = partners_of(a);
    EXPECT_EQ(partners.size(), 7u);
    for (const auto& [b, c] : partners) EXPECT_EQ(group_of(b), 25u);
  }
  const auto x41 = partners_of(41);
  std::set<std::size_t> x41_partners;
  for (const auto& [b, c] : x41) x41_partners.insert(b);
  EXPECT_EQ(x41_partners, (std::set<std::size_t>{169, 170, 171, 172, 174}));
}

TEST(Quad26Form, TellingPartnerCoefficients) {
  const auto x16_4 = partners_of(input_of(16, 4));
  // Positions 2 and 6 both lie two away from 4, so the two coefficients are equal.
  EXPECT_EQ(x16_4.at(input_of(4, 2)), 430);
  EXPECT_EQ(x16_4.at(input_of(4, 6)), 430);
  const auto x22_1 = partners_of(input_of(22, 1));
  // Equal values from different links: 20 * 12 at distance 4 here, 30 * 8 at distance 0 below.
  EXPECT_EQ(x22_1.at(input_of(5, 5)), 240);
  EXPECT_EQ(x22_1.at(input_of(13, 1)), 240);
  // The same link of weight 31 at its nearest and farthest: 31 * 8 = 248, and 31 * 14 = 434 for
  // position 7.
  EXPECT_EQ(partners_of(input_of(17, 1)).at(input_of(1, 1)), 248);
  EXPECT_EQ(partners_of(input_of(17, 7)).at(input_of(1, 1)), 434);
  // x(4,1)'s terms with x(16,1) and x(16,7) are its own; x(17,3) keeps its.
  EXPECT_EQ(partners_of(22).at(input_of(16, 7)), 43 * 14);
  // One of the four products left out of x(4,1)'s own list, found under its other input instead.
  EXPECT_EQ(partners_of(input_of(17, 3)).at(22), 40 * 10);
}

// The value of the form at x as quad26 evaluates it.
float evaluate(const std::vector<float>& x) {
  return evaluators::linked_group::evaluate<kForm>(
      evaluators::InputVector(x.data(), x.size()));
}

// The sum over the links (g,h) and positions p, q of
// F(g,h)*(8 + |p-q|)*x(g,p)*x(h,q), taken from the link table alone.
long long link_sum(const std::vector<int>& x) {
  long long sum = 0;
  for (const auto& link : kLinks) {
    for (std::size_t p = 1; p <= 7; ++p) {
      for (std::size_t q = 1; q <= 7; ++q) {
        const int position_weight = 8 + std::abs(int(p) - int(q));
        sum += static_cast<long long>(link.weight) * position_weight *
               x[input_of(link.first_group, p) - 1] *
               x[input_of(link.second_group, q) - 1];
      }
    }
  }
  return sum;
}

TEST(Quad26Value, WholeInputsGiveTheLinkSum) {
  // Inputs from -2 to 2 keep every partial result a whole number below
  // 2^24, so any arrangement of the terms gives the exact sum.
  std::mt19937 random(26);
  std::uniform_int_distribution<int> draw(-2, 2);
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<int> x(210);
    const int kind = trial % 4;  // all drawn, 0/1 only, one half zero
    for (std::size_t k = 0; k < x.size(); ++k) {
      x[k] = kind == 1 ? draw(random) & 1 : draw(random);
      if ((kind == 2 && k < 105) || (kind == 3 && k >= 105)) x[k] = 0;
    }
    const std::vector<float> inputs(x.begin(), x.end());
    EXPECT_EQ(evaluate(inputs), float(link_sum(x))) << "trial " << trial;
  }
  EXPECT_EQ(evaluate(std::vector<float>(210, 1.0f)),
            float(504 * link_weight_sum()));
}

TEST(Quad26Value, SignOfAZeroSum) {
  // Every term pairs a first-half input with a second-half input. With the
  // halves' zeros of opposite signs every term is -0, and so is their sum;
  // with equal signs every term is +0.
  struct Case {
    float first_half, second_half;
    bool negative;
  };
  const Case cases[] = {{-0.0f, 0.0f, true},
                        {0.0f, -0.0f, true},
                        {0.0f, 0.0f, false},
                        {-0.0f, -0.0f, false}};
  for (const Case& c : cases) {
    std::vector<float> x(210, c.second_half);
    std::fill(x.begin(), x.begin() + 105, c.first_half);
    const float r = evaluate(x);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(std::signbit(r), c.negative)
        << c.first_half << " and " << c.second_half;
  }
}

}  // namespace
