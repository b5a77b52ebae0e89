// quad02: r = x·(A·x) with A = [[4, 3, -1], [3, 6, 1], [-1, 1, 10]], single
// precision, row by row: each row sum of A·x is formed with every entry of
// its row, then multiplied by its input.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 3;

float evaluate(const evaluators::InputVector& x) {
  const float row1 = 4.0f * x(1) + 3.0f * x(2) - x(3);
  const float row2 = 3.0f * x(1) + 6.0f * x(2) + x(3);
  const float row3 = -x(1) + x(2) + 10.0f * x(3);
  return x(1) * row1 + x(2) * row2 + x(3) * row3;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
