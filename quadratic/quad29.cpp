// quad29: r = sum over i = 1..400 of c_i*x_i^2 + sum over k = 1..10 of
// d_k*x_(400+k). Each x_i is widened and squared in double precision (exact)
// and weighted by c_i in double; each d_k*x_(400+k) is a single-precision
// product widened on its own; the double sum is rounded to single once.
#include <array>

#include "harness/harness.h"
#include "quadratic/quad29_weights.h"

namespace {

using evaluators::quad29::kSquareCount;
using evaluators::quad29::kSquareWeights;

constexpr std::size_t kLinearCount = 10;
constexpr std::size_t kInputCount = kSquareCount + kLinearCount;
static_assert(kInputCount == 410);

// d_k, the coefficients of x401..x410.
// clang-format off
constexpr std::array<int, kLinearCount> kLinearWeights{
    62, 3, 68, 19, 9, 18, 48, 44, 96, 25};
// clang-format on

constexpr int linear_weight_sum() {
  int sum = 0;
  for (int d : kLinearWeights) sum += d;
  return sum;
}
static_assert(linear_weight_sum() == 392);

float evaluate(const evaluators::InputVector& x) {
  const double x1 = double(x(1));
  double sum = kSquareWeights[0] * (x1 * x1);
  for (std::size_t i = 2; i <= kSquareCount; ++i) {
    const double xi = double(x(i));
    sum += kSquareWeights[i - 1] * (xi * xi);
  }
  for (std::size_t k = 1; k <= kLinearCount; ++k) {
    sum += double(float(kLinearWeights[k - 1]) * x(kSquareCount + k));
  }
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
