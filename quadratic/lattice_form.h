// Lattice coupling form: three-component site vectors on a periodic lattice
// of two or three axes, summed over every bond (a site and its successor
// along one axis) as the bond's coupling times the dot product of the two
// site vectors. Single precision throughout.
//
// A program gives its axis lengths and one coupling per site and axis; the
// bond list, in the order the sum adds it, is derived at compile time and
// checked there against the lattice's rules, so a table that does not fit
// its lattice does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/exact_integer.h"
#include "common/input_vector.h"
#include "common/require.h"

namespace evaluators::lattice {

// Inputs per site: site s is (x(3s+1), x(3s+2), x(3s+3)).
inline constexpr std::size_t kComponents = 3;

// Axis lengths L1 .. Ld. The site number is the mixed-radix value of the
// coordinates with the last axis varying fastest.
template <std::size_t Axes>
using AxisLengths = std::array<std::size_t, Axes>;

// Per axis, one coupling per site in site order; 0 marks a site that has no
// coupling of its own on that axis (coordinate 1 of an axis of length 2).
template <std::size_t Axes, std::size_t Sites>
using CouplingTable = std::array<std::array<std::int32_t, Sites>, Axes>;

// One bond: site and partner (its successor along axis), and the coupling,
// also held as the single-precision constant the sum multiplies by.
struct Bond {
  std::size_t site;
  std::size_t partner;
  std::size_t axis;  // 0-based
  std::int32_t coupling;
  float weight;
};

template <std::size_t Axes>
constexpr std::size_t site_count(const AxisLengths<Axes>& lengths) {
  std::size_t n = 1;
  for (const std::size_t length : lengths) n *= length;
  return n;
}

// Distance in site numbers between neighbouring coordinates of an axis.
template <std::size_t Axes>
constexpr std::size_t axis_stride(const AxisLengths<Axes>& lengths,
                                  std::size_t axis) {
  std::size_t stride = 1;
  for (std::size_t k = axis + 1; k < Axes; ++k) stride *= lengths[k];
  return stride;
}

template <std::size_t Axes>
constexpr std::size_t coordinate(const AxisLengths<Axes>& lengths,
                                 std::size_t site, std::size_t axis) {
  return (site / axis_stride(lengths, axis)) % lengths[axis];
}

// The site with the same coordinates but c_axis advanced by one, wrapping
// from L - 1 to 0.
template <std::size_t Axes>
constexpr std::size_t successor(const AxisLengths<Axes>& lengths,
                                std::size_t site, std::size_t axis) {
  const std::size_t c = coordinate(lengths, site, axis);
  const std::size_t stride = axis_stride(lengths, axis);
  const std::size_t next = (c + 1) % lengths[axis];
  return site - c * stride + next * stride;
}

// A site has a coupling on an axis unless the axis has length 2 and the
// site sits at coordinate 1: there the step to coordinate 0 is the same
// pair as the step from 0, already bonded.
template <std::size_t Axes>
constexpr bool has_coupling(const AxisLengths<Axes>& lengths, std::size_t site,
                            std::size_t axis) {
  return lengths[axis] != 2 || coordinate(lengths, site, axis) == 0;
}

// n bonds per axis of length 3 or more, n/2 per axis of length 2.
template <std::size_t Axes>
constexpr std::size_t bond_count(const AxisLengths<Axes>& lengths) {
  const std::size_t n = site_count(lengths);
  std::size_t bonds = 0;
  for (const std::size_t length : lengths) bonds += (length == 2) ? n / 2 : n;
  return bonds;
}

// One axis of a +1/-1 table written as signs: '+' is +1, '-' is -1, '.' a
// site without a coupling; blanks only separate groups.
template <std::size_t Sites, std::size_t Length>
consteval std::array<std::int32_t, Sites> signs(const char (&text)[Length]) {
  std::array<std::int32_t, Sites> row{};
  std::size_t site = 0;
  for (std::size_t i = 0; i + 1 < Length; ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    require(c == '+' || c == '-' || c == '.', "unknown sign");
    require(site < Sites, "more signs than sites");
    row[site++] = (c == '+') ? 1 : (c == '-') ? -1 : 0;
  }
  require(site == Sites, "fewer signs than sites");
  return row;
}

// Couplings tabled one row per site (J1(s), J2(s), ...) turned into the
// per-axis table.
template <std::size_t Axes, std::size_t Sites>
consteval CouplingTable<Axes, Sites> by_axis(
    const std::array<std::array<std::int32_t, Axes>, Sites>& rows) {
  CouplingTable<Axes, Sites> table{};
  for (std::size_t s = 0; s < Sites; ++s) {
    for (std::size_t k = 0; k < Axes; ++k) table[k][s] = rows[s][k];
  }
  return table;
}

// The bonds of the lattice in the order the sum adds them: increasing site
// number, and at each site axis 1 before axis 2 before axis 3.
template <std::size_t Bonds, std::size_t Axes, std::size_t Sites>
consteval std::array<Bond, Bonds> bonds(
    const AxisLengths<Axes>& lengths,
    const CouplingTable<Axes, Sites>& couplings) {
  require(Axes == 2 || Axes == 3, "two or three axes");
  for (const std::size_t length : lengths) {
    require(length >= 2, "every axis has length 2 or more");
  }
  require(site_count(lengths) == Sites, "one coupling per site");
  require(bond_count(lengths) == Bonds, "bond count of the lattice");

  std::array<Bond, Bonds> list{};
  std::size_t b = 0;
  for (std::size_t s = 0; s < Sites; ++s) {
    for (std::size_t k = 0; k < Axes; ++k) {
      const std::int32_t j = couplings[k][s];
      if (!has_coupling(lengths, s, k)) {
        require(j == 0, "coupling at coordinate 1 of a length-2 axis");
        continue;
      }
      require(j != 0, "every bond has a non-zero coupling");
      require(exact_integer::single_holds(j),
              "a coupling is exact in single precision, |J| <= 2^24");
      list[b++] =
          Bond{s, successor(lengths, s, k), k, j, static_cast<float>(j)};
    }
  }
  return list;
}

// J * (S_s . S_t), the dot product summed component by component.
inline float bond_term(const Bond& bond, const InputVector& x) {
  const std::size_t s = kComponents * bond.site;
  const std::size_t t = kComponents * bond.partner;
  const float dot =
      x(s + 1) * x(t + 1) + x(s + 2) * x(t + 2) + x(s + 3) * x(t + 3);
  return bond.weight * dot;
}

// The form: the bond terms added in bond order, starting from the first.
// With all inputs 1 this order keeps every partial sum of the integer-coupled
// lattices within +-2^24, where single precision holds every whole number
// (exact_integer.h).
template <std::size_t Bonds>
float coupling_form(const std::array<Bond, Bonds>& bond_list,
                    const InputVector& x) {
  static_assert(Bonds > 0);
  float r = bond_term(bond_list[0], x);
  for (std::size_t b = 1; b < Bonds; ++b) r += bond_term(bond_list[b], x);
  return r;
}

}  // namespace evaluators::lattice
