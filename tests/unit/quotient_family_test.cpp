// The quotient family's programs probed one coefficient at a time through
// their files: every input alone with D = 1 gives its coefficient in the
// numerator, and every pair of a period input and a level gives the
// coefficient of their product. The layouts and coefficients below are
// written out from the family's table, not taken from the programs.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

using evaluators::testing::run_on_input;

constexpr double kPeriodCoefficient = 0.00203;

struct Member {
  const char* program;
  std::size_t input_count;
  std::size_t period_count;  // P
  std::size_t first_plain;   // p1; p2 and p3 follow
  double plain_weights[3];
  std::size_t first_level;  // L_1; L_2..L_{P-1} follow
  std::size_t first_group;
  std::size_t group_size;
  double group_weight;
  std::size_t denominator;
  std::size_t unused;  // 0: none
  std::size_t first_block;
  std::vector<double> block_constants;
};

// clang-format off
const Member kMembers[] = {
    {"npoly06", 182, 8, 25, {-0.15, -0.4, -0.65}, 28, 35, 3, 0.1406, 38, 0, 39,
     {3800, 6080, 7500, 2250, 3080, 5390, 6840, 8360, 3750, 5250, 4620, 3080,
      8360, 760, 1500, 3750, 4620, 770}},
    {"npoly07", 185, 8, 25, {-4, -1.5, -6.5}, 28, 35, 6, 0.1218, 41, 0, 42,
     {7600, 7600, 7500, 750, 7700, 770, 2280, 2280, 2250, 750, 2310, 770,
      1520, 1520, 1500, 750, 1540, 770}},
    {"npoly08", 203, 7, 22, {-0.15, -0.4, -0.65}, 25, 31, 3, 0.1406, 34, 35, 36,
     {3800, 6080, 7500, 2250, 3080, 5390, 6840, 8360, 3750, 5250, 4620, 3080,
      8360, 760, 1500, 3750, 4620, 770, 6840, 8360, 3750, 5250, 4620, 3080}},
};
// clang-format on

// The period t = 1..P whose total T_t holds period input i = 1..3P.
std::size_t period_of(const Member& m, std::size_t i) {
  return (i - 1) % m.period_count + 1;
}

// t taken cyclically into 1..P, so that T_{P+1} is T_1.
std::size_t cyclic(const Member& m, std::size_t t) {
  return (t - 1) % m.period_count + 1;
}

// The result text of a numerator value over D = 1.
std::string result_text(double value) {
  char text[128];
  std::snprintf(text, sizeof text, "%f", double(float(value)));
  return text;
}

// Runs the program on inputs that are all 0 but the given ones.
std::optional<std::string> run_with(
    const Member& m,
    const std::vector<std::pair<std::size_t, const char*>>& set) {
  std::vector<std::string> values(m.input_count, "0");
  for (const auto& [k, value] : set) values[k - 1] = value;
  std::string text;
  for (const auto& value : values) {
    text += value;
    text += ' ';
  }
  const auto run =
      run_on_input(std::filesystem::path(EVALUATORS_BIN_DIR) / m.program, text);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, "");
  return run.output;
}

class QuotientFamily : public ::testing::TestWithParam<Member> {};

INSTANTIATE_TEST_SUITE_P(Members, QuotientFamily, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) {
                           return std::string(info.param.program);
                         });

// The coefficient of each input of degree one, and of a period input alone,
// which enters only through the last interval (D - L_{P-1}) = 1.
double single_input_coefficient(const Member& m, std::size_t k) {
  const std::size_t p = m.period_count;
  if (k <= 3 * p) {
    const std::size_t t = period_of(m, k);
    return (t == p || t == 1) ? kPeriodCoefficient : 0.0;
  }
  if (k >= m.first_plain && k < m.first_plain + 3) {
    return m.plain_weights[k - m.first_plain];
  }
  if (k >= m.first_group && k < m.first_group + m.group_size) {
    return m.group_weight;
  }
  if (k >= m.first_block) {
    return m.block_constants[(k - m.first_block) / p];
  }
  return 0.0;  // a level, or the unused input: no term of their own
}

TEST_P(QuotientFamily, EveryInputAloneOverDEqualToOne) {
  const Member& m = GetParam();
  ASSERT_EQ(m.first_block + m.block_constants.size() * m.period_count - 1,
            m.input_count);
  for (std::size_t k = 1; k <= m.input_count; ++k) {
    if (k == m.denominator) continue;
    SCOPED_TRACE(::testing::Message() << "x" << k);
    EXPECT_EQ(run_with(m, {{k, "1"}, {m.denominator, "1"}}),
              result_text(single_input_coefficient(m, k)));
  }
}

// x_i * L_j has the coefficient +0.00203 when x_i belongs to T_j and
// -0.00203 when it belongs to T_{j+2}; with D = 1, x_i * D adds +0.00203
// for the inputs of T_P and T_1.
TEST_P(QuotientFamily, EveryPeriodInputWithEveryLevel) {
  const Member& m = GetParam();
  const std::size_t p = m.period_count;
  for (std::size_t i = 1; i <= 3 * p; ++i) {
    const std::size_t t = period_of(m, i);
    for (std::size_t j = 1; j < p; ++j) {
      SCOPED_TRACE(::testing::Message() << "x" << i << " with L" << j);
      int units = 0;
      if (t == j) ++units;
      if (t == cyclic(m, j + 2)) --units;
      if (t == p || t == 1) ++units;
      EXPECT_EQ(run_with(m, {{i, "1"},
                             {m.first_level + j - 1, "1"},
                             {m.denominator, "1"}}),
                result_text(double(units) * kPeriodCoefficient));
    }
  }
}

}  // namespace
