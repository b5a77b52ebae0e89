// The term tables of the four plain energy programs (N, L) = (20, 10),
// (25, 6), (25, 13), (30, 8): their term counts and telling coefficients,
// the coefficient rules, agreement with a count over windows, lags and index
// pairs, and the single-precision evaluation against the definition on 0/1
// vectors.
#include "quartic/autocorrelation_energy.h"
#include "quartic/nested_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/autocorrelation_energy_reference.h"

namespace {

namespace energy_reference = evaluators::energy_reference;

using energy_reference::Energy;
using energy_reference::Monomial;
using energy_reference::TermMap;
using evaluators::InputVector;

// One (N, L) instance with its template parameters erased, so that all instances fit in one vector
// and the tests can loop over them.
struct Program {
  std::string name;
  Energy energy;
  TermMap table;                                 // integer coefficients
  std::vector<float> float_coefficients;         // as the program holds them
  std::vector<std::int64_t> exact_coefficients;  // in the same order
  std::function<float(const InputVector&)> evaluate;
};

template <std::size_t kN, std::size_t kL>
Program make_program(const std::string& name) {
  // Both tables are static, so the lambda below can name kTerms without a capture and still use it
  // after this function has returned.
  static constexpr auto kExact = evaluators::autocorrelation::EnergyRule<
      kN, kL, evaluators::autocorrelation::kNoSetSummands>::terms();
  static constexpr auto kTerms =
      evaluators::autocorrelation::energy_terms<kN, kL>();
  // The summand list stays empty, matching kNoSetSummands, so the reference functions add window
  // terms only. The last three members start empty and are filled below.
  Program p{name, Energy{kN, kL, {}}, energy_reference::to_map(kExact), {}, {},
            {}};
  // One index reads both tables, so they must have the same length and order; CoefficientRules
  // later compares the two lists entry by entry.
  for (std::size_t n = 0; n < kTerms.size(); ++n) {
    p.float_coefficients.push_back(kTerms[n].coefficient);
    p.exact_coefficients.push_back(kExact[n].coefficient);
  }
  p.evaluate = [](const InputVector& x) {
    return evaluators::nested_terms::evaluate<kTerms>(x);
  };
  return p;
}

// Built once, on first use. The order must match expected_figures(), because the first test pairs
// the two lists by index.
const std::vector<Program>& programs() {
  static const std::vector<Program> all = {
      make_program<20, 10>("quart02"), make_program<25, 6>("quart04"),
      make_program<25, 13>("quart05"), make_program<30, 8>("quart06")};
  return all;
}

// x1..xm as given, then `middle` copies of one value, then the mirror image.
std::vector<std::int64_t> mirrored(std::vector<std::int64_t> first,
                                   std::size_t middle_count,
                                   std::int64_t middle) {
  // For example, {1, 2} with one middle 9 gives {1, 2, 9, 2, 1}. The result must have one entry
  // per input: quart04 has 5 + 15 + 5 = 25.
  std::vector<std::int64_t> all = first;
  all.insert(all.end(), middle_count, middle);
  all.insert(all.end(), first.rbegin(), first.rend());
  return all;
}

// Expected values written out as literals, so a mistake shared by the coefficient rule and the
// reference count would still show.
struct Figures {
  std::string name;
  std::size_t windows;
  // Windows times L(L-1)(L-2)/6, the number of lag and product-pair choices in one window. For
  // quart02 that is 11 * 120 = 1320.
  std::size_t triples;
  std::array<std::size_t, 4> terms_by_degree;
  std::size_t terms;
  std::vector<std::int64_t> linear;
  // In quart04 c1357 is 0 because inputs 1 to 7 span seven places and a window holds only six.
  std::int64_t c12, c13, c123, c1234, c1357;  // 0: no term
  std::int64_t largest_quadratic;
  std::vector<Monomial> largest_quadratic_first;  // the first of its pairs
  std::size_t largest_quadratic_count;
  std::int64_t most_negative_cubic;
  Monomial cubic_example;
  std::int64_t largest_quartic;
  Monomial quartic_example;
};

const std::vector<Figures>& expected_figures() {
  // clang-format off
  static const std::vector<Figures> all = {
      {"quart02", 11, 1320, {20, 135, 468, 210}, 833,
       mirrored({-144, -312, -496, -688, -880, -1072, -1264, -1448, -1616, -1760}, 0, 0),
       112, 104, -32, 64, 64,
       1152, {{9, 10}, {10, 11}, {11, 12}}, 3, -576, {7, 8, 10}, 448, {7, 8, 9, 10}},
      {"quart04", 20, 400, {25, 110, 189, 83}, 407,
       mirrored({-40, -88, -136, -184, -232}, 15, -272),
       48, 40, -32, 64, 0,
       256, {{5, 6}}, 16, -192, {3, 4, 6}, 192, {3, 4, 5, 6}},
      {"quart05", 13, 3718, {25, 222, 1050, 485}, 1782,
       mirrored({-264, -564, -892, -1240, -1600, -1964, -2324, -2688, -3048,
                 -3396, -3724, -4024}, 1, -4288),
       160, 152, -32, 64, 64,
       2240, {{12, 13}, {13, 14}}, 2, -864, {10, 11, 13}, 640, {10, 11, 12, 13}},
      {"quart06", 23, 1288, {30, 182, 494, 220}, 926,
       mirrored({-84, -184, -292, -400, -508, -616, -716}, 16, -800),
       80, 72, -32, 64, 64,
       624, {{7, 8}}, 17, -384, {5, 6, 8}, 320, {5, 6, 7, 8}},
  };
  // clang-format on
  return all;
}

// Counts map entries, so a monomial counts once however many windows contribute to it. An entry
// with coefficient zero would count too; CoefficientRules rejects those.
std::size_t degree_count(const TermMap& t, std::size_t d) {
  return std::size_t(std::count_if(
      t.begin(), t.end(), [&](const auto& e) { return e.first.size() == d; }));
}

TEST(AutocorrelationEnergy, TermCountsAndTellingCoefficients) {
  // Fatal on purpose: the loop indexes both lists with n and would run past the shorter one.
  ASSERT_EQ(programs().size(), expected_figures().size());
  for (std::size_t n = 0; n < programs().size(); ++n) {
    const Program& p = programs()[n];
    const Figures& f = expected_figures()[n];
    ASSERT_EQ(p.name, f.name);
    SCOPED_TRACE(p.name);
    const TermMap& t = p.table;
    EXPECT_EQ(p.energy.windows(), f.windows);
    EXPECT_EQ(energy_reference::triple_count(p.energy), f.triples);
    EXPECT_EQ(t.size(), f.terms);
    for (std::size_t d = 1; d <= 4; ++d) {
      EXPECT_EQ(degree_count(t, d), f.terms_by_degree[d - 1]) << "degree " << d;
    }
    ASSERT_EQ(f.linear.size(), p.energy.inputs);
    for (std::size_t a = 1; a <= p.energy.inputs; ++a) {
      // An absent term reads as 0, so a missing linear term fails here against its nonzero
      // expected value.
      EXPECT_EQ(energy_reference::coefficient(t, {a}), f.linear[a - 1])
          << "x" << a;
    }
    EXPECT_EQ(energy_reference::coefficient(t, {1, 2}), f.c12);
    EXPECT_EQ(energy_reference::coefficient(t, {1, 3}), f.c13);
    EXPECT_EQ(energy_reference::coefficient(t, {1, 2, 3}), f.c123);
    EXPECT_EQ(energy_reference::coefficient(t, {1, 2, 3, 4}), f.c1234);
    EXPECT_EQ(energy_reference::coefficient(t, {1, 3, 5, 7}), f.c1357);

    // Zero is a valid start for all three because quadratic and quartic coefficients are positive
    // and cubic ones negative, which CoefficientRules checks.
    std::int64_t max2 = 0, min3 = 0, max4 = 0;
    std::vector<Monomial> at_max2;
    for (const auto& [u, c] : t) {
      if (u.size() == 2 && c > max2) {
        max2 = c;
        at_max2.clear();
      }
      // Must follow the update above: a new maximum first empties the list and is then added here
      // as its own first entry, while later ties are appended.
      if (u.size() == 2 && c == max2) at_max2.push_back(u);
      if (u.size() == 3) min3 = std::min(min3, c);
      if (u.size() == 4) max4 = std::max(max4, c);
    }
    EXPECT_EQ(max2, f.largest_quadratic);
    EXPECT_EQ(at_max2.size(), f.largest_quadratic_count);
    for (const Monomial& u : f.largest_quadratic_first) {
      EXPECT_EQ(energy_reference::coefficient(t, u), f.largest_quadratic);
    }
    EXPECT_EQ(min3, f.most_negative_cubic);
    EXPECT_EQ(energy_reference::coefficient(t, f.cubic_example),
              f.most_negative_cubic);
    EXPECT_EQ(max4, f.largest_quartic);
    EXPECT_EQ(energy_reference::coefficient(t, f.quartic_example),
              f.largest_quartic);
    // Four neighbouring inputs away from the ends lie together in L - 3 windows, each giving 64.
    // For L = 10 that is 64 * 7 = 448.
    EXPECT_EQ(max4, 64 * std::int64_t(p.energy.window_length - 3));
  }
}

TEST(AutocorrelationEnergy, CoefficientRules) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    const std::size_t n = p.energy.inputs;
    const std::size_t l = p.energy.window_length;
    std::int64_t magnitudes = 0;
    for (const auto& [u, c] : p.table) {
      ASSERT_FALSE(u.empty());
      ASSERT_LE(u.size(), 4u);
      // Together these mean strictly increasing, the key form that every lookup by monomial relies
      // on.
      EXPECT_TRUE(std::is_sorted(u.begin(), u.end()) &&
                  std::adjacent_find(u.begin(), u.end()) == u.end());
      EXPECT_GE(u.front(), 1u);
      EXPECT_LE(u.back(), n);
      EXPECT_NE(c, 0);
      EXPECT_EQ(c > 0, u.size() % 2 == 0) << "sign of degree " << u.size();
      // The bound is reached by the linear coefficient of the middle input x13 in quart05.
      EXPECT_LE(std::abs(c), 4288);
      magnitudes += std::abs(c);
      // Reversing the inputs maps the table onto itself.
      Monomial mirror;
      // Walking backwards keeps the mirrored key increasing, as the lookup needs. With N = 20, {7,
      // 8, 10} becomes {11, 13, 14}.
      for (auto it = u.rbegin(); it != u.rend(); ++it)
        mirror.push_back(n + 1 - *it);
      EXPECT_EQ(energy_reference::coefficient(p.table, mirror), c);
      if (u.size() == 4) {
        // Only balanced quadruples, 64 per window that holds them.
        EXPECT_EQ(u[0] + u[3], u[1] + u[2]);
        const std::size_t w = p.energy.windows();
        // Window p covers p to p + L - 1, so it holds u when u[3] + 1 - L <= p <= u[0]. Comparing
        // before subtracting keeps the unsigned difference from wrapping. For {7, 8, 9, 10} with L
        // = 10, first is 1 and last is 7, giving 64 * 7 = 448.
        const std::size_t first = u[3] + 1 > l ? u[3] + 1 - l : 1;
        const std::size_t last = std::min(w, u[0]);
        EXPECT_EQ(c, 64 * std::int64_t(last - first + 1));
      }
    }
    // This bound is what makes the exact float comparisons below valid. A float holds 24
    // significant bits, so sums of integers stay exact, and so do the multiples of 1/16 that arise
    // at 0.5, since 2^20 * 16 = 2^24.
    EXPECT_LT(magnitudes, std::int64_t(1) << 20);
    // Every input is used.
    EXPECT_EQ(degree_count(p.table, 1), n);
    // The single-precision constants are the integers exactly.
    for (std::size_t k = 0; k < p.exact_coefficients.size(); ++k) {
      EXPECT_EQ(double(p.float_coefficients[k]),
                double(p.exact_coefficients[k]));
    }
  }
}

TEST(AutocorrelationEnergy, TableEqualsCountOverWindowsLagsAndPairs) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    // The reference drops terms that cancel to zero, so a zero entry left in the program's table
    // would fail here as well.
    EXPECT_EQ(p.table, energy_reference::table_by_triples(p.energy));
  }
}

// c_a = sum over the windows p holding a of f_L(a - p + 1), the change of
// one window's energy when its position q alone turns from +1 to -1.
TEST(AutocorrelationEnergy, LinearCoefficientsFromWindowPositions) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    const std::int64_t l = std::int64_t(p.energy.window_length);
    // Turning position q changes the lag-k sum from L - k to L - k - 2m, where m of its products
    // contain q. Its square changes by 4m(m - (L - k)). For L = 6 and q = 1, m is 1 at every lag,
    // the sum is -4 - 3 - 2 - 1 + 0 = -10, and f is -40, which is c1 of quart04.
    auto f = [&](std::int64_t q) {
      std::int64_t sum = 0;
      for (std::int64_t k = 1; k <= l - 1; ++k) {
        const std::int64_t m = (k <= q - 1 ? 1 : 0) + (k <= l - q ? 1 : 0);
        sum += m * (m - (l - k));
      }
      return 4 * sum;
    };
    for (std::int64_t a = 1; a <= std::int64_t(p.energy.inputs); ++a) {
      std::int64_t c = 0;
      for (std::int64_t w = 1; w <= std::int64_t(p.energy.windows()); ++w) {
        // Only windows holding a contribute. In quart04 x2 lies in windows 1 and 2, so its
        // coefficient is f(2) + f(1) = -48 - 40 = -88.
        if (w <= a && a <= w + l - 1) c += f(a - w + 1);
      }
      EXPECT_EQ(energy_reference::coefficient(p.table, {std::size_t(a)}), c)
          << "x" << a;
    }
  }
}

// These are the vectors whose neighbouring sign products are all the same, which gives every lag
// sum its greatest magnitude, L - k.
bool all_equal_or_alternating(const std::vector<int>& x) {
  bool equal = true, alternating = true;
  for (std::size_t t = 1; t < x.size(); ++t) {
    equal = equal && x[t] == x[t - 1];
    alternating = alternating && x[t] != x[t - 1];
  }
  return equal || alternating;
}

float run_float(const Program& p, const std::vector<int>& x) {
  std::vector<float> values(x.begin(), x.end());
  return p.evaluate(InputVector(values.data(), values.size()));
}

TEST(AutocorrelationEnergy, ZeroOneVectorsMatchTheDefinition) {
  // A fixed seed, with plain remainders instead of library distributions, gives the same vectors
  // on every platform. The generator runs on from one program to the next, so reordering
  // programs() changes their vectors.
  std::mt19937_64 random(20261221);
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    const std::size_t n = p.energy.inputs;
    std::vector<std::vector<int>> vectors;
    vectors.push_back(std::vector<int>(n, 0));
    vectors.push_back(std::vector<int>(n, 1));
    // With the two constant vectors, the alternating ones are the only four of zero energy. Random
    // trials would hardly ever produce them.
    for (int phase = 0; phase < 2; ++phase) {
      std::vector<int> x(n);
      for (std::size_t t = 0; t < n; ++t)
        x[t] = int((t + std::size_t(phase)) % 2);
      vectors.push_back(x);
    }
    for (int trial = 0; trial < 300; ++trial) {
      std::vector<int> x(n);
      // Vary the density so that sparse and dense vectors both occur.
      const std::uint64_t density = random() % 9 + 1;
      // Each entry is 1 with a chance of about density tenths, from one to nine.
      for (int& v : x) v = random() % 10 < density ? 1 : 0;
      vectors.push_back(x);
    }
    for (const std::vector<int>& x : vectors) {
      const std::int64_t direct = energy_reference::direct_value(p.energy, x);
      ASSERT_EQ(energy_reference::table_value(p.table, x), direct);
      ASSERT_EQ(double(run_float(p, x)), double(direct));
      // The definition subtracts the greatest possible sum of squares, 285 per window for L = 10,
      // so no 0/1 vector gets above zero.
      EXPECT_LE(direct, 0);
      // Each lag sum has the parity of L - k, so its square differs from (L - k)^2 by a multiple
      // of 4. The remainder is 0 for negative multiples too.
      EXPECT_EQ(direct % 4, 0);
      EXPECT_EQ(direct == 0, all_equal_or_alternating(x));
      // Reversal maps windows onto windows, and complementing flips every sign, which leaves each
      // product of two signs unchanged. Neither may change the energy.
      std::vector<int> reversed(x.rbegin(), x.rend());
      std::vector<int> complement(x);
      for (int& v : complement) v = 1 - v;
      EXPECT_EQ(double(run_float(p, reversed)), double(direct));
      EXPECT_EQ(double(run_float(p, complement)), double(direct));
    }
  }
}

// At all 0.5 every s_t is 0, so every triple gives -2; the terms are
// multiples of 1/16 and exact in single precision.
TEST(AutocorrelationEnergy, AllHalfIsMinusTwicePerTriple) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    std::vector<float> half(p.energy.inputs, 0.5f);
    const float value = p.evaluate(InputVector(half.data(), half.size()));
    // For quart02 this is -2 * 1320 = -2640.
    EXPECT_EQ(double(value),
              -2.0 * double(energy_reference::triple_count(p.energy)));
  }
}

// Large inputs tell single from double precision: at x1 = x2 = x3 = 1e20 the
// quadratic terms overflow to +inf and the cubic one to -inf in single
// precision, where double precision would give a finite negative value.
TEST(AutocorrelationEnergy, ProductsStayInSinglePrecision) {
  for (const Program& p : programs()) {
    SCOPED_TRACE(p.name);
    std::vector<float> x(p.energy.inputs, 0.0f);
    x[0] = x[1] = x[2] = 1e20f;
    // Infinities of opposite sign add up to NaN, so NaN is the mark of single-precision products;
    // a finite result would mean a wider type was used.
    EXPECT_TRUE(std::isnan(p.evaluate(InputVector(x.data(), x.size()))));
  }
}

}  // namespace
