// lin20's coefficient table against the rules it is built from: c_j is
// 5*m_j*18017/18000 + b_j rounded to 15 significant digits, b_j one of two
// one-place offsets on j = 29..44 and 0 elsewhere, the integer coefficient
// of x_{j+51} is 623*m_j, and the shared groups are exactly the inputs among
// x1..x51 whose coefficients are equal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "linear/lin20_table.h"

namespace {

using evaluators::lin20::kOwnCoefficientInputs;
using evaluators::lin20::kRows;
using evaluators::lin20::kSharedGroups;
using evaluators::lin20::kTrailingCoefficients;

using Wide = unsigned __int128;

const evaluators::lin20::Row& row(std::size_t j) { return kRows[j - 1]; }

// b_j in tenths: c_j minus 5*m_j*18017/18000, to the nearest tenth.
long long offset_tenths(std::size_t j) {
  const double base = double(row(j).m * 18017) / 3600.0;
  return std::llround((row(j).coefficient - base) * 10.0);
}

// The exact value (m*18017 + 360*b_tenths) / 3600 rounded to 15 significant
// digits, as decimal text; `exact_digits_fit` tells whether no rounding was
// needed, `halfway` whether the value lay exactly between two decimals.
struct Rounded {
  std::string text;
  bool exact_digits_fit;
  bool halfway;
};

Rounded round_to_15_digits(long long m, long long b_tenths) {
  const Wide numerator = Wide(std::uint64_t(m * 18017 + 360 * b_tenths));
  const Wide denominator = 3600;
  const Wide whole = numerator / denominator;
  int integer_digits = 1;
  for (Wide w = whole; w >= 10; w /= 10) ++integer_digits;
  const int places = 15 - integer_digits;
  Wide scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const Wide scaled_numerator = numerator * scale;
  Wide scaled = scaled_numerator / denominator;
  const Wide remainder = scaled_numerator % denominator;
  const bool halfway = 2 * remainder == denominator;
  if (2 * remainder > denominator) ++scaled;

  std::string fraction;
  for (int i = 0; i < places; ++i) {
    fraction.insert(fraction.begin(), char('0' + int(scaled % 10)));
    scaled /= 10;
  }
  std::string text = std::to_string(std::uint64_t(scaled));
  text += '.';
  text += fraction;
  return {text, remainder == 0, halfway};
}

TEST(Lin20Coefficients, OffsetsSitOnTheirRows) {
  const std::set<std::size_t> large = {30, 36, 37, 38};
  const long long large_tenths = offset_tenths(30);
  const long long small_tenths = offset_tenths(29);
  EXPECT_GT(large_tenths, small_tenths);
  EXPECT_GT(small_tenths, 0);
  for (std::size_t j = 1; j <= 51; ++j) {
    const long long expected = j < 29 || j > 44 ? 0
                               : large.count(j) ? large_tenths
                                                : small_tenths;
    EXPECT_EQ(offset_tenths(j), expected) << "j = " << j;
  }
}

TEST(Lin20Coefficients, DecimalsAreTheExactValuesToFifteenDigits) {
  std::set<std::size_t> exact_rows;
  int off_from_nearest = 0;
  for (std::size_t j = 1; j <= 51; ++j) {
    const Rounded r = round_to_15_digits(row(j).m, offset_tenths(j));
    EXPECT_FALSE(r.halfway) << "j = " << j;
    EXPECT_EQ(std::strtod(r.text.c_str(), nullptr), row(j).coefficient)
        << "j = " << j << ", 15 digits " << r.text;
    if (r.exact_digits_fit) exact_rows.insert(j);
    // The double nearest the exact value, for comparison.
    const double nearest =
        double(row(j).m * 18017 + 360 * offset_tenths(j)) / 3600.0;
    if (nearest != row(j).coefficient) ++off_from_nearest;
  }
  EXPECT_EQ(exact_rows, (std::set<std::size_t>{46, 48, 51}));
  EXPECT_EQ(off_from_nearest, 48);

  // c1 lies three units in the last place below the double nearest to
  // 75*18017/18000.
  double nearest = 75.0 * 18017.0 / 18000.0;
  for (int i = 0; i < 3; ++i) nearest = std::nextafter(nearest, 0.0);
  EXPECT_EQ(row(1).coefficient, nearest);
}

TEST(Lin20Coefficients, IntegerCoefficientsAre623TimesM) {
  std::set<float> integer_values;
  for (std::size_t j = 1; j <= 51; ++j) {
    EXPECT_GE(row(j).m, 6);
    EXPECT_LE(row(j).m, 56);
    EXPECT_EQ(row(j).integer_coefficient, float(623 * row(j).m)) << "j = " << j;
    integer_values.insert(row(j).integer_coefficient);
  }
  for (const float c : kTrailingCoefficients) integer_values.insert(c);
  EXPECT_EQ(integer_values.size(), 32u);
  EXPECT_EQ(*integer_values.begin(), 3738.0f);
  EXPECT_EQ(*integer_values.rbegin(), 36676.0f);
  EXPECT_EQ(kTrailingCoefficients[1], 36676.0f);
}

TEST(Lin20Coefficients, SharedGroupsAreTheEqualCoefficients) {
  std::map<double, std::set<std::size_t>> inputs_of_value;
  for (std::size_t j = 1; j <= 51; ++j)
    inputs_of_value[row(j).coefficient].insert(j);
  EXPECT_EQ(inputs_of_value.size(), 35u);
  EXPECT_EQ(inputs_of_value.begin()->first, 30.0283333333333);
  EXPECT_EQ(inputs_of_value.rbegin()->first, 3025.32277777778);

  std::set<std::set<std::size_t>> expected_groups, groups;
  std::set<std::size_t> expected_own;
  for (const auto& [value, inputs] : inputs_of_value) {
    if (inputs.size() > 1) {
      expected_groups.insert(inputs);
    } else {
      expected_own.insert(*inputs.begin());
    }
  }
  for (const auto& g : kSharedGroups) {
    ASSERT_LE(g.count, g.inputs.size());
    groups.insert(std::set<std::size_t>(g.inputs.begin(),
                                        g.inputs.begin() + long(g.count)));
  }
  EXPECT_EQ(groups, expected_groups);
  EXPECT_EQ(std::set<std::size_t>(kOwnCoefficientInputs.begin(),
                                  kOwnCoefficientInputs.end()),
            expected_own);
  EXPECT_EQ(expected_own.size(), kOwnCoefficientInputs.size());
}

}  // namespace
