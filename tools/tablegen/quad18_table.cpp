// The 1,275 coefficients of quad18: 50 linear coefficients b_i and 1,225
// pair coefficients c_ij. Every value lies within one unit in the last place
// of a decimal with nine places whose ninth place is 0 or 5: all b_i and 944
// c_ij are the binary64 nearest their decimal, 132 c_ij the binary64 one
// unit above that nearest value and 149 one unit below. The seventeen
// telling entries are fixed; the rest are drawn from a fixed seed, positive,
// distinct and strictly inside the range of their kind.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/pair_order.h"
#include "tools/tablegen/decimal.h"
#include "tools/tablegen/tablegen.h"

namespace {

namespace pair_order = evaluators::pair_order;
using tablegen::Decimal;

constexpr int kInputs = 50;
constexpr int kPlaces = 9;
constexpr std::uint64_t kSeed = 0x7175616431380001ull;

// The decimals have nine places, the ninth 0 or 5: multiples of 5 * 10^-9.
constexpr Decimal kDecimalStep{5 * tablegen::place_unit(kPlaces).units};

enum class Kind { kNearest, kAbove, kBelow };

struct Coefficient {
  double value = 0.0;
  Decimal decimal;  // the nine-place decimal
  Kind kind = Kind::kNearest;
};

struct Given {
  int i, j;  // j == 0 for the linear coefficient b_i
  const char* decimal;
  Kind kind;
};

// The given entries, each as its nine-place decimal and its relation to it.
const std::vector<Given>& given() {
  static const std::vector<Given> rows{
      {1, 0, "21.315977540", Kind::kNearest},
      {2, 0, "76.803059030", Kind::kNearest},
      {3, 0, "43.116629885", Kind::kNearest},
      {4, 0, "46.247906645", Kind::kNearest},
      {8, 0, "93.269038150", Kind::kNearest},  // largest b
      {35, 0, "8.815194775", Kind::kNearest},  // smallest b
      {50, 0, "38.049035670", Kind::kNearest},
      {1, 2, "152.915432055", Kind::kNearest},
      {1, 3, "67.169334270", Kind::kAbove},
      {1, 4, "108.430498925", Kind::kNearest},
      {2, 3, "70.178307365", Kind::kNearest},
      {2, 4, "45.083589490", Kind::kNearest},
      {3, 4, "73.671745785", Kind::kNearest},
      {1, 50, "79.822733490", Kind::kBelow},
      {49, 50, "33.965013785", Kind::kNearest},
      {41, 43, "15.297324545", Kind::kBelow},    // smallest c
      {3, 41, "196.785955155", Kind::kNearest},  // largest c
  };
  return rows;
}

double value_of(Decimal decimal, Kind kind) {
  const double nearest = tablegen::nearest_double(decimal);
  switch (kind) {
    case Kind::kAbove:
      return std::nextafter(nearest, INFINITY);
    case Kind::kBelow:
      return std::nextafter(nearest, -INFINITY);
    case Kind::kNearest:
      break;
  }
  return nearest;
}

// A neighbour stays within one unit in the last place of its decimal only
// when the nearest value lies on the other side of the decimal, and it must
// need 16 or 17 significant digits to be told from a shorter decimal.
bool acceptable(const Coefficient& c) {
  if (c.kind == Kind::kNearest) {
    return tablegen::digits_after_point(c.value) <= kPlaces;
  }
  const int side =
      tablegen::compare(tablegen::nearest_double(c.decimal), c.decimal);
  if (c.kind == Kind::kAbove ? side > 0 : side < 0) return false;
  return tablegen::significant_digits(c.value) >= 16;
}

struct Tables {
  std::array<Coefficient, kInputs> linear;  // b_i at [i - 1]
  // The pairs (i, j), i < j, in the order the table lists them: (1,2),
  // (1,3), ..., (1,50), (2,3), ..., (49,50); c_ij at the same place.
  std::vector<std::pair<int, int>> pairs;
  std::vector<Coefficient> pair;
};

// The place of c_ij in the table, from 0: the pair's lexicographic number
// less one, as the generated pair_index() reads it.
std::size_t place(int i, int j) {
  return pair_order::lexicographic_number(std::size_t(kInputs), std::size_t(i),
                                          std::size_t(j)) -
         1;
}

Tables generate_tables() {
  Tables t;
  pair_order::for_each_pair(1, std::size_t(kInputs),
                            [&](std::size_t i, std::size_t j) {
                              t.pairs.emplace_back(int(i), int(j));
                            });
  const std::size_t pair_count = t.pairs.size();
  t.pair.resize(pair_count);
  std::array<bool, kInputs> linear_given{};
  std::vector<char> pair_given(pair_count);
  std::set<double> used_values;
  std::set<Decimal> used_decimals;
  for (const Given& g : given()) {
    const Decimal decimal = tablegen::parse_decimal(g.decimal);
    Coefficient c{value_of(decimal, g.kind), decimal, g.kind};
    used_values.insert(c.value);
    used_decimals.insert(c.decimal);
    if (g.j == 0) {
      t.linear[std::size_t(g.i - 1)] = c;
      linear_given[std::size_t(g.i - 1)] = true;
    } else {
      t.pair[place(g.i, g.j)] = c;
      pair_given[place(g.i, g.j)] = 1;
    }
  }
  const Decimal linear_low = t.linear[34].decimal;  // b_35
  const Decimal linear_high = t.linear[7].decimal;  // b_8
  const Decimal pair_low = t.pair[place(41, 43)].decimal;
  const Decimal pair_high = t.pair[place(3, 41)].decimal;

  tablegen::Random random(kSeed);

  // Which of the free pair coefficients are neighbours: 131 more above and
  // 147 more below, on top of the given c_1,3 (above), c_1,50 and c_41,43.
  std::vector<std::size_t> free_pairs;
  for (std::size_t k = 0; k < pair_count; ++k) {
    if (!pair_given[k]) free_pairs.push_back(k);
  }
  for (std::size_t k = free_pairs.size(); k > 1; --k) {
    std::swap(free_pairs[k - 1], free_pairs[std::size_t(random.below(k))]);
  }
  std::vector<Kind> pair_kind(pair_count, Kind::kNearest);
  for (std::size_t n = 0; n < free_pairs.size(); ++n) {
    pair_kind[free_pairs[n]] =
        n < 131 ? Kind::kAbove
                : (n < 131 + 147 ? Kind::kBelow : Kind::kNearest);
  }

  // Draws a decimal strictly between the kind's extremes (their own decimals
  // excluded) until the value it gives is acceptable and new.
  const auto draw = [&](Decimal low, Decimal high, Kind kind) {
    for (;;) {
      const Decimal decimal =
          tablegen::draw_multiple(random, low, high, kDecimalStep);
      Coefficient c{value_of(decimal, kind), decimal, kind};
      if (used_decimals.count(decimal) || used_values.count(c.value)) continue;
      if (!acceptable(c)) continue;
      used_values.insert(c.value);
      used_decimals.insert(decimal);
      return c;
    }
  };
  for (std::size_t k = 0; k < std::size_t(kInputs); ++k) {
    if (!linear_given[k])
      t.linear[k] = draw(linear_low, linear_high, Kind::kNearest);
  }
  for (std::size_t k = 0; k < pair_count; ++k) {
    if (!pair_given[k]) t.pair[k] = draw(pair_low, pair_high, pair_kind[k]);
  }
  return t;
}

// A nearest value is written as its shortest decimal; a neighbour as a hex
// literal, exact by construction, with its decimal and relation beside it.
std::string literal(const Coefficient& c, const std::string& name) {
  std::ostringstream line;
  if (c.kind == Kind::kNearest) {
    line << "    " << tablegen::shortest_decimal(c.value) << ",  // " << name;
  } else {
    char hex[40];
    std::snprintf(hex, sizeof hex, "%a", c.value);
    line << "    " << hex << ",  // " << name << " = "
         << tablegen::shortest_g(c.value) << ", one unit "
         << (c.kind == Kind::kAbove ? "above" : "below") << " the nearest to "
         << tablegen::shortest_g(tablegen::nearest_double(c.decimal));
  }
  return line.str() + "\n";
}

std::string make_quad18_table() {
  const Tables t = generate_tables();
  std::ostringstream out;
  out << tablegen::generated_file_banner("quad18")
      << "//\n"
         "// The coefficients of quad18, binary64 values taken exactly.\n"
         "#pragma once\n\n"
         "#include <array>\n"
         "#include <cstddef>\n\n"
         "#include \"common/pair_order.h\"\n\n"
         "namespace evaluators::quad18 {\n\n"
         "inline constexpr std::size_t kInputCount = "
      << kInputs
      << ";\n\n"
         "// b_i multiplies x_i; kLinear[i-1] is b_i.\n"
         "inline constexpr std::array<double, kInputCount> kLinear{{\n";
  for (int i = 1; i <= kInputs; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "b_%d", i);
    out << literal(t.linear[std::size_t(i - 1)], name);
  }
  out << "}};\n\n"
         "// c_ij multiplies x_i*x_j, i < j, in the pair order "
         "(1,2), (1,3), ...,\n"
         "// (1,50), (2,3), ..., (49,50): c_ij is kPair[pair_index(i, j)], "
         "its\n"
         "// lexicographic number less one.\n"
         "constexpr std::size_t pair_index(std::size_t i, std::size_t j) {\n"
         "  return pair_order::lexicographic_number(kInputCount, i, j) - 1;\n"
         "}\n\n"
         "inline constexpr std::array<double, "
         "pair_order::pair_count(kInputCount)> kPair{{\n";
  for (std::size_t k = 0; k < t.pairs.size(); ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "c_%d,%d", t.pairs[k].first,
                  t.pairs[k].second);
    out << literal(t.pair[k], name);
  }
  out << "}};\n\n}  // namespace evaluators::quad18\n";
  return out.str();
}

const tablegen::Registration quad18_registration{
    {"quad18", "quadratic/quad18_table.h", &make_quad18_table}};

}  // namespace
