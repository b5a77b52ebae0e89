// quart01: r = (1800*x1 + 6329.03)*x2*x3*x4 + (1800*x5 + 2489.31)*x6*x7*x8
//            + (1800*x9 + 3270.27)*x10*x11*x12.
// 1800*a is a single-precision product; everything after it is double
// precision, rounded to single precision once at the end.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 12;

constexpr float kScale = 1800.0f;
constexpr double kGroupConstant1 = 6329.03;
constexpr double kGroupConstant2 = 2489.31;
constexpr double kGroupConstant3 = 3270.27;

// (1800*a + c) * f1*f2*f3 for one group of four inputs.
double group_term(float a, double c, float f1, float f2, float f3) {
  const double scaled = double(kScale * a);
  const double affine = scaled + c;
  const double factors = double(f1) * double(f2) * double(f3);
  return factors * affine;
}

float evaluate(const evaluators::InputVector& x) {
  const double t1 = group_term(x(1), kGroupConstant1, x(2), x(3), x(4));
  const double t2 = group_term(x(5), kGroupConstant2, x(6), x(7), x(8));
  const double t3 = group_term(x(9), kGroupConstant3, x(10), x(11), x(12));
  return float(t1 + t2 + t3);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
