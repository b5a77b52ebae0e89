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
// in its own (pair_numbering.h).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "common/require.h"
#include "quadratic/adjacency_text.h"
#include "quadratic/expanded_quadratic.h"
#include "quadratic/pair_numbering.h"

namespace evaluators::crossing {

using pair_numbering::Layer;
using pair_numbering::NodePair;
using pair_numbering::PairOrder;

struct Instance {
  Layer layer1;
  Layer layer2;
  // neighbours[a-1] is the adjacency list of layer-1 node a (adjacency_text.h).
  std::span<const std::string_view> neighbours;
};

constexpr adjacency_text::Graph graph(const Instance& instance) {
  return adjacency_text::parse(instance.layer1.nodes, instance.layer2.nodes,
                               instance.neighbours);
}

// The constant and the linear coefficients of the expansion, zeros included.
struct DenseExpansion {
  int constant = 0;
  // The part of the constant from pair combinations that hold a pair without
  // an order variable (every product M(a,p)*M(b,q) there is a crossing that
  // no order changes).
  int constant_without_variable = 0;
  std::size_t layer1_inputs = 0;
  std::size_t inputs = 0;
  // linear[k] multiplies x_k, k = 1..inputs
  std::array<int, 2 * pair_numbering::kMaxPairs + 1> linear{};
  std::size_t product_count = 0;

  constexpr std::span<const int> linear_by_input() const {
    return std::span<const int>(linear).first(inputs + 1);
  }
};

// Visits every pair combination with W != 0 as (layer-1 input, layer-2 input,
// W) and returns the constant and linear coefficients.
template <typename Visit>
constexpr DenseExpansion expand_into(const Instance& instance, Visit visit) {
  const adjacency_text::Graph m = graph(instance);
  const auto numbering1 = pair_numbering::number_pairs(instance.layer1);
  const auto numbering2 = pair_numbering::number_pairs(instance.layer2);
  for (const NodePair& pair : instance.layer1.without_variable) {
    require(m.layer1_twins(pair.first, pair.second),
            "a layer-1 pair without a variable is a pair of twins");
  }
  for (const NodePair& pair : instance.layer2.without_variable) {
    require(m.layer2_twins(pair.first, pair.second),
            "a layer-2 pair without a variable is a pair of twins");
  }
  DenseExpansion e;
  e.layer1_inputs = numbering1.count;
  e.inputs = numbering1.count + numbering2.count;
  for (std::size_t a = 1; a <= m.nodes1; ++a) {
    for (std::size_t b = a + 1; b <= m.nodes1; ++b) {
      const std::size_t i = numbering1.variable[a][b];
      for (std::size_t p = 1; p <= m.nodes2; ++p) {
        for (std::size_t q = p + 1; q <= m.nodes2; ++q) {
          const std::size_t j = numbering2.variable[p][q];
          const int straight = m.edge(a, p) && m.edge(b, q) ? 1 : 0;
          const int crossed = m.edge(a, q) && m.edge(b, p) ? 1 : 0;
          const int w = crossed - straight;
          e.constant += straight;
          if (i == 0 || j == 0) e.constant_without_variable += straight;
          if (w == 0) continue;
          require(i != 0 && j != 0,
                  "a pair combination of nonzero weight has two variables");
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

// The expanded form, and how its inputs and its constant split.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Products>
struct Expansion : expanded_quadratic::Form<Inputs, LinearTerms, Products> {
  int constant_without_variable = 0;
  std::size_t layer1_inputs = 0;  // x1..x_{layer1_inputs} belong to layer 1
};

// The expanded form of an instance that is a constant of the program; its
// product terms have the coefficients -2 and +2.
template <const Instance& kInstance>
constexpr auto expanded() {
  constexpr DenseExpansion dense =
      expand_into(kInstance, [](std::size_t, std::size_t, int) {});
  constexpr std::size_t kLinearTerms =
      expanded_quadratic::nonzero_count(dense.linear_by_input());
  Expansion<dense.inputs, kLinearTerms, dense.product_count> e;
  std::size_t made = 0;
  expand_into(kInstance, [&](std::size_t i, std::size_t k, int w) {
    e.products[made++] = {i, k, -2 * w};
  });
  e.constant = dense.constant;
  e.linear =
      expanded_quadratic::nonzero_terms<kLinearTerms>(dense.linear_by_input());
  e.constant_without_variable = dense.constant_without_variable;
  e.layer1_inputs = dense.layer1_inputs;
  return e;
}

}  // namespace evaluators::crossing
