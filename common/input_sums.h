// Sums of inputs added before one multiplication: a range of inputs in
// single precision, and a range or a list of widened inputs in double
// precision. Every sum starts from its first term, so a sum of negative zeros
// stays a negative zero.
#pragma once

#include <cstddef>
#include <span>

#include "common/input_vector.h"

namespace evaluators::input_sums {

// x_first + ... + x_last, formed in single precision.
inline float single_range_sum(const InputVector& x, std::size_t first,
                              std::size_t last) {
  float sum = x(first);
  for (std::size_t k = first + 1; k <= last; ++k) sum += x(k);
  return sum;
}

// x_first + ... + x_last, each input widened, summed in double precision.
inline double widened_range_sum(const InputVector& x, std::size_t first,
                                std::size_t last) {
  double sum = double(x(first));
  for (std::size_t k = first + 1; k <= last; ++k) sum += double(x(k));
  return sum;
}

// The listed inputs (1-based indices, at least one), each widened, summed in
// double precision.
inline double widened_list_sum(const InputVector& x,
                               std::span<const std::size_t> inputs) {
  double sum = double(x(inputs[0]));
  for (std::size_t i = 1; i < inputs.size(); ++i) sum += double(x(inputs[i]));
  return sum;
}

}  // namespace evaluators::input_sums
