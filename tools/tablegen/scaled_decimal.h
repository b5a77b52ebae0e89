// Decimal constants as scaled integers, for generators that must control
// exactly how many digits each generated constant has.
//
// A ScaledDecimal is units * 10^-kScalePlaces. Comparing and drawing on the
// integers keeps every bound exact; the text is formed from the integer, so
// the constant in a generated file is exactly the decimal that was drawn.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/tablegen/tablegen.h"

namespace tablegen {

struct ScaledDecimal {
  static constexpr int kScalePlaces = 13;
  std::int64_t units = 0;

  friend bool operator==(ScaledDecimal, ScaledDecimal) = default;
  friend auto operator<=>(ScaledDecimal, ScaledDecimal) = default;
};

inline std::int64_t power_of_ten(int exponent) {
  std::int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// Reads a non-negative fixed-notation decimal such as "20.13413882933" with
// at most kScalePlaces digits after the point.
inline ScaledDecimal parse_scaled_decimal(const std::string& text) {
  const auto point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction =
      point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() || int(fraction.size()) > ScaledDecimal::kScalePlaces ||
      whole.find_first_not_of("0123456789") != std::string::npos ||
      fraction.find_first_not_of("0123456789") != std::string::npos) {
    throw std::invalid_argument("not a scaled decimal: " + text);
  }
  std::int64_t units = std::stoll(whole) * power_of_ten(ScaledDecimal::kScalePlaces);
  if (!fraction.empty()) {
    units += std::stoll(fraction) *
             power_of_ten(ScaledDecimal::kScalePlaces - int(fraction.size()));
  }
  return {units};
}

// Digits of the integer part (at least 1).
inline int integer_digits(ScaledDecimal d) {
  std::int64_t whole = d.units / power_of_ten(ScaledDecimal::kScalePlaces);
  int digits = 1;
  while (whole >= 10) {
    whole /= 10;
    ++digits;
  }
  return digits;
}

// Fixed-notation text with exactly `places` digits after the point; the
// value must be a multiple of 10^-places.
inline std::string scaled_decimal_text(ScaledDecimal d, int places) {
  const std::int64_t step = power_of_ten(ScaledDecimal::kScalePlaces - places);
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

// A decimal strictly between `low` and `high` with exactly `significant`
// significant digits (its last digit is not 0), drawn uniformly among them.
// Returns false when the draw falls outside; callers draw again.
inline bool draw_significant(Random& random, ScaledDecimal low, ScaledDecimal high,
                             int significant, ScaledDecimal& out, int& places) {
  const ScaledDecimal raw{random.between(low.units + 1, high.units - 1)};
  if (raw.units < power_of_ten(ScaledDecimal::kScalePlaces)) {
    throw std::logic_error("significant digits are counted from 1 upwards");
  }
  places = significant - integer_digits(raw);
  if (places < 0 || places > ScaledDecimal::kScalePlaces) {
    throw std::logic_error("bounds too wide for the digit count");
  }
  const std::int64_t step = power_of_ten(ScaledDecimal::kScalePlaces - places);
  out.units = raw.units - raw.units % step;
  return out > low && out < high && (out.units / step) % 10 != 0;
}

// A decimal strictly between `low` and `high` with exactly `places` digits
// after the point (its last digit is not 0). Returns false as above.
inline bool draw_places(Random& random, ScaledDecimal low, ScaledDecimal high,
                        int places, ScaledDecimal& out) {
  const std::int64_t step = power_of_ten(ScaledDecimal::kScalePlaces - places);
  const std::int64_t first = low.units / step + 1;
  const std::int64_t last = (high.units - 1) / step;
  if (first > last) return false;
  const std::int64_t drawn = random.between(first, last);
  out.units = drawn * step;
  return out > low && out < high && drawn % 10 != 0;
}

}  // namespace tablegen
