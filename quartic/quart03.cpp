// quart03: windowed autocorrelation energy of 20 inputs with window length
// 15, plus seven set summands 4*(s_a*s_b*s_c*s_d - 1), s_t = 1 - 2*x_t. The
// summands are merged into the energy's term table (each adds one to the
// weight of its quadruple), and the one expanded polynomial is evaluated in
// single precision.
#include "harness/harness.h"
#include "quartic/autocorrelation_energy.h"
#include "quartic/nested_terms.h"
#include "quartic/quart03_summand_sets.h"

namespace {

constexpr std::size_t kInputCount = 20;
constexpr std::size_t kWindowLength = 15;

constexpr auto kTerms = evaluators::autocorrelation::energy_terms<
    kInputCount, kWindowLength, evaluators::quart03::kSetSummands>();

float evaluate(const evaluators::InputVector& x) {
  return evaluators::nested_terms::evaluate<kTerms>(x);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
