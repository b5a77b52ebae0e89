// The lexicographic order of the pairs (a, b), a < b, of the nodes 1..n:
// (1,2), (1,3), ..., (1,n), (2,3), ..., (n-1,n). Forms that take one input
// or coefficient per pair of nodes, items or points list them in this order.
#pragma once

#include <cstddef>

namespace evaluators::pair_order {

// The number of pairs of n nodes.
constexpr std::size_t pair_count(std::size_t n) { return n * (n - 1) / 2; }

// The place of the pair (a, b), 1 <= a < b <= n, in the order, counted from
// 1: the rows a' = 1..a-1 before its own hold (n - 1) + ... + (n - a + 1) =
// (a-1)*n - a*(a-1)/2 pairs, and it is pair b - a of its row.
constexpr std::size_t lexicographic_number(std::size_t n, std::size_t a,
                                           std::size_t b) {
  return (a - 1) * n - a * (a - 1) / 2 + (b - a);
}

// Calls visit(a, b) for every pair of the nodes first..last, first <= a < b
// <= last, in the order.
template <typename Visit>
constexpr void for_each_pair(std::size_t first, std::size_t last, Visit visit) {
  for (std::size_t a = first; a <= last; ++a) {
    for (std::size_t b = a + 1; b <= last; ++b) visit(a, b);
  }
}

}  // namespace evaluators::pair_order
