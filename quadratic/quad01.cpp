// quad01: r = (1100*x1 + 500)*x1 + (850*x2 + 120)*x2 + (1225*x3 + 100)*x3
// + 1085, single precision. Each input's term is nested: no square and no
// separate linear product is formed.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 3;

float evaluate(const evaluators::InputVector& x) {
  const float t1 = (1100.0f * x(1) + 500.0f) * x(1);
  const float t2 = (850.0f * x(2) + 120.0f) * x(2);
  const float t3 = (1225.0f * x(3) + 100.0f) * x(3);
  return t1 + t2 + t3 + 1085.0f;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
