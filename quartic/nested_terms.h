// A multilinear term table evaluated in nested form: the terms are grouped by
// their leading inputs, each common input taken out once,
//
//   sum over a of x_a*(c_a + sum over b of x_b*(c_ab + sum over c of
//                 x_c*(c_abc + sum over d of x_d*c_abcd))),
//
// so that every term costs one multiplication and one addition. Every
// operation is in single precision and every sum starts from its first
// summand. For 0/1 inputs every partial result is an integer far below 2^24,
// so the value is exact and equals that of the plain sum of the terms; for
// other inputs the last bits depend on the arrangement, which the energy
// leaves free.
//
// The grouping is a tree of input prefixes built at compile time from the
// term table; the evaluation is straight-line code over it, with every input
// number and coefficient an immediate constant.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "harness/harness.h"
#include "quartic/autocorrelation_energy.h"

namespace evaluators::quartic {

// One node of the prefix tree: the prefix x_{i1}*...*x_{iL} of the terms
// below it. `input` is its last input iL (0 for the root), `coefficient` the
// coefficient of the term whose inputs are exactly the prefix, when there is
// one, and its children are the nodes first_child .. first_child +
// child_count - 1, whose prefixes extend it by one input.
struct PrefixNode {
  std::uint32_t key = 0;  // the prefix's inputs, one byte each, from the top
  std::uint8_t input = 0;
  bool has_coefficient = false;
  float coefficient = 0.0f;
  std::uint32_t first_child = 0;
  std::uint32_t child_count = 0;
};

namespace nested_detail {

constexpr std::uint32_t prefix_key(const FloatTerm& term, std::size_t length) {
  std::uint32_t key = 0;
  for (std::size_t m = 0; m < 4; ++m) {
    key = key << 8 | (m < length ? std::uint32_t(term.inputs[m]) : 0u);
  }
  return key;
}

// The key with only its first `length` inputs kept.
constexpr std::uint32_t truncated(std::uint32_t key, std::size_t length) {
  return length == 0 ? 0u : key & ~((std::uint32_t(1) << (8 * (4 - length))) - 1);
}

// The nodes of the tree: the root, then for each prefix length 1..4 the
// distinct prefixes of that length in increasing order, so that the
// children of every node follow each other.
template <std::size_t kTerms>
struct Tree {
  std::array<PrefixNode, 1 + 4 * kTerms> nodes{};
  std::size_t count = 0;
};

template <std::size_t kTerms>
constexpr Tree<kTerms> build_tree(const std::array<FloatTerm, kTerms>& terms) {
  Tree<kTerms> tree;
  std::array<std::size_t, 6> level_start{};  // level L is [start[L], start[L+1])
  tree.count = 1;                            // the root, level 0
  level_start[1] = 1;
  for (std::size_t length = 1; length <= 4; ++length) {
    std::array<std::uint32_t, kTerms> keys{};
    std::size_t n = 0;
    for (const FloatTerm& term : terms) {
      if (term.degree >= length) keys[n++] = prefix_key(term, length);
    }
    std::sort(keys.begin(), keys.begin() + std::ptrdiff_t(n));
    const auto end = std::unique(keys.begin(), keys.begin() + std::ptrdiff_t(n));
    for (auto k = keys.begin(); k != end; ++k) {
      PrefixNode& node = tree.nodes[tree.count++];
      node.key = *k;
      node.input = std::uint8_t(*k >> (8 * (4 - length)) & 0xFF);
    }
    level_start[length + 1] = tree.count;
  }
  for (const FloatTerm& term : terms) {
    const std::uint32_t key = prefix_key(term, term.degree);
    auto* const first = tree.nodes.begin() + std::ptrdiff_t(level_start[term.degree]);
    auto* const last = tree.nodes.begin() + std::ptrdiff_t(level_start[term.degree + 1]);
    PrefixNode& node = *std::lower_bound(
        first, last, key,
        [](const PrefixNode& n, std::uint32_t k) { return n.key < k; });
    node.has_coefficient = true;
    node.coefficient = term.coefficient;
  }
  for (std::size_t length = 0; length < 4; ++length) {
    std::size_t child = level_start[length + 1];
    for (std::size_t i = level_start[length]; i < level_start[length + 1]; ++i) {
      PrefixNode& node = tree.nodes[i];
      node.first_child = std::uint32_t(child);
      while (child < level_start[length + 2] &&
             truncated(tree.nodes[child].key, length) == node.key) {
        ++child;
      }
      node.child_count = std::uint32_t(child - node.first_child);
    }
  }
  return tree;
}

template <const auto& kTerms>
inline constexpr auto kTree = build_tree(kTerms);

template <const auto& kTerms>
constexpr auto prefix_nodes() {
  std::array<PrefixNode, kTree<kTerms>.count> nodes{};
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = kTree<kTerms>.nodes[i];
  return nodes;
}

// The sum of summand<0>() .. summand<n-1>(), added in that order from the
// first, in single precision.
template <std::size_t n, class Summand>
inline float sum_in_order(const Summand& summand) {
  static_assert(n > 0, "a node without term or child is never built");
  return [&]<std::size_t... k>(std::index_sequence<k...>) {
    float sum = summand.template operator()<0>();
    ((sum = sum + summand.template operator()<k + 1>()), ...);
    return sum;
  }(std::make_index_sequence<n - 1>());
}

// The value of the subtree at node i: its own coefficient, plus each child's
// input times the child's subtree value.
template <const auto& kNodes, std::size_t i>
inline float subtree_value(const float* x) {
  constexpr PrefixNode node = kNodes[i];
  constexpr std::size_t own = node.has_coefficient ? 1 : 0;
  return sum_in_order<own + node.child_count>([&]<std::size_t k>() -> float {
    if constexpr (k < own) {
      return node.coefficient;
    } else {
      constexpr std::size_t child = node.first_child + (k - own);
      return x[kNodes[child].input - 1] * subtree_value<kNodes, child>(x);
    }
  });
}

}  // namespace nested_detail

// The prefix tree of a term table that is a constant of the program; node 0
// is the root.
template <const auto& kTerms>
inline constexpr auto kPrefixNodes = nested_detail::prefix_nodes<kTerms>();

// The value of the term table kTerms in nested form.
template <const auto& kTerms>
float evaluate_nested(const InputVector& x) {
  return nested_detail::subtree_value<kPrefixNodes<kTerms>, 0>(x.data());
}

}  // namespace evaluators::quartic
