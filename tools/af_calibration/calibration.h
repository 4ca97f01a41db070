#pragma once
// The calibration study of the base afetic table: seeded random births, each
// through the program's own calculation pass on its main window (headless,
// over the shipped library and data files, a fresh state and working folder
// per chart), a Russian full interpretation and an express one, and after
// each pass the nine interpreter programs' rule tables over the exchange
// files the pass wrote. The rule evaluators report every row they visit and
// the drivers every status moment they end; the study counts, per rule, the
// charts in which its gates, its test and its line held, and collects the
// statuses per body at each moment.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/ephemeris/ephemeris_library.h"
#include "interpretation/common/status_moments.h"

namespace zorvic::af_calibration {

// One drawn birth: the local time of a whole-hour zone near the longitude.
struct Birth {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int zone = 0;          // hours east of Greenwich
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  int sex = 1;           // 1 male, 2 female
};

struct StudyRange {
  int first_year = 1900, last_year = 2010;
  double south = -45, north = 65;
};

// The births of a seed, the same on every machine: the draws use the
// engine's raw output, not the library's distributions.
class BirthDraws {
 public:
  explicit BirthDraws(uint64_t seed, StudyRange range = {}) : engine_(seed), range_(range) {}
  Birth Next();

 private:
  double Unit();     // [0, 1)
  int Below(int n);  // 0 .. n - 1
  std::mt19937_64 engine_;
  StudyRange range_;
};

struct StudySettings {
  int charts = 1000;
  uint64_t seed = 1;
  std::filesystem::path data_folder;  // the tables copied into every chart's folder
  // When set, its tables replace those of data_folder with the same name: a
  // candidate table is measured without touching the shipped data.
  std::filesystem::path candidate_folder;
  std::filesystem::path work_folder;  // the charts' folders are made inside it
  int present_year = 2026;            // dorsel's present year, fixed so that a seed gives one report
};

// One rule of a table, as the report lists it.
struct RuleLine {
  std::string subsystem;               // the pass stage that evaluated its table, or the program
  std::string routine;                 // the registered table, or "<program> <table>"
  std::string rule;                    // its label
  int gates = 0, test = 0, wrote = 0;  // charts
};

inline constexpr int kStatusKinds = 3;  // AfeticStatus, KarmicStatus, CosmicStatus
inline constexpr int kBodies = 16;

struct StudyResult {
  int charts = 0;
  std::vector<RuleLine> rules;
  // values[moment][kind][body - 1]: one value per chart.
  std::array<std::array<std::array<std::vector<double>, kBodies>, kStatusKinds>, kStatusMomentCount> values;
  // The charts in which the driver of each moment said it; in the others
  // the values of the moment before stand in.
  std::array<int, kStatusMomentCount> noted{};
  // The charts whose full and whose express pass left exchange files the
  // programs read without a fault.
  int full_exchange = 0, express_exchange = 0;
  // Rows the evaluators visited that belong to no registered table, per
  // pass stage: such a table would go uncounted.
  std::map<std::string, int> unregistered_rows;
};

// Runs the study; needs a QApplication. Progress goes to `progress` when
// given, every hundred charts.
StudyResult RunStudy(const StudySettings& settings, EphemerisLibrary& library, std::ostream* progress = nullptr);

// The report of a study: its settings, the summary per subsystem (rules
// whose test held in no chart, in every chart, in 1 to 50 % of them), the
// statuses per body at each moment (5 %, median, 95 %) and every rule.
std::string Report(const StudySettings& settings, const StudyResult& result, const std::string& table_name);

// The value at fraction q (0..1) of sorted values, by nearest rank.
double Quantile(std::vector<double> values, double q);

}  // namespace zorvic::af_calibration
