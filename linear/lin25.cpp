// lin25: r = sum_{h=1..24} p_h*(x_h + x_{24+h} + x_{48+h} + x_{72+h})
//          + 470.2*(x97+...+x120) + 592.85*(x121+...+x144)
//          + 150*(x145+...+x168) + 464.975*(x169+...+x192),
// mixed-precision evaluation over 8 blocks of 24 inputs.
//   - each input of block 7 is multiplied by 150 in single precision and the
//     product widened by itself (no single-precision sum);
//   - every double-precision weight multiplies once the double-precision sum
//     of the widened inputs that carry it: 24 profile products over blocks
//     1..4 position by position, and one product for each of blocks 5, 6, 8;
//   - the 51 terms are summed in double precision and rounded once.
#include <array>

#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::widened_range_sum;

constexpr std::size_t kBlockLength = 24;
constexpr std::size_t kBlockCount = 8;
constexpr std::size_t kInputCount = kBlockCount * kBlockLength;
static_assert(kInputCount == 192);

// The first and the last input of block b = 1..8.
constexpr std::size_t block_first(std::size_t b) {
  return (b - 1) * kBlockLength + 1;
}
constexpr std::size_t block_last(std::size_t b) { return b * kBlockLength; }

// p_1..p_24, shared by position by blocks 1 to 4.
// clang-format off
constexpr std::array<double, kBlockLength> kProfileWeights = {
    -50.4,   -46.287, -44.187,  -44.787,  -45.477,  -47.523, -58.359, -68.487,
    -87.441, -91.395, -93.846,  -94.995,  -86.187,  -92.295, -93.495, -92.259,
    -93.795, -103.254, -103.359, -100.623, -95.418, -92.136, -82.305, -68.946};
// clang-format on

constexpr double kBlock5Weight = 470.2;    // x97..x120
constexpr double kBlock6Weight = 592.85;   // x121..x144
constexpr float kBlock7Weight = 150.0f;    // x145..x168, single precision
constexpr double kBlock8Weight = 464.975;  // x169..x192

float evaluate(const evaluators::InputVector& x) {
  double sum = double(kBlock7Weight * x(block_first(7)));
  for (std::size_t k = block_first(7) + 1; k <= block_last(7); ++k) {
    sum += double(kBlock7Weight * x(k));
  }

  for (std::size_t h = 1; h <= kBlockLength; ++h) {
    const double position_sum = double(x(h)) + double(x(kBlockLength + h)) +
                                double(x(2 * kBlockLength + h)) +
                                double(x(3 * kBlockLength + h));
    sum += kProfileWeights[h - 1] * position_sum;
  }

  sum += kBlock5Weight * widened_range_sum(x, block_first(5), block_last(5));
  sum += kBlock6Weight * widened_range_sum(x, block_first(6), block_last(6));
  sum += kBlock8Weight * widened_range_sum(x, block_first(8), block_last(8));
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
