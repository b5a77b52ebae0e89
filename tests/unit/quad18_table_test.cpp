// The committed coefficient table of quad18: signs, bounds, distinctness,
// the form of every value relative to its nine-place decimal, the split
// into nearest values and neighbours, and the telling entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "quadratic/quad18_table.h"
#include "tools/tablegen/decimal.h"

namespace {

namespace quad18 = evaluators::quad18;

// Both accessors take one-based indices, so b(8) reads kLinear[7]; i = 0 would wrap to a huge
// std::size_t.
double b(int i) { return quad18::kLinear[std::size_t(i - 1)]; }
// Call it with 1 <= i < j <= 50, the order in which pair_index is checked below.
double c(int i, int j) {
  return quad18::kPair[quad18::pair_index(std::size_t(i), std::size_t(j))];
}

enum class Form { kNearest, kAbove, kBelow, kOther };

struct Reading {
  long long decimal;  // the closest decimal with nine places ending in 0 or 5,
                      // times 10^9
  bool within_one_ulp;
  // Found by exact comparison of doubles. It is a separate condition from within_one_ulp: a
  // neighbour lies between half and one and a half spacings from the decimal, so kAbove or kBelow
  // alone does not imply the bound.
  Form form;
};

// Relates a value to the closest multiple of 5e-9, exactly: with
// v = M*2^(e-53), |v - S/10^9| <= 2^(e-53) is |M*10^9 - S*2^(53-e)| <= 10^9.
Reading read(double v) {
  // Multiples of 5e-9 are counted by v * 2e8: 8.815194775 gives 1763038955, and times 5 that is
  // 8815194775, the decimal times 10^9.
  const long long scaled = 5 * std::llround(v * 2e8);
  int e = 0;
  const double m = std::frexp(v, &e);
  // frexp leaves m in [0.5, 1), so 53 binary places make it a whole number without rounding.
  const auto mantissa = static_cast<__int128>(std::ldexp(m, 53));
  // The product reaches about 2^83, too wide for 64 bits.
  const __int128 lhs = mantissa * 1000000000;
  // The shift needs e <= 53. The table's values, from 8.8 to 196.8, have e from 4 to 8 and shift
  // by 49 to 45.
  const __int128 rhs = static_cast<__int128>(scaled) << (53 - e);
  const __int128 gap = lhs > rhs ? lhs - rhs : rhs - lhs;
  char text[40];
  // The padding to nine digits keeps leading zeros of the fraction: 38.04903567 has the remainder
  // 49035670, which without it would print as 38.49035670.
  std::snprintf(text, sizeof text, "%lld.%09lld", scaled / 1000000000,
                scaled % 1000000000);
  const double nearest = std::strtod(text, nullptr);
  Form form = Form::kOther;
  if (v == nearest)
    form = Form::kNearest;
  else if (v == std::nextafter(nearest, INFINITY))
    form = Form::kAbove;
  else if (v == std::nextafter(nearest, -INFINITY))
    form = Form::kBelow;
  return {scaled, gap <= 1000000000, form};
}

std::vector<double> all_coefficients() {
  // Linear values come first, then the pairs: 50 + 1225 = 1275 entries.
  std::vector<double> all(quad18::kLinear.begin(), quad18::kLinear.end());
  all.insert(all.end(), quad18::kPair.begin(), quad18::kPair.end());
  return all;
}

// The program reads c_ij at pair_index(i, j): counted through the pairs in
// table order, (1,2), (1,3), ..., (1,50), (2,3), ..., (49,50), it must give
// 0, 1, 2, ... up to the last entry.
TEST(Quad18Table, PairIndexCountsThePairsInTableOrder) {
  std::size_t next = 0;
  for (std::size_t i = 1; i <= 50; ++i) {
    for (std::size_t j = i + 1; j <= 50; ++j) {
      // Stops at the first wrong index, since next is only meaningful while all earlier pairs
      // agreed.
      ASSERT_EQ(quad18::pair_index(i, j), next) << "c_" << i << "," << j;
      ++next;
    }
  }
  EXPECT_EQ(next, quad18::kPair.size());
}

TEST(Quad18Table, PositiveAndDistinct) {
  const auto all = all_coefficients();
  ASSERT_EQ(all.size(), 1275u);
  for (double v : all) EXPECT_GT(v, 0.0);
  // A set keeps one copy of equal doubles, so any repeated value makes it smaller than 1275.
  EXPECT_EQ(std::set<double>(all.begin(), all.end()).size(), 1275u);
}

TEST(Quad18Table, BoundsOfEachKind) {
  const auto [b_low, b_high] =
      std::minmax_element(quad18::kLinear.begin(), quad18::kLinear.end());
  EXPECT_EQ(*b_low, 8.815194775);
  // The distance from begin() is zero-based; adding 1 gives the index i of b_i.
  EXPECT_EQ(b_low - quad18::kLinear.begin() + 1, 35);
  EXPECT_EQ(*b_high, 93.26903815);
  EXPECT_EQ(b_high - quad18::kLinear.begin() + 1, 8);
  const auto [c_low, c_high] =
      std::minmax_element(quad18::kPair.begin(), quad18::kPair.end());
  EXPECT_EQ(*c_low, 15.297324544999999);
  // Values are distinct, so equality with c(41, 43) also fixes the position of the minimum.
  EXPECT_EQ(*c_low, c(41, 43));
  EXPECT_EQ(*c_high, 196.785955155);
  EXPECT_EQ(*c_high, c(3, 41));
}

TEST(Quad18Table, FormOfTheValues) {
  int nearest = 0, above = 0, below = 0;
  std::set<long long> decimals;
  // The counters are shared by all calls and run on from the linear values to the pairs.
  const auto check = [&](double v, bool linear, const std::string& name) {
    const Reading r = read(v);
    EXPECT_TRUE(r.within_one_ulp) << name;
    decimals.insert(r.decimal);
    switch (r.form) {
      case Form::kNearest:
        ++nearest;
        EXPECT_LE(tablegen::digits_after_point(v), 9) << name;
        break;
      case Form::kAbove:
      case Form::kBelow:
        (r.form == Form::kAbove ? above : below)++;
        EXPECT_FALSE(linear) << name << " must be a nearest value";
        // A neighbour cannot be written with the short decimal, which already names the nearest
        // double: 67.16933427000001 takes 16 digits where 67.16933427 takes 10.
        EXPECT_GE(tablegen::significant_digits(v), 16) << name;
        break;
      case Form::kOther:
        ADD_FAILURE() << name << " is no nearest value or neighbour";
    }
  };
  for (int i = 1; i <= 50; ++i) check(b(i), true, "b_" + std::to_string(i));
  // Must be checked before the pair loop adds to the same counter.
  EXPECT_EQ(nearest, 50);
  for (int i = 1; i <= 50; ++i) {
    for (int j = i + 1; j <= 50; ++j) {
      check(c(i, j), false, "c_" + std::to_string(i) + "," + std::to_string(j));
    }
  }
  // The pairs split completely: 944 + 132 + 149 = 1225.
  EXPECT_EQ(nearest, 50 + 944);
  EXPECT_EQ(above, 132);
  EXPECT_EQ(below, 149);
}

TEST(Quad18Table, TellingEntries) {
  struct Entry {
    double value;
    double expected;
    const char* name;
  };
  // clang-format off
  const Entry entries[] = {
      {b(1), 21.31597754, "b_1"},          {b(2), 76.80305903, "b_2"},
      {b(3), 43.116629885, "b_3"},         {b(4), 46.247906645, "b_4"},
      {b(8), 93.26903815, "b_8"},          {b(35), 8.815194775, "b_35"},
      {b(50), 38.04903567, "b_50"},        {c(1, 2), 152.915432055, "c_1,2"},
      {c(1, 3), 67.16933427000001, "c_1,3"}, {c(1, 4), 108.430498925, "c_1,4"},
      {c(2, 3), 70.178307365, "c_2,3"},    {c(2, 4), 45.08358949, "c_2,4"},
      {c(3, 4), 73.671745785, "c_3,4"},    {c(1, 50), 79.82273348999999, "c_1,50"},
      {c(49, 50), 33.965013785, "c_49,50"},
      {c(41, 43), 15.297324544999999, "c_41,43"},
      {c(3, 41), 196.785955155, "c_3,41"},
  };
  // clang-format on
  for (const Entry& e : entries) EXPECT_EQ(e.value, e.expected) << e.name;
  // The neighbours among them, and the shorter decimals they are not.
  EXPECT_EQ(c(1, 3), std::nextafter(67.16933427, INFINITY));
  // The two literals are adjacent but different doubles, so dropping the trailing digits of the
  // table entry would change its value.
  EXPECT_NE(c(1, 3), 67.16933427);
  EXPECT_EQ(c(1, 50), std::nextafter(79.82273349, -INFINITY));
  EXPECT_EQ(c(41, 43), std::nextafter(15.297324545, -INFINITY));
  EXPECT_EQ(read(c(1, 3)).form, Form::kAbove);
  EXPECT_EQ(read(c(1, 50)).form, Form::kBelow);
  EXPECT_EQ(tablegen::shortest_g(b(1)), "21.31597754");
  EXPECT_EQ(tablegen::shortest_g(c(1, 2)), "152.915432055");
}

}  // namespace
