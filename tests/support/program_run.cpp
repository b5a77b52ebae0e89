#include "tests/support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace evaluators::testing {

ScratchDirectory::ScratchDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "evaluator-run-XXXXXX")
          .string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::write_file(const std::string& name,
                                  const std::string& text) const {
  std::ofstream file(path_ / name, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + name);
}

std::optional<std::string> ScratchDirectory::read_file(
    const std::string& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

namespace {

// The words of EVALUATORS_TEST_WRAPPER, split at blanks: a command (its
// first word an absolute path) that is started with the program's path and
// arguments after its own, e.g. a memory checker. None when it is unset.
std::vector<std::string> wrapper_command() {
  std::vector<std::string> words;
  if (const char* wrapper = std::getenv("EVALUATORS_TEST_WRAPPER")) {
    std::istringstream in(wrapper);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace

ProgramRun run_program(const std::filesystem::path& program,
                       const std::filesystem::path& directory,
                       const std::vector<std::string>& arguments) {
  std::vector<std::string> argv_text = wrapper_command();
  argv_text.push_back(std::filesystem::absolute(program).string());
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The programs read no environment; pass on only what the sanitizer
  // runtimes of an instrumented build look at.
  std::vector<std::string> env_text;
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) {
      env_text.push_back(std::string(name) + "=" + value);
    }
  }
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Both ends close on exec: a child that another thread starts while this
  // run is in progress must not hold this pipe open, or the read below would
  // not see the end of the output until that other child had ended too.
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  // posix_spawn rather than fork: it is safe while other threads start
  // programs too, and it does not copy this process's address space, which
  // in a sanitizer build is large enough that forks from many threads at
  // once take most of the time of a run.
  posix_spawn_file_actions_t actions;
  int error = posix_spawn_file_actions_init(&actions);
  if (error == 0) {
    // The copy on standard output is not close-on-exec.
    error =
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    if (error == 0) {
      error = posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    if (error != 0) posix_spawn_file_actions_destroy(&actions);
  }
  if (error != 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    throw std::system_error(error, std::generic_category(),
                            "posix_spawn_file_actions");
  }
  pid_t child = -1;
  const int spawn_error =
      posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    if (spawn_error == EAGAIN || spawn_error == ENOMEM) {
      throw std::system_error(spawn_error, std::generic_category(),
                              "posix_spawn");
    }
    // No such directory or program, or not executable: the status a shell
    // gives a command that cannot be run.
    ProgramRun failed;
    failed.exit_status = 127;
    return failed;
  }
  close(pipe_ends[1]);
  ProgramRun run;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
    if (got > 0) {
      run.standard_output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  return run;
}

FreshRun run_on_input(const std::filesystem::path& program,
                      const std::string& input) {
  ScratchDirectory dir;
  dir.write_file("input.txt", input);
  FreshRun result;
  static_cast<ProgramRun&>(result) = run_program(program, dir.path());
  result.output = dir.read_file("output.txt");
  return result;
}

}  // namespace evaluators::testing
