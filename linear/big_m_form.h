// The big-M linear form shared by lin17, lin19, lin21..lin24, lin26..lin28:
//
//   r = M*(x1+...+xK) + sum_{k=K+1..N} c_k*x_k
//
// in double precision. Every input is widened once; the leading block is
// summed in double precision and multiplied once by M; every later input has
// its own double-precision product; the result is rounded once to single
// precision. Each program's table header supplies N, K, M and its
// coefficients.
#pragma once

#include <array>
#include <cstddef>

#include "common/input_sums.h"
#include "common/input_vector.h"
#include "common/require.h"

namespace evaluators::big_m {

template <std::size_t N, std::size_t K>
struct Form {
  consteval Form(double m, const std::array<double, N - K>& c)
      : big_m(m), coefficients(c) {
    require(K >= 1 && K < N, "the leading block and the table are non-empty");
  }

  double big_m;                            // coefficient of x1..xK
  std::array<double, N - K> coefficients;  // c_{K+1}..c_N, in input order

  float operator()(const InputVector& x) const {
    double sum = big_m * input_sums::widened_range_sum(x, 1, K);
    for (std::size_t k = K + 1; k <= N; ++k) {
      sum += coefficients[k - K - 1] * double(x(k));
    }
    return float(sum);
  }
};

}  // namespace evaluators::big_m
