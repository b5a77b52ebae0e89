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
// term table, and the evaluation is straight-line code over it, with every
// input number and coefficient an immediate constant.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/input_vector.h"
#include "common/straight_line.h"

namespace evaluators::nested_terms {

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

namespace detail {

template <typename Term>
constexpr std::uint32_t prefix_key(const Term& term, std::size_t length) {
  std::uint32_t key = 0;
  for (std::size_t m = 0; m < 4; ++m) {
    key = key << 8 | (m < length ? std::uint32_t(term.inputs[m]) : 0u);
  }
  return key;
}

// The key with only its first `length` inputs kept.
constexpr std::uint32_t truncated(std::uint32_t key, std::size_t length) {
  return length == 0 ? 0u
                     : key & ~((std::uint32_t(1) << (8 * (4 - length))) - 1);
}

// The nodes of the tree: the root, then for each prefix length 1..4 the
// distinct prefixes of that length in increasing order, so that the
// children of every node follow each other.
template <std::size_t kTerms>
struct Tree {
  std::array<PrefixNode, 1 + 4 * kTerms> nodes{};
  std::size_t count = 0;
};

// A term of the table has a `degree` from 1 to 4, its `inputs` (the first
// `degree` of them, in increasing order, each below 256) and its
// `coefficient`.
template <typename Term, std::size_t kTerms>
constexpr Tree<kTerms> build_tree(const std::array<Term, kTerms>& terms) {
  Tree<kTerms> tree;
  // Level L is [level_start[L], level_start[L+1]).
  std::array<std::size_t, 6> level_start{};
  tree.count = 1;  // the root, level 0
  level_start[1] = 1;
  for (std::size_t length = 1; length <= 4; ++length) {
    std::array<std::uint32_t, kTerms> keys{};
    std::size_t n = 0;
    for (const Term& term : terms) {
      if (term.degree >= length) keys[n++] = prefix_key(term, length);
    }
    std::sort(keys.begin(), keys.begin() + std::ptrdiff_t(n));
    const auto end =
        std::unique(keys.begin(), keys.begin() + std::ptrdiff_t(n));
    for (auto k = keys.begin(); k != end; ++k) {
      PrefixNode& node = tree.nodes[tree.count++];
      node.key = *k;
      node.input = std::uint8_t(*k >> (8 * (4 - length)) & 0xFF);
    }
    level_start[length + 1] = tree.count;
  }
  for (const Term& term : terms) {
    const std::uint32_t key = prefix_key(term, term.degree);
    auto* const first =
        tree.nodes.begin() + std::ptrdiff_t(level_start[term.degree]);
    auto* const last =
        tree.nodes.begin() + std::ptrdiff_t(level_start[term.degree + 1]);
    PrefixNode& node = *std::lower_bound(
        first, last, key,
        [](const PrefixNode& n, std::uint32_t k) { return n.key < k; });
    node.has_coefficient = true;
    node.coefficient = term.coefficient;
  }
  for (std::size_t length = 0; length < 4; ++length) {
    std::size_t child = level_start[length + 1];
    for (std::size_t i = level_start[length]; i < level_start[length + 1];
         ++i) {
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
  for (std::size_t i = 0; i < nodes.size(); ++i)
    nodes[i] = kTree<kTerms>.nodes[i];
  return nodes;
}

// The nested form as a sequence of steps on a few partial sums, one per
// depth of the tree: visiting a node at depth d leaves its subtree's value
// in partial[d]. A node's sum takes its own coefficient, when it has one,
// and then each child's product x_input * partial[d + 1]; the first of these
// starts the sum.
enum class StepKind : std::uint8_t {
  kCoefficient,  // term: coefficient
  kProduct,      // term: x_input * partial[d + 1]
};

struct Step {
  StepKind kind = StepKind::kCoefficient;
  bool first = false;  // the step starts partial[depth]
  std::uint8_t depth = 0;
  std::uint8_t input = 0;
  float coefficient = 0.0f;
};

inline constexpr std::size_t kDepths = 5;  // the root and four inputs

template <std::size_t kNodes>
constexpr std::size_t step_count(const std::array<PrefixNode, kNodes>& nodes) {
  std::size_t count = 0;
  for (const PrefixNode& node : nodes) {
    count += (node.has_coefficient ? 1 : 0) + node.child_count;
  }
  return count;
}

template <const auto& kNodes>
constexpr auto steps() {
  std::array<Step, step_count(kNodes)> steps{};
  std::size_t next = 0;
  const auto visit = [&](const auto& self, std::size_t i,
                         std::size_t depth) -> void {
    const PrefixNode& node = kNodes[i];
    bool started = false;
    if (node.has_coefficient) {
      steps[next++] = {StepKind::kCoefficient, true, std::uint8_t(depth), 0,
                       node.coefficient};
      started = true;
    }
    for (std::size_t c = node.first_child;
         c < node.first_child + node.child_count; ++c) {
      self(self, c, depth + 1);
      steps[next++] = {StepKind::kProduct, !started, std::uint8_t(depth),
                       kNodes[c].input, 0.0f};
      started = true;
    }
  };
  visit(visit, 0, 0);
  return steps;
}

template <const auto& kNodes>
inline constexpr auto kSteps = steps<kNodes>();

// The largest input number of the tree: the inputs a run reads.
template <std::size_t kNodes>
constexpr std::size_t largest_input(
    const std::array<PrefixNode, kNodes>& nodes) {
  std::size_t largest = 0;
  for (const PrefixNode& node : nodes)
    largest = std::max<std::size_t>(largest, node.input);
  return largest;
}

// The steps of kStepList as straight_line::run() takes them.
template <const auto& kStepList>
struct Steps {
  template <std::size_t k>
  [[gnu::always_inline]] static void take(float (&partial)[kDepths],
                                          const InputVector& x) {
    constexpr Step kStep = kStepList[k];
    if constexpr (kStep.kind == StepKind::kCoefficient) {
      straight_line::accumulate<kStep.first>(partial[kStep.depth],
                                             kStep.coefficient);
    } else {
      straight_line::accumulate<kStep.first>(
          partial[kStep.depth], x(kStep.input) * partial[kStep.depth + 1]);
    }
  }
};

}  // namespace detail

// The prefix tree of a term table that is a constant of the program; node 0
// is the root.
template <const auto& kTerms>
inline constexpr auto kPrefixNodes = detail::prefix_nodes<kTerms>();

// The value of the term table kTerms in nested form: its steps as one
// straight-line function.
template <const auto& kTerms>
float evaluate(const InputVector& run_inputs) {
  constexpr auto& kNodes = kPrefixNodes<kTerms>;
  constexpr auto& kStepList = detail::kSteps<kNodes>;
  const straight_line::Inputs<detail::largest_input(kNodes), kStepList.size()>
      inputs(run_inputs);
  const InputVector& x = inputs.vector();
  float partial[detail::kDepths];
  straight_line::run<detail::Steps<kStepList>, kStepList.size()>(partial, x);
  return partial[0];
}

}  // namespace evaluators::nested_terms
