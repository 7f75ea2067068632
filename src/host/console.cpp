/*
 * Implements two consoles: one drives the terminal through standard output, standard error and
 * single-key reads, the other records the same calls in strings.
 */
#include "host/console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace qf::host {

TerminalConsole::TerminalConsole() : ansi_(::isatty(STDOUT_FILENO) == 1) {}

void TerminalConsole::SetColor(int color) {
  if (!ansi_) return;
  // The 16-colour text palette: 0-7 dark, 8-15 bright; its order differs from ANSI's.
  static const int kAnsi[8] = {30, 34, 32, 36, 31, 35, 33, 37};
  color &= 15;
  // For color 12, 12 & 7 picks entry 4, which is 31, and 1 makes it bold; 22 turns bold off again
  // for colors 0-7.
  std::printf("\x1b[%d;%dm", color >= 8 ? 1 : 22, kAnsi[color & 7]);
}

void TerminalConsole::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void TerminalConsole::ClearScreen() {
  if (ansi_) std::fputs("\x1b[2J\x1b[H", stdout);
}

void TerminalConsole::WriteDiagnostic(std::string_view line) {
  // After what is already on the screen, so the two streams interleave in order.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

int TerminalConsole::WaitKey() {
  // Buffered text, such as a prompt, must be visible before the wait.
  std::fflush(stdout);
  if (::isatty(STDIN_FILENO) != 1) return 27;
  termios saved;
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return 27;
  termios raw = saved;
  // Without ICANON the read returns at one key instead of a whole line; without ECHO the key is
  // not shown. `saved` keeps the settings to restore.
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char ch = 27;
  ssize_t n = ::read(STDIN_FILENO, &ch, 1);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return n == 1 ? ch : 27;
}

void CaptureConsole::SetColor(int c) {
  color = c;
  log += "<c" + std::to_string(c) + ">";
}

void CaptureConsole::Write(std::string_view t) {
  text.append(t);
  log.append(t);
}

void CaptureConsole::ClearScreen() { log += "<cls>"; }

void CaptureConsole::WriteDiagnostic(std::string_view line) {
  diagnostics.append(line);
  diagnostics += '\n';
}

}  // namespace qf::host
