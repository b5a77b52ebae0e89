// npoly04: r = sum over k = 1..54 of c_k*x_k + 276.28*G(S1) + 792.912*G(S2)
//   + 991.679*G(S3) + 2481400*x55 + 2156460*x56 + 2097730*x57, with
//   G(S) = (S*S)*sqrt(S). The group sums, the group terms and the three large
//   products are single precision; the weighting and the total are double
//   precision, rounded to single precision once.
#include <array>
#include <cmath>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 57;

constexpr std::size_t kBlockLength = 18;  // x1..x18, x19..x36, x37..x54
constexpr std::size_t kBlockCount = 3;
constexpr std::size_t kRunLength = 6;  // group g takes run g of every block
constexpr std::size_t kGroupCount = 3;

// c_k by position j = 1..18 within a block (rows) and block (columns):
// the weights of x_j, x(j+18) and x(j+36).
constexpr std::array<std::array<double, kBlockCount>, kBlockLength>
    kLinearWeights{{
        {115.274, 165.41, 257.318},
        {98.5559, 40.7497, 172.747},
        {142.777, 124.907, 142.813},
        {33.9886, 18.495, 251.331},
        {163.087, 95.2789, 15.9113},
        {10.4376, 251.899, 48.8251},
        {234.406, 114.185, 289.116},
        {142.066, 37.8148, 129.705},
        {50.6436, 10.5547, 275.621},
        {123.61, 52.5162, 20.2235},
        {242.356, 37.4727, 253.789},
        {135.071, 254.843, 56.7474},
        {10.7347, 266.645, 201.646},
        {56.0272, 136.583, 164.573},
        {14.912, 15.092, 295.157},
        {169.218, 194.101, 151.474},
        {209.028, 78.768, 221.794},
        {259.29, 120.36, 278.304},
    }};

constexpr std::array<double, kGroupCount> kGroupWeights{276.28, 792.912,
                                                        991.679};

// x55, x56, x57 and their weights, applied in single precision.
constexpr std::size_t kFirstLarge = 55;
constexpr std::array<float, 3> kLargeWeights{2481400.0f, 2156460.0f,
                                             2097730.0f};

// The input number of member i = 0..17 of group g: run g of block i / 6.
constexpr std::size_t group_member(std::size_t g, std::size_t i) {
  return (i / kRunLength) * kBlockLength + (g - 1) * kRunLength +
         i % kRunLength + 1;
}

// S_g: the 18 members of group g, summed in single precision.
float group_sum(const evaluators::InputVector& x, std::size_t g) {
  float sum = x(group_member(g, 0));
  for (std::size_t i = 1; i < kBlockCount * kRunLength; ++i) {
    sum += x(group_member(g, i));
  }
  return sum;
}

// G(S) = S^2 * sqrt(S) in single precision, the square formed first.
float group_term(float s) { return (s * s) * std::sqrt(s); }

double linear_term(const evaluators::InputVector& x, std::size_t k) {
  const double weight =
      kLinearWeights[(k - 1) % kBlockLength][(k - 1) / kBlockLength];
  return weight * double(x(k));
}

float evaluate(const evaluators::InputVector& x) {
  double sum = linear_term(x, 1);
  for (std::size_t k = 2; k <= kBlockCount * kBlockLength; ++k) {
    sum += linear_term(x, k);
  }
  for (std::size_t g = 1; g <= kGroupCount; ++g) {
    sum += kGroupWeights[g - 1] * double(group_term(group_sum(x, g)));
  }
  for (std::size_t i = 0; i < kLargeWeights.size(); ++i) {
    sum += double(kLargeWeights[i] * x(kFirstLarge + i));
  }
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
