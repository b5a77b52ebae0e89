// Numbering of the order variables of one layer of nodes: every pair (a, b),
// a < b, of the nodes 1..n has one, numbered from 1 in one of three pair
// orders, except the pairs of twin nodes, which have none: such pairs are
// skipped and the following pairs take the next numbers.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/pair_order.h"
#include "common/require.h"
#include "quadratic/two_layer.h"

namespace evaluators::pair_numbering {

inline constexpr std::size_t kMaxPairs =
    pair_order::pair_count(two_layer::kMaxNodes);

struct NodePair {
  std::size_t first;  // first < second
  std::size_t second;
};

enum class PairOrder {
  // (1,2), (1,3), ..., (1,n), (2,3), ..., (n-1,n) (pair_order.h)
  kLexicographic,
  // (1,3), (2,3), (1,2); then (1,b), (2,b) for b = 4..n; then every (a,b)
  // with 3 <= a < b in lexicographic order
  kInterleaved,
  // the pairs of Layer::listed, in that order
  kListed,
};

struct Layer {
  std::size_t nodes;
  PairOrder order;
  // Pairs of twin nodes that have no order variable.
  std::span<const NodePair> without_variable = {};
  // kListed only: every pair that has an order variable, in input order.
  std::span<const NodePair> listed = {};
};

struct Numbering {
  std::size_t count = 0;  // pairs with an order variable
  // pair[k] is the pair of the layer's k-th order variable, k = 1..count
  std::array<NodePair, kMaxPairs + 1> pair{};
  // variable[a][b], a < b: its number within the layer, 0 for none
  std::array<std::array<std::size_t, two_layer::kMaxNodes + 1>,
             two_layer::kMaxNodes + 1>
      variable{};
};

namespace detail {

constexpr bool in_range(const NodePair& pair, std::size_t nodes) {
  return pair.first >= 1 && pair.first < pair.second && pair.second <= nodes;
}

constexpr bool contains(std::span<const NodePair> pairs, std::size_t a,
                        std::size_t b) {
  for (const NodePair& pair : pairs) {
    if (pair.first == a && pair.second == b) return true;
  }
  return false;
}

}  // namespace detail

constexpr Numbering number_pairs(const Layer& layer) {
  Numbering numbering;
  const std::size_t n = layer.nodes;
  require(n >= 2 && n <= two_layer::kMaxNodes,
          "a layer has 2 to kMaxNodes nodes");
  for (const NodePair& pair : layer.without_variable) {
    require(detail::in_range(pair, n),
            "a pair without a variable is a pair (a,b), a < b, of the layer");
  }
  const auto take = [&](std::size_t a, std::size_t b) {
    if (detail::contains(layer.without_variable, a, b)) return;
    require(numbering.variable[a][b] == 0, "the order takes a pair once");
    numbering.variable[a][b] = ++numbering.count;
    numbering.pair[numbering.count] = NodePair{a, b};
  };
  switch (layer.order) {
    case PairOrder::kLexicographic:
      pair_order::for_each_pair(1, n, take);
      break;
    case PairOrder::kInterleaved:
      require(n >= 3, "the interleaved order has 3 nodes or more");
      take(1, 3);
      take(2, 3);
      take(1, 2);
      for (std::size_t b = 4; b <= n; ++b) {
        take(1, b);
        take(2, b);
      }
      pair_order::for_each_pair(3, n, take);
      break;
    case PairOrder::kListed:
      for (const NodePair& pair : layer.listed) {
        require(detail::in_range(pair, n),
                "a listed pair is a pair (a,b), a < b, of the layer");
        require(
            !detail::contains(layer.without_variable, pair.first, pair.second),
            "a listed pair has a variable");
        take(pair.first, pair.second);
      }
      break;
  }
  require(numbering.count + layer.without_variable.size() ==
              pair_order::pair_count(n),
          "the pair order covers every pair of the layer once");
  return numbering;
}

}  // namespace evaluators::pair_numbering
