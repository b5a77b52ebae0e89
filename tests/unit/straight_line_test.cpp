// The straight-line evaluation shared by the long constant forms: every
// step taken once and in order across the blocks the steps are compiled
// in, sums added from their first term in their own type, weighted terms
// read by their input numbers, and the inputs read alike from the caller or
// from a copy.
#include "common/straight_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "harness/harness.h"

namespace {

namespace straight_line = evaluators::straight_line;
constexpr std::size_t kBlock = straight_line::kBlock;

// Records the index of every step it is given.
struct Record {
  template <std::size_t k>
  static void take(std::vector<std::size_t>& taken) {
    taken.push_back(k);
  }
};

template <std::size_t kCount>
std::vector<std::size_t> steps_taken() {
  std::vector<std::size_t> taken;
  straight_line::run<Record, kCount>(taken);
  return taken;
}

std::vector<std::size_t> zero_to(std::size_t count) {
  std::vector<std::size_t> all;
  for (std::size_t k = 0; k < count; ++k) all.push_back(k);
  return all;
}

TEST(StraightLine, StepsInOrderAcrossBlocks) {
  EXPECT_EQ(steps_taken<1>(), zero_to(1));
  EXPECT_EQ(steps_taken<kBlock - 1>(), zero_to(kBlock - 1));
  EXPECT_EQ(steps_taken<kBlock>(), zero_to(kBlock));
  EXPECT_EQ(steps_taken<kBlock + 1>(), zero_to(kBlock + 1));
  EXPECT_EQ(steps_taken<2 * kBlock>(), zero_to(2 * kBlock));
  EXPECT_EQ(steps_taken<3 * kBlock + 5>(), zero_to(3 * kBlock + 5));
}

// 2^24 as term kBig and 1 for every other term: from 2^24 on, adding 1
// rounds back to the even neighbour, so the sum tells the order apart.
template <std::size_t kBig, typename T>
struct OnesAndBig {
  template <std::size_t k>
  static T term() {
    return k == kBig ? T(16777216) : T(1);
  }
};

template <std::size_t kCount, std::size_t kBig, typename T = float>
T ones_and_big() {
  return straight_line::sum<OnesAndBig<kBig, T>, kCount>();
}

TEST(StraightLine, SumAddsInOrderFromTheFirstTerm) {
  EXPECT_EQ((ones_and_big<1, 0>()), 16777216.0f);
  EXPECT_EQ((ones_and_big<200, 0>()), 16777216.0f);
  EXPECT_EQ((ones_and_big<5, 99>()), 5.0f);
  // The ones before 2^24 count, also across block boundaries (2^24 plus an
  // even count is exact); the later ones are lost.
  static_assert(kBlock % 2 == 0);
  EXPECT_EQ((ones_and_big<kBlock + 1, kBlock>()), 16777216.0f + float(kBlock));
  EXPECT_EQ((ones_and_big<3 * kBlock + 10, 2 * kBlock>()),
            16777216.0f + float(2 * kBlock));
}

TEST(StraightLine, SumInTheTermsOwnType) {
  // In double precision 2^24 + 1 is exact: each of the 199 ones counts.
  EXPECT_EQ((ones_and_big<200, 0, double>()), 16777216.0 + 199.0);
}

// The first term `first`, the others `rest`.
struct Zeros {
  template <std::size_t k>
  static float term(const std::array<float, 2>& first_and_rest) {
    return k == 0 ? first_and_rest[0] : first_and_rest[1];
  }
};

TEST(StraightLine, ZeroSumsKeepTheirSign) {
  struct Case {
    float first, rest;
    bool negative;
  };
  // A sum of negative zeros is -0; one +0 anywhere makes it +0.
  const Case cases[] = {{-0.0f, -0.0f, true},
                        {0.0f, -0.0f, false},
                        {-0.0f, 0.0f, false},
                        {0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    const std::array<float, 2> first_and_rest{c.first, c.rest};
    const float one = straight_line::sum<Zeros, 1>(first_and_rest);
    EXPECT_EQ(std::signbit(one), std::signbit(c.first));
    const float r = straight_line::sum<Zeros, 100>(first_and_rest);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(std::signbit(r), c.negative) << c.first << ", " << c.rest;
  }
}

TEST(StraightLine, AccumulateStartsOrAdds) {
  float sum = NAN;  // whatever the sum held before its first term
  straight_line::accumulate<true>(sum, -0.0f);
  EXPECT_TRUE(std::signbit(sum));
  straight_line::accumulate<false>(sum, -0.0f);
  EXPECT_TRUE(std::signbit(sum));
  straight_line::accumulate<false>(sum, 2.5f);
  EXPECT_EQ(sum, 2.5f);
  straight_line::accumulate<true>(sum, 7.0f);
  EXPECT_EQ(sum, 7.0f);
}

struct Weighted {
  std::size_t input;
  float coefficient;
};

// 200 terms (across blocks), k-th: coefficient k + 1 times input 1 + k % 3.
constexpr std::array<Weighted, 200> kWeighted = [] {
  std::array<Weighted, 200> terms{};
  for (std::size_t k = 0; k < terms.size(); ++k) {
    terms[k] = {1 + k % 3, float(k + 1)};
  }
  return terms;
}();

TEST(StraightLine, WeightedTermsReadTheirInputs) {
  const std::array<float, 3> values{1.0f, 10.0f, 100.0f};
  const evaluators::InputVector x(values.data(), values.size());
  // Exact sums of whole numbers: sum over k of (k + 1) * 10^(k % 3).
  double all = 0.0, from_5 = 0.0;
  for (std::size_t k = 0; k < 200; ++k) {
    const double term = double(k + 1) * std::pow(10.0, double(k % 3));
    all += term;
    if (k >= 5 && k < 5 + 150) from_5 += term;
  }
  EXPECT_EQ(
      (straight_line::weighted_sum<kWeighted, &Weighted::input, 0, 200>(x)),
      float(all));
  EXPECT_EQ(
      (straight_line::weighted_sum<kWeighted, &Weighted::input, 5, 150>(x)),
      float(from_5));
  EXPECT_EQ(
      (straight_line::add_weighted<kWeighted, &Weighted::input, 0, 1>(0.5f, x)),
      1.5f);
  // No terms: the sum as it was, its sign kept.
  EXPECT_TRUE(std::signbit(
      (straight_line::add_weighted<kWeighted, &Weighted::input, 0, 0>(-0.0f,
                                                                      x))));
}

// Inputs 1..3 of a run of four inputs, read as a function of kSteps steps
// reads them.
template <std::size_t kSteps>
std::array<float, 3> read_three(const std::array<float, 4>& values) {
  const evaluators::InputVector x(values.data(), values.size());
  const straight_line::Inputs<3, kSteps> inputs(x);
  const evaluators::InputVector& read = inputs.vector();
  return {read(1), read(2), read(3)};
}

TEST(StraightLine, InputsFromTheCallerOrACopy) {
  const std::array<float, 4> values{-0.0f, 1.5f, -3.0e-41f, 9.0f};
  for (const auto& three :
       {read_three<1>(values), read_three<straight_line::kCopyFrom>(values)}) {
    EXPECT_TRUE(std::signbit(three[0]) && three[0] == 0.0f);
    EXPECT_EQ(three[1], 1.5f);
    EXPECT_EQ(three[2], -3.0e-41f);  // a subnormal, copied as it is
  }
}

}  // namespace
