/*
 * Keeps two tables in the compilation: names that have been defined and the first use of each name
 * that is jumped to. Definitions and uses can arrive in either order, because nothing is compared
 * until CheckLabelUses runs after the last statement. Names are lowercased before they are stored
 * or looked up, so "Again" and "AGAIN" are one label.
 */
#include "symbols/labels.h"

#include "frontend/tokenizer.h"

namespace qf {

bool IsLabelCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '$' ||
         ch == '#' || ch == '@' || ch == '~' || ch == '.' || ch == '?';
}

void DefineLabel(Compilation& c, const std::string& name, const std::string& written) {
  if (!c.sym.Labels.defined.insert(Lower(name)).second) ReportError(c, "Label already defined: " + written);
}

// Takes "  qfprog_Again: nop" as a definition of "again". The colon must directly follow the name,
// and a repeated definition is silently accepted here, unlike in DefineLabel.
void NoteAssemblyLabel(Compilation& c, std::string_view line) {
  constexpr std::string_view kPrefix = "qfprog_";
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line.size() - start <= kPrefix.size()) return;
  if (Lower(line.substr(start, kPrefix.size())) != kPrefix) return;
  std::size_t name = start + kPrefix.size();
  std::size_t end = name;
  while (end < line.size() && IsLabelCharacter(line[end])) ++end;
  if (end > name && end < line.size() && line[end] == ':')
    c.sym.Labels.defined.insert(Lower(line.substr(name, end - name)));
}

void UseLabel(Compilation& c, const std::string& name) {
  LabelTable& t = c.sym.Labels;
  // The first use of each name is the one a report shows.
  if (!t.usedNames.insert(Lower(name)).second) return;
  // Copies the source position now, since the line counters will have moved on by the time the use
  // is checked.
  const DriverState& d = c.drv;
  LabelUse use;
  use.written = name;
  use.level = d.IncludeLevel;
  if (d.IncludeLevel >= 0 && d.IncludeLevel < DriverState::kIncludeLevels) {
    use.line = d.LineCounter[static_cast<std::size_t>(d.IncludeLevel)];
    use.file = d.FileNameTable[static_cast<std::size_t>(d.IncludeLevel)];
  }
  use.lineText = d.SourceLineText;
  t.uses.push_back(std::move(use));
}

void CheckLabelUses(Compilation& c) {
  for (const LabelUse& use : c.sym.Labels.uses) {
    if (c.sym.Labels.defined.count(Lower(use.written))) continue;
    // Puts the saved position back into the driver state first, so that the error shows the line
    // of the use.
    DriverState& d = c.drv;
    d.IncludeLevel = use.level;
    if (use.level >= 0 && use.level < DriverState::kIncludeLevels) {
      d.LineCounter[static_cast<std::size_t>(use.level)] = use.line;
      d.FileNameTable[static_cast<std::size_t>(use.level)] = use.file;
    }
    d.SourceLineText = use.lineText;
    ReportError(c, "Label not defined: " + use.written);
  }
}

}  // namespace qf
