// quad10: r = x1*F1 + x2*F2 + 0.23947*x11 + 0.75835*x12 with
//   F1 = -0.0139904 - 0.0005719*x3 + 0.0042656*x4 + 0.0093514*x7
//        + 0.0077308*x8,
//   F2 = -0.0661588 + 0.0016371*x5 + 0.0288996*x6 + 0.0338147*x9
//        + 0.0373349*x10,
// in double precision on the widened inputs; x1 and x2 each multiply their
// finished factor. Rounded to single precision once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 12;

float evaluate(const evaluators::InputVector& x) {
  const double f1 = -0.0139904 - 0.0005719 * double(x(3)) +
                    0.0042656 * double(x(4)) + 0.0093514 * double(x(7)) +
                    0.0077308 * double(x(8));
  const double f2 = -0.0661588 + 0.0016371 * double(x(5)) +
                    0.0288996 * double(x(6)) + 0.0338147 * double(x(9)) +
                    0.0373349 * double(x(10));
  return float(double(x(1)) * f1 + double(x(2)) * f2 + 0.23947 * double(x(11)) +
               0.75835 * double(x(12)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
