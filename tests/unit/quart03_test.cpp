// quart03's term table: the energy of 20 inputs with window length 15 with
// its seven set summands merged in, compared with the plain energy, with a
// count over windows, lags and pairs plus the summands' expansions, and with
// the definition on 0/1 vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "quartic/autocorrelation_energy.h"
#include "quartic/nested_terms.h"
#include "quartic/quart03_summand_sets.h"
#include "tests/unit/autocorrelation_energy_reference.h"

namespace {

namespace energy_reference = evaluators::energy_reference;

using energy_reference::Monomial;
using energy_reference::Quadruple;
using energy_reference::TermMap;
using evaluators::InputVector;
namespace autocorrelation = evaluators::autocorrelation;
namespace quart03 = evaluators::quart03;

constexpr std::size_t kN = 20;
// A window of 15 inputs has 20 - 15 + 1 = 6 positions among the 20 inputs.
constexpr std::size_t kL = 15;

// Built at compile time because evaluate_q passes the table to the evaluator as a template
// argument.
constexpr auto kTermsQ =
    autocorrelation::energy_terms<kN, kL, quart03::kSetSummands>();

// The map is built on the first call and kept, so the returned reference stays valid while the
// tests loop over it. table_e works the same way.
const TermMap& table_q() {
  static const TermMap t = energy_reference::to_map(
      autocorrelation::EnergyRule<kN, kL, quart03::kSetSummands>::terms());
  return t;
}

const TermMap& table_e() {
  static const TermMap t = energy_reference::to_map(
      autocorrelation::EnergyRule<kN, kL,
                                  autocorrelation::kNoSetSummands>::terms());
  return t;
}

std::vector<Quadruple> summand_sets() {
  std::vector<Quadruple> sets;
  for (const auto& s : quart03::kSetSummands) sets.push_back(s.inputs);
  return sets;
}

energy_reference::Energy energy_q() { return {kN, kL, summand_sets()}; }

// Callers list the input numbers of u in ascending order, as the table's own terms do.
std::int64_t q(const Monomial& u) {
  return energy_reference::coefficient(table_q(), u);
}
std::int64_t e(const Monomial& u) {
  return energy_reference::coefficient(table_e(), u);
}

TEST(Quart03, SummandSetsAreTheWideBalancedQuadruplesOfX7ToX14) {
  std::set<Quadruple> expected;
  // The loops give a < b < c < d. Outer pairs (7, 13) and (8, 14) have two balanced inner pairs
  // apiece and (7, 14) has three, which makes 2 + 2 + 3 = 7 sets.
  for (std::size_t a = 7; a <= 14; ++a)
    for (std::size_t b = a + 1; b <= 14; ++b)
      for (std::size_t c = b + 1; c <= 14; ++c)
        for (std::size_t d = c + 1; d <= 14; ++d)
          if (a + d == b + c && d - a >= 6) expected.insert({a, b, c, d});
  const std::vector<Quadruple> sets = summand_sets();
  EXPECT_EQ(std::set<Quadruple>(sets.begin(), sets.end()), expected);
  // The set comparison above would not notice a repeated quadruple; the size does.
  EXPECT_EQ(sets.size(), 7u);

  // Reversal t -> 21 - t: S1 <-> S6, S3 <-> S7, S2, S4, S5 fixed.
  auto mirror = [](const Quadruple& s) {
    // Reversal turns the order round, so the entries are taken from last to first to stay
    // ascending: {7, 8, 12, 13} becomes {8, 9, 13, 14}.
    return Quadruple{21 - s[3], 21 - s[2], 21 - s[1], 21 - s[0]};
  };
  // Zero-based: image[0] = 5 says that S1 maps to S6, and image[5] = 0 that S6 maps back.
  const std::vector<std::size_t> image = {5, 1, 6, 3, 4, 0, 2};
  for (std::size_t j = 0; j < 7; ++j)
    EXPECT_EQ(mirror(sets[j]), sets[image[j]]) << "S" << j + 1;

  // Membership: x7, x14 in five sets, x8, x13 in four, x9, x12 in three,
  // x10, x11 in two, the rest in none.
  const std::map<std::size_t, int> membership = {
      {7, 5}, {8, 4}, {9, 3}, {10, 2}, {11, 2}, {12, 3}, {13, 4}, {14, 5}};
  for (std::size_t t = 1; t <= kN; ++t) {
    int count = 0;
    for (const Quadruple& s : sets)
      count += int(std::count(s.begin(), s.end(), t));
    const auto it = membership.find(t);
    EXPECT_EQ(count, it == membership.end() ? 0 : it->second) << "x" << t;
  }
}

TEST(Quart03, TermCountsAndChangedCoefficients) {
  for (const TermMap* t : {&table_q(), &table_e()}) {
    EXPECT_EQ(t->size(), 1494u);
    // Indexed by degree. The four counts checked below add up to 20 + 175 + 886 + 413 = 1494, the
    // whole table, so slot 0 stays empty and there is no constant term.
    std::array<std::size_t, 5> by_degree{};
    for (const auto& entry : *t) ++by_degree[entry.first.size()];
    EXPECT_EQ(by_degree[1], 20u);
    EXPECT_EQ(by_degree[2], 175u);
    EXPECT_EQ(by_degree[3], 886u);
    EXPECT_EQ(by_degree[4], 413u);
  }
  // No term added or removed; 65 changed, all within x7..x14, each by the
  // expansion coefficient (-8, 16, -32, 64 by degree) times the number of
  // summand sets that hold the term.
  const std::vector<Quadruple> sets = summand_sets();
  std::array<std::size_t, 5> changed{};
  for (const auto& [u, c] : table_q()) {
    // With both tables at 1494 terms, finding each term of one in the other means that they hold
    // the same terms.
    ASSERT_EQ(table_e().count(u), 1u);
    const std::int64_t delta = c - e(u);
    int holding = 0;
    for (const Quadruple& s : sets) {
      holding += std::all_of(u.begin(), u.end(), [&](std::size_t t) {
        return std::find(s.begin(), s.end(), t) != s.end();
      });
    }
    // A summand is 4 * (product of (1 - 2x) over its four inputs - 1), which expands to these
    // coefficients by degree. {7, 8, 13} lies in two sets, so its change is 2 * -32 = -64.
    const std::int64_t unit[] = {0, -8, 16, -32, 64};
    EXPECT_EQ(delta, unit[u.size()] * holding);
    if (delta != 0) {
      ++changed[u.size()];
      EXPECT_GE(u.front(), 7u);
      EXPECT_LE(u.back(), 14u);
    }
  }
  EXPECT_EQ(changed[1] + changed[2] + changed[3] + changed[4], 65u);
  EXPECT_EQ(changed[4], 7u);
  // Seven sets have 7 * 4 = 28 triples, but {7, 8, 13} and {8, 13, 14} are each shared by two
  // sets, which leaves 26 distinct ones.
  EXPECT_EQ(changed[3], 26u);
  // x7..x14 form 28 pairs, and four of them lie in no set.
  EXPECT_EQ(changed[2], 24u);
  EXPECT_EQ(changed[1], 8u);
}

TEST(Quart03, ChangedAndTellingCoefficients) {
  // Degree 4: each summand set 384 -> 448.
  for (const Quadruple& s : summand_sets()) {
    const Monomial u(s.begin(), s.end());
    EXPECT_EQ(e(u), 384);
    EXPECT_EQ(q(u), 448);
  }
  // Degree 3.
  EXPECT_EQ(e({7, 8, 13}), -448);
  // Held by {7, 8, 12, 13} and {7, 8, 13, 14}, hence -64; {7, 10, 11} below is held by {7, 10, 11,
  // 14} alone, hence -32.
  EXPECT_EQ(q({7, 8, 13}), -512);
  EXPECT_EQ(e({8, 13, 14}), -448);
  EXPECT_EQ(q({8, 13, 14}), -512);
  EXPECT_EQ(e({7, 10, 11}), -576);
  EXPECT_EQ(q({7, 10, 11}), -608);
  // Degree 2, by the number of sets holding both inputs.
  // clang-format off
  const std::vector<std::pair<std::int64_t, std::vector<Monomial>>> quadratic = {
      {48, {{7, 13}, {7, 14}, {8, 13}, {8, 14}}},
      {32, {{7, 8}, {7, 9}, {7, 11}, {7, 12}, {8, 12}, {9, 13}, {9, 14}, {10, 14},
            {12, 14}, {13, 14}}},
      {16, {{7, 10}, {8, 9}, {8, 10}, {9, 11}, {9, 12}, {10, 11}, {10, 12}, {11, 13},
            {11, 14}, {12, 13}}},
      {0, {{8, 11}, {9, 10}, {10, 13}, {11, 12}}},
  };
  // clang-format on
  for (const auto& [delta, pairs] : quadratic) {
    for (const Monomial& u : pairs)
      EXPECT_EQ(q(u) - e(u), delta) << u[0] << "," << u[1];
  }
  EXPECT_EQ(e({7, 14}), 1152);
  EXPECT_EQ(q({7, 14}), 1200);
  // Degree 1.
  // clang-format off
  const std::vector<std::int64_t> linear_q = {
      -364, -772, -1216, -1688, -2180, -2684, -2868, -2956, -3012, -3036,
      -3036, -3012, -2956, -2868, -2684, -2180, -1688, -1216, -772, -364};
  // clang-format on
  for (std::size_t a = 1; a <= kN; ++a)
    EXPECT_EQ(q({a}), linear_q[a - 1]) << "x" << a;
  EXPECT_EQ(e({7}), -2828);
  EXPECT_EQ(e({8}), -2924);
  EXPECT_EQ(e({9}), -2988);
  EXPECT_EQ(e({10}), -3020);
  // Telling coefficients, as in the plain energy.
  for (const TermMap* t : {&table_q(), &table_e()}) {
    // These terms all contain x1, which is in no summand set, so both tables must agree on them.
    EXPECT_EQ(energy_reference::coefficient(*t, {1, 2}), 192);
    EXPECT_EQ(energy_reference::coefficient(*t, {1, 3}), 184);
    EXPECT_EQ(energy_reference::coefficient(*t, {1, 2, 3}), -32);
    EXPECT_EQ(energy_reference::coefficient(*t, {1, 2, 3, 4}), 64);
    EXPECT_EQ(energy_reference::coefficient(*t, {1, 3, 5, 7}), 64);
  }
}

// Extreme coefficient of one degree and the terms that have it.
std::pair<std::int64_t, std::set<Monomial>> extreme(const TermMap& t,
                                                    std::size_t degree,
                                                    bool largest) {
  std::int64_t best = 0;
  std::set<Monomial> at;
  for (const auto& [u, c] : t) {
    if (u.size() != degree) continue;
    // The empty check lets the first term of the degree set the start value; comparing with the
    // initial 0 would find no maximum among negative coefficients. If no term has the degree, the
    // result is 0 with an empty set.
    if (at.empty() || (largest ? c > best : c < best)) {
      best = c;
      at.clear();
    }
    if (c == best) at.insert(u);
  }
  return {best, at};
}

TEST(Quart03, ExtremesAndMagnitudes) {
  const auto quadratic = extreme(table_q(), 2, true);
  EXPECT_EQ(quadratic.first, 1552);
  EXPECT_EQ(quadratic.second, (std::set<Monomial>{{10, 11}}));
  EXPECT_EQ(e({10, 11}), 1536);

  const auto cubic = extreme(table_q(), 3, false);
  EXPECT_EQ(cubic.first, -608);
  EXPECT_EQ(cubic.second, (std::set<Monomial>{{7, 10, 11}, {10, 11, 14}}));
  const auto cubic_e = extreme(table_e(), 3, false);
  EXPECT_EQ(cubic_e.first, -576);
  // Twelve terms tie in the plain table; the summands push two of them down by 32 to -608, and
  // these mirror each other under t -> 21 - t.
  EXPECT_EQ(cubic_e.second.size(), 12u);

  const auto quartic_q = extreme(table_q(), 4, true);
  EXPECT_EQ(quartic_q.first, 448);
  const std::vector<Quadruple> sets = summand_sets();
  std::set<Monomial> set_terms;
  for (const Quadruple& s : sets)
    set_terms.insert(Monomial(s.begin(), s.end()));
  // The seven sets are among the 50 terms tied at 384 in the plain table, and the extra 64 lifts
  // them above the rest.
  EXPECT_EQ(quartic_q.second, set_terms);
  const auto quartic_e = extreme(table_e(), 4, true);
  EXPECT_EQ(quartic_e.first, 384);
  EXPECT_EQ(quartic_e.second.size(), 50u);

  auto magnitudes = [](const TermMap& t) {
    std::int64_t sum = 0;
    for (const auto& entry : t) sum += std::abs(entry.second);
    return sum;
  };
  // The changes have the same signs as the coefficients they meet, so magnitudes add: one summand
  // brings 4 * 8 + 6 * 16 + 4 * 32 + 64 = 320, and seven bring 2240, the difference between the
  // two totals.
  EXPECT_EQ(magnitudes(table_q()), 396704);
  EXPECT_EQ(magnitudes(table_e()), 394464);
}

TEST(Quart03, TableEqualsCountOverWindowsLagsPairsAndSummands) {
  EXPECT_EQ(table_q(), energy_reference::table_by_triples(energy_q()));
  EXPECT_EQ(table_e(), energy_reference::table_by_triples({kN, kL, {}}));
  // The single-precision constants are the table's integers.
  // clang-format off
  const TermMap from_float = [] {
    TermMap t;
    for (const auto& term : kTermsQ) {
      // Only the first degree entries of inputs belong to the term.
      t[Monomial(term.inputs.begin(), term.inputs.begin() + long(term.degree))] =
          std::int64_t(term.coefficient);
      // The cast to an integer drops a fraction, so this checks that there was none to drop.
      EXPECT_EQ(double(term.coefficient), double(std::int64_t(term.coefficient)));
    }
    return t;
  }();
  // clang-format on
  EXPECT_EQ(from_float, table_q());
}

float evaluate_q(const std::vector<float>& x) {
  return evaluators::nested_terms::evaluate<kTermsQ>(
      InputVector(x.data(), x.size()));
}

TEST(Quart03, ZeroOneVectorsMatchTheDefinition) {
  // A fixed seed and plain remainders, rather than a library distribution, give the same vectors
  // with every standard library.
  std::mt19937_64 random(3102);
  std::vector<std::vector<int>> vectors;
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<int> x(kN);
    const std::uint64_t density = random() % 9 + 1;
    for (int& v : x) v = random() % 10 < density ? 1 : 0;
    vectors.push_back(x);
  }
  // Every pattern of x7..x14 with the rest 0 exercises the summands fully.
  for (unsigned mask = 0; mask < 256; ++mask) {
    std::vector<int> x(kN, 0);
    // x is zero-based, so x[6] is input x7 and bit t of the mask sets x(7 + t).
    for (std::size_t t = 0; t < 8; ++t) x[6 + t] = int((mask >> t) & 1);
    vectors.push_back(x);
  }
  for (const std::vector<int>& x : vectors) {
    const std::int64_t direct = energy_reference::direct_value(energy_q(), x);
    ASSERT_EQ(energy_reference::table_value(table_q(), x), direct);
    // Exact equality is fair: coefficients are whole numbers whose magnitudes total 396704, well
    // below 2^24, so single precision holds their sums exactly.
    ASSERT_EQ(double(evaluate_q(std::vector<float>(x.begin(), x.end()))),
              double(direct));
    EXPECT_LE(direct, 0);
    EXPECT_EQ(direct % 4, 0);
  }
}

// A set summand is -8 when an odd number of its inputs are 1; no 0/1 vector
// makes all seven odd, and x8 = x11 = 1 makes six odd.
TEST(Quart03, AtMostSixSummandsAtOnce) {
  const std::vector<Quadruple> sets = summand_sets();
  auto odd_sets = [&](unsigned mask) {
    int odd = 0;
    for (const Quadruple& s : sets) {
      int ones = 0;
      // Bit t - 7 stands for x_t, which requires set inputs within 7..14.
      for (std::size_t t : s) ones += int((mask >> (t - 7)) & 1);
      odd += ones % 2;
    }
    return odd;
  };
  int most = 0;
  for (unsigned mask = 0; mask < 256; ++mask)
    most = std::max(most, odd_sets(mask));
  EXPECT_EQ(most, 6);
  // x8 is in four sets, x11 in two, and no set holds both, so 4 + 2 = 6 sets see a single 1.
  EXPECT_EQ(odd_sets((1u << (8 - 7)) | (1u << (11 - 7))), 6);
}

TEST(Quart03, AllHalf) {
  // At one half every factor 1 - 2x is 0, so each summand contributes -4 and the seven together
  // -28 of this total.
  EXPECT_EQ(double(evaluate_q(std::vector<float>(kN, 0.5f))), -5488.0);
}

}  // namespace
