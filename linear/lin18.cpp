// lin18: a weighted sum of 66 inputs with 18 integer coefficient values,
// single-precision evaluation. The inputs of each coefficient value other
// than 1 are summed first and multiplied once by it; the six inputs of
// coefficient 1 are added as they are.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 66;

// clang-format off
float evaluate(const evaluators::InputVector& x) {
  return 7610.0f * (x(1) + x(2) + x(3) + x(4) + x(35)) +
         10205.0f * (x(5) + x(6) + x(7) + x(38)) +
         10535.0f * (x(8) + x(9) + x(10) + x(11) + x(39)) +
         9531.0f * (x(12) + x(13)) +
         9003.0f * (x(14) + x(42) + x(43)) +
         9278.0f * (x(15) + x(44) + x(47)) +
         9409.0f * (x(16) + x(45) + x(46)) +
         9712.0f * (x(17) + x(49) + x(50) + x(51)) +
         9952.0f * (x(18) + x(52) + x(53)) +
         9116.0f * (x(19) + x(20) + x(21) + x(54) + x(55)) +
         9243.0f * (x(23) + x(24) + x(56) + x(57)) +
         11601.0f * (x(25) + x(26) + x(27) + x(58)) +
         9884.0f * (x(28) + x(29) + x(30) + x(66)) +
         8922.0f * (x(31) + x(32) + x(64) + x(65)) +
         11278.0f * (x(36) + x(37)) +
         11163.0f * x(41) +
         9642.0f * (x(60) + x(61) + x(62) + x(63)) +
         x(22) + x(33) + x(34) + x(40) + x(48) + x(59);
}
// clang-format on

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
