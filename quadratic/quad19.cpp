// quad19: r = sum over the bonds of a periodic 4 x 2 x 3 lattice of
// J * (S_s . S_t), three-component site vectors, couplings +1/-1,
// single-precision evaluation.
#include "harness/harness.h"
#include "quadratic/lattice_form.h"
#include "quadratic/quad19_lattice.h"

namespace {

float evaluate(const evaluators::InputVector& x) {
  return evaluators::lattice::coupling_form(evaluators::quad19::kBonds, x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad19::kInputCount, evaluate);
}
