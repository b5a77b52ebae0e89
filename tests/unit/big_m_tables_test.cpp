// The coefficient tables of the big-M programs, checked rule by rule:
// positive, pairwise distinct, at most 15 significant digits (most exactly
// 15), the fixed first, last, least and greatest entries at their inputs,
// every other entry strictly between the least and the greatest, M the
// greatest entry's digits with the point moved two places, and the last 3K
// entries K strictly decreasing triples whose first entries have at most
// eight digits after the point while every other entry has at least ten.
// N, K, M and the table are the program's own, from the header it is built
// from; the fixed first and last entries tie N and K to the stated inputs.
//
// The given tables of lin17 and lin19 pass the same checks as the generated
// ones, and broken copies of lin17 show that each check catches its fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "linear/lin17_table.h"
#include "linear/lin19_table.h"
#include "linear/lin21_table.h"
#include "linear/lin22_table.h"
#include "linear/lin23_table.h"
#include "linear/lin24_table.h"
#include "linear/lin26_table.h"
#include "linear/lin27_table.h"
#include "linear/lin28_table.h"
#include "tools/tablegen/decimal.h"

namespace {

using tablegen::digits_after_point;
using tablegen::shortest_g;
using tablegen::significant_digits;

struct Fixed {
  std::size_t input;
  double value;
};

// The fixed entries as each program's rules state them, and the program's
// own N, K, M and table, from the header it is built from.
struct Member {
  const char* name;
  Fixed greatest, first, last, least;
  std::size_t n, k;
  double big_m;
  std::span<const double> table;  // c_{K+1}..c_N
};

const std::vector<Member>& members() {
  namespace e = evaluators;
  // clang-format off
  static const std::vector<Member> all = {
      {"lin17", {19, 676.916374379371}, {5, 222.395350591392}, {48, 58.7189192724058},
       {45, 58.5635369942729}, e::lin17::kInputCount, e::lin17::kBlockSize,
       e::lin17::kBigM, e::lin17::kCoefficients},
      {"lin19", {61, 936.171150833806}, {6, 301.899928098152}, {80, 91.6821859840903},
       {52, 21.3396948414106}, e::lin19::kInputCount, e::lin19::kBlockSize,
       e::lin19::kBigM, e::lin19::kCoefficients},
      {"lin21", {70, 833.085816488132}, {5, 476.627680186915}, {116, 110.035201882344},
       {53, 20.13413882933}, e::lin21::kInputCount, e::lin21::kBlockSize,
       e::lin21::kBigM, e::lin21::kCoefficients},
      {"lin22", {88, 920.634818812952}, {7, 63.4638470839033}, {132, 83.6038830543306},
       {73, 33.1863391968753}, e::lin22::kInputCount, e::lin22::kBlockSize,
       e::lin22::kBigM, e::lin22::kCoefficients},
      {"lin23", {23, 817.814884544082}, {8, 213.063116318789}, {140, 83.9269383442227},
       {39, 26.8704357917498}, e::lin23::kInputCount, e::lin23::kBlockSize,
       e::lin23::kBigM, e::lin23::kCoefficients},
      {"lin24", {63, 932.032155531379}, {9, 403.928572687557}, {152, 73.1178281922949},
       {18, 12.4456890694952}, e::lin24::kInputCount, e::lin24::kBlockSize,
       e::lin24::kBigM, e::lin24::kCoefficients},
      {"lin26", {165, 887.286114762329}, {9, 111.366069033018}, {192, 83.8297118343163},
       {36, 16.5055441265287}, e::lin26::kInputCount, e::lin26::kBlockSize,
       e::lin26::kBigM, e::lin26::kCoefficients},
      {"lin27", {128, 901.139517259906}, {9, 208.792389579557}, {208, 75.017245954943},
       {109, 15.2686323496579}, e::lin27::kInputCount, e::lin27::kBlockSize,
       e::lin27::kBigM, e::lin27::kCoefficients},
      {"lin28", {183, 977.916607937591}, {9, 280.015478914038}, {232, 103.53764225876},
       {198, 13.2008683362507}, e::lin28::kInputCount, e::lin28::kBlockSize,
       e::lin28::kBigM, e::lin28::kCoefficients},
  };
  // clang-format on
  return all;
}

// The decimal of `value` with its point moved two places to the right.
double point_moved_two_places(double value) {
  const std::string text = shortest_g(value);
  const auto point = text.find('.');
  std::string digits = text.substr(0, point);
  std::string fraction =
      point == std::string::npos ? "" : text.substr(point + 1);
  while (fraction.size() < 2) fraction += '0';
  const std::string moved =
      digits + fraction.substr(0, 2) + "." + fraction.substr(2);
  return std::strtod(moved.c_str(), nullptr);
}

// Every rule the table or M breaks, one message each; empty when it obeys.
std::vector<std::string> violations(const Member& m) {
  std::vector<std::string> found;
  const auto c = [&](std::size_t input) { return m.table[input - m.k - 1]; };
  const auto name = [](std::size_t input) {
    std::string text = "c";
    text += std::to_string(input);
    return text;
  };

  if (m.table.size() != m.n - m.k) {
    found.push_back("table has the wrong number of entries");
    return found;
  }
  for (const Fixed& s : {m.greatest, m.first, m.last, m.least}) {
    if (c(s.input) != s.value)
      found.push_back(name(s.input) + " is not as given");
  }
  if (m.first.input != m.k + 1 || m.last.input != m.n) {
    found.push_back("first or last entry at the wrong input");
  }

  std::set<double> seen;
  std::size_t fifteen_digits = 0;
  for (std::size_t i = m.k + 1; i <= m.n; ++i) {
    const double v = c(i);
    if (!(v > 0.0)) found.push_back(name(i) + " is not positive");
    if (!seen.insert(v).second) found.push_back(name(i) + " repeats an entry");
    const int digits = significant_digits(v);
    if (digits > 15) found.push_back(name(i) + " needs more than 15 digits");
    if (digits == 15) ++fifteen_digits;
    if (i != m.least.input && i != m.greatest.input &&
        !(v > m.least.value && v < m.greatest.value)) {
      found.push_back(name(i) + " is not strictly between least and greatest");
    }
  }
  if (2 * fifteen_digits <= m.table.size()) {
    found.push_back("fewer than most entries have 15 digits");
  }

  if (significant_digits(m.greatest.value) != 15) {
    found.push_back("greatest entry has not 15 digits");
  }
  if (point_moved_two_places(m.greatest.value) != m.big_m) {
    found.push_back("M is not the greatest entry with the point moved");
  }

  const std::size_t triples_start = m.n - 3 * m.k + 1;
  for (std::size_t i = m.k + 1; i <= m.n; ++i) {
    const bool triple_first =
        i >= triples_start && (i - triples_start) % 3 == 0;
    const int places = digits_after_point(c(i));
    if (triple_first && places > 8) {
      found.push_back(name(i) + " starts a triple with more than 8 places");
    }
    if (!triple_first && places < 10) {
      found.push_back(name(i) + " has fewer than 10 places");
    }
    if (triple_first && !(c(i) > c(i + 1) && c(i + 1) > c(i + 2))) {
      std::string text = "triple at ";
      text += name(i);
      found.push_back(text + " does not strictly decrease");
    }
  }
  return found;
}

std::string joined(const std::vector<std::string>& messages) {
  std::string text;
  for (const auto& m : messages) text += m + "; ";
  return text;
}

TEST(BigMTables, EveryTableObeysEveryRule) {
  for (const Member& m : members()) {
    EXPECT_EQ(joined(violations(m)), "") << m.name;
  }
}

TEST(BigMTables, MIsTakenAsWrittenNotComputed) {
  // In lin26 the double product 100 * c165 lies one unit in the last place
  // above M; in every member M is within one unit of that product.
  for (const Member& m : members()) {
    const double hundredfold = 100.0 * m.greatest.value;
    EXPECT_LE(std::fabs(hundredfold - m.big_m),
              std::nextafter(m.big_m, INFINITY) - m.big_m)
        << m.name;
  }
  const Member& lin26 = members()[6];
  ASSERT_STREQ(lin26.name, "lin26");
  EXPECT_EQ(100.0 * lin26.greatest.value,
            std::nextafter(lin26.big_m, INFINITY));
}

TEST(BigMTables, GivenTablesKeepTheirFewerDigitEntries) {
  // lin17's c11 and c37 are given with 14 and 9 significant digits.
  const Member& lin17 = members()[0];
  EXPECT_EQ(significant_digits(lin17.table[11 - 5]), 14);
  EXPECT_EQ(significant_digits(lin17.table[37 - 5]), 9);
  EXPECT_EQ(digits_after_point(lin17.table[40 - 5]), 8);
}

// Broken copies of lin17's table: each check reports its own fault.
TEST(BigMTables, CheckerCatchesEachBrokenRule) {
  struct Breakage {
    const char* what;
    std::size_t input;  // entry replaced, or 0 for M
    double value;
    const char* expected_message;
  };
  // clang-format off
  const Breakage breakages[] = {
      {"repeated entry", 6, 222.395350591392, "c6 repeats an entry"},
      {"above the greatest", 20, 700.123456789012, "c20 is not strictly between"},
      {"below the least", 21, 58.5635369942728, "c21 is not strictly between"},
      {"16 digits", 6, 582.7864004687951, "c6 needs more than 15 digits"},
      {"9 places outside a triple", 6, 582.786400468, "c6 has fewer than 10 places"},
      {"triple start with 9 places", 40, 330.809339751,
       "c40 starts a triple with more than 8 places"},
      {"triple not decreasing", 39, 101.123456789012, "triple at c37 does not strictly"},
      {"last triple not decreasing", 47, 58.1234567890123, "triple at c46 does not"},
      {"greatest entry changed", 19, 676.916374379372, "c19 is not as given"},
      {"M changed", 0, 67691.6374379372, "M is not the greatest entry"},
      {"negative entry", 30, -372.279886491354, "c30 is not positive"},
  };
  // clang-format on
  const Member& lin17 = members()[0];
  for (const Breakage& b : breakages) {
    std::vector<double> table(lin17.table.begin(), lin17.table.end());
    Member broken = lin17;
    if (b.input == 0) {
      broken.big_m = b.value;
    } else {
      table[b.input - lin17.k - 1] = b.value;
    }
    broken.table = table;
    EXPECT_NE(joined(violations(broken)).find(b.expected_message),
              std::string::npos)
        << b.what << ": " << joined(violations(broken));
  }
}

}  // namespace
