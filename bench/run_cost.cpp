// Wall-clock cost of one run of each program, the way its callers pay it:
// a fresh process that reads "input.txt" and writes "output.txt".
//
//   run_cost <bin dir> [runs per program] [program...]
//
// Every program is given a file of 410 ones (each reads only its own N) and
// started `runs` times in one scratch directory; the mean time per run is
// printed in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

int main(int argc, char** argv) {
  using evaluators::testing::ScratchDirectory;
  using evaluators::testing::run_program;
  if (argc < 2) {
    std::cerr << "usage: run_cost <bin dir> [runs per program] [program...]\n";
    return 2;
  }
  const std::filesystem::path bin_dir = argv[1];
  const int runs = argc > 2 ? std::atoi(argv[2]) : 200;
  std::vector<std::string> programs(argv + std::min(argc, 3), argv + argc);
  if (programs.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(bin_dir)) {
      programs.push_back(entry.path().filename().string());
    }
    std::sort(programs.begin(), programs.end());
  }

  ScratchDirectory dir;
  std::string ones;
  for (int k = 0; k < 410; ++k) ones += "1 ";
  dir.write_file("input.txt", ones);

  for (const std::string& program : programs) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r) run_program(bin_dir / program, dir.path());
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    std::cout << program << "\t" << spent.count() / runs << " us\n";
  }
  return 0;
}
