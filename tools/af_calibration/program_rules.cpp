#include "tools/af_calibration/program_rules.h"

#include <map>
#include <utility>

#include "interpreters/common/exchange_reader.h"
#include "interpreters/common/rule_table.h"
#include "interpreters/dorsel/dorsel.h"
#include "interpreters/kentrel/aspect_scan.h"
#include "interpreters/maskar/maskar.h"
#include "interpreters/nelvor/nelvor.h"
#include "interpreters/opvik/opvik.h"
#include "interpreters/rara/rara.h"
#include "interpreters/sarnik/sarnik.h"
#include "interpreters/telkin/telkin.h"
#include "interpreters/varmo/varmo.h"

namespace zorvic::af_calibration {
namespace {

struct Program {
  const char* name;
  const ProgramRules& (*rules)();
};

// clang-format off
const Program kPrograms[] = {
    {"moon", RaraRules},     {"telkin", TelkinRules}, {"maskar", MaskarRules},
    {"sarnik", SarnikRules}, {"nelvor", NelvorRules}, {"varmo", VarmoRules},
    {"dorsel", DorselRules}, {"opvik", OpvikRules}};
// clang-format on

// "<program>\t<table>" -> row number -> the study's rule.
std::map<std::string, std::map<int, int>, std::less<>>& Rows() {
  static std::map<std::string, std::map<int, int>, std::less<>> rows;
  return rows;
}

std::string running;  // the program whose rules run now
const std::function<void(int, bool, const std::string&)>* marking = nullptr;

void ObserveRow(const CompiledTable& table, const CompiledRow& row, bool held) {
  const auto rows = Rows().find(running + "\t" + std::string(table.name));
  if (rows == Rows().end()) return;
  const auto found = rows->second.find(row.number);
  if (found != rows->second.end()) (*marking)(found->second, held, running);
}

}  // namespace

void ListProgramRules(const std::function<int(const std::string&, const std::string&)>& add) {
  for (const Program& program : kPrograms) {
    for (const RuleTable& table : program.rules().tables) {
      auto& rows = Rows()[std::string(program.name) + "\t" + std::string(table.name)];
      for (const TableRow& row : table.rows) {
        if (rows.count(row.number)) continue;
        rows[row.number] = add(std::string(program.name) + " " + std::string(table.name), std::to_string(row.number));
      }
    }
  }
}

bool RunPrograms(const std::filesystem::path& folder, int present_year,
                 const std::function<void(int, bool, const std::string&)>& mark) {
  InterpreterState state;
  if (!LoadInterpreterState(state, folder).ok()) return false;
  const std::filesystem::path out = folder / "programs";
  std::filesystem::create_directories(out);
  InterpreterReport report(out);
  marking = &mark;
  const TableRowObserver before = SetTableRowObserver(ObserveRow);
  auto run = [&](const char* name, auto&& rules) {
    std::string outer = std::exchange(running, name);
    rules();
    running = std::move(outer);
  };
  run("moon", [&] { InterpretRaraSign(state, report); });
  run("telkin", [&] { InterpretMercuryAndVenus(state, report); });
  run("maskar", [&] { InterpretMarsJupiterSigns(state, report); });
  run("sarnik", [&] { InterpretSaturnUranusSigns(state, report); });
  run("nelvor", [&] { InterpretNeptunePlutoChironSigns(state, report); });
  run("varmo", [&] { InterpretSunAndRaraConjunctions(state, report); });
  run("dorsel", [&] { InterpretConjunctions(state, report, present_year); });
  run("kentrel", [&] {
    ScanAspects(state, [&] {
      run("opvik", [&] { InterpretOppositions(state, report); });
      return true;
    });
  });
  report.Finish();
  SetTableRowObserver(before);
  marking = nullptr;
  return true;
}

}  // namespace zorvic::af_calibration
