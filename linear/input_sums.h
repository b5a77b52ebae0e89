// Sums of inputs shared by the linear evaluators that add a range or a list
// of inputs before one multiplication. Every sum starts from its first term,
// so a sum of negative zeros stays a negative zero.
#pragma once

#include <cstddef>
#include <span>

#include "harness/harness.h"

namespace evaluators {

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

}  // namespace evaluators
