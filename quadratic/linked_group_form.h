// Linked-group form: inputs in groups of seven consecutive values, groups of
// the first half linked to groups of the second half, and for every link
// (g,h) and every two positions p, q the term
//   F(g,h)*(8 + |p-q|) * x(g,p) * x(h,q).
//
// The terms are evaluated by outer input: each term belongs to one of its
// two inputs (its outer input), the other being its partner; every outer
// input multiplies the partner sum of its terms once, and the result is the
// sum of those products. The second-half input is the outer input of a term
// unless a listed first-half input claims it. Each coefficient enters as
// one single-precision whole number: the link weight and the position weight
// are combined before the evaluation, never applied as two products.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "harness/harness.h"

namespace linked_group_form {

constexpr std::size_t kGroupSize = 7;

// The input at position p (1..7) of group g (from 1): x_{7g-7+p}.
constexpr std::size_t input_of(std::size_t group, std::size_t position) {
  return kGroupSize * (group - 1) + position;
}
constexpr std::size_t group_of(std::size_t input) {
  return (input - 1) / kGroupSize + 1;
}
constexpr std::size_t position_of(std::size_t input) {
  return (input - 1) % kGroupSize + 1;
}

// 8 for equal positions up to 14 for positions 1 and 7.
constexpr int position_weight(std::size_t p, std::size_t q) {
  return 8 + int(p > q ? p - q : q - p);
}

struct Link {
  std::size_t first_group;   // of the first half
  std::size_t second_group;  // of the second half
  int weight;
};

// A first-half input that is the outer input of its terms with the inputs of
// `partner_groups`, apart from the inputs in `left_out`. Unused places hold 0.
struct FirstHalfOuter {
  std::size_t input;
  std::array<std::size_t, 8> partner_groups;
  std::array<std::size_t, 4> left_out;
};

struct Term {
  std::size_t partner;
  float coefficient;  // a whole number of at most 700, exact in single precision
};

struct Outer {
  std::size_t input;
  std::size_t first_term;  // its terms are terms[first_term, first_term + term_count)
  std::size_t term_count;
};

template <std::size_t Outers, std::size_t Terms>
struct Form {
  std::array<Outer, Outers> outers{};
  std::array<Term, Terms> terms{};
};

template <std::size_t Size>
constexpr bool contains(const std::array<std::size_t, Size>& list,
                        std::size_t value) {
  for (std::size_t v : list) {
    if (v != 0 && v == value) return true;
  }
  return false;
}

// The outer input of the term of first-half input a and second-half input b.
template <std::size_t Exceptions>
constexpr std::size_t outer_input(
    const std::array<FirstHalfOuter, Exceptions>& first_half_outers,
    std::size_t a, std::size_t b) {
  for (const FirstHalfOuter& e : first_half_outers) {
    if (e.input == a && contains(e.partner_groups, group_of(b)) &&
        !contains(e.left_out, b)) {
      return a;
    }
  }
  return b;
}

// Builds the outer inputs in input order (the listed first-half inputs, then
// the second-half inputs from `second_half_first_input` to `input_count`),
// each followed by its terms in link order.
template <std::size_t Outers, std::size_t Terms, std::size_t Links,
          std::size_t Exceptions>
constexpr Form<Outers, Terms> build(
    const std::array<Link, Links>& links,
    const std::array<FirstHalfOuter, Exceptions>& first_half_outers,
    std::size_t second_half_first_input, std::size_t input_count) {
  static_assert(Terms == Links * kGroupSize * kGroupSize);
  Form<Outers, Terms> form;
  std::size_t outer_count = 0, term_count = 0;
  const auto collect = [&](std::size_t y) {
    Outer outer{y, term_count, 0};
    for (const Link& link : links) {
      for (std::size_t p = 1; p <= kGroupSize; ++p) {
        for (std::size_t q = 1; q <= kGroupSize; ++q) {
          const std::size_t a = input_of(link.first_group, p);
          const std::size_t b = input_of(link.second_group, q);
          if (outer_input(first_half_outers, a, b) != y) continue;
          form.terms[term_count++] =
              Term{y == a ? b : a, float(link.weight * position_weight(p, q))};
          ++outer.term_count;
        }
      }
    }
    form.outers[outer_count++] = outer;
  };
  for (const FirstHalfOuter& e : first_half_outers) collect(e.input);
  for (std::size_t y = second_half_first_input; y <= input_count; ++y) {
    collect(y);
  }
  return form;
}

namespace detail {

// Outer input k of a program's constant form times its partner sum.
template <const auto& kForm, std::size_t k, std::size_t... t>
inline float outer_product(const float* x, std::index_sequence<t...>) {
  constexpr Outer kOuter = kForm.outers[k];
  float partner_sum = kForm.terms[kOuter.first_term].coefficient *
                      x[kForm.terms[kOuter.first_term].partner - 1];
  ((partner_sum = partner_sum + kForm.terms[kOuter.first_term + t + 1].coefficient *
                                    x[kForm.terms[kOuter.first_term + t + 1].partner - 1]),
   ...);
  return x[kOuter.input - 1] * partner_sum;
}

template <const auto& kForm, std::size_t k>
inline float outer_product(const float* x) {
  return outer_product<kForm, k>(
      x, std::make_index_sequence<kForm.outers[k].term_count - 1>());
}

template <const auto& kForm, std::size_t... k>
inline float sum_of_outer_products(const float* x, std::index_sequence<k...>) {
  float r = outer_product<kForm, 0>(x);
  ((r = r + outer_product<kForm, k + 1>(x)), ...);
  return r;
}

}  // namespace detail

// r = sum over the outer inputs y of y * (sum of coefficient * partner),
// every operation in single precision, each partner sum and the sum of the
// products starting from its first term. The form is a constant of the
// program, so this is straight-line code with every input number and
// coefficient an immediate constant.
template <const auto& kForm>
float evaluate(const evaluators::InputVector& x) {
  constexpr std::size_t kOuters = kForm.outers.size();
  return detail::sum_of_outer_products<kForm>(
      x.data(), std::make_index_sequence<kOuters - 1>());
}

}  // namespace linked_group_form
