// Checks the bond lists the six lattice programs are built from: counts,
// degrees, the expanded products and their coefficients, the coupling sums
// and bounds, and the individual bonds that their tables are read by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "quadratic/lattice_form.h"
#include "quadratic/quad17_lattice.h"
#include "quadratic/quad19_lattice.h"
#include "quadratic/quad20_lattice.h"
#include "quadratic/quad21_lattice.h"
#include "quadratic/quad22_lattice.h"
#include "quadratic/quad27_lattice.h"

namespace {

namespace lattice = evaluators::lattice;

using Pair =
    std::pair<std::size_t, std::size_t>;  // 1-based inputs, first < second

// The expanded polynomial: coefficient of x_a * x_b for every product.
struct Expansion {
  // The smaller input number comes first in the key, so x1*x10 and x10*x1 land on one entry; a
  // lookup has to order its pair the same way.
  std::map<Pair, std::int64_t> coefficients;
  // Counted separately because the map merges a repeated product by adding coefficients, which
  // would otherwise hide that two bonds join the same sites.
  std::size_t repeated_pairs = 0;
  std::size_t self_products = 0;
  std::size_t mixed_components = 0;
};

// What a lattice's bond list amounts to.
struct Summary {
  std::string program;
  std::size_t input_count = 0;
  std::size_t site_count = 0;
  std::vector<std::size_t> axis_lengths;
  std::size_t bond_count = 0;
  std::vector<std::size_t> bonds_per_axis;
  // Distinct products, which equals three per bond only while no pair repeats: quad17's 32 bonds
  // give 96.
  std::size_t product_count = 0;
  std::set<std::size_t> degrees;  // distinct site degrees
  std::int64_t all_ones = 0;      // three times the coupling sum
  Expansion expansion;
  std::vector<lattice::Bond> bonds;
};

// The array sizes are template parameters deduced from the arguments; copying into vectors drops
// them from the type, so lattices of different size fit in one list.
template <std::size_t Axes, std::size_t Bonds>
Summary summarise(const std::string& program, std::size_t input_count,
                  const lattice::AxisLengths<Axes>& lengths,
                  const std::array<lattice::Bond, Bonds>& bonds) {
  Summary s;
  s.program = program;
  s.input_count = input_count;
  s.site_count = lattice::site_count(lengths);
  s.axis_lengths.assign(lengths.begin(), lengths.end());
  s.bond_count = Bonds;
  s.bonds.assign(bonds.begin(), bonds.end());
  s.bonds_per_axis.assign(Axes, 0);
  // Starts at zero for each site, so a site that no bond touches would put a 0 into the set of
  // degrees instead of going unnoticed.
  std::vector<std::size_t> degree(s.site_count, 0);
  for (const lattice::Bond& b : bonds) {
    ++s.bonds_per_axis[b.axis];
    // A bond counts at both of its ends, so the degrees add up to double the bond count: 64 over
    // quad17's 16 sites is 4 each.
    ++degree[b.site];
    ++degree[b.partner];
    for (std::size_t c = 1; c <= lattice::kComponents; ++c) {
      // Sites count from 0 but components and inputs from 1: site 6 holds inputs 19, 20 and 21,
      // and site 9 holds 28, 29 and 30.
      const std::size_t u = lattice::kComponents * b.site + c;
      const std::size_t v = lattice::kComponents * b.partner + c;
      if (u == v) ++s.expansion.self_products;
      // Subtracting 1 undoes the 1-based numbering, so the remainder is the component: inputs 19
      // and 28 both give 0 and match.
      if ((u - 1) % 3 != (v - 1) % 3) ++s.expansion.mixed_components;
      // A bond that wraps round its axis has a partner below its site. Quad17's bond from site 3
      // to site 0 gives u = 10 and v = 1, stored as {1, 10}.
      const Pair key{std::min(u, v), std::max(u, v)};
      // This has to come before the addition below, because operator[] creates the entry and the
      // pair would then look repeated the first time it is met.
      if (s.expansion.coefficients.count(key) != 0)
        ++s.expansion.repeated_pairs;
      s.expansion.coefficients[key] += b.coupling;
      s.all_ones += b.coupling;
    }
  }
  s.product_count = s.expansion.coefficients.size();
  s.degrees.insert(degree.begin(), degree.end());
  return s;
}

const std::vector<Summary>& all_lattices() {
  // Built on the first call and kept until the program ends, so the references handed out here and
  // by lattice_of stay valid across tests.
  static const std::vector<Summary> lattices = [] {
    namespace q17 = evaluators::quad17;
    namespace q19 = evaluators::quad19;
    namespace q20 = evaluators::quad20;
    namespace q21 = evaluators::quad21;
    namespace q22 = evaluators::quad22;
    namespace q27 = evaluators::quad27;
    return std::vector<Summary>{
        summarise("quad17", q17::kInputCount, q17::kAxisLengths, q17::kBonds),
        summarise("quad19", q19::kInputCount, q19::kAxisLengths, q19::kBonds),
        summarise("quad20", q20::kInputCount, q20::kAxisLengths, q20::kBonds),
        summarise("quad21", q21::kInputCount, q21::kAxisLengths, q21::kBonds),
        summarise("quad22", q22::kInputCount, q22::kAxisLengths, q22::kBonds),
        summarise("quad27", q27::kInputCount, q27::kAxisLengths, q27::kBonds),
    };
  }();
  return lattices;
}

// An unknown name throws rather than yielding an empty summary, so a mistyped program in a table
// fails its test instead of passing loops that have nothing to check.
const Summary& lattice_of(const std::string& program) {
  for (const Summary& s : all_lattices()) {
    if (s.program == program) return s;
  }
  throw std::runtime_error("no lattice " + program);
}

// Coupling of the bond from site to partner along axis (1-based), 0 if none.
std::int64_t coupling(const Summary& s, std::size_t axis, std::size_t site,
                      std::size_t partner) {
  for (const lattice::Bond& b : s.bonds) {
    // The axis argument counts from 1 while the stored one counts from 0. Direction matters too: a
    // bond listed from site 0 to site 4 is not found when asked for from 4 to 0.
    if (b.axis + 1 == axis && b.site == site && b.partner == partner) {
      return b.coupling;
    }
  }
  return 0;
}

// Coefficient of x_a * x_b in the expansion, 0 if the product is absent.
std::int64_t coefficient(const Summary& s, std::size_t a, std::size_t b) {
  const auto it =
      s.expansion.coefficients.find({std::min(a, b), std::max(a, b)});
  // Uses find rather than operator[], which would need a mutable map and would insert the missing
  // product.
  return it == s.expansion.coefficients.end() ? 0 : it->second;
}

struct ShapeRow {
  const char* program;
  std::size_t input_count;
  std::size_t sites;
  std::vector<std::size_t> axis_lengths;
  std::size_t bonds;
  std::vector<std::size_t> bonds_per_axis;
  std::size_t products;
  std::size_t degree;
  std::int64_t all_ones;
};

// The rows can be checked by hand: an axis longer than 2 adds two to a site's degree and an axis
// of length 2 adds one. Quad19, with lengths 4, 2 and 3, has degree 2 + 1 + 2 = 5, hence 24 * 5 /
// 2 = 60 bonds and 180 products.
TEST(LatticeForm, CountsDegreesAndAllOnesSums) {
  const std::vector<ShapeRow> rows = {
      {"quad17", 48, 16, {4, 4}, 32, {16, 16}, 96, 4, 0},
      {"quad19", 72, 24, {4, 2, 3}, 60, {24, 12, 24}, 180, 5, 12},
      {"quad20", 81, 27, {3, 3, 3}, 81, {27, 27, 27}, 243, 6, 3},
      {"quad21", 81, 27, {3, 3, 3}, 81, {27, 27, 27}, 243, 6, 3144237},
      {"quad22", 96, 32, {4, 2, 4}, 80, {32, 16, 32}, 240, 5, 0},
      {"quad27", 300, 100, {10, 10}, 200, {100, 100}, 600, 4, 2103357},
  };
  for (const ShapeRow& row : rows) {
    SCOPED_TRACE(row.program);
    const Summary& s = lattice_of(row.program);
    EXPECT_EQ(s.input_count, row.input_count);
    EXPECT_EQ(s.site_count, row.sites);
    EXPECT_EQ(s.axis_lengths, row.axis_lengths);
    EXPECT_EQ(s.bond_count, row.bonds);
    EXPECT_EQ(s.bonds_per_axis, row.bonds_per_axis);
    EXPECT_EQ(s.product_count, row.products);
    // Comparing with a one-element set demands that all sites share this degree, not merely that
    // some site has it.
    EXPECT_EQ(s.degrees, std::set<std::size_t>{row.degree});
    EXPECT_EQ(s.all_ones, row.all_ones);
  }
}

TEST(LatticeForm, ExpansionHasOnlyDistinctSameComponentProducts) {
  for (const Summary& s : all_lattices()) {
    SCOPED_TRACE(s.program);
    EXPECT_EQ(s.expansion.self_products, 0u);
    EXPECT_EQ(s.expansion.mixed_components, 0u);
    EXPECT_EQ(s.expansion.repeated_pairs, 0u);
    // Every input takes part: each site has a bond.
    std::set<std::size_t> used;
    for (const auto& [pair, c] : s.expansion.coefficients) {
      // A zero coefficient would still occupy a map entry and count as a product, so the product
      // count alone cannot show one.
      EXPECT_NE(c, 0) << "x" << pair.first << "*x" << pair.second;
      used.insert(pair.first);
      used.insert(pair.second);
    }
    EXPECT_EQ(used.size(), s.input_count);
  }
}

// The comparison is strict, so it also rules out two bonds from the same site along the same axis.
TEST(LatticeForm, BondsRunInSiteOrderThenAxisOrder) {
  for (const Summary& s : all_lattices()) {
    SCOPED_TRACE(s.program);
    for (std::size_t i = 1; i < s.bonds.size(); ++i) {
      const lattice::Bond& a = s.bonds[i - 1];
      const lattice::Bond& b = s.bonds[i];
      EXPECT_TRUE(a.site < b.site || (a.site == b.site && a.axis < b.axis))
          << "bond " << i;
    }
  }
}

TEST(LatticeForm, SignCouplingsAreUnitAndIntegerCouplingsDistinctInRange) {
  struct CouplingRow {
    const char* program;
    bool unit;
    std::int64_t lowest;
    std::int64_t highest;
  };
  // clang-format off
  const std::vector<CouplingRow> rows = {
      {"quad17", true, -1, 1},          {"quad19", true, -1, 1},
      {"quad20", true, -1, 1},          {"quad21", false, -253603, 244323},
      {"quad22", true, -1, 1},          {"quad27", false, -239558, 268429},
  };
  // clang-format on
  for (const CouplingRow& row : rows) {
    SCOPED_TRACE(row.program);
    const Summary& s = lattice_of(row.program);
    std::set<std::int64_t> distinct;
    // Starting from a real coupling rather than 0 makes the extremes below values that occur in
    // the list; it requires the list not to be empty.
    std::int64_t lowest = s.bonds.front().coupling;
    std::int64_t highest = lowest;
    for (const lattice::Bond& b : s.bonds) {
      distinct.insert(b.coupling);
      lowest = std::min<std::int64_t>(lowest, b.coupling);
      highest = std::max<std::int64_t>(highest, b.coupling);
      // Both sides are widened to double, which holds these six-digit couplings exactly, so a
      // weight that had been rounded would show as a difference.
      EXPECT_EQ(static_cast<double>(b.weight), static_cast<double>(b.coupling));
      if (row.unit) {
        EXPECT_TRUE(b.coupling == 1 || b.coupling == -1);
      }
    }
    EXPECT_EQ(lowest, row.lowest);
    EXPECT_EQ(highest, row.highest);
    // The sign lattices have just two possible values for dozens of bonds, so distinctness can be
    // asked of the integer lattices alone.
    if (!row.unit) {
      EXPECT_EQ(distinct.size(), s.bond_count);
    }
  }
}

// With inputs 0 or 1 each product is 0 or 1, so these two sums bound any value the polynomial can
// take. They also add up to the all-ones value: 10479345 - 7335108 = 3144237 for quad21.
TEST(LatticeForm, IntegerCouplingBoundsForZeroOneInputs) {
  struct BoundRow {
    const char* program;
    std::int64_t positive_terms;  // three times the sum of positive couplings
    std::int64_t negative_terms;
  };
  const std::vector<BoundRow> rows = {
      {"quad21", 10479345, -7335108},
      {"quad27", 25493280, -23389923},
  };
  for (const BoundRow& row : rows) {
    SCOPED_TRACE(row.program);
    std::int64_t positive = 0;
    std::int64_t negative = 0;
    for (const auto& [pair, c] :
         lattice_of(row.program).expansion.coefficients) {
      (c > 0 ? positive : negative) += c;
    }
    // These count each coupling once per component, so quad21's 10479345 is 3 * 3493115, the sum
    // checked over the bonds further down.
    EXPECT_EQ(positive, row.positive_terms);
    EXPECT_EQ(negative, row.negative_terms);
  }
  // quad21's couplings themselves: 3493115 positive, -2445036 negative.
  std::int64_t positive = 0;
  std::int64_t negative = 0;
  for (const lattice::Bond& b : lattice_of("quad21").bonds) {
    (b.coupling > 0 ? positive : negative) += b.coupling;
  }
  EXPECT_EQ(positive, 3493115);
  EXPECT_EQ(negative, -2445036);
}

// With all inputs 1 the bond terms 3*J, added in the list's order, never
// leave the range where single precision holds every integer, although the
// positive terms alone (25493280) do.
TEST(LatticeForm, AllOnesPartialSumsStayExactInBondOrder) {
  // 2^24 = 16777216; beyond it single precision starts to skip odd numbers.
  constexpr std::int64_t kExact = std::int64_t{1} << 24;
  for (const Summary& s : all_lattices()) {
    SCOPED_TRACE(s.program);
    std::int64_t partial = 0;
    for (const lattice::Bond& b : s.bonds) {
      // The bound depends on the order of the list, since large terms of opposite sign have to
      // offset each other along the way; reordering the bonds can break this test while the final
      // sum stays the same.
      partial += 3 * std::int64_t{b.coupling};
      EXPECT_LE(partial, kExact);
      EXPECT_GE(partial, -kExact);
    }
    EXPECT_EQ(partial, s.all_ones);
  }
}

TEST(LatticeForm, SuccessorRulesOfTheIntegerLattices) {
  // quad21: axis 1 to (s + 9) mod 27, axis 2 to s + 3 or s - 6, axis 3 to
  // s + 1 or s - 2; quad27: axis 1 to (s + 10) mod 100, axis 2 to s + 1 or
  // s - 9.
  for (const lattice::Bond& b : lattice_of("quad21").bonds) {
    const std::size_t s = b.site;
    // The subtracting branches cannot wrap below zero: (s / 3) % 3 is 2 only from s = 6 on, and s
    // % 3 is 2 only from s = 2 on. Site 26 gives 35 % 27 = 8, then 26 - 6 = 20, then 26 - 2 = 24.
    const std::size_t expected[] = {(s + 9) % 27,
                                    (s / 3) % 3 < 2 ? s + 3 : s - 6,
                                    s % 3 < 2 ? s + 1 : s - 2};
    EXPECT_EQ(b.partner, expected[b.axis]) << "quad21 site " << s;
  }
  for (const lattice::Bond& b : lattice_of("quad27").bonds) {
    const std::size_t s = b.site;
    // Site 99 wraps on both axes: 109 % 100 = 9 along the first and 99 - 9 = 90 along the second.
    const std::size_t expected[] = {(s + 10) % 100, s % 10 < 9 ? s + 1 : s - 9};
    EXPECT_EQ(b.partner, expected[b.axis]) << "quad27 site " << s;
  }
}

// The rows mix steps forward with wraps, such as quad17's 3 to 0 and quad27's 90 to 0. No row
// expects 0, so a bond absent from the list fails here as well.
TEST(LatticeForm, TellingBonds) {
  struct BondRow {
    const char* program;
    std::size_t axis;
    std::size_t site;
    std::size_t partner;
    std::int64_t coupling;
  };
  // clang-format off
  const std::vector<BondRow> rows = {
      {"quad17", 1, 0, 4, 1},
      {"quad17", 2, 3, 0, -1},
      {"quad17", 2, 0, 1, -1},
      {"quad19", 2, 0, 3, 1},
      {"quad19", 2, 1, 4, 1},
      {"quad19", 2, 2, 5, 1},
      {"quad19", 2, 6, 9, -1},
      {"quad19", 2, 7, 10, 1},
      {"quad19", 2, 8, 11, 1},
      {"quad20", 3, 0, 1, -1},
      {"quad20", 3, 1, 2, -1},
      {"quad20", 3, 2, 0, -1},
      {"quad21", 3, 0, 1, -2042},
      {"quad21", 3, 2, 0, 129255},
      {"quad22", 2, 0, 4, -1},
      {"quad22", 2, 3, 7, 1},
      {"quad27", 2, 0, 1, -140500},
      {"quad27", 1, 0, 10, 69805},
      {"quad27", 2, 9, 0, -6168},
      {"quad27", 1, 90, 0, 99537},
  };
  // clang-format on
  for (const BondRow& row : rows) {
    EXPECT_EQ(
        coupling(lattice_of(row.program), row.axis, row.site, row.partner),
        row.coupling)
        << row.program << " J" << row.axis << "(" << row.site << ")";
  }
}

// An axis of length 2 bonds each pair once, from the site at coordinate 0;
// the site at coordinate 1 has no bond of its own on that axis.
TEST(LatticeForm, AxisOfLengthTwoBondsEachPairOnce) {
  for (const char* program : {"quad19", "quad22"}) {
    SCOPED_TRACE(program);
    const Summary& s = lattice_of(program);
    // The stride is 3 for quad19 and 4 for quad22. Site / stride is even at coordinate 0 of axis
    // 2: site 6 gives 2 in quad19, while site 9 gives 3 and so may not start a bond.
    const std::size_t stride = s.axis_lengths[2];  // axis 2 steps over axis 3
    for (const lattice::Bond& b : s.bonds) {
      // The stored axis counts from 0, so 1 is the second axis, the one of length 2 in both
      // lattices.
      if (b.axis != 1) continue;
      EXPECT_EQ((b.site / stride) % 2, 0u) << "site " << b.site;
      EXPECT_EQ(b.partner, b.site + stride);
    }
  }
  // quad19 sites 6 and 9 (coordinates 1 0 0 and 1 1 0): one product per
  // component, coefficient -1, not doubled.
  const Summary& q19 = lattice_of("quad19");
  // Inputs 19 and 28 are the first components of sites 6 and 9. Had the bond been listed from both
  // ends, summarise would have added the two couplings into this coefficient.
  EXPECT_EQ(coefficient(q19, 19, 28), -1);
  EXPECT_EQ(coefficient(q19, 20, 29), -1);
  EXPECT_EQ(coefficient(q19, 21, 30), -1);
}

// quad27 gathers all four products of x1 as
// x1*(-140500*x4 + 69805*x31 - 6168*x28 + 99537*x271).
TEST(LatticeForm, PartnersOfTheFirstInputOfQuad27) {
  std::map<std::size_t, std::int64_t> partners;
  for (const auto& [pair, c] : lattice_of("quad27").expansion.coefficients) {
    // Looking at the first member is enough because no input is smaller than 1; for another input
    // the second member would have to be searched too.
    if (pair.first == 1) partners[pair.second] = c;
  }
  const std::map<std::size_t, std::int64_t> expected = {
      {4, -140500}, {28, -6168}, {31, 69805}, {271, 99537}};
  // Comparing whole maps also rejects a fifth partner. The four keys are the first components of
  // sites 1, 9, 10 and 90, the neighbours of site 0 on the 10 by 10 lattice.
  EXPECT_EQ(partners, expected);
}

}  // namespace
