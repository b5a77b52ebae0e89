// lin29's group weights and the products its evaluation forms from them.
//
// The 240 inputs form 60 groups of four consecutive inputs, group g holding
// x_{4g-3}..x_{4g} with weight w_g. Groups that carry the same weight share
// one product, so the evaluation forms one product per distinct non-zero
// weight, over the inputs of all its groups; a zero weight forms none and
// leaves its group's inputs unused.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace evaluators::lin29 {

constexpr std::size_t kGroupCount = 60;
constexpr std::size_t kGroupSize = 4;

// w_1..w_60.
// clang-format off
constexpr std::array<double, kGroupCount> kGroupWeights = {
    1.03, 0.75, 0.49, 0.95, -8.83, 1.05, 1.78, 1.13, -8.13, -8.26,   //  1..10
    0.79, 0.53, 0.6,  -8.95, -8.85, 0.08, 0.91, 0.83, -8.6, -9.16,   // 11..20
    0.96, 0.77, 0.87, -9.2, -8.8, 0.91, 0.26, 0.14, -9.02, -9.46,    // 21..30
    0.35, 0.59, 0.92, 0.76, 0.38, 0.08, 0.53, 0.93, 0.57, 0.01,      // 31..40
    0.16, 0.31, 0.17, 0.26, 0.69, 0.45, 0.23, 0.15, 0.54, 0.08,      // 41..50
    0.11, 0,    0.82, 0.08, 0.26, 0.43, 0.18, 0.15, 0.87, 0.55};     // 51..60
// clang-format on

namespace detail {

// Number of groups before group index `g` (0-based) with the same weight.
constexpr std::size_t earlier_groups_with_weight_of(std::size_t g) {
  std::size_t count = 0;
  for (std::size_t e = 0; e < g; ++e) {
    if (kGroupWeights[e] == kGroupWeights[g]) ++count;
  }
  return count;
}

constexpr std::size_t distinct_nonzero_weight_count() {
  std::size_t count = 0;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    if (kGroupWeights[g] != 0.0 && earlier_groups_with_weight_of(g) == 0) {
      ++count;
    }
  }
  return count;
}

constexpr std::size_t most_groups_sharing_a_weight() {
  std::size_t most = 0;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    const std::size_t sharing = earlier_groups_with_weight_of(g) + 1;
    if (kGroupWeights[g] != 0.0 && sharing > most) most = sharing;
  }
  return most;
}

}  // namespace detail

constexpr std::size_t kTermCount = detail::distinct_nonzero_weight_count();
constexpr std::size_t kMaxTermInputs =
    kGroupSize * detail::most_groups_sharing_a_weight();

// One product of the evaluation: a distinct non-zero weight and the inputs
// (1-based, ascending) of all the groups that carry it.
struct WeightTerm {
  double weight = 0.0;
  std::size_t input_count = 0;
  std::array<std::size_t, kMaxTermInputs> inputs{};

  constexpr std::span<const std::size_t> input_list() const {
    return {inputs.data(), input_count};
  }
};

namespace detail {

constexpr std::array<WeightTerm, kTermCount> make_weight_terms() {
  std::array<WeightTerm, kTermCount> terms{};
  std::size_t used = 0;
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    const double weight = kGroupWeights[g];
    if (weight == 0.0) continue;
    std::size_t t = 0;
    while (t < used && terms[t].weight != weight) ++t;
    if (t == used) {
      terms[t].weight = weight;
      ++used;
    }
    for (std::size_t i = 1; i <= kGroupSize; ++i) {
      terms[t].inputs[terms[t].input_count++] = kGroupSize * g + i;
    }
  }
  return terms;
}

}  // namespace detail

// In order of each weight's first group.
constexpr std::array<WeightTerm, kTermCount> kWeightTerms =
    detail::make_weight_terms();

}  // namespace evaluators::lin29
