// The text console the compiler talks to: 16-colour foreground, clear screen,
// text with or without a line end, and one key.
#pragma once

#include <string>
#include <string_view>

namespace qf::host {

class Console {
 public:
  virtual ~Console() = default;
  virtual void SetColor(int color) = 0;
  virtual void Write(std::string_view text) = 0;
  virtual void ClearScreen() = 0;
  // Waits for one key and returns its character code; 27 (ESC) when no key
  // can be read.
  virtual int WaitKey() = 0;
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\n");
  }
  // One line for standard error: a diagnostic an editor reads, or a note
  // about the command line.
  virtual void WriteDiagnostic(std::string_view line) = 0;
};

// Standard output. ANSI colours and clearing only when it is a terminal; a
// key is read from standard input only when that is a terminal (else ESC).
class TerminalConsole : public Console {
 public:
  TerminalConsole();
  void SetColor(int color) override;
  void Write(std::string_view text) override;
  void ClearScreen() override;
  int WaitKey() override;
  void WriteDiagnostic(std::string_view line) override;

 private:
  bool ansi_;
};

// Records everything, for tests: `text` holds what was written, `log` the
// same with colour changes as "<cN>" and clears as "<cls>", `diagnostics`
// the lines meant for standard error.
class CaptureConsole : public Console {
 public:
  std::string text;
  std::string log;
  std::string diagnostics;
  int key = 27;
  int color = 7;
  void SetColor(int c) override;
  void Write(std::string_view t) override;
  void ClearScreen() override;
  int WaitKey() override { return key; }
  void WriteDiagnostic(std::string_view line) override;
};

}  // namespace qf::host
