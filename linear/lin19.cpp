// lin19: r = M*(x1+...+x5) + sum_{k=6..80} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin19_table.h"

namespace {

constexpr std::size_t kInputCount = 80;
constexpr std::size_t kBlockSize = 5;
constexpr double kBigM = 93617.1150833806;

constexpr evaluators::BigMForm<kInputCount, kBlockSize> kForm{
    kBigM, evaluators::lin19_table::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
