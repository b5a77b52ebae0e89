// Coefficient tables of the big-M programs lin21..lin24 and lin26..lin28.
//
// Each program states its N, K and M, the greatest entry and the first, last
// and least entries of its table. The generated header carries N, K and M
// for the program, and the table, whose other entries the generator fills
// so that the table keeps the family's layout:
//   - every entry positive, the entries pairwise distinct, each strictly
//     between the least and the greatest entry;
//   - the last 3K entries are K triples, each strictly decreasing; the first
//     entry of a triple has 6 to 8 digits after the point;
//   - every other drawn entry has exactly 15 significant digits, which for
//     these magnitudes (10 to 1000) means 12 or 13 digits after the point.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tablegen/decimal.h"
#include "tools/tablegen/tablegen.h"

namespace {

using tablegen::Decimal;

struct FixedEntry {
  std::size_t input;  // k of c_k
  const char* text;   // the decimal as given
};

struct BigMMember {
  const char* name;
  std::size_t input_count;  // N
  std::size_t block_size;   // K
  const char* big_m;        // M, the coefficient of x1..xK, as given
  FixedEntry first, last, least, greatest;
  std::uint64_t seed;
};

constexpr int kSignificantDigits = 15;
// Plain entries are drawn with 13 digits after the point, then cut to 15
// significant digits.
constexpr int kDrawPlaces = 13;

struct Entry {
  bool set = false;
  Decimal value;
  std::string text;
};

class TableBuilder {
 public:
  explicit TableBuilder(const BigMMember& member)
      : member_(member),
        random_(member.seed),
        entries_(member.input_count + 1),
        least_(tablegen::parse_decimal(member.least.text)),
        greatest_(tablegen::parse_decimal(member.greatest.text)) {
    for (const FixedEntry& e :
         {member.first, member.last, member.least, member.greatest}) {
      set(e.input, tablegen::parse_decimal(e.text), e.text);
    }
  }

  std::string build() {
    const std::size_t n = member_.input_count, k = member_.block_size;
    const std::size_t triples_start = n - 3 * k + 1;
    for (std::size_t i = k + 1; i < triples_start; ++i) {
      if (!entries_[i].set) draw_plain(i);
    }
    for (std::size_t t = 0; t < k; ++t) draw_triple(triples_start + 3 * t);
    return text();
  }

 private:
  void set(std::size_t input, Decimal value, std::string text) {
    if (entries_[input].set || !used_.insert(value).second) {
      throw std::logic_error("fixed entries collide");
    }
    entries_[input] = {true, value, std::move(text)};
  }

  // An entry with exactly 15 significant digits, not yet in the table.
  std::pair<Decimal, std::string> plain_candidate() {
    for (;;) {
      Decimal value;
      int places = 0;
      if (tablegen::draw_significant(random_, least_, greatest_,
                                     kSignificantDigits, kDrawPlaces, value,
                                     places) &&
          !used_.count(value)) {
        return {value, tablegen::decimal_text(value, places)};
      }
    }
  }

  // A triple's first entry: 6, 7 or 8 digits after the point.
  std::pair<Decimal, std::string> short_candidate() {
    for (;;) {
      const int places = int(random_.between(6, 8));
      const Decimal value = tablegen::draw_multiple(
          random_, least_, greatest_, tablegen::place_unit(places));
      if (tablegen::has_places(value, places) && !used_.count(value)) {
        return {value, tablegen::decimal_text(value, places)};
      }
    }
  }

  void draw_plain(std::size_t input) {
    auto [value, text] = plain_candidate();
    set(input, value, std::move(text));
  }

  // Draws the entries of the triple at inputs a, a+1, a+2 that are not
  // fixed, again and again until the triple strictly decreases.
  void draw_triple(std::size_t a) {
    for (;;) {
      Entry drawn[3];
      bool distinct = true;
      for (std::size_t i = 0; i < 3; ++i) {
        if (entries_[a + i].set) {
          drawn[i] = entries_[a + i];
          continue;
        }
        auto [value, text] = i == 0 ? short_candidate() : plain_candidate();
        drawn[i] = {true, value, std::move(text)};
        for (std::size_t j = 0; j < i; ++j) {
          distinct = distinct && drawn[j].value != value;
        }
      }
      if (!distinct || !(drawn[0].value > drawn[1].value) ||
          !(drawn[1].value > drawn[2].value)) {
        continue;
      }
      for (std::size_t i = 0; i < 3; ++i) {
        if (!entries_[a + i].set) set(a + i, drawn[i].value, drawn[i].text);
      }
      return;
    }
  }

  std::string text() const {
    const std::size_t n = member_.input_count, k = member_.block_size;
    const std::string name = member_.name;
    std::ostringstream out;
    out << tablegen::generated_file_banner(name);
    out << "// " << name << ": N, K and M, and the coefficients c" << k + 1
        << "..c" << n << " of the inputs after the\n"
        << "// leading block x1..x" << k << ". c" << member_.first.input
        << ", c" << member_.last.input << ", c" << member_.least.input
        << " (least) and c" << member_.greatest.input
        << " (greatest) are the program's\n"
        << "// fixed entries; the others are drawn between the least and "
           "the greatest.\n"
        << "#pragma once\n\n#include <array>\n#include <cstddef>\n\n"
        << "namespace evaluators::" << name << " {\n\n"
        << "// N inputs; the leading block x1..xK shares the coefficient M.\n"
        << "inline constexpr std::size_t kInputCount = " << n << ";\n"
        << "inline constexpr std::size_t kBlockSize = " << k << ";\n"
        << "inline constexpr double kBigM = " << member_.big_m << ";\n\n"
        << "// c_{K+1}..c_N, in input order.\n"
        << "inline constexpr std::array<double, kInputCount - kBlockSize> "
           "kCoefficients = {\n";
    for (std::size_t i = k + 1; i <= n; ++i) {
      out << "    " << entries_[i].text << ",  // c" << i << "\n";
    }
    out << "};\n\n}  // namespace evaluators::" << name << "\n";
    return out.str();
  }

  const BigMMember& member_;
  tablegen::Random random_;
  std::vector<Entry> entries_;  // indexed by input, 0..N
  std::set<Decimal> used_;
  Decimal least_, greatest_;
};

// N, K, M, the fixed entries and a fixed seed of each member.
// clang-format off
constexpr BigMMember kMembers[] = {
    {"lin21", 116, 4, "83308.5816488132", {5, "476.627680186915"},
     {116, "110.035201882344"}, {53, "20.13413882933"}, {70, "833.085816488132"},
     0x6c696e3231000001},
    {"lin22", 132, 6, "92063.4818812952", {7, "63.4638470839033"},
     {132, "83.6038830543306"}, {73, "33.1863391968753"}, {88, "920.634818812952"},
     0x6c696e3232000001},
    {"lin23", 140, 7, "81781.4884544082", {8, "213.063116318789"},
     {140, "83.9269383442227"}, {39, "26.8704357917498"}, {23, "817.814884544082"},
     0x6c696e3233000001},
    {"lin24", 152, 8, "93203.2155531379", {9, "403.928572687557"},
     {152, "73.1178281922949"}, {18, "12.4456890694952"}, {63, "932.032155531379"},
     0x6c696e3234000001},
    {"lin26", 192, 8, "88728.6114762329", {9, "111.366069033018"},
     {192, "83.8297118343163"}, {36, "16.5055441265287"}, {165, "887.286114762329"},
     0x6c696e3236000001},
    {"lin27", 208, 8, "90113.9517259906", {9, "208.792389579557"},
     {208, "75.017245954943"}, {109, "15.2686323496579"}, {128, "901.139517259906"},
     0x6c696e3237000001},
    {"lin28", 232, 8, "97791.6607937591", {9, "280.015478914038"},
     {232, "103.53764225876"}, {198, "13.2008683362507"}, {183, "977.916607937591"},
     0x6c696e3238000001},
};
// clang-format on

template <std::size_t I>
std::string make_table() {
  return TableBuilder(kMembers[I]).build();
}

// clang-format off
const tablegen::Registration lin21{{"lin21", "linear/lin21_table.h", &make_table<0>}};
const tablegen::Registration lin22{{"lin22", "linear/lin22_table.h", &make_table<1>}};
const tablegen::Registration lin23{{"lin23", "linear/lin23_table.h", &make_table<2>}};
const tablegen::Registration lin24{{"lin24", "linear/lin24_table.h", &make_table<3>}};
const tablegen::Registration lin26{{"lin26", "linear/lin26_table.h", &make_table<4>}};
const tablegen::Registration lin27{{"lin27", "linear/lin27_table.h", &make_table<5>}};
const tablegen::Registration lin28{{"lin28", "linear/lin28_table.h", &make_table<6>}};
// clang-format on

}  // namespace
