#include "symbols/records.h"

#include "driver/not_built.h"
#include "frontend/tokenizer.h"

namespace qf {

void TypeStatement(Compilation& c) { NotBuiltYet(c, "TYPE"); }

int TypeIndex(Compilation& c, const std::string& name) {
  std::string key = Upper(name);
  for (std::size_t i = 0; i < c.sym.TypeList.size(); ++i)
    if (Upper(c.sym.TypeList[i]) == key) return static_cast<int>(i);
  return -1;
}

std::int32_t RecordSize(Compilation& c, const std::string& name, int& index) {
  index = TypeIndex(c, name);
  if (index < 0) ReportError(c, name, 22);
  NotBuiltYet(c, "TYPE records");
}

std::int32_t FieldOffset(Compilation& c, const std::string& typeName, const std::string&, int&) {
  if (TypeIndex(c, typeName) < 0) return -1;
  NotBuiltYet(c, "TYPE records");
}

std::int32_t FieldSize(Compilation& c, const std::string& typeName, const std::string&) {
  if (TypeIndex(c, typeName) < 0) return 0;
  NotBuiltYet(c, "TYPE records");
}

std::string FirstFieldName(Compilation& c, const std::string& typeName) {
  if (TypeIndex(c, typeName) < 0) return std::string();
  NotBuiltYet(c, "TYPE records");
}

}  // namespace qf
