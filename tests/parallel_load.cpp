// Many programs at once, as an optimisation tool starts them: kWorkers
// worker threads, each starting runs one after the other, every run in a fresh
// directory of its own. The cases of every table, in a shuffled order so that
// different programs run side by side, are cycled until kMinimumRuns runs are
// made. Each run must leave exactly "input.txt", unchanged, and "output.txt"
// with its own case's result in its directory: an output lost, left in another
// run's directory or taken from another run's input fails the case.
//
//   parallel_load <bin dir> <cases folder>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/case_table.h"
#include "tests/support/program_run.h"

namespace {

using namespace evaluators::testing;
using Clock = std::chrono::steady_clock;

// At least this many runs, and every case at least once.
constexpr std::size_t kMinimumRuns = 3000;
// A fixed number of workers, so that the test makes the same runs at the
// same concurrency on every machine.
constexpr unsigned kWorkers = 16;
// A run that has not ended after this long hangs: its program takes a few
// milliseconds even in a sanitizer build on a busy machine. Nothing else in
// the test depends on time.
constexpr auto kHangLimit = std::chrono::seconds(120);
constexpr std::size_t kFailuresShown = 50;

// What is wrong with one run of `c` in its own directory, or "".
std::string check_run(const std::filesystem::path& bin_dir, const Case& c) {
  ScratchDirectory dir;
  dir.write_file("input.txt", c.input);
  FreshRun run;
  static_cast<ProgramRun&>(run) = run_program(bin_dir / c.program, dir.path());
  run.output = dir.read_file("output.txt");
  std::string problem = run_problem(c, run);

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  if (names != std::set<std::string>{"input.txt", "output.txt"}) {
    std::string listed;
    for (const std::string& name : names) listed += " \"" + name + "\"";
    problem += (problem.empty() ? "" : "; ") + std::string("directory holds") +
               (listed.empty() ? " nothing" : listed);
  }
  if (dir.read_file("input.txt") != c.input) {
    problem += (problem.empty() ? "" : "; ") + std::string("input.txt changed");
  }
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: parallel_load <bin dir> <cases folder>\n";
    return 2;
  }
  const std::filesystem::path bin_dir = argv[1];
  const std::vector<CaseTable> tables = load_case_tables(argv[2]);

  std::vector<const Case*> cases;
  bool malformed = false;
  for (const CaseTable& table : tables) {
    for (const std::string& error : table.errors) {
      std::cout << "ERROR " << error << "\n";
      malformed = true;
    }
    for (const Case& c : table.cases) cases.push_back(&c);
  }
  if (cases.empty()) {
    std::cout << "no cases in " << argv[2] << "\n";
    return 1;
  }
  // A fixed seed: the same order on every run of the test.
  std::mt19937 generator(20261221);
  std::shuffle(cases.begin(), cases.end(), generator);

  const std::size_t runs = std::max(kMinimumRuns, cases.size());
  const unsigned workers = kWorkers;
  const Clock::time_point start = Clock::now();

  std::atomic<std::size_t> next{0};
  std::mutex mutex;  // guards everything below
  std::condition_variable all_done;
  unsigned finished_workers = 0;
  std::size_t completed = 0;
  std::vector<std::string> failures;
  // The run each worker is in and when it started, for the hang check.
  std::vector<const Case*> in_progress(workers, nullptr);
  std::vector<Clock::time_point> started(workers);

  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (;;) {
        const std::size_t i = next++;
        if (i >= runs) break;
        const Case& c = *cases[i % cases.size()];
        {
          const std::lock_guard<std::mutex> lock(mutex);
          in_progress[w] = &c;
          started[w] = Clock::now();
        }
        std::string problem;
        try {
          problem = check_run(bin_dir, c);
        } catch (const std::exception& e) {
          problem = std::string("cannot run: ") + e.what();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        in_progress[w] = nullptr;
        ++completed;
        if (!problem.empty()) {
          failures.push_back("FAIL " + c.where + " " + c.program + " [" +
                             c.name + "] (run " + std::to_string(i + 1) +
                             "): " + problem);
        }
      }
      const std::lock_guard<std::mutex> lock(mutex);
      ++finished_workers;
      all_done.notify_one();
    });
  }

  // Wait for the workers; every few seconds, look for a run that hangs.
  std::unique_lock<std::mutex> lock(mutex);
  std::vector<const Case*> hung;
  while (!all_done.wait_for(lock, std::chrono::seconds(5),
                            [&] { return finished_workers == workers; })) {
    const Clock::time_point now = Clock::now();
    for (unsigned w = 0; w < workers; ++w) {
      if (in_progress[w] != nullptr && now - started[w] > kHangLimit) {
        hung.push_back(in_progress[w]);
      }
    }
    if (!hung.empty()) break;
  }
  const bool ended = hung.empty();
  const double seconds =
      std::chrono::duration<double>(Clock::now() - start).count();

  std::sort(failures.begin(), failures.end());
  for (std::size_t k = 0; k < failures.size() && k < kFailuresShown; ++k) {
    std::cout << failures[k] << "\n";
  }
  if (failures.size() > kFailuresShown) {
    std::cout << "... and " << failures.size() - kFailuresShown
              << " more failures\n";
  }
  std::cout << completed - failures.size() << " of " << runs << " runs passed ("
            << cases.size() << " cases of " << tables.size() << " programs, "
            << workers << " workers, " << seconds << " s)\n";

  if (!ended) {
    // A run that never ends: name it and leave without waiting for it.
    for (const Case* c : hung) {
      std::cout << "HANGS " << c->where << " " << c->program << " [" << c->name
                << "]: not ended after "
                << std::chrono::duration<double>(kHangLimit).count() << " s\n";
    }
    std::cout.flush();
    std::_Exit(1);
  }
  lock.unlock();
  for (std::thread& thread : threads) thread.join();

  return failures.empty() && completed == runs && !malformed ? 0 : 1;
}
