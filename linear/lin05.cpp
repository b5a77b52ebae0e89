// lin05: r = 0.1*x1 + 0.2*x2 + 0.3*x3 + 0.4*x4 + x5 + x6 + x7 + x8,
// double-precision evaluation: every input widened by itself, one rounding
// to single precision at the end.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 8;

float evaluate(const evaluators::InputVector& x) {
  return float(0.1 * double(x(1)) + 0.2 * double(x(2)) + 0.3 * double(x(3)) +
               0.4 * double(x(4)) + double(x(5)) + double(x(6)) + double(x(7)) +
               double(x(8)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
