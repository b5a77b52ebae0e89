// The whole numbers that single precision holds exactly, as the bound a
// program's constant is checked against before it is converted: every whole
// number of magnitude up to 2^24 has a single-precision value of its own,
// 2^24 itself included (a power of two); 2^24 + 1 is the first that has
// none, it rounds to 2^24.
#pragma once

#include <cstdint>

namespace evaluators::exact_integer {

inline constexpr std::int64_t kSingleLimit = std::int64_t{1} << 24;

// Whether |value| <= 2^24, so that its conversion to single precision is
// exact.
constexpr bool single_holds(std::int64_t value) {
  return value >= -kSingleLimit && value <= kSingleLimit;
}

}  // namespace evaluators::exact_integer
