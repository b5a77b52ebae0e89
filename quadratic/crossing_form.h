// Two-layer crossing count form: the number of crossing edge pairs of a fixed
// bipartite graph drawn with its nodes in two rows, as a polynomial of degree
// two in the order variables of the node pairs of each row, expanded at
// compile time from the adjacency lists and the two pair orders.
//
// Order variables (a < b, p < q): x(a,b) = 1 when layer-1 node a stands
// before b; y(p,q) = 1 when layer-2 node q stands before p. The two layers use
// opposite conventions, so all inputs 0 is a consistent drawing. Every pair
// combination ((a,b),(p,q)) contributes
//   M(a,p)*M(b,q) + W*(x(a,b) + y(p,q) - 2*x(a,b)*y(p,q)),
//   W = M(a,q)*M(b,p) - M(a,p)*M(b,q),
// so the expanded form is: the sum of M(a,p)*M(b,q) as constant, W added to
// the linear coefficients of x(a,b) and y(p,q), and one product term
// x(a,b)*y(p,q) with coefficient -2*W for every combination with W != 0.
//
// Inputs: layer 1's order variables first, in its pair order, then layer 2's
// in its own; pairs without an order variable (twin nodes) are skipped and the
// following pairs take the next numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"

namespace crossing_form {

inline constexpr std::size_t kMaxNodes = 32;
inline constexpr std::size_t kMaxPairs = kMaxNodes * (kMaxNodes - 1) / 2;

struct NodePair {
  std::size_t first;  // first < second
  std::size_t second;
};

enum class PairOrder {
  // (1,2), (1,3), ..., (1,n), (2,3), ..., (n-1,n)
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

struct Instance {
  Layer layer1;
  Layer layer2;
  // neighbours[a-1] lists the layer-2 neighbours of layer-1 node a as node
  // numbers and ranges separated by commas, e.g. "1-11, 13, 14".
  std::span<const std::string_view> neighbours;
};

// Reached only when an instance is malformed; being no constant expression,
// it turns the mistake into a compile error that names it.
inline void instance_error(const char* /*what*/) {}

// ---------------------------------------------------------------------------
// The graph, as one bit row per layer-1 node.

struct Graph {
  std::size_t nodes1 = 0;
  std::size_t nodes2 = 0;
  std::array<std::uint64_t, kMaxNodes + 1> row{};  // bit p of row[a]: edge (a,p)

  constexpr bool edge(std::size_t a, std::size_t p) const {
    return ((row[a] >> p) & 1u) != 0;
  }
  constexpr std::size_t edge_count() const {
    std::size_t count = 0;
    for (std::size_t a = 1; a <= nodes1; ++a) {
      for (std::size_t p = 1; p <= nodes2; ++p) count += edge(a, p) ? 1 : 0;
    }
    return count;
  }
  constexpr bool layer1_twins(std::size_t a, std::size_t b) const {
    return row[a] == row[b];
  }
  constexpr bool layer2_twins(std::size_t p, std::size_t q) const {
    for (std::size_t a = 1; a <= nodes1; ++a) {
      if (edge(a, p) != edge(a, q)) return false;
    }
    return true;
  }
};

namespace detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a node number at text[at], skipping blanks before it.
constexpr std::size_t read_number(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  if (at == text.size() || !is_digit(text[at])) {
    instance_error("adjacency list: node number expected");
  }
  std::size_t value = 0;
  while (at < text.size() && is_digit(text[at])) {
    value = value * 10 + std::size_t(text[at] - '0');
    ++at;
  }
  while (at < text.size() && text[at] == ' ') ++at;
  return value;
}

// The bit row of one adjacency list such as "1-11, 13, 14"; an empty list is
// a node without edges.
constexpr std::uint64_t parse_neighbours(std::string_view text,
                                         std::size_t nodes2) {
  std::uint64_t row = 0;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at == text.size()) return row;
  while (true) {
    const std::size_t first = read_number(text, at);
    std::size_t last = first;
    if (at < text.size() && text[at] == '-') {
      ++at;
      last = read_number(text, at);
    }
    if (first < 1 || first > last || last > nodes2) {
      instance_error("adjacency list: node out of range");
    }
    for (std::size_t p = first; p <= last; ++p) {
      if ((row >> p) & 1u) instance_error("adjacency list: node listed twice");
      row |= std::uint64_t{1} << p;
    }
    if (at == text.size()) return row;
    if (text[at] != ',') instance_error("adjacency list: ',' expected");
    ++at;
  }
}

constexpr bool contains(std::span<const NodePair> pairs, std::size_t a,
                        std::size_t b) {
  for (const NodePair& pair : pairs) {
    if (pair.first == a && pair.second == b) return true;
  }
  return false;
}

}  // namespace detail

constexpr Graph parse_graph(const Instance& instance) {
  Graph graph;
  graph.nodes1 = instance.layer1.nodes;
  graph.nodes2 = instance.layer2.nodes;
  if (graph.nodes1 < 2 || graph.nodes1 > kMaxNodes || graph.nodes2 < 2 ||
      graph.nodes2 > kMaxNodes) {
    instance_error("layer size out of range");
  }
  if (instance.neighbours.size() != graph.nodes1) {
    instance_error("one adjacency list per layer-1 node expected");
  }
  for (std::size_t a = 1; a <= graph.nodes1; ++a) {
    graph.row[a] =
        detail::parse_neighbours(instance.neighbours[a - 1], graph.nodes2);
  }
  return graph;
}

// ---------------------------------------------------------------------------
// Numbering of the order variables of one layer.

struct Numbering {
  std::size_t count = 0;  // pairs with an order variable
  // pair[k] is the pair of the layer's k-th order variable, k = 1..count
  std::array<NodePair, kMaxPairs + 1> pair{};
  // variable[a][b], a < b: its number within the layer, 0 for none
  std::array<std::array<std::size_t, kMaxNodes + 1>, kMaxNodes + 1> variable{};
};

constexpr Numbering number_pairs(const Layer& layer) {
  Numbering numbering;
  const std::size_t n = layer.nodes;
  for (const NodePair& pair : layer.without_variable) {
    if (pair.first < 1 || pair.first >= pair.second || pair.second > n) {
      instance_error("pair without a variable out of range");
    }
  }
  const auto take = [&](std::size_t a, std::size_t b) {
    if (detail::contains(layer.without_variable, a, b)) return;
    if (numbering.variable[a][b] != 0) instance_error("pair ordered twice");
    numbering.variable[a][b] = ++numbering.count;
    numbering.pair[numbering.count] = NodePair{a, b};
  };
  switch (layer.order) {
    case PairOrder::kLexicographic:
      for (std::size_t a = 1; a <= n; ++a) {
        for (std::size_t b = a + 1; b <= n; ++b) take(a, b);
      }
      break;
    case PairOrder::kInterleaved:
      if (n < 3) instance_error("the interleaved order needs 3 nodes");
      take(1, 3);
      take(2, 3);
      take(1, 2);
      for (std::size_t b = 4; b <= n; ++b) {
        take(1, b);
        take(2, b);
      }
      for (std::size_t a = 3; a <= n; ++a) {
        for (std::size_t b = a + 1; b <= n; ++b) take(a, b);
      }
      break;
    case PairOrder::kListed:
      for (const NodePair& pair : layer.listed) {
        if (pair.first < 1 || pair.first >= pair.second || pair.second > n) {
          instance_error("listed pair out of range");
        }
        if (detail::contains(layer.without_variable, pair.first, pair.second)) {
          instance_error("listed pair has no variable");
        }
        take(pair.first, pair.second);
      }
      break;
  }
  if (numbering.count + layer.without_variable.size() != n * (n - 1) / 2) {
    instance_error("pair order does not cover every pair once");
  }
  return numbering;
}

// ---------------------------------------------------------------------------
// The expansion.

using LinearTerm = expanded_quadratic::LinearTerm;
using ProductTerm = expanded_quadratic::ProductTerm;  // first: layer 1

// The whole expansion with one coefficient per input, zeros included.
struct DenseExpansion {
  int constant = 0;
  // The part of the constant from pair combinations that hold a pair without
  // an order variable (every product M(a,p)*M(b,q) there is a crossing that
  // no order changes).
  int constant_without_variable = 0;
  std::size_t layer1_inputs = 0;
  std::size_t inputs = 0;
  std::array<int, 2 * kMaxPairs + 1> linear{};  // linear[k], k = 1..inputs
  std::size_t product_count = 0;
};

// Visits every pair combination with W != 0 as (layer-1 input, layer-2 input,
// W) and returns the constant and linear coefficients.
template <typename Visit>
constexpr DenseExpansion expand_into(const Instance& instance, Visit visit) {
  const Graph graph = parse_graph(instance);
  const Numbering numbering1 = number_pairs(instance.layer1);
  const Numbering numbering2 = number_pairs(instance.layer2);
  for (const NodePair& pair : instance.layer1.without_variable) {
    if (!graph.layer1_twins(pair.first, pair.second)) {
      instance_error("layer-1 pair without a variable is no twin pair");
    }
  }
  for (const NodePair& pair : instance.layer2.without_variable) {
    if (!graph.layer2_twins(pair.first, pair.second)) {
      instance_error("layer-2 pair without a variable is no twin pair");
    }
  }
  DenseExpansion e;
  e.layer1_inputs = numbering1.count;
  e.inputs = numbering1.count + numbering2.count;
  for (std::size_t a = 1; a <= graph.nodes1; ++a) {
    for (std::size_t b = a + 1; b <= graph.nodes1; ++b) {
      const std::size_t i = numbering1.variable[a][b];
      for (std::size_t p = 1; p <= graph.nodes2; ++p) {
        for (std::size_t q = p + 1; q <= graph.nodes2; ++q) {
          const std::size_t j = numbering2.variable[p][q];
          const int straight = graph.edge(a, p) && graph.edge(b, q) ? 1 : 0;
          const int crossed = graph.edge(a, q) && graph.edge(b, p) ? 1 : 0;
          const int w = crossed - straight;
          e.constant += straight;
          if (i == 0 || j == 0) e.constant_without_variable += straight;
          if (w == 0) continue;
          if (i == 0 || j == 0) instance_error("crossing weight without variable");
          const std::size_t k = e.layer1_inputs + j;
          e.linear[i] += w;
          e.linear[k] += w;
          ++e.product_count;
          visit(i, k, w);
        }
      }
    }
  }
  return e;
}

constexpr DenseExpansion dense_expansion(const Instance& instance) {
  return expand_into(instance, [](std::size_t, std::size_t, int) {});
}

template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
struct Expansion {
  static constexpr std::size_t input_count = Inputs;
  int constant = 0;
  int constant_without_variable = 0;
  std::size_t layer1_inputs = 0;  // x1..x_{layer1_inputs} belong to layer 1
  std::array<LinearTerm, LinearTerms> linear{};  // nonzero coefficients only
  std::array<ProductTerm, Products> products{};  // coefficients -2 and +2
};

template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
constexpr auto expand(const Instance& instance) {
  Expansion<Inputs, LinearTerms, Products> e;
  std::size_t made = 0;
  const DenseExpansion dense =
      expand_into(instance, [&](std::size_t i, std::size_t k, int w) {
        e.products[made++] = ProductTerm{i, k, -2 * w};
      });
  e.constant = dense.constant;
  e.constant_without_variable = dense.constant_without_variable;
  e.layer1_inputs = dense.layer1_inputs;
  std::size_t linear = 0;
  for (std::size_t k = 1; k <= dense.inputs; ++k) {
    if (dense.linear[k] != 0) e.linear[linear++] = LinearTerm{k, dense.linear[k]};
  }
  return e;
}

constexpr std::size_t nonzero_linear_count(const DenseExpansion& dense) {
  std::size_t count = 0;
  for (std::size_t k = 1; k <= dense.inputs; ++k) {
    count += dense.linear[k] != 0 ? 1 : 0;
  }
  return count;
}

// The expanded form of an instance that is a constant of the program.
template <const Instance& kInstance>
constexpr auto expanded() {
  constexpr DenseExpansion dense = dense_expansion(kInstance);
  return expand<dense.inputs, nonzero_linear_count(dense), dense.product_count>(
      kInstance);
}

// The expanded form with its coefficients converted to the single-precision
// constants the evaluation multiplies by; a program keeps this as a constant.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
constexpr auto single_precision(const Expansion<Inputs, LinearTerms, Products>& e) {
  return expanded_quadratic::in_single_precision(e.constant, e.linear,
                                                 e.products);
}

// Single-precision evaluation of the expanded form.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
float evaluate(const Expansion<Inputs, LinearTerms, Products>& e,
               const evaluators::InputVector& x) {
  return expanded_quadratic::evaluate(single_precision(e), x);
}

}  // namespace crossing_form
