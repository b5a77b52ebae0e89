// The 400 square weights c_1..c_400 of quad29.
//
// Seven weights are fixed: c1, c2, c3, c399, c400, the smallest c158 and the
// largest c168. The generator draws the other 393 so that the table keeps its
// rules: every weight positive, none an integer, all pairwise distinct, each
// drawn one strictly between the smallest and the largest, and each the
// double nearest a decimal of 15 significant digits (last digit not 0),
// written as exactly that decimal. The weights are drawn as exact decimals
// (tablegen::Decimal), so bounds, cutting to 15 digits and distinctness are
// exact.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/tablegen/decimal.h"
#include "tools/tablegen/tablegen.h"

namespace {

using tablegen::Decimal;

constexpr std::size_t kWeightCount = 400;
constexpr int kSignificantDigits = 15;
// Weights are drawn with 14 digits after the point, then cut to 15 digits.
constexpr int kDrawPlaces = 14;
constexpr std::uint64_t kSeed = 0x7175616432390001;  // "quad29", 1

struct FixedWeight {
  std::size_t input;
  const char* text;
};

constexpr FixedWeight kFixed[] = {
    {1, "22.6381215938389"},   {2, "17.4766742929333"},
    {3, "25.4187922554943"},   {158, "2.07714802960749"},
    {168, "56.3016199376175"}, {399, "18.4755526211779"},
    {400, "9.86807133301415"},
};
constexpr std::size_t kSmallest = 158;
constexpr std::size_t kLargest = 168;

std::string make_quad29_weights() {
  std::vector<std::string> texts(kWeightCount + 1);
  std::set<Decimal> used;
  for (const FixedWeight& w : kFixed) {
    texts[w.input] = w.text;
    if (!used.insert(tablegen::parse_decimal(w.text)).second) {
      throw std::logic_error("fixed weights collide");
    }
  }
  const Decimal smallest = tablegen::parse_decimal(texts[kSmallest]);
  const Decimal largest = tablegen::parse_decimal(texts[kLargest]);

  tablegen::Random random(kSeed);
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    if (!texts[i].empty()) continue;
    Decimal weight;
    int places = 0;
    while (!tablegen::draw_significant(random, smallest, largest,
                                       kSignificantDigits, kDrawPlaces, weight,
                                       places) ||
           used.count(weight) != 0) {
    }
    used.insert(weight);
    texts[i] = tablegen::decimal_text(weight, places);
  }

  // Every weight must read back as a double whose shortest decimal is the
  // text written, so the table shows each constant exactly as it is used.
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    const double value = std::strtod(texts[i].c_str(), nullptr);
    if (tablegen::shortest_g(value) != texts[i]) {
      throw std::logic_error("weight " + texts[i] +
                             " is not its own shortest decimal");
    }
  }

  std::ostringstream out;
  out << tablegen::generated_file_banner("quad29")
      << "// quad29: the weights c1..c400 of the squares of x1..x400. c1, c2, "
         "c3, c399, c400,\n"
      << "// c158 (smallest) and c168 (largest) are the program's fixed "
         "weights; the others\n"
      << "// are drawn strictly between the smallest and the largest, each "
         "with 15\n"
      << "// significant digits.\n"
      << "#pragma once\n\n#include <array>\n#include <cstddef>\n\n"
      << "namespace evaluators::quad29 {\n\n"
      << "inline constexpr std::size_t kSquareCount = " << kWeightCount
      << ";\n\n"
      << "inline constexpr std::array<double, kSquareCount> "
         "kSquareWeights = {\n";
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    out << "    " << texts[i] << ",  // c" << i << "\n";
  }
  out << "};\n\n}  // namespace evaluators::quad29\n";
  return out.str();
}

const tablegen::Registration quad29{
    {"quad29", "quadratic/quad29_weights.h", &make_quad29_weights}};

}  // namespace
