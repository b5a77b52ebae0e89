// Single-precision evaluation of a quadratic polynomial held as its expanded
// terms: an integer constant, integer linear coefficients of single inputs and
// integer coefficients of products of two inputs.
#pragma once

#include <cstddef>
#include <span>

#include "harness/harness.h"

namespace expanded_quadratic {

struct LinearTerm {
  std::size_t input;  // 1-based input number
  int coefficient;
};

struct ProductTerm {
  std::size_t first;  // 1-based input numbers
  std::size_t second;
  int coefficient;
};

// r = constant + sum of l*x_k + sum of c*(x_i*x_j): every product and every
// sum in single precision. The sum starts from its first term, so a zero
// constant is no term at all and cannot turn a sum of negative zeros into +0.
inline float evaluate(int constant, std::span<const LinearTerm> linear,
                      std::span<const ProductTerm> products,
                      const evaluators::InputVector& x) {
  float r = 0.0f;
  bool started = false;
  const auto add = [&](float term) {
    r = started ? r + term : term;
    started = true;
  };
  if (constant != 0) add(float(constant));
  for (const LinearTerm& t : linear) add(float(t.coefficient) * x(t.input));
  for (const ProductTerm& t : products) {
    add(float(t.coefficient) * (x(t.first) * x(t.second)));
  }
  return r;
}

}  // namespace expanded_quadratic
