// lin01: r = 2*x1 + x2, single-precision evaluation.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 2;

float evaluate(const evaluators::InputVector& x) { return 2.0f * x(1) + x(2); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
