// Reads the fenced examples out of a Markdown guide: every block marked
// `basic` is a program; the fenced block right after it, when it is marked
// `output` or `error`, holds what the program prints or the compiler's report.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace qf::test {

struct DocExample {
  int line = 0;          // line of the ```basic fence in the guide (1-based)
  std::string source;    // the program
  std::string kind;      // "output", "error" or "" (nothing to compare)
  std::string expected;  // the block after the program
};

// GoogleTest names an example by its line instead of dumping its bytes.
inline void PrintTo(const DocExample& e, std::ostream* os) { *os << "docs/language.md:" << e.line; }

namespace doc_detail {

struct Fence {
  int line = 0;
  std::string info;  // the word after the opening fence
  std::string body;
};

inline bool IsFence(const std::string& line) { return line.rfind("```", 0) == 0; }

// Every fenced block of the document, in order; an unclosed block runs to
// the end.
inline std::vector<Fence> Fences(const std::string& text) {
  std::vector<Fence> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  Fence* open = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsFence(line)) {
      if (open) open->body += line + "\n";
      continue;
    }
    if (open) {
      open = nullptr;
      continue;
    }
    std::string info = line.substr(3);
    while (!info.empty() && info.back() == ' ') info.pop_back();
    out.push_back({number, info, ""});
    open = &out.back();
  }
  return out;
}

}  // namespace doc_detail

// The `basic` blocks with what follows each. A `basic` block followed by
// another `basic` block, or by a block of another kind, has nothing to compare.
inline std::vector<DocExample> DocExamples(const std::string& text) {
  std::vector<DocExample> out;
  const auto fences = doc_detail::Fences(text);
  for (std::size_t i = 0; i < fences.size(); ++i) {
    if (fences[i].info != "basic") continue;
    DocExample e{fences[i].line, fences[i].body, "", ""};
    if (i + 1 < fences.size() && (fences[i + 1].info == "output" || fences[i + 1].info == "error")) {
      e.kind = fences[i + 1].info;
      e.expected = fences[i + 1].body;
    }
    out.push_back(e);
  }
  return out;
}

}  // namespace qf::test
