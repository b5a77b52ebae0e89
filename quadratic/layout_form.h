// Single-row layout cost of n items from the order variables of their pairs,
// expanded at compile time into a polynomial of degree two with whole-number
// coefficients: a constant, one linear coefficient per input and one product
// for every two pairs that share an item and whose other two items carry a
// nonzero pair weight.
//
// Items are numbered from 1; the input of the pair (a, b), a < b, is its
// place in the lexicographic pair order (1,2), (1,3), ..., (n-1,n).
#pragma once

#include <array>
#include <cstddef>

#include "quadratic/expanded_quadratic.h"

namespace layout_form {

template <std::size_t Items>
struct Instance {
  std::array<int, Items> width;  // width[a-1] is the width of item a
  // weight[p-1][q-1], p < q, is the pair weight of items p and q; the cells
  // with q <= p are not read.
  std::array<std::array<int, Items>, Items> weight;
};

constexpr std::size_t pair_count(std::size_t items) {
  return items * (items - 1) / 2;
}

// The input of the pair (a, b), a < b: x_{(a-1)*n - a*(a-1)/2 + (b-a)}.
constexpr std::size_t pair_input(std::size_t items, std::size_t a,
                                 std::size_t b) {
  return (a - 1) * items - a * (a - 1) / 2 + (b - a);
}

// The three ways two pairs of the items a < b < c can share one item.
enum class ProductKind {
  kSharedFirst,   // x(a,b)*x(a,c), coefficient -2*weight(b,c)*width(a)
  kSharedMiddle,  // x(a,b)*x(b,c), coefficient  2*weight(a,c)*width(b)
  kSharedLast,    // x(a,c)*x(b,c), coefficient -2*weight(a,b)*width(c)
};

// Coefficients are whole numbers held as single-precision constants, as the
// evaluation uses them.
struct Product {
  std::size_t first;   // input numbers, first < second
  std::size_t second;
  float coefficient;
  ProductKind kind;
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

template <std::size_t Items, std::size_t Products>
struct Expansion {
  float constant = 0.0f;
  std::array<float, pair_count(Items)> linear{};  // linear[k-1] multiplies x_k
  std::array<Product, Products> products{};
};

// Expands r = sum over p < q of weight(p,q)*d(p,q), where d(p,q) is the two
// half widths plus, for every third item v, width(v) times the indicator
// that v stands between p and q, written in the order variables:
//   v < p:      x(v,p) + x(v,q) - 2*x(v,p)*x(v,q)
//   p < v < q:  1 - x(p,v) - x(v,q) + 2*x(p,v)*x(v,q)
//   v > q:      x(p,v) + x(q,v) - 2*x(p,v)*x(q,v)
// The half widths are summed as whole widths and the total halved once, so
// no half is lost to integer division pair by pair.
template <std::size_t Products, std::size_t Items>
constexpr Expansion<Items, Products> expand(const Instance<Items>& instance) {
  Expansion<Items, Products> e;
  std::array<int, pair_count(Items)> linear{};
  int twice_constant = 0;
  std::size_t made = 0;
  const auto input = [](std::size_t a, std::size_t b) {
    return pair_input(Items, a, b);
  };
  const auto add_product = [&](std::size_t first, std::size_t second,
                               int coefficient, ProductKind kind) {
    e.products[made++] = Product{first, second, float(coefficient), kind};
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
          linear[input(v, p) - 1] += bw;
          linear[input(v, q) - 1] += bw;
          add_product(input(v, p), input(v, q), -2 * bw,
                      ProductKind::kSharedFirst);
        } else if (v < q) {
          twice_constant += 2 * bw;
          linear[input(p, v) - 1] -= bw;
          linear[input(v, q) - 1] -= bw;
          add_product(input(p, v), input(v, q), 2 * bw,
                      ProductKind::kSharedMiddle);
        } else {
          linear[input(p, v) - 1] += bw;
          linear[input(q, v) - 1] += bw;
          add_product(input(p, v), input(q, v), -2 * bw,
                      ProductKind::kSharedLast);
        }
      }
    }
  }
  e.constant = float(twice_constant / 2);
  for (std::size_t k = 0; k < linear.size(); ++k) e.linear[k] = float(linear[k]);
  return e;
}

// The expansion as the program evaluates it: the constant, every one of the
// linear terms (zeros included) and every product term, in single precision.
template <std::size_t Items, std::size_t Products>
constexpr auto single_precision(const Expansion<Items, Products>& e) {
  expanded_quadratic::SinglePrecisionForm<pair_count(Items), Products> form;
  form.constant = e.constant;
  for (std::size_t k = 1; k <= e.linear.size(); ++k) {
    form.linear[k - 1] = {k, e.linear[k - 1]};
  }
  for (std::size_t t = 0; t < Products; ++t) {
    const Product& p = e.products[t];
    form.products[t] = {p.first, p.second, p.coefficient};
  }
  return form;
}

}  // namespace layout_form
