// Pair-penalty form: r = C + sum over a fixed list of input pairs of
// J*(2*x_i*x_j - x_i - x_j), J = +1 or -1, expanded at compile time into the
// constant C, one product term 2*J*x_i*x_j per listed pair and the linear
// coefficients L_k = -(sum of J over the pairs that hold x_k).
#pragma once

#include <array>
#include <cstddef>

#include "harness/harness.h"
#include "quadratic/expanded_quadratic.h"

namespace pair_penalty_form {

struct Pair {
  std::size_t first;  // 1-based input numbers, first < second
  std::size_t second;
  int sign;  // J
};

template <std::size_t Inputs, std::size_t Pairs>
struct Instance {
  int constant;
  std::array<Pair, Pairs> pairs;
};

// Reached only when an instance is malformed; being no constant expression,
// it turns the mistake into a compile error that names it.
inline void instance_error(const char* /*what*/) {}

template <std::size_t Inputs, std::size_t Pairs>
constexpr std::array<int, Inputs + 1> linear_coefficients(
    const Instance<Inputs, Pairs>& instance) {
  std::array<int, Inputs + 1> linear{};  // linear[k], k = 1..Inputs
  for (std::size_t t = 0; t < Pairs; ++t) {
    const Pair& pair = instance.pairs[t];
    if (pair.first < 1 || pair.first >= pair.second || pair.second > Inputs) {
      instance_error("pair out of range");
    }
    if (pair.sign != 1 && pair.sign != -1) instance_error("sign is not +1 or -1");
    for (std::size_t u = 0; u < t; ++u) {
      if (instance.pairs[u].first == pair.first &&
          instance.pairs[u].second == pair.second) {
        instance_error("pair listed twice");
      }
    }
    linear[pair.first] -= pair.sign;
    linear[pair.second] -= pair.sign;
  }
  return linear;
}

template <std::size_t Size>
constexpr std::size_t nonzero_count(const std::array<int, Size>& linear) {
  std::size_t count = 0;
  for (std::size_t k = 1; k < Size; ++k) count += linear[k] != 0 ? 1 : 0;
  return count;
}

template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Pairs>
struct Expansion {
  static constexpr std::size_t input_count = Inputs;
  int constant = 0;
  std::array<expanded_quadratic::LinearTerm, LinearTerms> linear{};  // nonzero only
  std::array<expanded_quadratic::ProductTerm, Pairs> products{};
};

// The expanded form of an instance that is a constant of the program.
template <const auto& kInstance>
constexpr auto expanded() {
  constexpr auto linear = linear_coefficients(kInstance);
  constexpr std::size_t linear_terms = nonzero_count(linear);
  Expansion<linear.size() - 1, linear_terms, kInstance.pairs.size()> e;
  e.constant = kInstance.constant;
  std::size_t made = 0;
  for (std::size_t k = 1; k < linear.size(); ++k) {
    if (linear[k] != 0) e.linear[made++] = {k, linear[k]};
  }
  for (std::size_t t = 0; t < kInstance.pairs.size(); ++t) {
    const Pair& pair = kInstance.pairs[t];
    e.products[t] = {pair.first, pair.second, 2 * pair.sign};
  }
  return e;
}

// The expanded form with its coefficients converted to the single-precision
// constants the evaluation multiplies by; a program keeps this as a constant.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Pairs>
constexpr auto single_precision(const Expansion<Inputs, LinearTerms, Pairs>& e) {
  return expanded_quadratic::in_single_precision(e.constant, e.linear,
                                                 e.products);
}

// Single-precision evaluation of the expanded form.
template <std::size_t Inputs, std::size_t LinearTerms, std::size_t Pairs>
float evaluate(const Expansion<Inputs, LinearTerms, Pairs>& e,
               const evaluators::InputVector& x) {
  return expanded_quadratic::evaluate(single_precision(e), x);
}

}  // namespace pair_penalty_form
