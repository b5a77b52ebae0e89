// lin11: r = 5*(x1 + x2) + x3 + x4 + 3*(x5 + x6) + x7 + x8
//          + 2*(x9 + x10 + x17 + x18) + x11 + x12 + 4*(x13 + x14 + x15 + x16)
//          + x19 + x20,
// single-precision evaluation. Each group of inputs sharing a coefficient is
// summed first and multiplied once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 20;

float evaluate(const evaluators::InputVector& x) {
  const float fives = 5.0f * (x(1) + x(2));
  const float threes = 3.0f * (x(5) + x(6));
  const float twos = 2.0f * (x(9) + x(10) + x(17) + x(18));
  const float fours = 4.0f * (x(13) + x(14) + x(15) + x(16));
  return fives + x(3) + x(4) + threes + x(7) + x(8) + twos + x(11) + x(12) +
         fours + x(19) + x(20);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
