// quart02: windowed autocorrelation energy of 20 inputs with window length 10,
// the expanded polynomial in single precision.
#include "harness/harness.h"
#include "quartic/autocorrelation_energy.h"
#include "quartic/nested_terms.h"

namespace {

constexpr std::size_t kInputCount = 20;
constexpr std::size_t kWindowLength = 10;

constexpr auto kEnergyTerms =
    evaluators::autocorrelation::energy_terms<kInputCount, kWindowLength>();

float evaluate(const evaluators::InputVector& x) {
  return evaluators::nested_terms::evaluate<kEnergyTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
