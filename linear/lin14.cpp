// lin14: r = sum_{k=1..21} c_k*x_k + 0.2352*(x22 + x23 + x24)
//          + 100*x25 + 100*x26 + 100*x27, mixed-precision evaluation.
//   - the integer coefficients (x6, x7, x12..x16, x25..x27) give
//     single-precision products, each widened by itself;
//   - the other coefficients of x1..x21 give double-precision products;
//   - x22 + x23 + x24 is summed in double precision and multiplied once;
//   - all terms are summed in double precision and rounded once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 27;

float evaluate(const evaluators::InputVector& x) {
  const double single_products =
      double(628.0f * x(6)) + double(69.0f * x(7)) + double(468.0f * x(12)) +
      double(330.0f * x(13)) + double(375.0f * x(14)) + double(75.0f * x(15)) +
      double(1728.0f * x(16)) + double(100.0f * x(25)) +
      double(100.0f * x(26)) + double(100.0f * x(27));
  const double double_products =
      66.5 * double(x(1)) + 522.5 * double(x(2)) + 750.5 * double(x(3)) +
      125.6 * double(x(4)) + 612.3 * double(x(5)) + 32.2 * double(x(8)) +
      151.8 * double(x(9)) + 655.2 * double(x(10)) + 175.5 * double(x(11)) +
      1190.4 * double(x(17)) + 172.8 * double(x(18)) +
      24.5108139399735 * double(x(19)) + 24.5071418162135 * double(x(20)) +
      24.5120378589786 * double(x(21));
  const double shared_product =
      0.2352 * (double(x(22)) + double(x(23)) + double(x(24)));
  return float(single_products + double_products + shared_product);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
