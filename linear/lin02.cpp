// lin02: r = 2*x1 + x2 + 1.4142135*x3, mixed-precision evaluation.
//   - 2*x1 + x2 is formed in single precision and then widened;
//   - 1.4142135*x3 is a double-precision product of the widened x3;
//   - the two are added in double precision and rounded once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 3;

float evaluate(const evaluators::InputVector& x) {
  const float single_part = 2.0f * x(1) + x(2);
  return float(double(single_part) + 1.4142135 * double(x(3)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
