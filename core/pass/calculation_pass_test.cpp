// What a calculation pass reads, prints and leaves in the run state.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pass/chart_listing.h"
#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

bool Ran(const std::vector<std::string>& stages, const std::string& stage) {
  return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

TEST(CalculationPass, APlainPassLeavesTheFullPassAndReportFlagsAlone) {
  PassFixture f;
  f.Run();
  EXPECT_TRUE(f.state.ModeFlags[kFullPassDone].IsNothing());
  EXPECT_TRUE(f.state.ModeFlags[kReportShown].IsNothing());
  EXPECT_EQ(FlagValue(f.state, kTimeKnown), 2);
  EXPECT_EQ(f.view.beeps, 0);
  EXPECT_TRUE(f.view.reports.empty());
}

TEST(CalculationPass, TheTimeKnownFlagOnceOneStaysOne) {
  PassFixture f;
  SetFlag(f.state, kTimeKnown, 1);
  f.Run();
  EXPECT_EQ(FlagValue(f.state, kTimeKnown), 1);
}

TEST(CalculationPass, AFullPassBeepsTwelveTimesAndMarksItselfFull) {
  PassFixture f;
  f.SetMode(1);
  f.Run();
  EXPECT_EQ(f.state.EventKind.Number(), 99);
  EXPECT_EQ(f.view.beeps, 12);
  EXPECT_EQ(FlagValue(f.state, kFullPassDone), 1);
  EXPECT_TRUE(f.state.ModeFlags[kReportShown].IsNothing());
}

TEST(CalculationPass, TheReportBoxShowsTheReportOfEachJoin) {
  PassFixture f;
  f.SetMode(1);
  f.Run();  // the preparatory pass: no sex, no join
  f.ChooseSex(1);
  f.state.ReportText = "first report";
  f.Run();
  f.state.ReportText = "second report";
  f.Run();
  EXPECT_EQ(f.view.reports, (std::vector<std::string>{"first report", "second report"}));
  EXPECT_EQ(FlagValue(f.state, kReportShown), 84);
}

TEST(CalculationPass, AnyLanguageButEnglishCountsAsRussian) {
  PassFixture f;
  f.state.Language = static_cast<int16_t>(5);
  f.SetMode(1);
  f.Run();
  EXPECT_EQ(f.state.Language.Number(), 0);
  EXPECT_EQ(std::count(f.view.main_lines.begin(), f.view.main_lines.end(), ""), 6);
}

// Minutes typed beside "00" and "24" are scanned as the window shows them
// (the window's change handlers have set the bounds to them).
TEST(CalculationPass, TheIntervalWindowsInitialTextsMeanTheWholeDay) {
  struct Case {
    const char* start;
    const char* start_minutes;
    const char* end;
    const char* end_minutes;
    double interval_start;
    double interval_end;
  };
  // clang-format off
  const Case cases[] = {
      {"00", "00", "24", "00", 0, 24},
      {"0", "00", "24", "00", 6, 9},
      {"00", "00", "12", "00", 6, 9},
      {"00", "30", "24", "00", 6, 9},
      {"00", "00", "24", "0", 6, 9},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + ":" + c.start_minutes + ".." + c.end + ":" + c.end_minutes);
    PassFixture f;
    f.SetMode(2);
    f.state.IntervalStart = 6.0;
    f.state.IntervalEnd = 9.0;
    f.view.interval[IntervalField::Text1] = c.start;
    f.view.interval[IntervalField::Text3] = c.start_minutes;
    f.view.interval[IntervalField::Text2] = c.end;
    f.view.interval[IntervalField::Text4] = c.end_minutes;
    f.Run();
    EXPECT_EQ(f.state.IntervalStart.Number(), c.interval_start);
    EXPECT_EQ(f.state.IntervalEnd.Number(), c.interval_end);
  }
}

TEST(CalculationPass, APassWithAnEventKindReadsTheDateFieldsAndRewritesTheGreenwichFields) {
  PassFixture f;
  f.Run();  // BirthHour 7, BirthMinute 30
  f.SetMode(2);
  f.state.EventKind = static_cast<int16_t>(4);
  f.view.fields[MainField::Year] = "1966";
  f.view.fields[MainField::Month] = "4.0";
  f.view.fields[MainField::Day] = "12";
  f.Run();
  EXPECT_EQ(f.state.SavedBirthYear.Number(), 1966);
  EXPECT_EQ(f.state.SavedBirthMonth.Number(), 4);
  EXPECT_EQ(f.state.SavedBirthDay.Number(), 12);
  EXPECT_EQ(f.view.fields[MainField::hour], "7");
  EXPECT_EQ(f.view.fields[MainField::minute], "30");
}

TEST(CalculationPass, AFailedDateCheckEndsThePassAfterTheReset) {
  PassFixture f;
  f.SetMode(1);
  f.view.fields[MainField::Day] = "32";
  const std::vector<std::string> stages = f.Run();
  EXPECT_EQ(stages, (std::vector<std::string>{"ResetReportFiles", "WriteReportBanner", "CheckBirthDate"}));
  EXPECT_EQ(f.view.messages, std::vector<std::string>{"Illegal Date1"});
  EXPECT_EQ(f.view.out_clearings, 1);
  EXPECT_EQ(f.view.beeps, 0);
}

// The message of a missing birth time ends the pass, not the program: the
// fields and the events stay as they were, and the pass after the time is
// typed interprets the chart.
TEST(CalculationPass, AnInterpretationWithoutBirthTimeEndsThePassAfterTheBannerAndKeepsTheFields) {
  struct Case {
    int language;
    const char* message;
  };
  for (const Case& c : {Case{0, "Вы не ввели время рождения. Введите его, пожалуйста, и снова нажмите 'Рассчитать'."},
                        Case{1, "Input hour of birth. Then press 'Calculate' again."}}) {
    SCOPED_TRACE(c.language);
    PassFixture f;
    f.state.Language = static_cast<int16_t>(c.language);
    f.SetMode(1);
    f.view.fields[MainField::tm] = "";
    f.state.EventEntered[8] = true;
    const auto fields = f.view.fields;
    f.pass.Compute_Click();
    EXPECT_EQ(f.view.messages, std::vector<std::string>{c.message});
    const std::vector<std::string> stages = f.trace.entries();
    EXPECT_TRUE(Ran(stages, "WriteReportBanner"));
    EXPECT_EQ(stages.back(), "ComputeGreenwichTime");
    EXPECT_EQ(f.view.beeps, 0);
    EXPECT_EQ(f.view.fields, fields);
    EXPECT_TRUE(f.state.EventEntered[1]);
    EXPECT_TRUE(f.state.EventEntered[8]);
    EXPECT_TRUE(f.state.ModeFlags[kFullPassDone].IsNothing());

    f.view.fields[MainField::tm] = "10";
    f.Run();
    EXPECT_EQ(f.view.messages.size(), 1u);
    EXPECT_TRUE(Ran(f.trace.entries(), "WriteExchangeFiles"));
    EXPECT_EQ(f.view.beeps, 12);
  }
}

TEST(CalculationPass, TheAscendantLineNeedsRussianATypedTimeAndAFullPassBefore) {
  struct Case {
    const char* name;
    int language;
    const char* local_time;
    bool full_pass_before;
    bool printed;
  };
  // clang-format off
  const Case cases[] = {
      {"Russian, time, second pass", 0, "10", true, true},
      {"Russian, time, first pass", 0, "10", false, false},
      {"English", 1, "10", true, false},
      {"no local time", 0, "", true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassFixture f;
    f.state.Language = static_cast<int16_t>(c.language);
    f.SetMode(2);
    f.state.EventKind = static_cast<int16_t>(1);
    f.view.fields[MainField::tm] = c.local_time;
    f.view.fields[MainField::hour] = "7";
    f.library.cusp[1] = 123.5;
    if (c.full_pass_before) SetFlag(f.state, kFullPassDone, 1);
    f.Run();
    // The line runs on after the wait line, which leaves its line open.
    const bool printed = std::any_of(f.view.main_lines.begin(), f.view.main_lines.end(), [](const std::string& line) {
      const std::string ascendant = "Асцендент  123.5 ";
      return line.size() >= ascendant.size() &&
             line.compare(line.size() - ascendant.size(), ascendant.size(), ascendant) == 0;
    });
    EXPECT_EQ(printed, c.printed);
  }
}

TEST(CalculationPass, TheWaitLineRunsOnInRussianAndStandsAloneInEnglish) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    PassFixture f;
    f.state.Language = static_cast<int16_t>(language);
    f.SetMode(2);
    f.Run();
    f.view.PrintMain(" 12.5 ", PrintEnd::KeepOpen);  // as the scan prints an ascendant
    const std::vector<std::string>& lines = f.view.main_lines;
    if (language == 0) {
      EXPECT_EQ(lines.back(), " Ждите. Анализируется 12.5 ");
    } else {
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[lines.size() - 2], " Wait, please.Analysis:");
    }
  }
}

// The chart of a plain pass, one line per body with name, place and sign.
TEST(CalculationPass, APlainPassListsTheChartOnOut) {
  PassFixture f;
  f.library.name[0] = "Sun";
  f.library.longitude[0] = 253.25;
  f.library.longitude[11] = 359.75;  // Rahu; Ketu 179.75
  f.library.longitude[12] = 30.0;    // Lilith
  f.library.result[4] = -1;
  f.library.error_text[4] = "no Mars";
  f.Run();
  const std::vector<std::string>& out = f.view.out_lines;
  ASSERT_EQ(out.size(), 18u);
  EXPECT_EQ(out[0], "kvr_calc reports: no Mars");
  EXPECT_EQ(out[1], "Sun 253°15'00.0000 Sa");
  EXPECT_EQ(out[2], "Body1 10°30'00.0000 Ar");
  EXPECT_EQ(out[12], "Раху 359°45'00.0000 Pi");
  EXPECT_EQ(out[13], "Keту 179°45'00.0000 Vi");
  EXPECT_EQ(out[15], "Лиллит 30°00'00.0000 Ta");
  EXPECT_EQ(out[17], "Друдж 130°30'00.0000 Le");
  EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()), ChartListing(f.state));
}

TEST(CalculationPass, APassWithAnEventKindPrintsNoChartListing) {
  PassFixture f;
  f.Run();
  f.SetMode(1);
  f.Run();
  EXPECT_TRUE(f.view.out_lines.empty());
}

TEST(ChartListing, Ketu360AndSelenaAtZeroAreAries) {
  auto state = std::make_unique<ChartState>();
  state->BodyLongitude[13] = 360.0;
  state->BodyLongitude[14] = 0.0f;
  const std::vector<std::string> lines = ChartListing(*state);
  EXPECT_EQ(lines[12], " 360°00'00.0000 Ar");
  EXPECT_EQ(lines[13], " 0°00'00.0000 Ar");
}

TEST(TracingPassHooks, TheStatusDriverRestoresKetuAndTheSiderealDriverTheHouseStarts) {
  auto state = std::make_unique<ChartState>();
  PassTrace trace;
  TracingPassHooks hooks(*state, trace);
  state->BodyLongitude[13] = 111.0;  // library body 12 as a scan leaves it
  state->BodyLongitudeCopy[19] = 290.5;
  hooks.InterpretStatusAndPatterns();
  EXPECT_EQ(state->BodyLongitude[13].Number(), 290.5);

  state->HouseSign[1] = 11;
  hooks.InterpretVedicChart();
  const int expected[] = {300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
  for (int house = 1; house <= 13; ++house) EXPECT_EQ(state->HouseStart[house], expected[house - 1]);
  EXPECT_EQ(trace.entries(), (std::vector<std::string>{"InterpretStatusAndPatterns", "InterpretVedicChart"}));
}

}  // namespace
}  // namespace zorvic::testing
