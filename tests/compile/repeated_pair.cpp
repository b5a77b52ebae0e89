// Must not compile: a pair-penalty instance that lists the pair (2, 5) twice
// is rejected when the program is built, with the rule named.
#include "quadratic/pair_penalty_form.h"

namespace {

constexpr evaluators::pair_penalty::Instance<6, 3> kRepeated{
    .constant = 0,
    .pairs = {{{1, 3, +1}, {2, 5, -1}, {2, 5, +1}}},
};

constexpr auto kForm = evaluators::pair_penalty::expanded<kRepeated>();

}  // namespace

int main() { return int(kForm.products.size()); }
