// Which stages each kind of pass runs, in order, as the trace records them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

using Stages = std::vector<std::string>;

Stages Concat(std::initializer_list<Stages> parts) {
  Stages all;
  for (const Stages& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Stages kDateAndTime = {"CheckBirthDate",       "ComputeSpeedClasses",  "FillConstantTables",
                             "AddCoordinateMinutes", "ComputeGreenwichTime", "CalcBodyPositions"};
const Stages kDerivedPoints = {"DeriveChartPoints", "StoreFictitiousPoints"};
const Stages kAfterBodies = {"ComputeFictitiousPoints", "StoreFictitiousPoints", "CorrectChiron", "RestoreBirthDate"};
const Stages kSiderealFrame = {"ComputeSiderealFrame", "MarkPagBodies"};
const Stages kDriversCommon = {"AnalyzeCosmogramStructure", "EvaluatePlanetStrength", "InterpretStatusAndPatterns"};
const Stages kRussianDrivers = {"InterpretBodyStates", "InterpretChartType"};
const Stages kFilesAndBeeps = {"WriteExchangeFiles", "Beeps"};
const Stages kPrograms = {"InterpretSunSign",
                          "StartInterpreterProgram moon",
                          "StartInterpreterProgram telkin",
                          "StartInterpreterProgram maskar",
                          "StartInterpreterProgram sarnik",
                          "StartInterpreterProgram nelvor",
                          "StartInterpreterProgram varmo",
                          "StartInterpreterProgram dorsel",
                          "StartInterpreterProgram kentrel",
                          "AwaitInterpreterPrograms"};

struct PassKind {
  const char* name;
  std::function<void(PassFixture&)> before;  // the commands and passes that lead to it
  Stages stages;
};

// "Calculate", then "Interpretation" with no sex chosen.
void PlainThenFirstInterpretation(PassFixture& f) {
  f.Run();
  f.SetMode(1);
  f.Run();
}

// clang-format off
const PassKind kPassKinds[] = {
    {"plain", [](PassFixture&) {},
     Concat({{"ResetReportFiles"}, kDateAndTime, {"ComputeLibraryBodies"}, kDerivedPoints,
             kAfterBodies, {"ChartListing"}})},
    {"first interpretation",
     [](PassFixture& f) {
       f.Run();
       f.SetMode(1);
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps"}, kAfterBodies, {"LoadAfeticBase"},
             kSiderealFrame, kFilesAndBeeps})},
    {"interpretation with a sex chosen",
     [](PassFixture& f) {
       PlainThenFirstInterpretation(f);
       f.ChooseSex(1);
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps"}, kAfterBodies,
             {"ComputeHouseSignsAndStarts", "LoadAfeticBase", "AscendantLine"}, kSiderealFrame,
             kDriversCommon, kRussianDrivers, {"InterpretVedicChart"}, kFilesAndBeeps, kPrograms,
             {"ReportJoin", "ShowReport"}})},
    {"interpretation after the report was shown",
     [](PassFixture& f) {
       PlainThenFirstInterpretation(f);
       f.ChooseSex(1);
       f.Run();
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps"}, kAfterBodies,
             {"ComputeHouseSignsAndStarts", "LoadAfeticBase", "AscendantLine"}, kSiderealFrame,
             kDriversCommon, kRussianDrivers, {"InterpretVedicChart"}, kFilesAndBeeps, kPrograms,
             {"ReportJoin", "ShowReport"}})},
    {"rectification",
     [](PassFixture& f) {
       f.Run();
       f.SetMode(2);
       f.ChooseSex(2);
       f.state.EventKind = static_cast<int16_t>(5);
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps", "WaitLine", "ScanCandidateTimes"},
             kAfterBodies, {"ComputeHouseSignsAndStarts", "ConcludeRectification", "ComputeSpeedClasses", "LoadAfeticBase"},
             kSiderealFrame, kDriversCommon, kRussianDrivers, {"InterpretVedicChart"},
             kFilesAndBeeps, kPrograms, {"ReportJoin", "ShowReport"}})},
    {"rectification before any event kind",
     [](PassFixture& f) {
       f.SetMode(2);
       f.ChooseSex(2);
     },
     Concat({{"ResetReportFiles"}, kDateAndTime, {"ComputeLibraryBodies"}, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps", "WaitLine", "ScanCandidateTimes"},
             kAfterBodies, {"ComputeHouseSignsAndStarts", "ChartListing"}})},
    {"English interpretation with a sex chosen",
     [](PassFixture& f) {
       f.state.Language = static_cast<int16_t>(1);
       PlainThenFirstInterpretation(f);
       f.ChooseSex(1);
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps"}, kAfterBodies,
             {"ComputeHouseSignsAndStarts", "LoadAfeticBase"}, kSiderealFrame, kDriversCommon,
             {"InterpretVedicChart"}, kFilesAndBeeps, {"ReportJoin", "ShowReport"}})},
    {"English interpretation after the report was shown",
     [](PassFixture& f) {
       f.state.Language = static_cast<int16_t>(1);
       PlainThenFirstInterpretation(f);
       f.ChooseSex(1);
       f.Run();
     },
     Concat({{"ResetReportFiles", "WriteReportBanner"}, kDateAndTime, kDerivedPoints,
             {"MainWindowSpacing", "ComputeBirthCusps"}, kAfterBodies,
             {"ComputeHouseSignsAndStarts", "LoadAfeticBase"}, kSiderealFrame, kDriversCommon,
             {"InterpretVedicChart"}, kFilesAndBeeps, {"ReportJoin", "ShowReport"}})},
};
// clang-format on

TEST(CalculationPassGates, EachKindOfPassRunsItsStagesInOrder) {
  for (const PassKind& kind : kPassKinds) {
    SCOPED_TRACE(kind.name);
    PassFixture f;
    kind.before(f);
    EXPECT_EQ(f.Run(), kind.stages);
  }
}

// A sample pick sets the sex before any interpretation: the first
// interpretation pass with a time is the one that writes the report, so it
// runs the drivers as a driver pass after a preparatory one, the ascendant
// line with them, and shows its report; so does every later pass.
TEST(CalculationPassGates, ASamplePersonsFirstInterpretationPassRunsTheDriversAndShowsItsReport) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    PassFixture f;
    f.state.Language = Cell(static_cast<int16_t>(language));
    f.ChooseSex(2);
    f.state.SampleCode = "36";
    f.Run();
    f.SetMode(1);
    const Stages first = f.Run();
    EXPECT_EQ(std::count(first.begin(), first.end(), "AnalyzeCosmogramStructure"), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), "AscendantLine"), language == 0 ? 1 : 0);
    EXPECT_EQ(first.back(), "ShowReport");
    EXPECT_EQ(FlagValue(f.state, kReportShown), 84);
    EXPECT_EQ(f.view.reports.size(), 1u);

    const Stages second = f.Run();
    EXPECT_EQ(std::count(second.begin(), second.end(), "AnalyzeCosmogramStructure"), 1);
    EXPECT_EQ(second.back(), "ShowReport");
    EXPECT_EQ(f.view.reports.size(), 2u);
  }
}

// Without a shown report a rectification runs the drivers only until a pass
// was full; in Russian, once a report was shown, a later rectification runs
// them again and shows its report.
TEST(CalculationPassGates, ARectificationRunsTheDriversUntilAPassWasFullOrAgainAfterAShownReport) {
  for (const int sex : {0, 2}) {
    SCOPED_TRACE(sex);
    PassFixture f;
    f.SetMode(2);
    f.ChooseSex(sex);
    f.state.EventKind = static_cast<int16_t>(5);
    const Stages first = f.Run();
    EXPECT_EQ(std::count(first.begin(), first.end(), "InterpretVedicChart"), 1);
    EXPECT_EQ(FlagValue(f.state, kFullPassDone), 1);
    f.state.EventKind = static_cast<int16_t>(5);
    const Stages second = f.Run();
    EXPECT_EQ(std::count(second.begin(), second.end(), "InterpretVedicChart"), sex > 0 ? 1 : 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), "StartInterpreterProgram kentrel"), 1);
    EXPECT_EQ(second.back(), sex > 0 ? "ShowReport" : "AwaitInterpreterPrograms");
  }
}

// In Russian a rectification with no sex chosen still starts the programs
// until a report was shown, but joins nothing.
TEST(CalculationPassGates, RussianRectificationWithoutSexStartsProgramsAndJoinsNothing) {
  PassFixture f;
  f.SetMode(2);
  f.state.EventKind = static_cast<int16_t>(3);
  const Stages& stages = f.Run();
  EXPECT_EQ(stages.back(), "AwaitInterpreterPrograms");
  EXPECT_EQ(std::count(stages.begin(), stages.end(), "ReportJoin"), 0);
  EXPECT_EQ(std::count(stages.begin(), stages.end(), "ComputeHouseSignsAndStarts"), 0);
}

TEST(CalculationPassGates, ChironIsCorrectedFromTheYear1750On) {
  for (const auto& [year, corrected] : {std::pair{"1749", false}, std::pair{"1750", true}}) {
    SCOPED_TRACE(year);
    PassFixture f;
    f.TypeBirthData(year, "6", "10", "12", "0", "0");
    const Stages& stages = f.Run();
    EXPECT_EQ(std::count(stages.begin(), stages.end(), "CorrectChiron"), corrected ? 1 : 0);
  }
}

}  // namespace
}  // namespace zorvic::testing
