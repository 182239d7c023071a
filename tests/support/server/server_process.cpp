/*
 * Runs the server program as a child process for as long as the object lives. The constructor
 * forks, then blocks until the child's first line of output gives the address, or throws. Every
 * way out goes through End, which signals the child, reaps it and closes the pipe.
 */
#include "support/server/server_process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lorvane::server {
namespace {

using std::chrono::steady_clock;

constexpr auto StartLimit = std::chrono::seconds(20);
constexpr auto StopLimit = std::chrono::seconds(10);
constexpr std::string_view Listening = "Listening on ";

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& database,
                             const std::vector<std::string>& arguments) {
  std::vector<std::string> words{LORVANE_SERVER_PROGRAM, "--db", database.string(), "--port", "0"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not change or grow from here until
  // execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int pipe[2];
  // Close-on-exec drops both ends in the new program; the copy that dup2 puts on standard output
  // lacks the flag and stays open.
  if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
  pid_ = fork();
  if (pid_ == 0) {
    // A test that crashes takes its server with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(pipe[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails. It leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies ends the stream, and the read below
  // fails at once instead of waiting out StartLimit.
  close(pipe[1]);
  output_ = pipe[0];
  if (pid_ < 0) {
    close(output_);
    throw std::runtime_error(fmt::format("cannot start {}", argv[0]));
  }

  // Its first line names the address.
  std::string line;
  const auto deadline = steady_clock::now() + StartLimit;
  while (!line.ends_with('\n')) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
    pollfd waiting{output_, POLLIN, 0};
    char letter = 0;
    // Polling with the time that is left holds the whole line to one deadline, however slowly its
    // letters arrive.
    if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1 ||
        read(output_, &letter, 1) != 1) {
      // A constructor that throws gets no destructor call, so the child has to be ended here.
      End(SIGKILL);
      throw std::runtime_error(fmt::format("the server did not start; it said \"{}\"", line));
    }
    line += letter;
  }
  line.pop_back();
  if (!line.starts_with(Listening)) {
    End(SIGKILL);
    throw std::runtime_error(fmt::format("the server said \"{}\"", line));
  }
  url_ = line.substr(Listening.size());
}

ServerProcess::~ServerProcess() { End(SIGTERM); }

void ServerProcess::Kill() { End(SIGKILL); }

void ServerProcess::End(int signal) {
  if (pid_ > 0) {
    kill(pid_, signal);
    const auto deadline = steady_clock::now() + StopLimit;
    // Zero means that the child still runs. After StopLimit it is killed outright, and the
    // blocking wait reaps it.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Resetting both fields makes a second call do nothing, as when the destructor follows Kill.
    pid_ = -1;
  }
  if (output_ >= 0) close(output_);
  output_ = -1;
}

}  // namespace lorvane::server
