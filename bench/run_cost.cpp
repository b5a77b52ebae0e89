// Wall time of one run of a program, the way its callers pay it: a fresh
// process started in a directory that holds "input.txt", waited for, and the
// next one started only then.
//
//   run_cost input <N>                 print N input values (a fixed
//                                      pseudo-random sequence, "%f" form)
//   run_cost time <runs> <input file> <program> [<input file> <program>]...
//
// `time` gives every program a scratch directory of its own holding its
// input file as "input.txt", starts every program there a few times to warm
// the caches, and then <runs> rounds, each starting every program once, each
// round beginning with the next program, so that the programs measured side
// by side share the machine's state. Each run is posix_spawn
// and waitpid, timed with the monotonic clock, with an empty environment and
// standard output discarded. It prints one line per program: the median,
// the 10th and the 90th percentile of the time per run in microseconds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// splitmix64: a fixed, portable sequence, so every machine times the same
// input text.
std::uint64_t next_random(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// N values in [0, 1) with six digits after the point, the form the
// programs themselves write.
int print_input(long count) {
  std::uint64_t state = 20261221;
  for (long k = 0; k < count; ++k) {
    const std::uint64_t micro = next_random(state) % 1000000;
    std::printf("0.%06" PRIu64 "%c", micro, k + 1 < count ? ' ' : '\n');
  }
  return 0;
}

// One run of `program` in the current directory; the elapsed time in
// microseconds, or a negative value when it could not be started or did not
// exit with status 0.
double timed_run(const std::string& program,
                 const posix_spawn_file_actions_t& actions) {
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  char* envp[] = {nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp) !=
      0) {
    return -1.0;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const std::chrono::duration<double, std::micro> spent =
      std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return spent.count();
}

double percentile(std::vector<double> times, double fraction) {
  const std::size_t k = std::size_t(fraction * double(times.size() - 1) + 0.5);
  std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(k),
                   times.end());
  return times[k];
}

struct Measured {
  std::string program;
  std::string input_file;
  std::string directory;
  std::vector<double> times;
};

int time_programs(long runs, std::vector<Measured>& measured) {
  if (runs < 1) {
    std::fprintf(stderr, "no runs\n");
    return 2;
  }
  for (Measured& m : measured) {
    std::string scratch =
        (std::filesystem::temp_directory_path() / "run-cost-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) {
      std::perror("mkdtemp");
      return 2;
    }
    m.directory = scratch;
    std::error_code copied;
    std::filesystem::copy_file(
        m.input_file, std::filesystem::path(scratch) / "input.txt", copied);
    if (copied) {
      std::fprintf(stderr, "cannot copy %s\n", m.input_file.c_str());
      return 2;
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);

  bool failed = false;
  const long warm_up = 20;
  for (long round = 0; round < warm_up + runs && !failed; ++round) {
    // Each round starts with the next program, so that none is always
    // the first after the previous round's last.
    for (std::size_t step = 0; step < measured.size(); ++step) {
      Measured& m = measured[(std::size_t(round) + step) % measured.size()];
      if (chdir(m.directory.c_str()) != 0) {
        std::perror("chdir");
        failed = true;
        break;
      }
      const double spent = timed_run(m.program, actions);
      if (spent < 0) {
        std::fprintf(stderr, "%s did not run to exit status 0\n",
                     m.program.c_str());
        failed = true;
        break;
      }
      if (round >= warm_up) m.times.push_back(spent);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  for (const Measured& m : measured) {
    std::error_code ignored;
    std::filesystem::remove_all(m.directory, ignored);
  }
  if (failed) return 1;

  for (const Measured& m : measured) {
    std::printf("%s %.1f %.1f %.1f\n", m.program.c_str(),
                percentile(m.times, 0.5), percentile(m.times, 0.1),
                percentile(m.times, 0.9));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "input") == 0) {
    return print_input(std::atol(argv[2]));
  }
  if (argc >= 5 && argc % 2 == 1 && std::strcmp(argv[1], "time") == 0) {
    std::vector<Measured> measured;
    for (int k = 3; k + 1 < argc; k += 2) {
      measured.push_back(
          {std::filesystem::absolute(argv[k + 1]).string(), argv[k], "", {}});
    }
    return time_programs(std::atol(argv[2]), measured);
  }
  std::fprintf(stderr,
               "usage: run_cost input <N>\n"
               "       run_cost time <runs> <input file> <program>"
               " [<input file> <program>]...\n");
  return 2;
}
