// quad14: r = sum over i = 1..20 of (a_i*x_i + b_i)*x_i, in double precision
// on the widened inputs, each term nested (no square, no separate b_i*x_i),
// the sum rounded to single precision once.
#include <array>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 20;

struct Coefficients {
  double square;  // a_i
  double linear;  // b_i
};

// clang-format off
constexpr std::array<Coefficients, kInputCount> kCoefficients{{
    {0.00055, -0.0583},   // x1
    {0.0019, -0.2318},    // x2
    {0.0002, 0.0108},     // x3
    {0.00095, -0.1634},   // x4
    {0.0046, -0.138},     // x5
    {0.0035, 0.357},      // x6
    {0.00315, -0.1953},   // x7
    {0.00475, 0.361},     // x8
    {0.0048, -0.1824},    // x9
    {0.003, 0.162},       // x10
    {0.00265, -0.4346},   // x11
    {0.0017, -0.1054},    // x12
    {0.0012, 0.2376},     // x13
    {0.00295, -0.0059},   // x14
    {0.00315, 0.189},     // x15
    {0.0021, -0.0252},    // x16
    {0.00225, -0.099},    // x17
    {0.0034, -0.3604},    // x18
    {0.001, 0.022},       // x19
    {0.00305, -0.3294},   // x20
}};
// clang-format on
static_assert(kCoefficients[6].square ==
              kCoefficients[14].square);  // a_7 = a_15

// (a_i*X_i + b_i)*X_i in three double-precision steps.
double nested_term(const evaluators::InputVector& x, std::size_t i) {
  const Coefficients& c = kCoefficients[i - 1];
  const double xi = double(x(i));
  return (c.square * xi + c.linear) * xi;
}

float evaluate(const evaluators::InputVector& x) {
  double sum = nested_term(x, 1);
  for (std::size_t i = 2; i <= kInputCount; ++i) sum += nested_term(x, i);
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
