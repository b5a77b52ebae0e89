// lin30's set A is also known as a string of 280 bits in 70 hexadecimal
// digits (bit k set exactly when k is in A, bit 1 the most significant bit of
// the first digit). The list the program uses must agree with it, and B must
// be exactly the rest of x1..x280.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "linear/lin30_sets.h"

namespace {

using evaluators::lin30::kSetA;
using evaluators::lin30::kSetB;

constexpr std::string_view kSetABits =
    "a21a684650960899210a30c540c4662a2456a4251a1629844a86885246d22935a62144";

std::vector<std::size_t> members_from_bits(std::string_view hex) {
  std::vector<std::size_t> members;
  for (std::size_t d = 0; d < hex.size(); ++d) {
    const char c = hex[d];
    const int digit = (c >= '0' && c <= '9') ? c - '0' : c - 'a' + 10;
    for (int bit = 0; bit < 4; ++bit) {
      if (digit & (8 >> bit)) members.push_back(4 * d + std::size_t(bit) + 1);
    }
  }
  return members;
}

TEST(Lin30Sets, ListedSetAgreesWithBitString) {
  ASSERT_EQ(kSetABits.size(), 70u);
  const std::vector<std::size_t> from_bits = members_from_bits(kSetABits);
  const std::vector<std::size_t> listed(kSetA.begin(), kSetA.end());
  EXPECT_EQ(listed, from_bits);
  EXPECT_EQ(listed.size(), 100u);
}

TEST(Lin30Sets, MembersPerStretchOf28Inputs) {
  const std::array<int, 10> expected = {10, 9, 10, 8, 11, 11, 9, 10, 12, 10};
  std::array<int, 10> counted{};
  for (const std::size_t k : kSetA) ++counted[(k - 1) / 28];
  EXPECT_EQ(counted, expected);
}

TEST(Lin30Sets, SetBIsTheRestOfTheSplitInputs) {
  std::array<int, 281> seen{};
  for (const std::size_t k : kSetA) ++seen[k];
  for (const std::size_t k : kSetB) {
    ASSERT_GE(k, 1u);
    ASSERT_LE(k, 280u);
    ++seen[k];
  }
  for (std::size_t k = 1; k <= 280; ++k) {
    EXPECT_EQ(seen[k], 1) << "x" << k;
  }
  EXPECT_EQ(kSetB.size(), 180u);
  EXPECT_TRUE(std::is_sorted(kSetB.begin(), kSetB.end()));
  EXPECT_EQ(kSetB.front(), 2u);
  EXPECT_EQ(kSetB.back(), 280u);
}

}  // namespace
