// The inputs of one run as every evaluation reads them.
#pragma once

#include <cstddef>

namespace evaluators {

// Read-only view of the N single-precision inputs of one run, indexed from 1
// so that x(k) is the k-th value read, as the formulas number them.
class InputVector {
 public:
  constexpr InputVector(const float* values, std::size_t count) noexcept
      : values_(values), count_(count) {}

  constexpr float operator()(std::size_t k) const noexcept {
    return values_[k - 1];
  }
  constexpr std::size_t size() const noexcept { return count_; }
  constexpr const float* data() const noexcept { return values_; }

 private:
  const float* values_;
  std::size_t count_;
};

}  // namespace evaluators
