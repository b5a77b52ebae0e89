// npoly03: r = 10*(x1 + ... + x5) + 140*x6 + 1200 * sum over i = 7..27 of
//   b_i^0.6 + 5500*(x28 + ... + x43), with b_i = x_i + 0.01 added in double
//   precision and rounded to single precision; everything else, the power
//   included, in single precision, and the single-precision sum is the result.
#include <cmath>

#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::single_range_sum;

constexpr std::size_t kInputCount = 43;

constexpr float kWeightA = 10.0f;        // x1..x5
constexpr float kWeightLone = 140.0f;    // x6
constexpr float kWeightPower = 1200.0f;  // x7..x27
constexpr float kWeightB = 5500.0f;      // x28..x43
constexpr double kBaseShift = 0.01;
// The single-precision exponent: the float nearest 0.6, not the double 0.6.
constexpr float kExponent = 0.6f;

// b_i^0.6 with b_i = float(double(x_i) + 0.01), the power in single precision.
float shifted_power(const evaluators::InputVector& x, std::size_t i) {
  const float base = float(double(x(i)) + kBaseShift);
  return std::pow(base, kExponent);
}

float evaluate(const evaluators::InputVector& x) {
  float power_sum = shifted_power(x, 7);
  for (std::size_t i = 8; i <= 27; ++i) power_sum += shifted_power(x, i);
  return kWeightA * single_range_sum(x, 1, 5) + kWeightLone * x(6) +
         kWeightPower * power_sum + kWeightB * single_range_sum(x, 28, 43);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
