// Single-precision evaluation of a quadratic polynomial held as its expanded
// terms: a constant, linear coefficients of single inputs and coefficients of
// products of two inputs, all whole numbers.
#pragma once

#include <array>
#include <cstddef>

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

}  // namespace expanded_quadratic
