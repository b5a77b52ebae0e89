// quad20: r = sum over the bonds of a periodic 3 x 3 x 3 lattice of
// J * (S_s . S_t), three-component site vectors, couplings +1/-1,
// single-precision evaluation.
#include "harness/harness.h"
#include "quadratic/lattice_form.h"
#include "quadratic/quad20_lattice.h"

namespace {

float evaluate(const evaluators::InputVector& x) {
  return evaluators::lattice::coupling_form(evaluators::quad20::kBonds, x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad20::kInputCount, evaluate);
}
