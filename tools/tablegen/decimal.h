// Decimal views of double-precision constants, shared by the table generator
// and by the tests that check the committed tables.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tablegen {

// The shortest "%.Ng" text (N <= 17 significant digits) that reads back as
// exactly `value`; it may use an exponent for very large or small values.
inline std::string shortest_g(double value) {
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// Number of significant digits of the shortest decimal that reads back as
// `value`: 15 for the double nearest 3271.22725820856, 1 for 0.5.
inline int significant_digits(double value) {
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return digits;
  }
  return 17;
}

// Number of digits after the point in that shortest decimal, written in
// fixed notation (0 for an integer): 11 for 3271.22725820856.
inline int digits_after_point(double value) {
  const std::string g = shortest_g(value);
  const auto e = g.find_first_of("eE");
  const std::string mantissa = g.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(g.c_str() + e + 1);
  const auto point = mantissa.find('.');
  const int fraction =
      point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
  const int after = fraction - exponent;
  return after > 0 ? after : 0;
}

// The decimal scaled / 10^places in fixed notation: fixed_decimal(-12345, 3)
// is "-12.345"; fixed_decimal(5, 3) is "0.005".
inline std::string fixed_decimal(std::int64_t scaled, int places) {
  const bool negative = scaled < 0;
  const std::string digits =
      std::to_string(negative ? -static_cast<std::uint64_t>(scaled)
                              : static_cast<std::uint64_t>(scaled));
  std::string text;
  if (negative) text += '-';
  if (places <= 0) return text += digits;
  const std::size_t fraction = std::size_t(places);
  if (digits.size() <= fraction) {
    text += "0.";
    text.append(fraction - digits.size(), '0');
    text += digits;
  } else {
    text.append(digits, 0, digits.size() - fraction);
    text += '.';
    text.append(digits, digits.size() - fraction, fraction);
  }
  return text;
}

}  // namespace tablegen
