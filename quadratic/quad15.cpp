// quad15: r = sum over i = 1..24 of (a_i*x_i^2 + b_i*x_i), single precision
// throughout, with integer weights a_i and b_i.
#include <array>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 24;

struct Coefficients {
  float square;  // a_i
  float linear;  // b_i
};

// clang-format off
constexpr std::array<Coefficients, kInputCount> kCoefficients{{
    {7, 300},  {4, 270},   {6, -460},  {8, 800},   {12, 740}, {9, -600},
    {14, 540}, {7, 380},   {13, 300},  {12, -490}, {8, 380},  {4, 760},
    {7, -430}, {9, 250},   {16, 390},  {8, 600},   {4, -210}, {10, 830},
    {21, 470}, {13, -680}, {17, 360},  {9, 290},   {8, -400}, {4, 310},
}};
// clang-format on

// Integer sums, exact in single precision.
constexpr float sum_of(float Coefficients::*field, bool magnitude) {
  float sum = 0.0f;
  for (const Coefficients& c : kCoefficients) {
    const float v = c.*field;
    sum += magnitude && v < 0 ? -v : v;
  }
  return sum;
}
static_assert(sum_of(&Coefficients::square, false) == 230.0f);
static_assert(sum_of(&Coefficients::linear, false) == 4700.0f);
static_assert(sum_of(&Coefficients::linear, true) == 11240.0f);

// a_i*(x_i*x_i) + b_i*x_i, every operation single precision.
float term(const evaluators::InputVector& x, std::size_t i) {
  const Coefficients& c = kCoefficients[i - 1];
  const float xi = x(i);
  return c.square * (xi * xi) + c.linear * xi;
}

float evaluate(const evaluators::InputVector& x) {
  float sum = term(x, 1);
  for (std::size_t i = 2; i <= kInputCount; ++i) sum += term(x, i);
  return sum;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
