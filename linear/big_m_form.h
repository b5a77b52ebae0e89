// The big-M linear form shared by lin17, lin19, lin21..lin24, lin26..lin28:
//
//   r = M*(x1+...+xK) + sum_{k=K+1..N} c_k*x_k
//
// in double precision. Every input is widened once; the leading block is
// summed in double precision and multiplied once by M; every later input has
// its own double-precision product; the result is rounded once to single
// precision. Each program supplies N, K, M and its coefficient table.
#pragma once

#include <array>
#include <cstddef>

#include "harness/harness.h"
#include "linear/input_sums.h"

namespace evaluators {

template <std::size_t N, std::size_t K>
struct BigMForm {
  static_assert(K >= 1 && K < N, "the leading block and the table are non-empty");

  double big_m;                               // coefficient of x1..xK
  std::array<double, N - K> coefficients;     // c_{K+1}..c_N, in input order

  float operator()(const InputVector& x) const {
    double sum = big_m * widened_range_sum(x, 1, K);
    for (std::size_t k = K + 1; k <= N; ++k) {
      sum += coefficients[k - K - 1] * double(x(k));
    }
    return float(sum);
  }
};

}  // namespace evaluators
