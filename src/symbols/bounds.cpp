#include "host/label_formats.h"
#include "symbols/bounds.h"

#include "frontend/tokenizer.h"
#include "host/emit.h"

namespace qf {

bool CheckingBounds(const Compilation& c) { return c.options.checkbounds == 1; }

std::string BoundWord(const std::string& prefix, bool global, int number, int dims, int slot, int j) {
  if (dims < 1) dims = 1;  // a record scalar is one element
  if (global) return genlabel::BoundWord(prefix, number, j + 1);
  if (j < dims) return "ESI+" + NumberText(slot - 4 * (dims - j));
  return "ESI+" + NumberText(slot + 8);
}

void EmitSubscriptCheck(Compilation& c, const std::string& boundWord) {
  EmitCode(c, "CMP EAX, [" + boundWord + "]");
  // Unsigned: a negative subscript is as far out as a large one.
  EmitCode(c, "JAE qf_err_subscript");
}

}  // namespace qf
