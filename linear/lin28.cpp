// lin28: r = M*(x1+...+x8) + sum_{k=9..232} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin28_table.h"

namespace {

constexpr std::size_t kInputCount = 232;
constexpr std::size_t kBlockSize = 8;
constexpr double kBigM = 97791.6607937591;

constexpr evaluators::BigMForm<kInputCount, kBlockSize> kForm{
    kBigM, evaluators::lin28_table::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
