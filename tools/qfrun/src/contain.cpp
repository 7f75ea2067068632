#include "contain.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qfrun {

struct ScreenMirror::Shared {
  uint64_t last_block;
  uint64_t instructions;
  uint64_t rows;  // rows scrolled off; row i is at slot i % kRowCapacity
  uint8_t low[kLowSize];
  char slots[kRowCapacity][TextScreen::kCols];
};

ScreenMirror::ScreenMirror() {
  // Pages are touched only as rows scroll off: most of the row slots stay
  // unbacked.
  void* p = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p != MAP_FAILED) shared_ = static_cast<Shared*>(p);
}

ScreenMirror::~ScreenMirror() {
  if (shared_) munmap(shared_, sizeof(Shared));
}

uint8_t* ScreenMirror::low() const { return shared_->low; }

void ScreenMirror::publish(const TextScreen& screen, const uint8_t* low) {
  if (low != shared_->low) {
    size_t cells = TextScreen::kCols * TextScreen::kRows * 2;
    std::memcpy(shared_->low + TextScreen::kVideo, low + TextScreen::kVideo, cells);
  }
  const auto& rows = screen.scrolled();
  if (rows.size() < shared_->rows) shared_->rows = 0;  // the screen was cleared
  for (uint64_t i = shared_->rows; i < rows.size(); ++i) {
    char* slot = shared_->slots[i % kRowCapacity];
    std::memset(slot, ' ', TextScreen::kCols);
    std::memcpy(slot, rows[i].data(), std::min<size_t>(rows[i].size(), TextScreen::kCols));
  }
  shared_->rows = rows.size();
}

void ScreenMirror::note_block(uint64_t linear, uint64_t instructions) {
  shared_->last_block = linear;
  shared_->instructions = instructions;
}

std::string ScreenMirror::render(bool raw) const {
  TextScreen screen(shared_->low);
  uint64_t n = shared_->rows;
  std::vector<std::string> rows;
  for (uint64_t i = n > kRowCapacity ? n - kRowCapacity : 0; i < n; ++i)
    rows.emplace_back(shared_->slots[i % kRowCapacity], TextScreen::kCols);
  screen.restore_scrolled(std::move(rows));
  return screen.render(raw);
}

uint64_t ScreenMirror::last_block() const { return shared_->last_block; }
uint64_t ScreenMirror::instructions() const { return shared_->instructions; }

namespace {

// The result travels from the child through a pipe.
void put_u64(std::string* out, uint64_t v) { out->append(reinterpret_cast<const char*>(&v), 8); }
void put_text(std::string* out, const std::string& s) {
  put_u64(out, s.size());
  *out += s;
}

std::string encode(const RunResult& r) {
  std::string out;
  put_u64(&out, static_cast<uint64_t>(r.outcome));
  put_u64(&out, static_cast<uint64_t>(static_cast<int64_t>(r.exit_code)));
  put_u64(&out, r.instructions);
  put_u64(&out, r.peak_memory);
  put_u64(&out, r.work);
  put_text(&out, r.message);
  put_text(&out, r.screen);
  return out;
}

bool decode(const std::string& in, RunResult* r) {
  size_t at = 0;
  auto u64 = [&](uint64_t* v) {
    if (in.size() - at < 8) return false;
    std::memcpy(v, in.data() + at, 8);
    at += 8;
    return true;
  };
  auto text = [&](std::string* s) {
    uint64_t n;
    if (!u64(&n) || in.size() - at < n) return false;
    s->assign(in, at, n);
    at += n;
    return true;
  };
  uint64_t outcome, code;
  if (!u64(&outcome) || !u64(&code) || !u64(&r->instructions) || !u64(&r->peak_memory) || !u64(&r->work) || !text(&r->message) ||
      !text(&r->screen) || at != in.size() || outcome > static_cast<uint64_t>(Outcome::Interrupted))
    return false;
  r->outcome = static_cast<Outcome>(outcome);
  r->exit_code = static_cast<int>(static_cast<int64_t>(code));
  return true;
}

bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

RunResult run_isolated(bool raw, const std::function<RunResult(ScreenMirror*)>& body) {
  ScreenMirror mirror;
  int fds[2];
  if (!mirror.ok() || pipe(fds) != 0) return body(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return body(nullptr);
  }
  if (child == 0) {
    close(fds[0]);
    // The child does not outlive qfrun.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) _exit(kStatusFault);
    RunResult r = body(&mirror);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(write_all(fds[1], encode(r)) ? 0 : kStatusFault);
  }
  close(fds[1]);
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  RunResult r;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && decode(data, &r)) return r;
  // The emulator died inside the child: the screen as the program left it.
  r = RunResult{};
  r.outcome = Outcome::Fault;
  r.exit_code = kStatusFault;
  char what[160];
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    const char* name = sigabbrev_np(sig);
    std::snprintf(what, sizeof what, "qfrun: the CPU emulator failed (signal %d, SIG%s)", sig, name ? name : "?");
  } else {
    std::snprintf(what, sizeof what, "qfrun: the CPU emulator failed (its process ended with status %d)",
                  WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  char where[80];
  std::snprintf(where, sizeof where, " after the block at linear address %08llX",
                static_cast<unsigned long long>(mirror.last_block()));
  r.message = std::string(what) + where;
  r.instructions = mirror.instructions();
  r.screen = mirror.render(raw);
  return r;
}

}  // namespace qfrun
