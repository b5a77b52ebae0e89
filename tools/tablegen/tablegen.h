// Deterministic generator of the coefficient tables that the programs
// include. Each table is produced by a function registered under its name,
// from a fixed seed of its own: no clock, no system randomness, so running
// the generator again reproduces every committed file byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tablegen {

// splitmix64: small, fast and fully specified, so a seed fixes a table.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [0, bound), bound > 0, without modulo bias.
  std::uint64_t below(std::uint64_t bound);
  // Uniform in [low, high], low <= high.
  std::int64_t between(std::int64_t low, std::int64_t high);

 private:
  std::uint64_t state_;
};

struct Table {
  std::string name;           // what "tablegen <name>" selects
  std::string path;           // output file, relative to the repository root
  std::string (*generate)();  // the whole text of the file
};

// Registers a table at static-initialisation time:
//   const tablegen::Registration lin21{
//       {"lin21", "linear/lin21_table.h", &make}};
struct Registration {
  explicit Registration(Table table);
};

const std::vector<Table>& registered_tables();

// The first lines of every generated file: that it is generated, and the
// command that regenerates it.
std::string generated_file_banner(const std::string& table_name);

}  // namespace tablegen
