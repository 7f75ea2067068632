// Tables of statements that must stop the compilation with a given error.
//
// ExpectErrors runs each case on a fresh fixture, handing its statements to
// `compile` one after the other, and checks the error the last of them (or an
// earlier one) raised: its number and its text. ExpectCompilerErrors does the
// same for whole sources given to the built compiler.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/compilation.h"
#include "support/e2e.h"

namespace qf::test {

inline constexpr int kNoError = -1;

struct ErrorCase {
  std::vector<std::string> statements;             // compiled in order on one fixture
  int code;                                        // the error number, or kNoError
  std::optional<std::string> text = std::nullopt;  // the error's text (see TextCheck); none: not checked
};

enum class TextCheck {
  kContains,  // the error's text holds `text`
  kEquals,    // the error's text is `text`
};

// `compile(fixture, statement)` compiles one statement on the case's fixture.
template <typename Fixture, typename Compile>
void ExpectErrors(const std::vector<ErrorCase>& cases, Compile compile, TextCheck check = TextCheck::kContains) {
  for (const ErrorCase& k : cases) {
    std::string joined;
    for (const std::string& s : k.statements) joined += (joined.empty() ? "" : " / ") + s;
    SCOPED_TRACE(joined);
    Fixture fixture;
    int code = kNoError;
    std::string text;
    try {
      for (const std::string& s : k.statements) compile(fixture, s);
    } catch (const CompileError& e) {
      code = static_cast<int>(e.code);
      text = e.text;
    }
    EXPECT_EQ(code, k.code) << text;
    if (!k.text) continue;
    if (check == TextCheck::kEquals) {
      EXPECT_EQ(text, *k.text);
    } else {
      EXPECT_NE(text.find(*k.text), std::string::npos) << text;
    }
  }
}

// A whole source the built compiler must refuse, with `message` in what it
// prints.
struct CompilerErrorCase {
  std::string source;
  std::string message;
  std::string options = "";  // compiler options
};

inline void ExpectCompilerErrors(const std::vector<CompilerErrorCase>& cases) {
  for (const CompilerErrorCase& k : cases) {
    SCOPED_TRACE(k.source);
    Program p(k.source);
    RunResult compiled = p.Compile(k.options);
    EXPECT_EQ(compiled.status, 1);
    EXPECT_NE(compiled.output.find(k.message), std::string::npos) << compiled.output;
    EXPECT_EQ(compiled.output.find("File created !"), std::string::npos);
  }
}

}  // namespace qf::test
