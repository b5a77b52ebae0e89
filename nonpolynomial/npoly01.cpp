// npoly01: weighted sum of 36 inputs, nine of them through sqrt(x + 1e-08),
// evaluated in double precision and rounded to single precision once.
#include <array>
#include <cmath>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 36;

// Added to every root input before its square root is taken.
constexpr double kShift = 1e-08;

struct Term {
  std::size_t input;  // k of x_k
  bool root;          // c_k * sqrt(x_k + 1e-08) rather than c_k * x_k
  double weight;      // c_k
};

// clang-format off
constexpr std::array<Term, kInputCount> kTerms{{
    {1, true, 6050.05692401735},
    {2, true, 5835.32285968594},
    {3, true, 5989.86353513014},
    {4, true, 539.712349032506},
    {5, true, 16850.0288492985},
    {6, true, 8222.60184978362},
    {7, false, 98.8943913335},
    {8, false, 1266.710322673},
    {9, false, 576.31843179225},
    {10, false, 505.9367490175},
    {11, false, 2181.163873483},
    {12, false, 544.0949228475},
    {13, true, 322.234552934},
    {14, true, 302.50169455058},
    {15, true, 228.02026850162},
    {16, false, 151717.47132},
    {17, false, 158432.66708},
    {18, false, 155503.75356},
    {19, false, 17986.4749305945},
    {20, false, 16608.1293312542},
    {21, false, 12718.9428305151},
    {22, false, 31542.1682444641},
    {23, false, 27684.4467382033},
    {24, false, 21088.788254886},
    {25, false, 32968.2805196111},
    {26, false, 15382.4826683217},
    {27, false, 13024.4125650671},
    {28, false, 32589.6848153206},
    {29, false, 20134.3014301096},
    {30, false, 32223.2266900764},
    {31, false, 17748.5846986448},
    {32, false, 17549.9907064495},
    {33, false, 36772.5625416759},
    {34, false, 31609.4271891265},
    {35, false, 9416.32984942185},
    {36, false, 21045.6190121083},
}};
// clang-format on

// One product in double precision: the weight times the correctly rounded
// double square root of the shifted input, or times the widened input.
double term_value(const Term& term, const evaluators::InputVector& x) {
  const double input = double(x(term.input));
  if (term.root) return term.weight * std::sqrt(input + kShift);
  return term.weight * input;
}

float evaluate(const evaluators::InputVector& x) {
  double sum = term_value(kTerms[0], x);
  for (std::size_t i = 1; i < kTerms.size(); ++i)
    sum += term_value(kTerms[i], x);
  return float(sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
