// quart04: windowed autocorrelation energy of 25 inputs with window length 6,
// the expanded polynomial in single precision.
#include "harness/harness.h"
#include "quartic/autocorrelation_energy.h"
#include "quartic/nested_terms.h"

namespace {

constexpr std::size_t kInputCount = 25;
constexpr std::size_t kWindowLength = 6;

constexpr auto kEnergyTerms =
    evaluators::autocorrelation::energy_terms<kInputCount, kWindowLength>();

float evaluate(const evaluators::InputVector& x) {
  return evaluators::nested_terms::evaluate<kEnergyTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
