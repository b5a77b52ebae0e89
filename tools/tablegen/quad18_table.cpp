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
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tablegen/decimal.h"
#include "tools/tablegen/tablegen.h"

namespace {

constexpr int kInputs = 50;
constexpr int kPairs = kInputs * (kInputs - 1) / 2;
constexpr int kPlaces = 9;
constexpr std::uint64_t kSeed = 0x7175616431380001ull;

enum class Kind { kNearest, kAbove, kBelow };

// Position of c_ij, i < j, in the lexicographic pair order, from 0.
int pair_index(int i, int j) {
  return (i - 1) * kInputs - i * (i - 1) / 2 + (j - i) - 1;
}

// The binary64 nearest a decimal with nine places, given times 10^9.
double nearest_double(std::int64_t scaled) {
  return std::strtod(tablegen::fixed_decimal(scaled, kPlaces).c_str(), nullptr);
}

// Sign of value - scaled/10^9, exactly. Values from 4 up to 2^10 are whole
// multiples of 2^-50, so both sides are integers once scaled by 2^50 * 10^9.
int compare_with_decimal(double value, std::int64_t scaled) {
  using wide = unsigned __int128;
  const wide lhs = wide(std::uint64_t(std::ldexp(value, 50))) * 1000000000u;
  const wide rhs = wide(std::uint64_t(scaled)) << 50;
  return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}

struct Coefficient {
  double value = 0.0;
  std::int64_t decimal = 0;  // the nine-place decimal, times 10^9
  Kind kind = Kind::kNearest;
};

struct Given {
  int i, j;  // j == 0 for the linear coefficient b_i
  std::int64_t decimal;
  Kind kind;
};

// The given entries, each as its nine-place decimal and its relation to it.
const std::vector<Given>& given() {
  static const std::vector<Given> rows{
      {1, 0, 21315977540, Kind::kNearest},
      {2, 0, 76803059030, Kind::kNearest},
      {3, 0, 43116629885, Kind::kNearest},
      {4, 0, 46247906645, Kind::kNearest},
      {8, 0, 93269038150, Kind::kNearest},   // largest b
      {35, 0, 8815194775, Kind::kNearest},   // smallest b
      {50, 0, 38049035670, Kind::kNearest},
      {1, 2, 152915432055, Kind::kNearest},
      {1, 3, 67169334270, Kind::kAbove},
      {1, 4, 108430498925, Kind::kNearest},
      {2, 3, 70178307365, Kind::kNearest},
      {2, 4, 45083589490, Kind::kNearest},
      {3, 4, 73671745785, Kind::kNearest},
      {1, 50, 79822733490, Kind::kBelow},
      {49, 50, 33965013785, Kind::kNearest},
      {41, 43, 15297324545, Kind::kBelow},   // smallest c
      {3, 41, 196785955155, Kind::kNearest}, // largest c
  };
  return rows;
}

double value_of(std::int64_t decimal, Kind kind) {
  const double nearest = nearest_double(decimal);
  switch (kind) {
    case Kind::kAbove: return std::nextafter(nearest, INFINITY);
    case Kind::kBelow: return std::nextafter(nearest, -INFINITY);
    case Kind::kNearest: break;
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
  const double nearest = nearest_double(c.decimal);
  const int side = compare_with_decimal(nearest, c.decimal);
  if (c.kind == Kind::kAbove ? side > 0 : side < 0) return false;
  return tablegen::significant_digits(c.value) >= 16;
}

struct Tables {
  std::array<Coefficient, kInputs> linear;
  std::array<Coefficient, kPairs> pair;
};

Tables generate_tables() {
  Tables t;
  std::array<bool, kInputs> linear_given{};
  std::array<bool, kPairs> pair_given{};
  std::set<double> used_values;
  std::set<std::int64_t> used_decimals;
  std::int64_t linear_low = 0, linear_high = 0, pair_low = 0, pair_high = 0;
  for (const Given& g : given()) {
    Coefficient c{value_of(g.decimal, g.kind), g.decimal, g.kind};
    used_values.insert(c.value);
    used_decimals.insert(c.decimal);
    if (g.j == 0) {
      t.linear[std::size_t(g.i - 1)] = c;
      linear_given[std::size_t(g.i - 1)] = true;
    } else {
      t.pair[std::size_t(pair_index(g.i, g.j))] = c;
      pair_given[std::size_t(pair_index(g.i, g.j))] = true;
    }
  }
  linear_low = t.linear[34].decimal;   // b_35
  linear_high = t.linear[7].decimal;   // b_8
  pair_low = t.pair[std::size_t(pair_index(41, 43))].decimal;
  pair_high = t.pair[std::size_t(pair_index(3, 41))].decimal;

  tablegen::Random random(kSeed);

  // Which of the free pair coefficients are neighbours: 131 more above and
  // 147 more below, on top of the given c_1,3 (above), c_1,50 and c_41,43.
  std::vector<std::size_t> free_pairs;
  for (std::size_t k = 0; k < std::size_t(kPairs); ++k) {
    if (!pair_given[k]) free_pairs.push_back(k);
  }
  for (std::size_t k = free_pairs.size(); k > 1; --k) {
    std::swap(free_pairs[k - 1], free_pairs[std::size_t(random.below(k))]);
  }
  std::array<Kind, kPairs> pair_kind{};
  for (std::size_t n = 0; n < free_pairs.size(); ++n) {
    pair_kind[free_pairs[n]] =
        n < 131 ? Kind::kAbove : (n < 131 + 147 ? Kind::kBelow : Kind::kNearest);
  }

  // Draws a decimal strictly between the kind's extremes (their own decimals
  // excluded) until the value it gives is acceptable and new.
  const auto draw = [&](std::int64_t low, std::int64_t high, Kind kind) {
    for (;;) {
      const std::int64_t decimal = 5 * random.between(low / 5 + 1, high / 5 - 1);
      Coefficient c{value_of(decimal, kind), decimal, kind};
      if (used_decimals.count(decimal) || used_values.count(c.value)) continue;
      if (!acceptable(c)) continue;
      used_values.insert(c.value);
      used_decimals.insert(decimal);
      return c;
    }
  };
  for (std::size_t k = 0; k < std::size_t(kInputs); ++k) {
    if (!linear_given[k]) t.linear[k] = draw(linear_low, linear_high, Kind::kNearest);
  }
  for (std::size_t k = 0; k < std::size_t(kPairs); ++k) {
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
         << tablegen::shortest_g(nearest_double(c.decimal));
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
         "#include <array>\n\n"
         "namespace quad18 {\n\n"
         "// b_i multiplies x_i; kLinear[i-1] is b_i.\n"
         "constexpr std::array<double, 50> kLinear{{\n";
  for (int i = 1; i <= kInputs; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "b_%d", i);
    out << literal(t.linear[std::size_t(i - 1)], name);
  }
  out << "}};\n\n"
         "// c_ij multiplies x_i*x_j, i < j, in the pair order (1,2), (1,3), ...,\n"
         "// (1,50), (2,3), ..., (49,50).\n"
         "constexpr std::array<double, 1225> kPair{{\n";
  for (int i = 1; i <= kInputs; ++i) {
    for (int j = i + 1; j <= kInputs; ++j) {
      char name[16];
      std::snprintf(name, sizeof name, "c_%d,%d", i, j);
      out << literal(t.pair[std::size_t(pair_index(i, j))], name);
    }
  }
  out << "}};\n\n}  // namespace quad18\n";
  return out.str();
}

const tablegen::Registration quad18_registration{
    {"quad18", "quadratic/quad18_table.h", &make_quad18_table}};

}  // namespace
