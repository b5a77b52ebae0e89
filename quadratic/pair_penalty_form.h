// Pair-penalty form: r = C + sum over a fixed list of input pairs of
// J*(2*x_i*x_j - x_i - x_j), J = +1 or -1, expanded at compile time into the
// constant C, one product term 2*J*x_i*x_j per listed pair and the linear
// coefficients L_k = -(sum of J over the pairs that hold x_k).
#pragma once

#include <array>
#include <cstddef>

#include "common/require.h"
#include "quadratic/expanded_quadratic.h"

namespace evaluators::pair_penalty {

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

// L_k by input number: linear[k], k = 1..Inputs.
template <std::size_t Inputs, std::size_t Pairs>
constexpr std::array<int, Inputs + 1> linear_coefficients(
    const Instance<Inputs, Pairs>& instance) {
  std::array<int, Inputs + 1> linear{};
  for (std::size_t t = 0; t < Pairs; ++t) {
    const Pair& pair = instance.pairs[t];
    require(
        pair.first >= 1 && pair.first < pair.second && pair.second <= Inputs,
        "a pair is two inputs i < j");
    require(pair.sign == 1 || pair.sign == -1, "a pair's sign is +1 or -1");
    for (std::size_t u = 0; u < t; ++u) {
      require(instance.pairs[u].first != pair.first ||
                  instance.pairs[u].second != pair.second,
              "a pair is listed once");
    }
    linear[pair.first] -= pair.sign;
    linear[pair.second] -= pair.sign;
  }
  return linear;
}

// The expanded form of an instance that is a constant of the program.
template <const auto& kInstance>
constexpr auto expanded() {
  constexpr auto linear = linear_coefficients(kInstance);
  constexpr std::size_t kLinearTerms =
      expanded_quadratic::nonzero_count(linear);
  constexpr std::size_t kPairs = kInstance.pairs.size();
  expanded_quadratic::Form<linear.size() - 1, kLinearTerms, kPairs> form;
  form.constant = kInstance.constant;
  form.linear = expanded_quadratic::nonzero_terms<kLinearTerms>(linear);
  for (std::size_t t = 0; t < kPairs; ++t) {
    const Pair& pair = kInstance.pairs[t];
    form.products[t] = {pair.first, pair.second, 2 * pair.sign};
  }
  return form;
}

}  // namespace evaluators::pair_penalty
