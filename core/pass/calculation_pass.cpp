#include "core/pass/calculation_pass.h"

#include <array>
#include <memory>
#include <string>

#include "core/chart/birth_date.h"
#include "core/pass/birth_fields_check.h"
#include "core/pass/chart_listing.h"
#include "core/pass/main_window_spacing.h"
#include "core/state/pass_start.h"
#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

namespace {

constexpr int kBeeps = 12;

// The fields a rectification pass rewrites before its result.
constexpr MainField kKeptFields[] = {MainField::Day,  MainField::Month, MainField::Year,   MainField::tm,
                                     MainField::minm, MainField::hour,  MainField::minute, MainField::dif};

// Started in this order, each without waiting for the one before.
constexpr std::array<const char*, 8> kInterpreterPrograms = {"moon",   "telkin", "maskar", "sarnik",
                                                             "nelvor", "varmo",  "dorsel", "kentrel"};

// A Russian pass after a shown report writes its chapters again from
// scratch: without the drivers it would replace the report on disk by one
// without their lines.
bool RepeatsFirstDriverPass(const ChartState& s) { return Russian(s) && ReportShown(s) && EventKindSet(s); }

// The first interpretation pass of a run that already has a sex (a sample
// person, or a sex chosen for an earlier command) and a time: it is the
// pass that writes the report, so it runs as the driver pass of the typed
// path, which a preparatory pass has marked full.
bool InterpretsWithoutPreparatoryPass(const ChartState& s) { return Mode(s) == 1 && SexChosen(s) && !FullPassDone(s); }

bool DriversRun(const ChartState& s) {
  return (Mode(s) == 1 && FullPassDone(s) && !ReportShown(s)) || (English(s) && FullPassDone(s)) ||
         (Mode(s) == 2 && !FullPassDone(s)) || RepeatsFirstDriverPass(s);
}

// Whether the join of this pass will show its report; known once the run
// values are settled, as no stage before the join changes what it asks.
bool ShowsNewReport(const ChartState& s) {
  return EventKindSet(s) && SexChosen(s) && (ReportShown(s) || DriversRun(s));
}

// However a pass ends, the report box no longer says that a report is
// being made: a join that showed one has replaced the saying, and a pass
// that ends without one puts back what the box held before.
struct EndOfReportBeingMade {
  MainView& view;
  ~EndOfReportBeingMade() { view.EndReportBeingMade(); }
};

bool ProgramsStart(const ChartState& s) {
  return (Russian(s) && SexChosen(s)) || (Russian(s) && Mode(s) == 2 && !ReportShown(s));
}

}  // namespace

CalculationPass::CalculationPass(ChartState& state, MainView& view, EphemerisLibrary& library, PassHooks& hooks,
                                 PassTrace* trace)
    : state_(state),
      view_(view),
      hooks_(hooks),
      trace_(trace),
      date_time_(state, view, library),
      bodies_(state, view, library),
      fictitious_(state),
      birth_date_(state) {}

void CalculationPass::Record(const char* stage) {
  if (trace_) trace_->Record(stage);
}

void CalculationPass::Compute_Click() {
  if (trace_) trace_->Clear();
  if (hooks_.RefuseRectificationPass() || RefuseBirthFields(state_, view_)) return;
  if (Mode(state_) == 2) KeepPassStart();
  SettleRunValues();
  ReadInputs();
  hooks_.ResetReportFiles();
  if (EventKindSet(state_)) hooks_.WriteReportBanner();
  const EndOfReportBeingMade end_of_report_being_made{view_};
  if (!ComputeChart()) return;
  if (EventKindSet(state_)) {
    FinishFullPass();
  } else {
    PrintChartListing();
  }
  NoteChartBirthData(state_, view_);
}

void CalculationPass::SettleRunValues() {
  ChartState& s = state_;
  if (!English(s)) s.Language = Cell(int16_t{0});
  if (Mode(s) == 2 && IntervalFieldsAtWholeDay(view_)) {
    s.IntervalStart = Cell(int16_t{0});
    s.IntervalEnd = Cell(int16_t{24});
  }
  if (Mode(s) == 1) s.EventKind = Cell(int16_t{99});
  if (s.EventKind.Number() < 1 && FlagValue(s, kTimeKnown) != 1) SetFlag(s, kTimeKnown, 2);
}

void CalculationPass::ReadInputs() {
  ChartState& s = state_;
  NotePassBirthData(s, view_);
  s.BirthDay = RoundToInt16(FieldNumber(view_, MainField::Day));
  if (EventKindSet(s)) {
    s.BirthYear = RoundToInt16(FieldNumber(view_, MainField::Year));
    s.BirthMonth = RoundToInt16(FieldNumber(view_, MainField::Month));
    s.BirthMinute = Cell(FieldNumber(view_, MainField::minm));
    if (Mode(s) != 1) {
      view_.SetFieldText(MainField::hour, s.BirthHour.Text());
      view_.SetFieldText(MainField::minute, s.BirthMinute.Text());
    }
  }
  // A rectification keeps to the day it was first scanned from.
  if (Mode(s) == 2) {
    const CivilDate date = ScanBirthDate(s, view_);
    s.BirthYear = date.year;
    s.BirthMonth = date.month;
    s.BirthDay = date.day;
  }
  typed_year_ = s.BirthYear;
  typed_month_ = s.BirthMonth;
  typed_day_ = s.BirthDay;
}

// The date, time, bodies and houses of the chart; false when a date check
// or a missing birth time ended the pass.
bool CalculationPass::ComputeChart() {
  ChartState& s = state_;
  // The birth moment is worked out from the fields ahead of the date step,
  // so the date check, the weekday and the speed classes use this pass's
  // moment and never an hour an earlier pass or a driver left in
  // HourOrHarmonic. ComputeGreenwichTime still comes after them and sets the
  // date and hour every later step uses.
  const BirthMoment moment = date_time_.GreenwichBirthMoment();
  Record("CheckBirthDate");
  if (!date_time_.CheckBirthDate()) return false;
  s.HourOrHarmonic = Cell(moment.hour);  // on the typed date; the speed step reads both
  hooks_.ComputeSpeedClasses();
  Record("FillConstantTables");
  FillConstantTables(s);
  Record("AddCoordinateMinutes");
  date_time_.AddCoordinateMinutes();
  Record("ComputeGreenwichTime");
  if (!date_time_.ComputeGreenwichTime()) return false;
  // The dates hold: until the join, the box shows no report of earlier
  // data beside the fields this pass rewrites.
  if (ShowsNewReport(s)) view_.SayReportBeingMade();
  Record("CalcBodyPositions");
  bodies_.CalcBodyPositions();
  BodyStep();
  PrintSpacing();
  if (Mode(s) > 0) {
    Record("ComputeBirthCusps");
    if (!date_time_.ComputeBirthCusps()) {
      view_.PrintMain(Russian(s) ? "Дома Плацидуса на этой широте не строятся: показаны дома Порфирия."
                                 : "No Placidus houses at this latitude: Porphyry houses are shown.");
    }
  }
  if (Mode(s) > 1) {
    Record("WaitLine");
    if (Russian(s)) {
      view_.PrintMain(" Ждите. Анализируется", PrintEnd::KeepOpen);
    } else {
      view_.PrintMain(" Wait, please.Analysis:");
    }
    hooks_.ScanCandidateTimes();
    if (hooks_.EndScanWithoutResult()) {
      RestorePassStart();
      return false;
    }
    pass_start_.state.reset();
  }
  Record("ComputeFictitiousPoints");
  fictitious_.ComputeFictitiousPoints();
  Record("StoreFictitiousPoints");
  fictitious_.StoreFictitiousPoints();
  if (s.BirthYear > 1749) hooks_.CorrectChiron();
  Record("RestoreBirthDate");
  birth_date_.RestoreBirthDate();
  if (SexChosen(s)) hooks_.ComputeHouseSignsAndStarts();
  return true;
}

// The fields are put back before the state, whose values their change
// handlers would otherwise set anew.
void CalculationPass::KeepPassStart() {
  pass_start_.state = std::make_unique<ChartState>(state_);
  pass_start_.last_plain_bodies = last_plain_bodies_;
  pass_start_.fields.clear();
  for (MainField field : kKeptFields) pass_start_.fields.emplace_back(field, view_.FieldText(field));
}

void CalculationPass::RestorePassStart() {
  for (const auto& [field, text] : pass_start_.fields)
    if (view_.FieldText(field) != text) view_.SetFieldText(field, text);
  state_ = *pass_start_.state;
  last_plain_bodies_ = pass_start_.last_plain_bodies;
  pass_start_.state.reset();
}

// A plain pass takes the bodies from the library. A pass with an event kind
// works on the bodies of the last plain pass, unless none ran for this
// pass's birth data: it then takes them from the library first, as a plain
// pass would, so it never interprets another chart or empty positions.
void CalculationPass::BodyStep() {
  const BirthData data = CurrentBirthData(state_, view_, typed_year_, typed_month_, typed_day_);
  const bool library_bodies = !EventKindSet(state_) || last_plain_bodies_ != data;
  if (library_bodies) {
    Record("ComputeLibraryBodies");
    bodies_.ComputeLibraryBodies();
    last_plain_bodies_ = data;
  }
  Record("DeriveChartPoints");
  bodies_.DeriveChartPoints(library_bodies);
  Record("StoreFictitiousPoints");
  fictitious_.StoreFictitiousPoints();
}

void CalculationPass::PrintSpacing() {
  const int lines = MainWindowSpacingLines(state_);
  if (lines == 0) return;
  Record("MainWindowSpacing");
  for (int i = 0; i < lines; ++i) view_.PrintMain("");
}

void CalculationPass::PrintChartListing() {
  Record("ChartListing");
  for (const std::string& line : ChartListing(state_)) view_.PrintOut(line);
}

// Everything after the chart of a pass with an interpretation or an event kind.
void CalculationPass::FinishFullPass() {
  ChartState& s = state_;
  if (InterpretsWithoutPreparatoryPass(s)) SetFlag(s, kFullPassDone, 1);
  // After a rectification the base, its speeds and the line are those of
  // the rectified chart, which the result has just computed.
  if (Mode(s) != 1) {
    hooks_.ConcludeRectification();
    hooks_.ComputeSpeedClasses();
  }
  hooks_.LoadAfeticBase();
  PrintAscendantLine();
  // After the scoring and the result, which read the kindness marks of the
  // run's earlier drivers; before the combustion marks, so that they and
  // the drivers start where the first driver pass of the run started.
  if (RepeatsFirstDriverPass(s)) ClearCarriedDriverValues(s);
  hooks_.ComputeSiderealFrame();
  hooks_.MarkPagBodies();
  if (DriversRun(s)) RunInterpretationDrivers();
  hooks_.WriteExchangeFiles();
  Record("Beeps");
  for (int i = 0; i < kBeeps; ++i) view_.Beep();
  SetFlag(s, kFullPassDone, 1);
  if (ProgramsStart(s)) {
    StartInterpreterPrograms();
    // The join takes what every program of this pass wrote, so it waits.
    hooks_.AwaitInterpreterPrograms();
  }
  if (SexChosen(s)) JoinReport();
}

void CalculationPass::PrintAscendantLine() {
  if (!Russian(state_) || !LocalTimeTyped(view_) || !FullPassDone(state_)) return;
  Record("AscendantLine");
  view_.PrintMain("Асцендент " + ReportNumber(state_.HouseCusp[1]));
}

void CalculationPass::RunInterpretationDrivers() {
  ResetDriverScores(state_);
  hooks_.AnalyzeCosmogramStructure();
  hooks_.EvaluatePlanetStrength();
  hooks_.InterpretStatusAndPatterns();
  if (Russian(state_)) {
    hooks_.InterpretBodyStates();
    hooks_.InterpretChartType();
  }
  hooks_.InterpretVedicChart();
  if (Mode(state_) == 2) SetFlag(state_, kFullPassDone, 1);
}

void CalculationPass::StartInterpreterPrograms() {
  hooks_.InterpretSunSign();
  for (const char* program : kInterpreterPrograms) hooks_.StartInterpreterProgram(program);
}

// The report box shows the report of the last join.
void CalculationPass::JoinReport() {
  hooks_.ReportJoin();
  Record("ShowReport");
  view_.ShowReport(state_.ReportText);
  SetFlag(state_, kReportShown, 84);
}

}  // namespace zorvic
