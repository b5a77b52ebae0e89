// lin28: r = M*(x1+...+x8) + sum_{k=9..232} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin28_table.h"

namespace {

namespace lin28 = evaluators::lin28;

constexpr evaluators::big_m::Form<lin28::kInputCount, lin28::kBlockSize> kForm{
    lin28::kBigM, lin28::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin28::kInputCount, evaluate); }
