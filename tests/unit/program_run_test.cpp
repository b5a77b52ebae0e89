// Starting programs from many threads at once, as the parallel load test
// does: no child may hold the pipe of a run that another thread is making
// at the same time (a child holding another run's pipe open delays or
// blocks the end of that run's output).
//
// Each child lists its descriptors with their targets. A child's standard
// output is its own run's pipe, so the standard outputs of all children name
// every run's pipe; no child may hold any of them on another descriptor.
// Other descriptors a child may inherit are not checked: an instrumented
// build's runtime opens short-lived pipes of its own without close-on-exec
// (the vptr check probes memory through one), and a child started at that
// moment inherits them, which does the runs no harm.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_run.h"

namespace {

using evaluators::testing::ProgramRun;
using evaluators::testing::run_program;
using evaluators::testing::ScratchDirectory;

// The descriptors of a child and their targets, from `ls -l` of its own
// descriptor table: lines "... <fd> -> <target>".
std::map<int, std::string> descriptor_targets(const std::string& listing) {
  std::map<int, std::string> targets;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t arrow = line.find(" -> ");
    if (arrow == std::string::npos) continue;
    const std::size_t name = line.rfind(' ', arrow - 1);
    targets[std::stoi(line.substr(name + 1, arrow - name - 1))] =
        line.substr(arrow + 4);
  }
  return targets;
}

bool is_pipe(const std::string& target) {
  return target.rfind("pipe:[", 0) == 0;
}

TEST(RunProgram, ChildrenStartedFromManyThreadsInheritNoOtherRunsPipe) {
  ScratchDirectory dir;
  // A fixed number of threads, so that the test starts the same runs on
  // every machine; more than the cores of most, so that starts overlap.
  constexpr int kThreads = 16;
  constexpr int kRunsPerThread = 40;
  std::mutex mutex;
  std::vector<std::map<int, std::string>> children;
  std::vector<std::string> failed_runs;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < kRunsPerThread; ++i) {
        const ProgramRun run =
            run_program("/bin/ls", dir.path(), {"-l", "/proc/self/fd"});
        std::map<int, std::string> targets =
            descriptor_targets(run.standard_output);
        const std::lock_guard<std::mutex> lock(mutex);
        if (run.exit_status != 0 || !targets.contains(1) ||
            !is_pipe(targets.at(1))) {
          failed_runs.push_back(run.standard_output);
        } else {
          children.push_back(std::move(targets));
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  ASSERT_TRUE(failed_runs.empty())
      << failed_runs.size()
      << " runs did not list their descriptors with their "
      << "standard output on a pipe, e.g.:\n"
      << failed_runs.front();

  std::set<std::string> run_pipes;
  for (const auto& child : children) run_pipes.insert(child.at(1));
  ASSERT_EQ(run_pipes.size(), children.size()) << "two runs shared one pipe";

  std::vector<std::string> holding;
  for (const auto& child : children) {
    for (const auto& [fd, target] : child) {
      if (fd != 1 && run_pipes.contains(target)) {
        holding.push_back("a child of the run on " + child.at(1) + " holds " +
                          target + " on descriptor " + std::to_string(fd));
      }
    }
  }
  EXPECT_TRUE(holding.empty())
      << holding.size() << " other runs' pipes held, e.g. " << holding.front();
}

}  // namespace
