// The compiler's output is a record: every BASIC program under tests/,
// examples/ and bench/ and every example of the language guide is compiled
// under several option sets, and the output file, the exit status and what
// the compiler printed must match tests/output_record.txt byte for byte (as a
// 64-bit hash). A change to the compiler's internals must not move a byte;
// a change meant to alter the output rewrites the record on purpose:
//
//     QF_UPDATE_RECORD=1 build/qftests --gtest_filter='OutputRecord.*'
//
// and the record's diff shows which programs and option sets changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/doc_blocks.h"
#include "support/e2e.h"
#include "support/program_settings.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(QF_TEST_DIR) / "..";
const fs::path kRecord = fs::path(QF_TEST_DIR) / "output_record.txt";

// Option sets: each program's own ' QFORGE: options are added to every set.
struct OptionSet {
  const char* name;
  const char* options;
};
const OptionSet kSets[] = {
    {"dos", ""},
    {"win32", "-platform win32 -maketextwindow true"},
    {"dos-fixed", "-stringformat fixedlenght -fpuworkmethod extended -tempstringsize 10"},
    {"win32-realvar", "-platform win32 -stringformat realvarlenght -stringblocksize 4000"},
};

std::uint64_t Fnv1a(const std::string& bytes, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char ch : bytes) h = (h ^ ch) * 1099511628211ull;
  return h;
}

std::string Hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// One program to compile: its name in the record, the directory it is
// compiled in (a copy, so sibling include files are found) and its file name.
struct Entry {
  std::string key;
  fs::path dir;
  std::string file;
};

// Copies `from` (files and subdirectories) into a fresh directory under `into`.
fs::path CopyDirectory(const fs::path& from, const fs::path& into, const std::string& name) {
  fs::path to = into / name;
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return to;
}

std::vector<Entry> CollectPrograms(const fs::path& work) {
  std::vector<Entry> out;
  std::map<fs::path, fs::path> copies;  // source directory -> its copy
  for (const char* top : {"tests/programs", "tests/fixtures", "examples", "bench/programs"}) {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / top))
      if (e.is_regular_file() && e.path().extension() == ".bas") found.push_back(e.path());
    std::sort(found.begin(), found.end());
    for (const fs::path& p : found) {
      fs::path& copy = copies[p.parent_path()];
      if (copy.empty()) copy = CopyDirectory(p.parent_path(), work, "d" + std::to_string(copies.size()));
      out.push_back({fs::relative(p, kRoot).generic_string(), copy, p.filename().string()});
    }
  }
  // The guide's examples, each named by its text (and, for a text the guide
  // repeats, its count), so that editing one example leaves the others'
  // names alone.
  fs::path docs = work / "docs";
  fs::create_directories(docs);
  std::map<std::string, int> seen;
  for (const DocExample& e : DocExamples(ReadText(kRoot / "docs" / "language.md"))) {
    std::string name = Hex(Fnv1a(e.source)).substr(0, 12);
    if (int n = ++seen[name]; n > 1) name += "-" + std::to_string(n);
    std::string file = name + ".BAS";
    std::ofstream(docs / file, std::ios::binary) << e.source;
    out.push_back({"docs/language.md#" + name, docs, file});
  }
  return out;
}

// The record line of one compilation: output file, status and report.
std::string Compile(const Entry& e, const OptionSet& set) {
  const std::string source = ReadText(e.dir / e.file);
  const std::string own = ReadProgramSettings(source).compiler;
  const std::string name = std::string("RECORD-") + set.name + ".ASM";
  const fs::path out = e.dir / name;
  std::error_code ec;
  fs::remove(out, ec);
  RunResult r =
      RunCommand("cd " + Quote(e.dir.string()) + " && TEMP=" + Quote(e.dir.string()) + " " + Quote(QF_QFORGE_EXE) +
                 " " + set.options + own + " -basfile " + Quote(e.file) + " -outfile " + name);
  std::uint64_t h = Fnv1a(fs::exists(out) ? ReadText(out) : std::string("(no output)"));
  h = Fnv1a(r.output + "\nstatus " + std::to_string(r.status), h);
  return Hex(h);
}

std::map<std::string, std::string> ReadRecord() {
  std::map<std::string, std::string> record;
  std::istringstream in(ReadText(kRecord));
  std::string key, hash;
  while (in >> hash >> key) record[key] = hash;
  return record;
}

TEST(OutputRecord, EveryProgramCompilesToTheRecordedBytes) {
  const fs::path work = MakeTempDir();
  const std::vector<Entry> programs = CollectPrograms(work);
  ASSERT_GT(programs.size(), 100u);

  // The option sets compile side by side (each writes its own output file).
  std::map<std::string, std::string> now;
  std::vector<std::map<std::string, std::string>> perSet(std::size(kSets));
  std::vector<std::thread> workers;
  for (std::size_t s = 0; s < std::size(kSets); ++s)
    workers.emplace_back([&, s] {
      for (const Entry& e : programs) perSet[s][e.key + "|" + kSets[s].name] = Compile(e, kSets[s]);
    });
  for (std::thread& t : workers) t.join();
  for (const auto& m : perSet) now.insert(m.begin(), m.end());

  if (std::getenv("QF_UPDATE_RECORD")) {
    std::ofstream out(kRecord, std::ios::binary);
    for (const auto& [key, hash] : now) out << hash << " " << key << "\n";
    std::cout << "wrote " << now.size() << " entries to " << kRecord << "\n";
  } else {
    const std::map<std::string, std::string> record = ReadRecord();
    for (const auto& [key, hash] : now) {
      auto it = record.find(key);
      if (it == record.end())
        ADD_FAILURE() << key << " is not in the record (a new program? rerun with QF_UPDATE_RECORD=1)";
      else
        EXPECT_EQ(it->second, hash) << key << ": the output changed";
    }
    for (const auto& [key, hash] : record)
      if (!now.count(key)) ADD_FAILURE() << key << " is recorded but no longer compiled";
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace qf::test
