// lin04: r = x1+...+x6 + 3271.22725820856, mixed-precision evaluation.
// The six inputs are summed in single precision; that sum is widened, the
// constant is added in double precision and the result rounded once.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::single_range_sum;

constexpr std::size_t kInputCount = 6;
constexpr double kConstantTerm = 3271.22725820856;

float evaluate(const evaluators::InputVector& x) {
  const float input_sum = single_range_sum(x, 1, 6);
  return float(double(input_sum) + kConstantTerm);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
