// Starting programs from many threads at once, as the parallel load test
// does: each child must inherit only the descriptors that every child gets,
// never the pipe of a run that another thread is making at the same time
// (a child holding another run's pipe open delays or blocks the end of that
// run's output).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_run.h"

namespace {

using evaluators::testing::ProgramRun;
using evaluators::testing::ScratchDirectory;
using evaluators::testing::run_program;

// ls of its own descriptor table: the descriptors the child was started
// with, and the one that ls opens to read the table.
ProgramRun list_descriptors(const ScratchDirectory& dir) {
  return run_program("/bin/ls", dir.path(), {"/proc/self/fd"});
}

TEST(RunProgram, ChildrenStartedFromManyThreadsInheritNoOtherRunsPipe) {
  ScratchDirectory dir;
  // Started alone: whatever this test process hands every child (its own
  // standard streams and anything it inherited), plus the child's pipe.
  const ProgramRun alone = list_descriptors(dir);
  ASSERT_EQ(alone.exit_status, 0);
  ASSERT_FALSE(alone.standard_output.empty());

  const unsigned threads = 2 * std::max(1u, std::thread::hardware_concurrency());
  constexpr int kRunsPerThread = 40;
  std::mutex mutex;
  std::vector<std::string> differing;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < kRunsPerThread; ++i) {
        const ProgramRun run = list_descriptors(dir);
        if (run.exit_status != 0 || run.standard_output != alone.standard_output) {
          const std::lock_guard<std::mutex> lock(mutex);
          differing.push_back(run.standard_output);
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_TRUE(differing.empty())
      << differing.size() << " of " << threads * kRunsPerThread
      << " children saw other descriptors than one started alone:\n"
      << alone.standard_output << "--- e.g.\n"
      << (differing.empty() ? "" : differing.front());
}

}  // namespace
