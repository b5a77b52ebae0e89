// lin23: r = M*(x1+...+x7) + sum_{k=8..140} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin23_table.h"

namespace {

namespace lin23 = evaluators::lin23;

constexpr evaluators::big_m::Form<lin23::kInputCount, lin23::kBlockSize> kForm{
    lin23::kBigM, lin23::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin23::kInputCount, evaluate); }
