// Single-precision evaluation of a quadratic polynomial held as its expanded
// terms: a constant, linear coefficients of single inputs and coefficients of
// products of two inputs, all whole numbers.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "harness/harness.h"

namespace expanded_quadratic {

// The terms as an expansion derives them, with integer coefficients.
struct LinearTerm {
  std::size_t input;  // 1-based input number
  int coefficient;
};

struct ProductTerm {
  std::size_t first;  // 1-based input numbers
  std::size_t second;
  int coefficient;
};

// The terms as a program evaluates them: every coefficient already the
// single-precision constant it multiplies by.
struct SingleLinearTerm {
  std::size_t input;
  float coefficient;
};

struct SingleProductTerm {
  std::size_t first;
  std::size_t second;
  float coefficient;
};

template <std::size_t LinearTerms, std::size_t ProductTerms>
struct SinglePrecisionForm {
  float constant = 0.0f;  // a zero constant is no term at all
  std::array<SingleLinearTerm, LinearTerms> linear{};
  std::array<SingleProductTerm, ProductTerms> products{};
};

// Converts the integer coefficients once, at compile time for a program's
// constant expansion. Whole numbers of the expansions' size are exact floats.
template <std::size_t LinearTerms, std::size_t ProductTerms>
constexpr SinglePrecisionForm<LinearTerms, ProductTerms> in_single_precision(
    int constant, const std::array<LinearTerm, LinearTerms>& linear,
    const std::array<ProductTerm, ProductTerms>& products) {
  SinglePrecisionForm<LinearTerms, ProductTerms> form;
  form.constant = float(constant);
  for (std::size_t k = 0; k < LinearTerms; ++k) {
    form.linear[k] = {linear[k].input, float(linear[k].coefficient)};
  }
  for (std::size_t k = 0; k < ProductTerms; ++k) {
    form.products[k] = {products[k].first, products[k].second,
                        float(products[k].coefficient)};
  }
  return form;
}

// r = constant + sum of l*x_k + sum of c*(x_i*x_j): every product and every
// sum in single precision. The sum starts from its first term, so a zero
// constant is no term at all and cannot turn a sum of negative zeros into +0.
// Any ranges of terms with input numbers and coefficients will do.
template <typename LinearRange, typename ProductRange>
float evaluate(float constant, const LinearRange& linear,
               const ProductRange& products, const evaluators::InputVector& x) {
  float r = constant;
  bool started = constant != 0.0f;
  const auto add = [&](float term) {
    r = started ? r + term : term;
    started = true;
  };
  for (const auto& t : linear) add(float(t.coefficient) * x(t.input));
  for (const auto& t : products) {
    add(float(t.coefficient) * (x(t.first) * x(t.second)));
  }
  return r;
}

template <std::size_t LinearTerms, std::size_t ProductTerms>
float evaluate(const SinglePrecisionForm<LinearTerms, ProductTerms>& form,
               const evaluators::InputVector& x) {
  return evaluate(form.constant, form.linear, form.products, x);
}

namespace detail {

// Term t of a program's constant form, in the order of evaluate() above:
// the constant (when nonzero), the linear terms, the product terms.
template <const auto& kForm, std::size_t t>
inline float term(const float* x) {
  constexpr std::size_t kConstants = kForm.constant != 0.0f ? 1 : 0;
  constexpr std::size_t kLinear = kForm.linear.size();
  if constexpr (t < kConstants) {
    return kForm.constant;
  } else if constexpr (t < kConstants + kLinear) {
    constexpr SingleLinearTerm l = kForm.linear[t - kConstants];
    return l.coefficient * x[l.input - 1];
  } else {
    constexpr SingleProductTerm p = kForm.products[t - kConstants - kLinear];
    return p.coefficient * (x[p.first - 1] * x[p.second - 1]);
  }
}

template <const auto& kForm, std::size_t... t>
inline float sum_after_first(float r, const float* x, std::index_sequence<t...>) {
  ((r = r + term<kForm, t + 1>(x)), ...);
  return r;
}

}  // namespace detail

// The same evaluation of a form that is a constant of the program, as
// straight-line code: every term's input numbers and coefficient are
// immediate constants, so a run does only the multiplications and additions
// (no table walk). The operations and their order are those of evaluate().
template <const auto& kForm>
float evaluate(const evaluators::InputVector& x) {
  constexpr std::size_t kTerms = (kForm.constant != 0.0f ? 1 : 0) +
                                 kForm.linear.size() + kForm.products.size();
  static_assert(kTerms > 0, "a form has at least one term");
  const float* values = x.data();
  return detail::sum_after_first<kForm>(detail::term<kForm, 0>(values), values,
                                        std::make_index_sequence<kTerms - 1>());
}

}  // namespace expanded_quadratic
