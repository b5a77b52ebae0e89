// lin30's index sets: A (100 of x1..x280, weight 0.95), B the other 180 of
// x1..x280 (weight 0.05), derived from A at compile time.
#pragma once

#include <array>
#include <cstddef>

#include "common/require.h"

namespace evaluators::lin30 {

constexpr std::size_t kSplitInputs = 280;  // x1..x280 are split into A and B

// Members of A, ascending.
constexpr std::array<std::size_t, 100> kSetA = {
    1,   3,   7,   12,  13,  15,  18,  19,  21,  26,  30,  31,  34,  36,  41,
    44,  46,  47,  53,  57,  60,  61,  64,  67,  72,  77,  79,  83,  84,  89,
    90,  94,  96,  98,  105, 106, 110, 114, 115, 118, 119, 123, 125, 127, 131,
    134, 138, 140, 142, 143, 145, 147, 150, 155, 158, 160, 164, 165, 167, 172,
    174, 175, 179, 181, 184, 185, 190, 194, 197, 199, 201, 206, 207, 209, 213,
    218, 220, 223, 226, 230, 231, 233, 234, 236, 239, 243, 245, 248, 251, 252,
    254, 256, 257, 259, 262, 263, 267, 272, 274, 278};

namespace detail {

consteval std::array<std::size_t, kSplitInputs - kSetA.size()> make_set_b() {
  for (std::size_t i = 0; i < kSetA.size(); ++i) {
    require(kSetA[i] >= 1 && kSetA[i] <= kSplitInputs &&
                (i == 0 || kSetA[i] > kSetA[i - 1]),
            "A lists distinct indices of x1..x280 in ascending order");
  }
  std::array<std::size_t, kSplitInputs - kSetA.size()> set_b{};
  std::size_t next_a = 0;
  std::size_t used = 0;
  for (std::size_t k = 1; k <= kSplitInputs; ++k) {
    if (next_a < kSetA.size() && kSetA[next_a] == k) {
      ++next_a;
    } else {
      set_b[used++] = k;
    }
  }
  return set_b;
}

}  // namespace detail

// Members of B, ascending: every index of x1..x280 not in A.
constexpr std::array<std::size_t, kSplitInputs - kSetA.size()> kSetB =
    detail::make_set_b();

}  // namespace evaluators::lin30
