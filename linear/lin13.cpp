// lin13: r = sum_{k=1..12} c_k*x_k + x13 + ... + x24 with
// c = 0.1, 0.2, ..., 1.2, double-precision evaluation. c_10 = 1 makes x10 a
// plain addend; every other input of x1..x12 has its own product.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::widened_range_sum;

constexpr std::size_t kInputCount = 24;

float evaluate(const evaluators::InputVector& x) {
  const double weighted =
      0.1 * double(x(1)) + 0.2 * double(x(2)) + 0.3 * double(x(3)) +
      0.4 * double(x(4)) + 0.5 * double(x(5)) + 0.6 * double(x(6)) +
      0.7 * double(x(7)) + 0.8 * double(x(8)) + 0.9 * double(x(9)) +
      double(x(10)) + 1.1 * double(x(11)) + 1.2 * double(x(12));
  return float(weighted + widened_range_sum(x, 13, 24));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
