// quad26: linked-group form of 210 inputs in 30 groups of seven, over 57
// links between the two halves: the sum over the links (g,h) and positions
// p, q of F(g,h)*(8 + |p-q|)*x(g,p)*x(h,q), evaluated in single precision as
// 110 outer inputs times their partner sums.
#include "harness/harness.h"
#include "quadratic/linked_group_form.h"
#include "quadratic/quad26_instance.h"

namespace {

static_assert(evaluators::quad26::kInputCount ==
              7 * evaluators::quad26::kGroupCount);

float evaluate(const evaluators::InputVector& x) {
  return evaluators::linked_group::evaluate<evaluators::quad26::kForm>(x);
}

}  // namespace

int main() {
  return evaluators::run_harness(evaluators::quad26::kInputCount, evaluate);
}
