// lin19: r = M*(x1+...+x5) + sum_{k=6..80} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin19_table.h"

namespace {

namespace lin19 = evaluators::lin19;

constexpr evaluators::big_m::Form<lin19::kInputCount, lin19::kBlockSize> kForm{
    lin19::kBigM, lin19::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin19::kInputCount, evaluate); }
