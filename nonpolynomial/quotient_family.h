// The quotient family: r = NUM / D, with
//
//   NUM = a1*p1 + a2*p2 + a3*p3 + g*(G_1 + ... + G_m)
//         + sum over blocks b and j = 1..P of K_b * x_{b,j}
//         + sum over t = 1..P of 0.00203*(T_t + T_{t+1})*(L_t - L_{t-1}),
//
// T_t = x_t + x_{t+P} + x_{t+2P} the period totals (cyclic, T_{P+1} = T_1),
// L_0 = 0 and L_P = D. The inputs come in this order: 3P period inputs, the
// plain inputs p1..p3, the levels L_1..L_{P-1}, the group G_1..G_m, the
// denominator D, inputs that are read but unused, and the blocks of P.
//
// Precision: block products K_b*x in single precision, each widened; plain
// products in double precision, or in single precision for an integer weight
// that is given as such; the group summed in double precision and multiplied
// by g once; 0.00203 applied to each widened period input on its own, the
// six products of T_t and T_{t+1} summed in double precision; each level
// difference formed in single precision and widened; the numerator summed in
// double precision, divided by the widened D once, and the quotient rounded
// to single precision.
#pragma once

#include <array>
#include <cstddef>

#include "common/input_sums.h"
#include "common/input_vector.h"

namespace evaluators::quotient_family {

// Weight of a plain input: a decimal applied in double precision to the
// widened input, or an integer applied in single precision and widened after.
struct PlainWeight {
  bool single_precision;
  float single_value;
  double double_value;
};

constexpr PlainWeight double_weight(double value) {
  return {false, 0.0f, value};
}

constexpr PlainWeight single_weight(float value) { return {true, value, 0.0}; }

constexpr std::size_t kPlainCount = 3;

// The coefficient of each period input in every period term it enters.
constexpr double kPeriodCoefficient = 0.00203;

// One member of the family. P is the period count, M the group size and
// Blocks the number of blocks of P inputs.
template <std::size_t P, std::size_t M, std::size_t Blocks>
struct Parameters {
  std::array<PlainWeight, kPlainCount> plain_weights;
  double group_weight;                        // g
  std::size_t unused_count;                   // read after D, no effect
  std::array<float, Blocks> block_constants;  // K_1..K_Blocks

  // Input numbers (from 1) of the first input of each run.
  static constexpr std::size_t first_plain = 3 * P + 1;
  static constexpr std::size_t first_level = first_plain + kPlainCount;
  static constexpr std::size_t first_group = first_level + (P - 1);
  static constexpr std::size_t denominator = first_group + M;

  constexpr std::size_t first_block() const {
    return denominator + 1 + unused_count;
  }
  constexpr std::size_t input_count() const {
    return first_block() + Blocks * P - 1;
  }
};

namespace detail {

// 0.00203 times the widened period input x_i.
inline double period_product(const InputVector& x, std::size_t i) {
  return kPeriodCoefficient * double(x(i));
}

// The six period products of T_t and T_{t+1} (t = 1..P, T_{P+1} = T_1),
// summed in double precision.
template <std::size_t P>
double adjacent_period_sum(const InputVector& x, std::size_t t) {
  const std::size_t next = t % P + 1;
  return period_product(x, t) + period_product(x, t + P) +
         period_product(x, t + 2 * P) + period_product(x, next) +
         period_product(x, next + P) + period_product(x, next + 2 * P);
}

inline double plain_term(const PlainWeight& weight, float input) {
  if (weight.single_precision) return double(weight.single_value * input);
  return weight.double_value * double(input);
}

}  // namespace detail

template <std::size_t P, std::size_t M, std::size_t Blocks>
float evaluate(const Parameters<P, M, Blocks>& parameters,
               const InputVector& x) {
  using Family = Parameters<P, M, Blocks>;
  const float denominator = x(Family::denominator);

  // Plain terms.
  double numerator =
      detail::plain_term(parameters.plain_weights[0], x(Family::first_plain));
  for (std::size_t i = 1; i < kPlainCount; ++i) {
    numerator += detail::plain_term(parameters.plain_weights[i],
                                    x(Family::first_plain + i));
  }

  // Group term: the widened group inputs summed in double precision, times g.
  numerator += parameters.group_weight *
               input_sums::widened_range_sum(x, Family::first_group,
                                             Family::first_group + M - 1);

  // Block terms: one single-precision product per input, each widened.
  const std::size_t first_block = parameters.first_block();
  for (std::size_t b = 0; b < Blocks; ++b) {
    const float constant = parameters.block_constants[b];
    for (std::size_t j = 0; j < P; ++j) {
      numerator += double(constant * x(first_block + b * P + j));
    }
  }

  // Period terms: the level difference L_t - L_{t-1} in single precision,
  // L_1 itself for t = 1 and D - L_{P-1} for t = P.
  const auto level = [&](std::size_t t) {
    return t == P ? denominator : x(Family::first_level + t - 1);
  };
  numerator += detail::adjacent_period_sum<P>(x, 1) * double(level(1));
  for (std::size_t t = 2; t <= P; ++t) {
    const float difference = level(t) - level(t - 1);
    numerator += detail::adjacent_period_sum<P>(x, t) * double(difference);
  }

  return float(numerator / double(denominator));
}

}  // namespace evaluators::quotient_family
