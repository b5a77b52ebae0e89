// lin17: r = M*(x1+x2+x3+x4) + sum_{k=5..48} c_k*x_k, double-precision
// evaluation: the leading block is summed first and multiplied once by M.
#include "harness/harness.h"
#include "linear/big_m_form.h"
#include "linear/lin17_table.h"

namespace {

constexpr std::size_t kInputCount = 48;
constexpr std::size_t kBlockSize = 4;
constexpr double kBigM = 67691.6374379371;

constexpr evaluators::BigMForm<kInputCount, kBlockSize> kForm{
    kBigM, evaluators::lin17_table::kCoefficients};

float evaluate(const evaluators::InputVector& x) { return kForm(x); }

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
