// The committed square weights of quad29: the fixed weights at their
// places, and the rules every weight of the table keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "quadratic/quad29_weights.h"
#include "tools/tablegen/decimal.h"

namespace {

using evaluators::quad29::kSquareWeights;

double weight(std::size_t i) { return kSquareWeights.at(i - 1); }

TEST(Quad29Weights, FixedWeightsAtTheirPlaces) {
  ASSERT_EQ(kSquareWeights.size(), 400u);
  const struct {
    std::size_t input;
    double value;
  } fixed[] = {
      {1, 22.6381215938389},   {2, 17.4766742929333},   {3, 25.4187922554943},
      {158, 2.07714802960749}, {168, 56.3016199376175}, {399, 18.4755526211779},
      {400, 9.86807133301415},
  };
  for (const auto& s : fixed) {
    EXPECT_EQ(weight(s.input), s.value) << "c" << s.input;
  }
}

TEST(Quad29Weights, SmallestAndLargestAreTheFixedOnes) {
  const double smallest = weight(158);
  const double largest = weight(168);
  for (std::size_t i = 1; i <= 400; ++i) {
    if (i == 158 || i == 168) continue;
    EXPECT_GT(weight(i), smallest) << "c" << i;
    EXPECT_LT(weight(i), largest) << "c" << i;
  }
}

TEST(Quad29Weights, PositiveDistinctAndNotIntegers) {
  std::set<double> seen;
  for (std::size_t i = 1; i <= 400; ++i) {
    const double c = weight(i);
    EXPECT_GT(c, 0.0) << "c" << i;
    EXPECT_NE(c, std::trunc(c)) << "c" << i;
    EXPECT_TRUE(seen.insert(c).second) << "c" << i << " repeats " << c;
  }
}

TEST(Quad29Weights, EachIsTheNearestDoubleOfAShortDecimal) {
  for (std::size_t i = 1; i <= 400; ++i) {
    EXPECT_LE(tablegen::significant_digits(weight(i)), 15) << "c" << i;
  }
}

// The header writes each weight as the shortest decimal of its double, in
// input order, so the constants read exactly as they are used.
TEST(Quad29Weights, HeaderWritesEachWeightAsItsDecimal) {
  std::ifstream header(EVALUATORS_SOURCE_DIR "/quadratic/quad29_weights.h");
  ASSERT_TRUE(header) << "cannot read the committed table";
  std::size_t next = 1;
  for (std::string line; std::getline(header, line);) {
    // A table row reads "    <decimal>,  // c<i>".
    const auto first = line.find_first_not_of(' ');
    const auto comma = line.find(",  // c");
    if (first == std::string::npos || comma == std::string::npos) continue;
    const std::string text = line.substr(first, comma - first);
    const std::string index = line.substr(comma + 7);
    ASSERT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << line;
    ASSERT_EQ(index.find_first_not_of("0123456789"), std::string::npos) << line;
    ASSERT_EQ(std::stoul(index), next) << line;
    ASSERT_LE(next, 400u);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), weight(next)) << line;
    EXPECT_EQ(tablegen::shortest_g(weight(next)), text) << line;
    ++next;
  }
  EXPECT_EQ(next, 401u);
}

}  // namespace
