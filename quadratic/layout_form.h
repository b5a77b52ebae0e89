// Single-row layout cost of n items from the order variables of their pairs,
// expanded at compile time into a polynomial of degree two with whole-number
// coefficients: a constant, the linear coefficients of the inputs and one
// product for every two pairs that share an item and whose other two items
// carry a nonzero pair weight.
//
// Items are numbered from 1; the input of the pair (a, b), a < b, is its
// place in the lexicographic pair order (1,2), (1,3), ..., (n-1,n)
// (pair_order.h).
#pragma once

#include <array>
#include <cstddef>

#include "common/pair_order.h"
#include "quadratic/expanded_quadratic.h"

namespace evaluators::layout {

template <std::size_t Items>
struct Instance {
  std::array<int, Items> width;  // width[a-1] is the width of item a
  // weight[p-1][q-1], p < q, is the pair weight of items p and q; the cells
  // with q <= p are not read.
  std::array<std::array<int, Items>, Items> weight;
};

// Every nonzero pair weight gives one product with each of the other items.
template <std::size_t Items>
constexpr std::size_t product_count(const Instance<Items>& instance) {
  std::size_t nonzero = 0;
  for (std::size_t p = 0; p < Items; ++p) {
    for (std::size_t q = p + 1; q < Items; ++q) {
      if (instance.weight[p][q] != 0) ++nonzero;
    }
  }
  return nonzero * (Items - 2);
}

// The constant and the linear coefficients of the expansion, zeros included.
template <std::size_t Items>
struct DenseExpansion {
  int constant = 0;
  // linear[k] multiplies x_k, k = 1..pair_count(Items)
  std::array<int, pair_order::pair_count(Items) + 1> linear{};
};

// Expands r = sum over p < q of weight(p,q)*d(p,q), where d(p,q) is the two
// half widths plus, for every third item v, width(v) times the indicator
// that v stands between p and q, written in the order variables:
//   v < p:      x(v,p) + x(v,q) - 2*x(v,p)*x(v,q)
//   p < v < q:  1 - x(p,v) - x(v,q) + 2*x(p,v)*x(v,q)
//   v > q:      x(p,v) + x(q,v) - 2*x(p,v)*x(q,v)
// so the two pairs of a product share their first item (a < b < c:
// x(a,b)*x(a,c)), their middle one (x(a,b)*x(b,c)) or their last one
// (x(a,c)*x(b,c)). Visits every product term as (first input, second input,
// coefficient) and returns the constant and linear coefficients. The half
// widths are summed as whole widths and the total halved once, so no half is
// lost to integer division pair by pair.
template <std::size_t Items, typename Visit>
constexpr DenseExpansion<Items> expand_into(const Instance<Items>& instance,
                                            Visit visit) {
  DenseExpansion<Items> e;
  int twice_constant = 0;
  const auto input = [](std::size_t a, std::size_t b) {
    return pair_order::lexicographic_number(Items, a, b);
  };
  for (std::size_t p = 1; p <= Items; ++p) {
    for (std::size_t q = p + 1; q <= Items; ++q) {
      const int beta = instance.weight[p - 1][q - 1];
      if (beta == 0) continue;
      twice_constant += beta * (instance.width[p - 1] + instance.width[q - 1]);
      for (std::size_t v = 1; v <= Items; ++v) {
        if (v == p || v == q) continue;
        const int bw = beta * instance.width[v - 1];
        if (v < p) {
          e.linear[input(v, p)] += bw;
          e.linear[input(v, q)] += bw;
          visit(input(v, p), input(v, q), -2 * bw);
        } else if (v < q) {
          twice_constant += 2 * bw;
          e.linear[input(p, v)] -= bw;
          e.linear[input(v, q)] -= bw;
          visit(input(p, v), input(v, q), 2 * bw);
        } else {
          e.linear[input(p, v)] += bw;
          e.linear[input(q, v)] += bw;
          visit(input(p, v), input(q, v), -2 * bw);
        }
      }
    }
  }
  e.constant = twice_constant / 2;
  return e;
}

// The expanded form of an instance that is a constant of the program.
template <const auto& kInstance>
constexpr auto expanded() {
  constexpr std::size_t kItems = kInstance.width.size();
  constexpr DenseExpansion<kItems> dense =
      expand_into(kInstance, [](std::size_t, std::size_t, int) {});
  constexpr std::size_t kLinearTerms =
      expanded_quadratic::nonzero_count(dense.linear);
  expanded_quadratic::Form<pair_order::pair_count(kItems), kLinearTerms,
                           product_count(kInstance)>
      form;
  std::size_t made = 0;
  expand_into(kInstance,
              [&](std::size_t first, std::size_t second, int coefficient) {
                form.products[made++] = {first, second, coefficient};
              });
  form.constant = dense.constant;
  form.linear = expanded_quadratic::nonzero_terms<kLinearTerms>(dense.linear);
  return form;
}

}  // namespace evaluators::layout
