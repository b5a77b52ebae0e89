// lin27: r = M*(x1+...+x8) + sum_{k=9..208} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin27_table.h"

namespace {

namespace lin27 = evaluators::lin27;

constexpr evaluators::big_m::Form<lin27::kInputCount, lin27::kBlockSize> kForm{
    lin27::kBigM, lin27::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(lin27::kInputCount, evaluate); }
