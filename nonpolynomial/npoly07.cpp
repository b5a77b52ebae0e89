// npoly07: quotient family with P = 8, group of 6, 18 blocks of 8; the first
// plain weight, -4, is applied in single precision.
#include "harness/harness.h"
#include "nonpolynomial/quotient_family.h"

namespace {

namespace family = evaluators::quotient_family;

// clang-format off
constexpr family::Parameters<8, 6, 18> kParameters{
    .plain_weights = {family::single_weight(-4.0f),
                      family::double_weight(-1.5),
                      family::double_weight(-6.5)},
    .group_weight = 0.1218,
    .unused_count = 0,
    .block_constants = {7600.0f, 7600.0f, 7500.0f, 750.0f, 7700.0f, 770.0f,
                        2280.0f, 2280.0f, 2250.0f, 750.0f, 2310.0f, 770.0f,
                        1520.0f, 1520.0f, 1500.0f, 750.0f, 1540.0f, 770.0f},
};
// clang-format on

constexpr std::size_t kInputCount = kParameters.input_count();
static_assert(kInputCount == 185);
static_assert(kParameters.denominator == 41);

float evaluate(const evaluators::InputVector& x) {
  return family::evaluate(kParameters, x);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
