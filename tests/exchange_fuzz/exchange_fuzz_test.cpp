// The nine programs' runs over exchange sets as zorvic writes them, each
// changed by a few random edits: some a fault of the set (a record that is
// not what its file holds, a short or missing file, a byte order mark),
// some harmless (other line ends, lines after the last record, another
// value of the record's kind). No run may crash, hang or end with status 0
// on a set that holds a fault; a set with harmless edits only ends with 0.
// The seed is fixed and each iteration draws from its own, so a failure
// names the iteration that repeats it; the time is bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "interpreters/common/run_interpreter.h"
#include "interpreters/common/testing/exchange_damage.h"
#include "interpreters/common/testing/exchange_set.h"
#include "interpreters/dorsel/dorsel.h"
#include "interpreters/kentrel/aspect_scan.h"
#include "interpreters/maskar/maskar.h"
#include "interpreters/nelvor/nelvor.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
#include "interpreters/sarnik/sarnik.h"
#include "interpreters/telkin/telkin.h"
#include "interpreters/varmo/varmo.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned kSeed = 20261228;
constexpr auto kBudget = 3s;            // the whole test; ZORVIC_FUZZ_SECONDS sets another
constexpr auto kLongestRun = 10s;       // one program run beyond this is a hang
constexpr int kFewestIterations = 18;   // each program twice, however slow the build
constexpr int kMostIterations = 20000;  // a fast build stops here first

bool Kentrel(const InterpreterState& state, InterpreterReport&) {
  return !ScanAspects(state, [] { return true; }).start_failed;  // opvik runs as a program of its own
}
bool Dorsel(const InterpreterState& state, InterpreterReport& report) {
  return InterpretConjunctions(state, report, 2026);
}

const InterpreterProgram kPrograms[] = {
    {"moon", InterpretRaraSign},
    {"telkin", InterpretMercuryAndVenus, kJoinsReport},
    {"maskar", InterpretMarsJupiterSigns},
    {"sarnik", InterpretSaturnUranusSigns},
    {"nelvor", InterpretNeptunePlutoChironSigns},
    {"varmo", InterpretSunAndRaraConjunctions},
    {"dorsel", Dorsel},
    {"kentrel", Kentrel, kJoinsReport},
    {"opvik", InterpretOppositions, kJoinsReport},
};

enum class Kind { kNumber, kKindnessMark, kPointMark };

// The files the programs read, with the lines they take as records.
struct ReadFile {
  std::string_view name;
  int records;
  Kind kind;
};
constexpr ReadFile kReadFiles[] = {
    {kBodyLongitudeFile, 17, Kind::kNumber},
    {kAfeticStatusFile, 16, Kind::kNumber},
    {kCosmicStatusFile, 16, Kind::kNumber},
    {kKarmicStatusFile, 16, Kind::kNumber},
    {kCommonTenseAspectFile, 16, Kind::kNumber},
    {kHouseCuspFile, 13, Kind::kNumber},
    {kCommonHarmoniousAspectFile, 16, Kind::kNumber},
    {kPhenomenalTenseAspectFile, 16, Kind::kNumber},
    {kTenseAspectTotalFile, 16, Kind::kNumber},
    {kHarmoniousAspectTotalFile, 16, Kind::kNumber},
    {kHouseStartFile, 13, Kind::kNumber},
    {kSessionValueFile, 23, Kind::kNumber},
    {kKindnessMarkFile, 16, Kind::kKindnessMark},
    {kPointMarkFile, 13, Kind::kPointMark},
    {kMaAspectCountFile, 16, Kind::kNumber},
    {kMiAspectCountFile, 16, Kind::kNumber},
};

using ExchangeSet = std::map<std::string, std::vector<std::string>, std::less<>>;  // lines without their ends

class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[size_t(Below(int(N)))];
  }

  // A value of the record's kind, as zorvic could write it.
  std::string ValueOfKind(Kind kind) {
    if (kind == Kind::kKindnessMark) return Pick({"\"DOB\"", "\"POR\"", "\"\"", ""});
    if (kind == Kind::kPointMark) return Pick({"\"PAG\"", ""});
    switch (Below(8)) {
      case 0: return "";
      case 1: return std::to_string(Below(720) - 360);
      case 2: return std::to_string(Below(360)) + "." + std::to_string(Below(100000));
      case 3: return "-" + std::to_string(Below(20)) + "." + std::to_string(Below(10));
      case 4: return "1" + std::string(size_t(Below(300)), '0');         // large, finite
      case 5: return "0." + std::string(size_t(Below(400)), '0') + "1";  // down to below the doubles
      case 6: return Pick({".5", "-.25", "5.", "0", "-0", "360", "180", "359.99999999"});
      default: return std::to_string(Below(30));
    }
  }
  // A line that is not of the record's kind.
  std::string FaultOfKind(Kind kind, const std::string& record) {
    if (Below(2) == 0 || record.empty()) {
      if (kind == Kind::kNumber) {
        return Pick({"1e400", "-1e400",  "1e5", "inf", "nan",  "-inf", "0x10",  "+5", "12,5", "\"12\"",
                     "\"\"",  "\"DOB\"", " 1",  "1 ",  "2 91", "--3",  "1.2.3", ".",  "-",    "\t"});
      }
      if (kind == Kind::kKindnessMark) return Pick({"DOB", "\"PAG\"", "\"dob\"", "\" POR\"", "12", "\"XYZ\"", "0"});
      return Pick({"PAG", "\"DOB\"", "\"POR\"", "\"\"", "\"pag\"", "1", " "});
    }
    // A byte that no record of any kind can gain and stay one.
    const char bytes[] = {' ', '\t', ',', 'e', 'E', 'x', '+', '"', '#', '\\', '\x7f', '\xEF', '\xC0', '\0', 'a'};
    std::string out = record;
    out.insert(size_t(Below(int(record.size()) + 1)), 1, Pick(bytes));
    return out;
  }

  // One edit of the set. `said` gets what it was, to name a failing
  // iteration.
  void Edit(ExchangeSet& set, std::string& said) {
    const ReadFile& file = Pick(kReadFiles);
    const auto found = set.find(file.name);
    if (found == set.end()) return;  // removed by an earlier edit
    std::vector<std::string>& lines = found->second;
    const int line = Below(file.records);
    const std::string name(file.name);
    const int edit = Below(12);
    // A file already cut short stays short: its missing records are not
    // edited, nor filled by lines after them.
    if (lines.size() < size_t(file.records) && (edit <= 6 || size_t(line) >= lines.size())) return;
    switch (edit) {
      case 0:
      case 1:
      case 2: {  // another value of the record's kind
        const std::string value = ValueOfKind(file.kind);
        said += name + " line " + std::to_string(line + 1) + " := '" + value.substr(0, 30) + "'; ";
        lines[size_t(line)] = value;
        faulty_lines_[name].erase(line);
        break;
      }
      case 3:
      case 4:
      case 5: {  // a record of another kind
        const std::string value = FaultOfKind(file.kind, lines[size_t(line)]);
        said += name + " line " + std::to_string(line + 1) + " := fault '" + value.substr(0, 30) + "'; ";
        lines[size_t(line)] = value;
        faulty_lines_[name].insert(line);
        break;
      }
      case 6: {  // lines after the last record, or unread lines of "w1.txt"
        const std::string extra = ValueOfKind(Kind::kNumber) + FaultOfKind(Kind::kNumber, "7");
        said += name + " gains a line after its records; ";
        if (lines.size() > size_t(file.records)) {
          lines.back() = extra;
        } else {
          lines.push_back(extra);
        }
        break;
      }
      case 7: {  // fewer lines than records
        const int keep = Below(file.records);
        said += name + " cut to " + std::to_string(keep) + " lines; ";
        lines.resize(size_t(keep));
        faulty_files_.insert(name);
        break;
      }
      case 8: {  // a byte order mark
        said += name + " starts with a byte order mark; ";
        if (lines.empty()) lines.emplace_back();
        lines.front().insert(0, "\xEF\xBB\xBF");
        faulty_lines_[name].insert(0);
        break;
      }
      case 9: {  // the file gone
        said += name + " removed; ";
        set.erase(found);
        faulty_files_.insert(name);
        break;
      }
      case 10: {  // bare LF line ends
        said += name + " with LF; ";
        bare_lf_.push_back(name);
        break;
      }
      default: {  // the last line without its end
        said += name + " without its last line end; ";
        open_end_.push_back(name);
        break;
      }
    }
  }

  // Whether the edits so far left a fault in the set.
  bool Faulty() const {
    if (!faulty_files_.empty()) return true;
    for (const auto& [name, lines] : faulty_lines_)
      if (!lines.empty()) return true;
    return false;
  }

  void Write(const ExchangeSet& set, const fs::path& folder) const {
    for (const auto& [name, lines] : set) {
      std::string bytes = testing::JoinCrLf(lines);
      if (std::find(bare_lf_.begin(), bare_lf_.end(), name) != bare_lf_.end()) {
        std::string lf;
        for (size_t i = 0; i < bytes.size(); ++i)
          if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) lf += bytes[i];
        bytes = lf;
      }
      const bool open_end = std::find(open_end_.begin(), open_end_.end(), name) != open_end_.end();
      if (open_end && !lines.empty() && !lines.back().empty())
        bytes.resize(bytes.size() - (bytes.ends_with("\r\n") ? 2 : 1));
      testing::PutBytes(folder / name, bytes);
    }
  }

 private:
  std::mt19937 rng_;
  std::vector<std::string> bare_lf_, open_end_;
  std::map<std::string, std::set<int>> faulty_lines_;  // lines from 0
  std::set<std::string> faulty_files_;                 // short or gone
};

// Aborts the test process, naming the run, when one run stops moving.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void Started(std::string what) {
    std::lock_guard lock(mutex_);
    what_ = std::move(what);
    since_ = std::chrono::steady_clock::now();
  }

 private:
  void Watch() {
    while (!done_) {
      std::this_thread::sleep_for(50ms);
      std::lock_guard lock(mutex_);
      if (std::chrono::steady_clock::now() - since_ > kLongestRun) {
        std::fprintf(stderr, "hangs: %s\n", what_.c_str());
        std::abort();
      }
    }
  }

  std::atomic<bool> done_{false};
  std::mutex mutex_;
  std::string what_;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  std::thread thread_;
};

TEST(ExchangeFuzz, NoRunCrashesHangsOrEndsWellOnAFaultySet) {
  ExchangeSet base;
  {
    TestFolder written;
    ASSERT_TRUE(testing::WriteExchangeSet(written.path()));
    for (std::string_view name : testing::kExchangeFiles)
      base[std::string(name)] = testing::CrLfLines(testing::FileBytes(written.path() / name));
  }
  Watchdog watchdog;
  const char* seconds = std::getenv("ZORVIC_FUZZ_SECONDS");
  const auto budget = seconds ? std::chrono::seconds(std::atoi(seconds)) : std::chrono::seconds(kBudget);
  const auto end = std::chrono::steady_clock::now() + budget;
  int iterations = 0, faulty = 0;
  std::map<int, int> statuses;
  for (; iterations < kFewestIterations || (iterations < kMostIterations && std::chrono::steady_clock::now() < end);
       ++iterations) {
    Mutator mutator(kSeed + unsigned(iterations));
    ExchangeSet set = base;
    std::string said;
    for (int edits = 1 + mutator.Below(3); edits > 0; --edits) mutator.Edit(set, said);
    const bool fault = mutator.Faulty();
    const InterpreterProgram& program = kPrograms[iterations % std::size(kPrograms)];
    const std::string what = "iteration " + std::to_string(iterations) + ", " + std::string(program.name) + ": " + said;
    TestFolder folder;
    mutator.Write(set, folder.path());
    watchdog.Started(what);
    ::testing::internal::CaptureStderr();
    const int status = RunInterpreter(program, folder.path());
    const std::string stderr_text = ::testing::internal::GetCapturedStderr();
    faulty += fault;
    ++statuses[status];
    if (fault) {
      EXPECT_NE(status, 0) << what;
      EXPECT_NE(stderr_text, "") << what;
    } else {
      EXPECT_EQ(status, 0) << what << "\n" << stderr_text;
    }
    if (::testing::Test::HasFailure()) break;
  }
  std::printf("%d runs, %d of them on faulty sets; status 0: %d, 1: %d, 2: %d\n", iterations, faulty, statuses[0],
              statuses[1], statuses[2]);
}

}  // namespace
}  // namespace zorvic
