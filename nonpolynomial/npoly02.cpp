// npoly02: r = 250 * sum over the triples k = 1..10 of
//   exp(0.6*x(3k-2) + x(3k-1) + x(3k))  +  150 * sum over j = 31..39 of
//   exp(0.5*x_j), all in double precision, rounded to single precision once.
#include <cmath>

#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 39;

constexpr std::size_t kTripleCount = 10;  // x1..x30
constexpr std::size_t kFirstSingle = 31;  // x31..x39
constexpr double kLeadFactor = 0.6;       // first input of each triple
constexpr double kSingleFactor = 0.5;
constexpr double kTripleWeight = 250.0;
constexpr double kSingleWeight = 150.0;

// exp(0.6*x(3k-2) + x(3k-1) + x(3k)); each input widened on its own.
double triple_exponential(const evaluators::InputVector& x, std::size_t k) {
  const double argument = kLeadFactor * double(x(3 * k - 2)) +
                          double(x(3 * k - 1)) + double(x(3 * k));
  return std::exp(argument);
}

double single_exponential(const evaluators::InputVector& x, std::size_t j) {
  return std::exp(kSingleFactor * double(x(j)));
}

float evaluate(const evaluators::InputVector& x) {
  double triple_sum = triple_exponential(x, 1);
  for (std::size_t k = 2; k <= kTripleCount; ++k) {
    triple_sum += triple_exponential(x, k);
  }
  double single_sum = single_exponential(x, kFirstSingle);
  for (std::size_t j = kFirstSingle + 1; j <= kInputCount; ++j) {
    single_sum += single_exponential(x, j);
  }
  return float(kTripleWeight * triple_sum + kSingleWeight * single_sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
