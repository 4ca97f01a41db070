#include "tools/af_calibration/calibration.h"

#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/program_run.h"
#include "interpretation/common/rule_observer.h"
#include "interpretation/rule_tables.h"
#include "platform/forms/scripted_dialogs.h"
#include "tools/af_calibration/program_rules.h"

namespace zorvic::af_calibration {

namespace fs = std::filesystem;

double BirthDraws::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
int BirthDraws::Below(int n) { return static_cast<int>(Unit() * n); }

Birth BirthDraws::Next() {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Birth b;
  b.year = range_.first_year + Below(range_.last_year - range_.first_year + 1);
  const bool leap = (b.year % 4 == 0 && b.year % 100 != 0) || b.year % 400 == 0;
  int day_of_year = Below(leap ? 366 : 365);
  b.month = 1;
  for (int days : kMonthDays) {
    const int in_month = days + (b.month == 2 && leap ? 1 : 0);
    if (day_of_year < in_month) break;
    day_of_year -= in_month;
    ++b.month;
  }
  b.day = day_of_year + 1;
  b.hour = Below(24);
  b.minute = Below(60);
  // Whole minutes of arc, so that the typed degrees give the drawn place.
  b.latitude =
      (std::round(range_.south * 60) + Below(static_cast<int>(std::round((range_.north - range_.south) * 60)) + 1)) /
      60.0;
  b.longitude = (Below(360 * 60) - 180 * 60) / 60.0;
  b.zone = static_cast<int>(std::lround(b.longitude / 15));
  b.sex = 1 + Below(2);
  return b;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

namespace {

constexpr uint8_t kGates = 1, kTest = 2, kWrote = 4;

// The one study running: the evaluators' listeners are plain functions.
struct Observation;
Observation* observing = nullptr;

struct TableRules {
  std::string routine;
  std::string subsystem;  // set when a row of it is first visited
};

struct Observation {
  // Every rule of every table, in table and rule order.
  std::vector<RuleLine> rules;
  std::vector<TableRules*> table_of_rule;
  std::vector<std::unique_ptr<TableRules>> tables;
  std::map<const RuleRow*, int> interpretation_rows;             // row -> rule
  std::map<std::string, std::set<const RuleRow*>> unregistered;  // stage -> rows

  std::vector<uint8_t> chart_flags;  // this chart's, per rule
  const PassTrace* trace = nullptr;
  bool taking_moments = false;
  std::array<bool, kStatusMomentCount> noted{};
  std::array<std::array<std::array<double, kBodies>, kStatusKinds>, kStatusMomentCount> moment{};

  std::string Stage() const {
    return trace && !trace->entries().empty() ? trace->entries().back() : "(outside a stage)";
  }

  void Mark(int rule, uint8_t flags) {
    chart_flags[static_cast<size_t>(rule)] |= flags;
    TableRules& table = *table_of_rule[static_cast<size_t>(rule)];
    if (table.subsystem.empty()) table.subsystem = Stage();
  }
};

void ObserveRule(const RuleRow& row, const RuleOutcome& outcome) {
  const auto found = observing->interpretation_rows.find(&row);
  if (found == observing->interpretation_rows.end()) {
    observing->unregistered[observing->Stage()].insert(&row);
    return;
  }
  observing->Mark(found->second, static_cast<uint8_t>((outcome.gates ? kGates : 0) | (outcome.test ? kTest : 0) |
                                                      (outcome.wrote ? kWrote : 0)));
}

void ObserveMoment(StatusMoment moment, const ChartState& state) {
  if (!observing->taking_moments) return;
  const int m = static_cast<int>(moment);
  observing->noted[static_cast<size_t>(m)] = true;
  auto& values = observing->moment[static_cast<size_t>(m)];
  for (int body = 1; body <= kBodies; ++body) {
    values[0][static_cast<size_t>(body - 1)] = state.AfeticStatus[body].Number();
    values[1][static_cast<size_t>(body - 1)] = state.KarmicStatus[body].Number();
    values[2][static_cast<size_t>(body - 1)] = state.CosmicStatus[body].Number();
  }
}

void ListRules(Observation& o) {
  std::map<const TableRules*, std::map<RuleNumber, int>> numbers;
  for (const RegisteredRuleTable& table : RuleTables()) {
    TableRules& t = *o.tables.emplace_back(std::make_unique<TableRules>(TableRules{std::string(table.name), {}}));
    for (const RuleRow& row : table.rows) {
      auto [at, added] = numbers[&t].emplace(row.number, static_cast<int>(o.rules.size()));
      if (added) {
        o.rules.push_back({"", t.routine, RuleLabel(row.number)});
        o.table_of_rule.push_back(&t);
      }
      o.interpretation_rows.emplace(&row, at->second);
    }
  }
  ListProgramRules([&](const std::string& routine, const std::string& rule) {
    if (o.tables.empty() || o.tables.back()->routine != routine)
      o.tables.emplace_back(
          std::make_unique<TableRules>(TableRules{routine, "program " + routine.substr(0, routine.find(' '))}));
    o.rules.push_back({"", routine, rule});
    o.table_of_rule.push_back(o.tables.back().get());
    return static_cast<int>(o.rules.size()) - 1;
  });
}

bool RunProgramsOf(Observation& o, const fs::path& folder, int present_year) {
  return RunPrograms(folder, present_year, [&](int rule, bool held, const std::string&) {
    o.Mark(rule, static_cast<uint8_t>(kGates | (held ? kTest | kWrote : 0)));
  });
}

void Type(frmMain& form, MainField field, const std::string& keys) {
  form.Box(field).setFocus();
  form.Box(field).clear();
  QTest::keyClicks(&form.Box(field), QString::fromStdString(keys));
}

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

void CopyTables(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.path().extension() == ".txt")
      fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

// One chart from its typed birth to the end of its express pass.
void RunChart(Observation& o, const StudySettings& settings, EphemerisLibrary& library, const Birth& birth,
              const fs::path& folder, StudyResult& result) {
  fs::create_directories(folder);
  CopyTables(settings.data_folder, folder);
  if (!settings.candidate_folder.empty()) CopyTables(settings.candidate_folder, folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  {
    forms::ScriptedDialogs dialogs;
    // No program is beside the study: the pass names each it could not
    // start, and the study runs their rules itself.
    ProgramRun run(library, BatchSettings{folder / "no-programs", std::chrono::milliseconds(0)});
    frmMain& form = run.MainForm();
    o.trace = &run.Trace();
    Type(form, MainField::text44, "N");
    Type(form, MainField::Day, std::to_string(birth.day));
    Type(form, MainField::Month, std::to_string(birth.month));
    Type(form, MainField::Year, std::to_string(birth.year));
    Type(form, MainField::tm, std::to_string(birth.hour));
    Type(form, MainField::minm, std::to_string(birth.minute));
    Type(form, MainField::dif, std::to_string(birth.zone));
    Type(form, MainField::geolat, Degrees(birth.latitude));
    Type(form, MainField::latmin, "0");
    Type(form, MainField::geolon, Degrees(birth.longitude));
    Type(form, MainField::lonmin, "0");

    // "Interpretation" runs a pass before the sex is chosen; the full
    // interpretation is the calculation after the choice.
    form.Cmd120->click();
    (birth.sex == 1 ? form.SexForm.cmdpol1 : form.SexForm.cmdpol2)->click();

    const RuleObserver rules_before = SetRuleObserver(ObserveRule);
    o.taking_moments = true;
    form.Compute->click();
    o.taking_moments = false;
    result.full_exchange += RunProgramsOf(o, folder, settings.present_year);
    form.expres->click();
    result.express_exchange += RunProgramsOf(o, folder, settings.present_year);
    SetRuleObserver(rules_before);
    o.trace = nullptr;
  }
  fs::current_path(before);
  fs::remove_all(folder);
}

}  // namespace

StudyResult RunStudy(const StudySettings& settings, EphemerisLibrary& library, std::ostream* progress) {
  Observation o;
  ListRules(o);
  observing = &o;
  const StatusMomentListener moments_before = SetStatusMomentListener(ObserveMoment);

  StudyResult result;
  result.rules = o.rules;
  BirthDraws draws(settings.seed);
  for (int chart = 0; chart < settings.charts; ++chart) {
    const Birth birth = draws.Next();
    o.chart_flags.assign(o.rules.size(), 0);
    o.noted.fill(false);
    RunChart(o, settings, library, birth, settings.work_folder / ("chart-" + std::to_string(chart)), result);
    for (size_t r = 0; r < o.rules.size(); ++r) {
      result.rules[r].gates += (o.chart_flags[r] & kGates) ? 1 : 0;
      result.rules[r].test += (o.chart_flags[r] & kTest) ? 1 : 0;
      result.rules[r].wrote += (o.chart_flags[r] & kWrote) ? 1 : 0;
    }
    for (int m = 0; m < kStatusMomentCount; ++m) {
      const size_t mi = static_cast<size_t>(m);
      if (o.noted[mi]) {
        ++result.noted[mi];
      } else if (m > 0) {
        o.moment[mi] = o.moment[mi - 1];
      }
      for (int k = 0; k < kStatusKinds; ++k)
        for (int b = 0; b < kBodies; ++b)
          result.values[mi][size_t(k)][size_t(b)].push_back(o.moment[mi][size_t(k)][size_t(b)]);
    }
    ++result.charts;
    if (progress && (chart + 1) % 100 == 0) *progress << (chart + 1) << " charts" << std::endl;
  }
  for (size_t r = 0; r < o.rules.size(); ++r) {
    const std::string& subsystem = o.table_of_rule[r]->subsystem;
    result.rules[r].subsystem = subsystem.empty() ? "(never reached)" : subsystem;
  }
  for (const auto& [stage, rows] : o.unregistered) result.unregistered_rows[stage] = static_cast<int>(rows.size());

  SetStatusMomentListener(moments_before);
  observing = nullptr;
  return result;
}

namespace {

std::string Percent(int count, int charts) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", charts ? 100.0 * count / charts : 0.0);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

constexpr const char* kMomentNames[] = {"after the cosmogram driver", "after the strength driver's step 12",
                                        "after the aspect stage", "after the body-state lowering"};
constexpr const char* kBodyNames[] = {"Sun",    "Rara",   "Mercury", "Venus",     "Mars",   "Jupiter",
                                      "Saturn", "Uranus", "Neptune", "Pluto",     "Chiron", "Rahu",
                                      "Ketu",   "Selena", "Lilith",  "Proserpina"};

}  // namespace

std::string Report(const StudySettings& settings, const StudyResult& result, const std::string& table_name) {
  std::string out;
  auto line = [&](const std::string& text) { out += text + "\n"; };
  const int n = result.charts;
  line("# Rules and statuses over " + std::to_string(n) + " random charts");
  line("");
  line("Seed " + std::to_string(settings.seed) +
       "; births 1900..2010 over the whole year and day, latitudes 45 S to "
       "65 N, any longitude, the zone the longitude's nearest hour; sex drawn. Each chart: a Russian full "
       "interpretation, then an express one, each followed by the programs' rules over its exchange files. "
       "Base table: " +
       table_name + ".");
  line("Exchange files read by the programs without a fault: " + std::to_string(result.full_exchange) +
       " full passes, " + std::to_string(result.express_exchange) + " express passes of " + std::to_string(n) + ".");
  line("A rule counts in a chart when it held in either pass; \"fires\" is its test holding after its gates.");
  std::string unregistered;
  for (const auto& [stage, rows] : result.unregistered_rows)
    unregistered += (unregistered.empty() ? " " : ", ") + std::to_string(rows) + " in " + stage;
  line("Rows visited outside every registered table:" + (unregistered.empty() ? std::string(" none") : unregistered) +
       ".");
  line("");
  line("## Summary per subsystem");
  line("");
  line("| subsystem | rules | in no chart | in every chart | in 1..50 % |");
  line("|---|---|---|---|---|");
  std::vector<std::string> order;
  for (const RuleLine& r : result.rules)
    if (std::find(order.begin(), order.end(), r.subsystem) == order.end()) order.push_back(r.subsystem);
  for (const std::string& subsystem : order) {
    int rules = 0, none = 0, every = 0, between = 0;
    for (const RuleLine& r : result.rules) {
      if (r.subsystem != subsystem) continue;
      ++rules;
      none += r.test == 0;
      every += n > 0 && r.test == n;
      between += 100 * r.test >= n && 100 * r.test <= 50 * n;
    }
    line("| " + subsystem + " | " + std::to_string(rules) + " | " + std::to_string(none) + " | " +
         std::to_string(every) + " | " + std::to_string(between) + " |");
  }
  line("");
  line("## Statuses per body at the four moments (5 %, median, 95 %)");
  line("");
  for (int m = 0; m < kStatusMomentCount; ++m) {
    const size_t mi = static_cast<size_t>(m);
    line("### " + std::string(kMomentNames[m]) + " (said by its driver in " + std::to_string(result.noted[mi]) +
         " of " + std::to_string(n) + " charts; the moment before stands in for the others)");
    line("");
    line("| body | AfeticStatus | KarmicStatus | CosmicStatus |");
    line("|---|---|---|---|");
    for (int b = 0; b < kBodies; ++b) {
      std::string row = "| " + std::string(kBodyNames[b]);
      for (int k = 0; k < kStatusKinds; ++k) {
        const std::vector<double>& v = result.values[mi][size_t(k)][size_t(b)];
        row += " | " + Number(Quantile(v, 0.05)) + " / " + Number(Quantile(v, 0.5)) + " / " + Number(Quantile(v, 0.95));
      }
      line(row + " |");
    }
    line("");
  }
  line("## Every rule (% of charts)");
  line("");
  line("| subsystem | routine | rule | gates held | test held | wrote |");
  line("|---|---|---|---|---|---|");
  for (const RuleLine& r : result.rules) {
    line("| " + r.subsystem + " | " + r.routine + " | " + r.rule + " | " + Percent(r.gates, n) + " | " +
         Percent(r.test, n) + " | " + Percent(r.wrote, n) + " |");
  }
  return out;
}

}  // namespace zorvic::af_calibration
