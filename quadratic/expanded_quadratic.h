// A quadratic polynomial held as its expanded terms: a constant, linear
// coefficients of single inputs and coefficients of products of two inputs,
// all whole numbers. An expansion (crossing count, pair penalty, layout cost)
// derives the terms from its instance with integer coefficients; a program
// converts them once to the single-precision form it evaluates.
//
// Inputs are numbered from 1, as the formulas number them: x_1 is the first.
// Where an expansion sums its linear coefficients input by input, it keeps
// them in an array indexed by the input number: by_input[k] multiplies x_k for
// k = 1..inputs, and by_input[0] is no input and stays 0.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "common/exact_integer.h"
#include "common/input_vector.h"
#include "common/require.h"
#include "common/straight_line.h"

namespace evaluators::expanded_quadratic {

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

// The expanded form of an instance of Inputs inputs: its constant, one linear
// term for each nonzero linear coefficient, in input order, and its product
// terms, in the order the expansion made them.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t ProductTerms>
struct Form {
  static constexpr std::size_t input_count = Inputs;
  int constant = 0;
  std::array<LinearTerm, LinearTerms> linear{};
  std::array<ProductTerm, ProductTerms> products{};
};

// The number of nonzero coefficients among by_input[1..]: the number of
// linear terms of the form.
constexpr std::size_t nonzero_count(std::span<const int> by_input) {
  std::size_t count = 0;
  for (std::size_t k = 1; k < by_input.size(); ++k) {
    count += by_input[k] != 0 ? 1 : 0;
  }
  return count;
}

// The linear terms of the nonzero coefficients among by_input[1..], in input
// order; Terms is their nonzero_count().
template <std::size_t Terms>
constexpr std::array<LinearTerm, Terms> nonzero_terms(
    std::span<const int> by_input) {
  std::array<LinearTerm, Terms> terms{};
  std::size_t made = 0;
  for (std::size_t k = 1; k < by_input.size(); ++k) {
    if (by_input[k] == 0) continue;
    require(made < Terms, "one linear term per nonzero coefficient");
    terms[made++] = {k, by_input[k]};
  }
  require(made == Terms, "one linear term per nonzero coefficient");
  return terms;
}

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

// The form with its integer coefficients converted to the single-precision
// constants the evaluation multiplies by, the same terms in the same order;
// done once, at compile time, for a program's constant form. Every
// coefficient must be one that single precision holds exactly: magnitude at
// most 2^24 (exact_integer.h).
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t ProductTerms>
constexpr SinglePrecisionForm<LinearTerms, ProductTerms> single_precision(
    const Form<Inputs, LinearTerms, ProductTerms>& form) {
  const auto exact = [](int coefficient) {
    require(exact_integer::single_holds(coefficient),
            "a coefficient is exact in single precision, |c| <= 2^24");
    return float(coefficient);
  };
  SinglePrecisionForm<LinearTerms, ProductTerms> single;
  single.constant = exact(form.constant);
  for (std::size_t k = 0; k < LinearTerms; ++k) {
    const LinearTerm& t = form.linear[k];
    single.linear[k] = {t.input, exact(t.coefficient)};
  }
  for (std::size_t k = 0; k < ProductTerms; ++k) {
    const ProductTerm& t = form.products[k];
    single.products[k] = {t.first, t.second, exact(t.coefficient)};
  }
  return single;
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

// The terms of a program's constant form in the order of evaluate() above:
// the constant (when nonzero), the linear terms, the product terms.
template <const auto& kForm>
struct Terms {
  static constexpr std::size_t kConstants = kForm.constant != 0.0f ? 1 : 0;
  static constexpr std::size_t kLinear = kForm.linear.size();
  static constexpr std::size_t kCount =
      kConstants + kLinear + kForm.products.size();
  // The largest input number of a term.
  static constexpr std::size_t kInputs = [] {
    std::size_t largest = 0;
    const auto take = [&](std::size_t input) {
      if (input > largest) largest = input;
    };
    for (const auto& t : kForm.linear) take(t.input);
    for (const auto& t : kForm.products) {
      take(t.first);
      take(t.second);
    }
    return largest;
  }();

  template <std::size_t t>
  [[gnu::always_inline]] static float term(const evaluators::InputVector& x) {
    if constexpr (t < kConstants) {
      return kForm.constant;
    } else if constexpr (t < kConstants + kLinear) {
      constexpr auto kTerm = kForm.linear[t - kConstants];
      return kTerm.coefficient * x(kTerm.input);
    } else {
      constexpr auto kTerm = kForm.products[t - kConstants - kLinear];
      return kTerm.coefficient * (x(kTerm.first) * x(kTerm.second));
    }
  }
};

}  // namespace detail

// The same evaluation of a form that is a constant of the program, as
// straight-line code: every term's input numbers and coefficient are
// immediate constants, so a run does only the multiplications and additions
// (no table walk). The terms, their operations and their order are those of
// evaluate() above: the constant (when nonzero), the linear terms, the
// product terms, the sum starting from the first of them.
template <const auto& kForm>
float evaluate(const evaluators::InputVector& run_inputs) {
  using Terms = detail::Terms<kForm>;
  const evaluators::straight_line::Inputs<Terms::kInputs, Terms::kCount> inputs(
      run_inputs);
  return evaluators::straight_line::sum<Terms, Terms::kCount>(inputs.vector());
}

}  // namespace evaluators::expanded_quadratic
