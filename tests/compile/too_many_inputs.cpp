// Must not compile: the harness keeps the inputs in storage of the largest
// input count of the suite, and a program with more inputs is rejected when
// it is built.
#include "harness/harness.h"

namespace {

float evaluate(const evaluators::InputVector& x) { return x(1); }

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::kLargestInputCount + 1, evaluate);
}
