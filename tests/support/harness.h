// A compilation set up for tests: a console that records, a private
// directory for files of the test, and the code and data work files open, so
// that a generator can be called directly and its lines read back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/compilation.h"
#include "frontend/token.h"
#include "frontend/tokenizer.h"
#include "host/emit.h"

namespace qf::test {

inline std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qftest-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  return std::string(buf.data());
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The lines of a work file (none when there is no such work file).
inline std::vector<std::string> WorkLines(const host::Channels& files, const std::string& name) {
  std::vector<std::string> lines;
  const std::string* text = files.WorkText(name);
  if (!text) return lines;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class TestCompilation {
 public:
  host::CaptureConsole console;
  host::Host host;
  std::string dir;  // private directory, removed at the end
  std::unique_ptr<Compilation> c;

  TestCompilation() {
    host.console = &console;
    host.getEnv = [](const std::string&) { return std::string(); };
    dir = MakeTempDir();
    c = std::make_unique<Compilation>(host);
    c->files.OpenWork(kChCode, c->work.codeFile, host::OpenMode::Output);
    c->files.OpenWork(kChData, c->work.dataFile, host::OpenMode::Output);
  }
  ~TestCompilation() {
    c.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Makes `statement` the current line, with the cursor after its first
  // `skipTokens` tokens (the keyword a generator is entered after).
  void SetLine(const std::string& statement, int skipTokens = 0) {
    c->tok.CurrentLine = statement;
    c->tok.LineCursor = 0;
    c->drv.SourceLineText = statement;
    for (int i = 0; i < skipTokens; ++i) NextToken(*c);
  }

  // The statement as the compile loop hands it to its generator: read up to
  // after its keyword.
  TokenCursor& Statement(const std::string& statement) {
    SetLine(statement);
    cursor.emplace(TokenCursor::OfStatement(*c));
    cursor->Next();
    return *cursor;
  }
  // The statement SetLine set, with the cursor where SetLine left the scanner.
  TokenCursor& Resume() {
    const int at = c->tok.LineCursor;
    cursor.emplace(TokenCursor::OfStatement(*c));
    while (cursor->End() < at && !cursor->AtEnd()) cursor->Next();
    return *cursor;
  }
  std::optional<TokenCursor> cursor;

  // Closes the code and data files and returns their lines.
  std::vector<std::string> Code() {
    c->files.Close(kChCode);
    return WorkLines(c->files, c->work.codeFile);
  }
  std::vector<std::string> Data() {
    c->files.Close(kChData);
    return WorkLines(c->files, c->work.dataFile);
  }
  // The code lines without comment lines (those starting with ";").
  std::vector<std::string> Instructions() {
    std::vector<std::string> out;
    for (auto& l : Code())
      if (l.empty() || l[0] != ';') out.push_back(l);
    return out;
  }

  // Runs `fn` and returns the error code it raised, or -1 when none.
  template <typename F>
  int ErrorOf(F fn) {
    try {
      fn();
    } catch (const CompileError& e) {
      lastError = e.text;
      return static_cast<int>(e.code);
    }
    return -1;
  }
  std::string lastError;
};

inline std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace qf::test
