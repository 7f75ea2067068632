#include "host/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "host/interrupt.h"

extern char** environ;

namespace qf::host {

namespace {

constexpr int kWaitStepMs = 20;

// Closes both ends of a pipe on every path out of RunTool.
struct Pipe {
  int fd[2] = {-1, -1};
  ~Pipe() {
    for (int f : fd)
      if (f >= 0) ::close(f);
  }
  void CloseEnd(int i) {
    if (fd[i] >= 0) ::close(fd[i]);
    // The -1 keeps the destructor from closing the same descriptor number twice.
    fd[i] = -1;
  }
};

// Ends the tool of an interrupted run at once (what it wrote is in the
// private directory, removed as the run unwinds) and unwinds the run.
[[noreturn]] void StopTool(pid_t pid, int signal) {
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  throw Interrupted{signal};
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv) {
  ToolResult result;
  if (argv.empty()) return result;
  Pipe out;
  if (::pipe2(out.fd, O_CLOEXEC) != 0) return result;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  out.CloseEnd(1);
  if (rc != 0) return result;  // NotFound: no such program, or it cannot be started

  // Waits in short steps: an interruption stops the tool and ends the wait.
  char buf[4096];
  for (;;) {
    if (int signal = PendingInterrupt()) StopTool(pid, signal);
    pollfd ready = {out.fd[0], POLLIN, 0};
    if (::poll(&ready, 1, kWaitStepMs) <= 0) continue;
    ssize_t n = ::read(out.fd[0], buf, sizeof buf);
    if (n > 0) {
      result.output.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  int status = 0;
  for (;;) {
    pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid || (ended < 0 && errno != EINTR)) break;
    if (int signal = PendingInterrupt()) StopTool(pid, signal);
    ::usleep(kWaitStepMs * 1000);
  }
  if (WIFSIGNALED(status)) {
    result.outcome = ToolOutcome::Signalled;
    result.status = WTERMSIG(status);
  } else {
    result.outcome = ToolOutcome::Exited;
    result.status = WEXITSTATUS(status);
  }
  return result;
}

std::string MakeScratchDirectory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/qforge-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) return "";
  return pattern;
}

void RemoveTree(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a failed removal through ec, which is ignored, instead of
  // throwing.
  std::filesystem::remove_all(path, ec);
}

}  // namespace qf::host
