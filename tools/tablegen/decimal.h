// The table generator's decimal kit, shared with the tests that check the
// committed tables.
//
// A generator's given and drawn constants are exact decimals: a Decimal is a
// whole number of units of 10^-14, so bounds, digit counts, cutting to a
// number of digits and distinctness are integer operations, and the text
// written into a table is formed from the integer. A double is seen through
// its shortest decimal.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

// Number of significant digits (1 to 17) of the shortest "%.Ng" text that
// reads back as exactly `value`: 15 for the double nearest 3271.22725820856,
// 1 for 0.5.
inline int significant_digits(double value) {
  char text[64];
  for (int digits = 1; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return digits;
  }
  return 17;
}

// That shortest text; it may use an exponent for very large or small values.
inline std::string shortest_g(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", significant_digits(value), value);
  return text;
}

// The shortest text in the form a C++ double literal accepts ("2.0", not "2").
inline std::string shortest_decimal(double value) {
  std::string text = shortest_g(value);
  if (text.find_first_of(".en") == std::string::npos) text += ".0";
  return text;
}

// Number of digits after the point of the shortest decimal written in fixed
// notation (0 for an integer): 11 for 3271.22725820856.
inline int digits_after_point(double value) {
  const std::string g = shortest_g(value);
  const auto e = g.find_first_of("eE");
  const std::string mantissa = g.substr(0, e);
  const int exponent =
      e == std::string::npos ? 0 : std::atoi(g.c_str() + e + 1);
  const auto point = mantissa.find('.');
  const int fraction =
      point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
  const int after = fraction - exponent;
  return after > 0 ? after : 0;
}

// A non-negative decimal of at most kPlaces digits after the point.
struct Decimal {
  static constexpr int kPlaces = 14;
  std::int64_t units = 0;  // the value times 10^kPlaces

  friend bool operator==(Decimal, Decimal) = default;
  friend auto operator<=>(Decimal, Decimal) = default;
};

// 10^0 .. 10^18, every power that an int64 holds.
inline constexpr auto kPowersOfTen = [] {
  std::array<std::int64_t, 19> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i)
    powers[i] = 10 * powers[i - 1];
  return powers;
}();

constexpr std::int64_t power_of_ten(int exponent) {
  return kPowersOfTen[std::size_t(exponent)];
}

// 10^-places: the step between the decimals with `places` digits after the
// point.
constexpr Decimal place_unit(int places) {
  if (places < 0 || places > Decimal::kPlaces) {
    throw std::logic_error("more digits after the point than a Decimal holds");
  }
  return {power_of_ten(Decimal::kPlaces - places)};
}

// Reads a fixed-notation decimal such as "20.13413882933".
inline Decimal parse_decimal(const std::string& text) {
  const auto point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction =
      point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() || int(fraction.size()) > Decimal::kPlaces ||
      whole.find_first_not_of("0123456789") != std::string::npos ||
      fraction.find_first_not_of("0123456789") != std::string::npos) {
    throw std::invalid_argument("not a decimal of the kit: " + text);
  }
  std::int64_t units = std::stoll(whole) * place_unit(0).units;
  if (!fraction.empty()) {
    units += std::stoll(fraction) * place_unit(int(fraction.size())).units;
  }
  return {units};
}

// Digits of the integer part (at least 1).
inline int integer_digits(Decimal d) {
  std::int64_t whole = d.units / place_unit(0).units;
  int digits = 1;
  while (whole >= 10) {
    whole /= 10;
    ++digits;
  }
  return digits;
}

// Whether `d` has exactly `places` digits after the point: it is a multiple
// of 10^-places and its last digit is not 0.
inline bool has_places(Decimal d, int places) {
  const std::int64_t step = place_unit(places).units;
  return d.units % step == 0 && (d.units / step) % 10 != 0;
}

// Fixed-notation text with exactly `places` digits after the point; `d` must
// be a multiple of 10^-places.
inline std::string decimal_text(Decimal d, int places) {
  const std::int64_t step = place_unit(places).units;
  if (d.units < 0 || d.units % step != 0) {
    throw std::logic_error("not a non-negative decimal of that many places");
  }
  const std::int64_t scaled = d.units / step;
  const std::int64_t unit = power_of_ten(places);
  std::string text = std::to_string(scaled / unit);
  if (places > 0) {
    const std::string fraction = std::to_string(scaled % unit);
    text += '.';
    text.append(std::size_t(places) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

// The double nearest `d`.
inline double nearest_double(Decimal d) {
  return std::strtod(decimal_text(d, Decimal::kPlaces).c_str(), nullptr);
}

// Sign of value - d, exactly, for 1 <= value < 2^53. With value = m * 2^-s,
// m the 53-bit significand and 0 <= s <= 52, both sides are integers once
// scaled by 10^kPlaces * 2^s.
inline int compare(double value, Decimal d) {
  if (!(value >= 1.0 && value < 0x1p53) || d.units < 0) {
    throw std::logic_error("compare() takes values from 1 up to 2^53");
  }
  using Wide = unsigned __int128;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const Wide significand =
      Wide((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52));
  const int shift = 1075 - int(bits >> 52);  // 1075: exponent bias + 52
  const Wide lhs = significand * Wide(std::uint64_t(place_unit(0).units));
  const Wide rhs = Wide(std::uint64_t(d.units)) << shift;
  return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}

// A multiple of `step` strictly between `low` and `high`, drawn uniformly
// among them.
inline Decimal draw_multiple(Random& random, Decimal low, Decimal high,
                             Decimal step) {
  const std::int64_t first = low.units / step.units + 1;
  const std::int64_t last = (high.units - 1) / step.units;
  if (low.units < 0 || first > last) {
    throw std::logic_error("no multiple of the step between the bounds");
  }
  return {random.between(first, last) * step.units};
}

// A decimal strictly between `low` and `high` with exactly `significant`
// significant digits (its last digit is not 0): a decimal with `resolution`
// digits after the point is drawn strictly between the bounds and cut to its
// first `significant` digits, which leaves `places` after the point. Returns
// false when the cut decimal falls outside or ends in 0; callers draw again.
inline bool draw_significant(Random& random, Decimal low, Decimal high,
                             int significant, int resolution, Decimal& out,
                             int& places) {
  const Decimal raw = draw_multiple(random, low, high, place_unit(resolution));
  if (raw < place_unit(0)) {
    throw std::logic_error("significant digits are counted from 1 upwards");
  }
  places = significant - integer_digits(raw);
  if (places < 0 || places > resolution) {
    throw std::logic_error("bounds too wide for the digit count");
  }
  out = {raw.units - raw.units % place_unit(places).units};
  return out > low && out < high && has_places(out, places);
}

}  // namespace tablegen
