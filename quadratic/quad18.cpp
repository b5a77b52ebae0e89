// quad18: dense quadratic form of 50 inputs,
//   r = sum over i < j of c_ij*x_i*x_j + sum over i of b_i*x_i,
// evaluated in double precision in a nested form by rows: row j sums b_j
// and c_ij*X_i over its pairs, X_j multiplies the finished row sum, and the
// rows are added; the sum is rounded to single precision once. The pair
// (2,3) sits in row 2, every other pair (i,j) in row j.
#include <array>

#include "harness/harness.h"
#include "quadratic/quad18_table.h"

namespace {

constexpr std::size_t kInputCount = 50;

constexpr double b(std::size_t i) { return quad18::kLinear[i - 1]; }

// c_ij, i < j, stored in the pair order (1,2), (1,3), ..., (49,50).
constexpr double c(std::size_t i, std::size_t j) {
  return quad18::kPair[(i - 1) * kInputCount - i * (i - 1) / 2 + (j - i) - 1];
}

float evaluate(const evaluators::InputVector& x) {
  std::array<double, kInputCount + 1> X{};  // X[k] is x_k widened
  for (std::size_t k = 1; k <= kInputCount; ++k) X[k] = double(x(k));

  const double row1 = b(1);
  const double row2 = b(2) + c(1, 2) * X[1] + c(2, 3) * X[3];
  const double row3 = b(3) + c(1, 3) * X[1];
  double r = X[1] * row1 + X[2] * row2 + X[3] * row3;
  for (std::size_t j = 4; j <= kInputCount; ++j) {
    double row = b(j);
    for (std::size_t i = 1; i < j; ++i) row += c(i, j) * X[i];
    r += X[j] * row;
  }
  return float(r);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
