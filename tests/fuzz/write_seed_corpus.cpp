// Writes the input of every case of the case tables as one file of a seed
// corpus for harness_fuzzer.
//
//   write_seed_corpus <cases folder> <corpus folder>
//
// The corpus folder is created if needed; each file is named
// <program>-<number of the case in its table>.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/case_table.h"

int main(int argc, char** argv) {
  using namespace evaluators::testing;
  if (argc != 3) {
    std::cerr << "usage: write_seed_corpus <cases folder> <corpus folder>\n";
    return 2;
  }
  const std::filesystem::path corpus = argv[2];
  std::filesystem::create_directories(corpus);
  std::size_t tables = 0;
  std::size_t seeds = 0;
  bool ok = true;
  for (const CaseTable& table : load_case_tables(argv[1])) {
    ++tables;
    for (const std::string& error : table.errors) {
      std::cerr << "ERROR " << error << "\n";
      ok = false;
    }
    for (std::size_t k = 0; k < table.cases.size(); ++k) {
      const std::filesystem::path file =
          corpus / (table.program + "-" + std::to_string(k + 1));
      std::ofstream out(file, std::ios::binary);
      out << table.cases[k].input;
      if (!out.flush()) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
      }
      ++seeds;
    }
  }
  std::cout << "wrote " << seeds << " seeds from " << tables
            << " case tables to " << corpus.string() << "\n";
  return ok && seeds > 0 ? 0 : 1;
}
