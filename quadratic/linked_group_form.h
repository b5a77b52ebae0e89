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

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/input_vector.h"
#include "common/require.h"
#include "common/straight_line.h"

namespace evaluators::linked_group {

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
  // A whole number of at most 700, exact in single precision.
  float coefficient;
};

struct Outer {
  std::size_t input;
  // Its terms are terms[first_term, first_term + term_count).
  std::size_t first_term;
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
// each followed by its terms in link order. The terms are visited once to
// find their outer inputs and once to place them, so the work grows with the
// number of terms alone.
template <std::size_t Outers, std::size_t Terms, std::size_t Links,
          std::size_t Exceptions>
constexpr Form<Outers, Terms> build(
    const std::array<Link, Links>& links,
    const std::array<FirstHalfOuter, Exceptions>& first_half_outers,
    std::size_t second_half_first_input, std::size_t input_count) {
  static_assert(Terms == Links * kGroupSize * kGroupSize);
  require(Outers == Exceptions + (input_count + 1 - second_half_first_input),
          "the outer inputs are the listed first-half inputs and the "
          "second-half inputs");
  Form<Outers, Terms> form;
  for (std::size_t i = 0; i < Exceptions; ++i) {
    form.outers[i].input = first_half_outers[i].input;
  }
  for (std::size_t y = second_half_first_input; y <= input_count; ++y) {
    form.outers[Exceptions + (y - second_half_first_input)].input = y;
  }
  // The place of outer input y in form.outers.
  const auto place_of = [&](std::size_t y) {
    for (std::size_t i = 0; i < Exceptions; ++i) {
      if (first_half_outers[i].input == y) return i;
    }
    return Exceptions + (y - second_half_first_input);
  };
  // The terms in link order, each with the place of its outer input; then
  // each outer input's terms, in that order, after those of the ones before.
  std::array<Term, Terms> in_link_order{};
  std::array<std::size_t, Terms> outer_place{};
  std::size_t t = 0;
  for (const Link& link : links) {
    for (std::size_t p = 1; p <= kGroupSize; ++p) {
      for (std::size_t q = 1; q <= kGroupSize; ++q) {
        const std::size_t a = input_of(link.first_group, p);
        const std::size_t b = input_of(link.second_group, q);
        const std::size_t y = outer_input(first_half_outers, a, b);
        in_link_order[t] =
            Term{y == a ? b : a, float(link.weight * position_weight(p, q))};
        outer_place[t] = place_of(y);
        ++form.outers[outer_place[t]].term_count;
        ++t;
      }
    }
  }
  std::size_t first_term = 0;
  for (Outer& outer : form.outers) {
    outer.first_term = first_term;
    first_term += outer.term_count;
  }
  std::array<std::size_t, Outers> placed{};
  for (t = 0; t < Terms; ++t) {
    const std::size_t place = outer_place[t];
    form.terms[form.outers[place].first_term + placed[place]++] =
        in_link_order[t];
  }
  return form;
}

namespace detail {

// The largest input number of the form: the outer inputs and partners run
// over all inputs of the instance.
template <std::size_t Outers, std::size_t Terms>
constexpr std::size_t largest_input(const Form<Outers, Terms>& form) {
  std::size_t largest = 0;
  for (const Outer& outer : form.outers)
    largest = std::max(largest, outer.input);
  for (const Term& term : form.terms) largest = std::max(largest, term.partner);
  return largest;
}

// The term list of a form as an object of its own: a template argument
// that refers to an object may name a subobject in C++20, but not every
// compiler takes one (clang++ 14 does not), so the engine gets this copy.
template <const auto& kForm>
inline constexpr auto kTermsOf = kForm.terms;

// The products of the outer inputs with their partner sums, each partner
// sum the terms coefficient * partner of the outer input.
template <const auto& kForm>
struct OuterProducts {
  template <std::size_t k>
  [[gnu::always_inline]] static float term(const InputVector& x) {
    constexpr Outer kOuter = kForm.outers[k];
    const float partner_sum =
        straight_line::weighted_sum<kTermsOf<kForm>, &Term::partner,
                                    kOuter.first_term, kOuter.term_count>(x);
    return x(kOuter.input) * partner_sum;
  }
};

}  // namespace detail

// r = sum over the outer inputs y of y * (sum of coefficient * partner),
// every operation in single precision, each partner sum and the sum of the
// products starting from its first term. The form is a constant of the
// program, so this is straight-line code with every input number and
// coefficient an immediate constant.
template <const auto& kForm>
float evaluate(const InputVector& run_inputs) {
  const straight_line::Inputs<detail::largest_input(kForm), kForm.terms.size()>
      inputs(run_inputs);
  return straight_line::sum<detail::OuterProducts<kForm>, kForm.outers.size()>(
      inputs.vector());
}

}  // namespace evaluators::linked_group
