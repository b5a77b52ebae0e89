// The 400 square weights c_1..c_400 of quad29.
//
// Seven weights are fixed: c1, c2, c3, c399, c400, the smallest c158 and the
// largest c168. The generator draws the other 393 so that the table keeps its
// rules: every weight positive, none an integer, all pairwise distinct, each
// drawn one strictly between the smallest and the largest, and each the
// double nearest a decimal of 15 significant digits (last digit not 0),
// written as exactly that decimal.
//
// Decimals are handled as integers in units of 10^-14, so bounds, rounding
// to 15 significant digits and distinctness are all exact.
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

constexpr std::size_t kWeightCount = 400;
constexpr int kPlaces = 14;                   // the unit is 10^-14
constexpr std::int64_t kOne = 100000000000000;  // 1 in that unit
constexpr std::int64_t kTen = 10 * kOne;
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

// "12.345" -> 1234500000000000 (units of 10^-14).
std::int64_t parse_units(const std::string& text) {
  const auto point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction =
      point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() || int(fraction.size()) > kPlaces) {
    throw std::invalid_argument("unexpected weight text " + text);
  }
  std::int64_t units = std::stoll(whole) * kOne;
  std::int64_t scale = kOne;
  for (char digit : fraction) {
    scale /= 10;
    units += (digit - '0') * scale;
  }
  return units;
}

// Fixed-notation text of `units`, with `places` digits after the point
// (units must be a multiple of 10^(14 - places)).
std::string units_text(std::int64_t units, int places) {
  std::string fraction = std::to_string(units % kOne);
  fraction.insert(0, std::size_t(kPlaces) - fraction.size(), '0');
  return std::to_string(units / kOne) + "." +
         fraction.substr(0, std::size_t(places));
}

// One weight of 15 significant digits strictly between the smallest and the
// largest fixed weight; false when the draw must be repeated.
bool draw_weight(tablegen::Random& random, std::int64_t smallest,
                 std::int64_t largest, std::int64_t& units, int& places) {
  const std::int64_t raw = random.between(smallest + 1, largest - 1);
  // Below 10 the integer part has one digit, so 14 digits follow the point;
  // from 10 on, 13.
  places = raw < kTen ? kPlaces : kPlaces - 1;
  const std::int64_t step = raw < kTen ? 1 : 10;
  units = raw - raw % step;
  return units > smallest && units < largest && (units / step) % 10 != 0;
}

std::string make_quad29_weights() {
  std::vector<std::string> texts(kWeightCount + 1);
  std::set<std::int64_t> used;
  for (const FixedWeight& w : kFixed) {
    texts[w.input] = w.text;
    if (!used.insert(parse_units(w.text)).second) {
      throw std::logic_error("fixed weights collide");
    }
  }
  const std::int64_t smallest = parse_units(texts[kSmallest]);
  const std::int64_t largest = parse_units(texts[kLargest]);

  tablegen::Random random(kSeed);
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    if (!texts[i].empty()) continue;
    std::int64_t units = 0;
    int places = 0;
    while (!draw_weight(random, smallest, largest, units, places) ||
           used.count(units) != 0) {
    }
    used.insert(units);
    texts[i] = units_text(units, places);
  }

  // Every weight must read back as a double whose shortest decimal is the
  // text written, so the table shows each constant exactly as it is used.
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    const double value = std::strtod(texts[i].c_str(), nullptr);
    if (tablegen::shortest_g(value) != texts[i]) {
      throw std::logic_error("weight " + texts[i] + " is not its own shortest decimal");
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
      << "#pragma once\n\n#include <array>\n\n"
      << "namespace evaluators::quad29_weights {\n\n"
      << "inline constexpr std::array<double, " << kWeightCount
      << "> kSquareWeights = {\n";
  for (std::size_t i = 1; i <= kWeightCount; ++i) {
    out << "    " << texts[i] << ",  // c" << i << "\n";
  }
  out << "};\n\n}  // namespace evaluators::quad29_weights\n";
  return out.str();
}

const tablegen::Registration quad29{
    {"quad29", "quadratic/quad29_weights.h", &make_quad29_weights}};

}  // namespace
