// lin08: r = x1 + ... + x6 + 0.1*x7 + 0.2*x8 + 0.3*x9 + 0.4*x10 + 0.5*x11,
// double-precision evaluation: x1..x6 are widened one by one (no partial sum
// in single precision), one rounding to single precision at the end.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 11;

float evaluate(const evaluators::InputVector& x) {
  return float(double(x(1)) + double(x(2)) + double(x(3)) + double(x(4)) +
               double(x(5)) + double(x(6)) + 0.1 * double(x(7)) +
               0.2 * double(x(8)) + 0.3 * double(x(9)) + 0.4 * double(x(10)) +
               0.5 * double(x(11)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
