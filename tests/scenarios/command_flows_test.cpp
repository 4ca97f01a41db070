// The commands as a user gives them on the real windows: the interpretation
// of typed data and of a sample person, the express horoscope, the choice of
// the rectification button, and an English run.

#include <string>
#include <vector>

#include "core/exchange/exchange_file_names.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using Stages = std::vector<std::string>;

// clang-format off
const char* const kExchangeFiles[] = {
    "doma.txt", "pl.txt", "stat.txt", "bh.txt", "afet.txt", "kosm.txt", "hpb.txt", "hhb.txt", "hpf.txt",
    "hp.txt",   "hh.txt", "w.txt",    "w1.txt", "ma.txt",   "mi.txt",   "www.txt", "ex22.txt"};
// clang-format on

const std::string kCentreLine = "              МЕЖДУНАРОДНЫЙ ЦЕНТР ПРОГНОЗИРОВАНИЯ  'ВЕЛЬТАР'";

class CommandFlowsTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }

  // What the pass that ran the drivers, the Sun-sign chapter and the
  // programs called, in order.
  static Stages FullInterpretation() {
    Stages stages = kDrivers;
    stages.push_back("WriteExchangeFiles");
    stages.push_back("InterpretSunSign");
    stages.insert(stages.end(), kProgramStarts.begin(), kProgramStarts.end());
    stages.push_back("AwaitInterpreterPrograms");
    stages.push_back("ReportJoin");
    stages.push_back("ShowReport");
    return stages;
  }
  // The stages of the full interpretation that the last pass ran, in order.
  Stages Interpretation() { return TraceOf(FullInterpretation()); }

  void ExpectEveryStandInLineIn(const std::string& report) {
    for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
  }
};

TEST_F(CommandFlowsTest, TypedDataGetsItsReportFromTheCalculationAfterTheSexIsChosen) {
  TypeBirthData();
  Click(Form().Compute);
  ASSERT_EQ(Trace().back(), "ChartListing");
  const std::string instructions = Form().Text6->Text();

  // The preparatory pass: banner, exchange files and beeps, nothing else.
  Click(Form().Cmd120);
  EXPECT_EQ(Mode(State()), 1);
  EXPECT_TRUE(Form().SexForm.isVisible());
  EXPECT_EQ(TraceOf({"WriteReportBanner", "WriteExchangeFiles", "Beeps"}),
            (Stages{"WriteReportBanner", "WriteExchangeFiles", "Beeps"}));
  EXPECT_EQ(Interpretation(), Stages{"WriteExchangeFiles"});
  EXPECT_EQ(FileText("0.doc").rfind(kCentreLine, 0), 0u);
  for (const char* file : kExchangeFiles) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_FALSE(fs::exists("0text.doc"));
  EXPECT_TRUE(State().ModeFlags[kReportShown].IsNothing());
  EXPECT_EQ(Form().Text6->Text(), instructions);

  Click(Form().SexForm.cmdpol1);
  EXPECT_EQ(State().Sex.Number(), 1);
  EXPECT_FALSE(Form().SexForm.isVisible());
  EXPECT_FALSE(Form().IntervalForm.isVisible());

  Click(Form().Compute);
  EXPECT_EQ(Interpretation(), FullInterpretation());
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(report.rfind(kCentreLine, 0), 0u);
  ExpectEveryStandInLineIn(report);
  EXPECT_EQ(State().ReportText, report);
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
  EXPECT_NE(Form().Text6->Text(), instructions);
  EXPECT_EQ(Count(Form().Text6->Text(), "opvik read the chart"), 1);

  // A later pass writes the whole report again and the box shows it.
  Click(Form().Compute);
  EXPECT_EQ(Interpretation(), FullInterpretation());
  EXPECT_EQ(State().ReportText, FileText("0text.doc"));
  EXPECT_EQ(Count(State().ReportText, kCentreLine), 1);
  ExpectEveryStandInLineIn(State().ReportText);
  EXPECT_EQ(Count(Form().Text6->Text(), "opvik read the chart"), 1);
}

// "Интерпретация " before a birth time is typed says so and ends its pass:
// the window stays with everything typed, and once the time is typed the
// interpretation goes on.
TEST_F(CommandFlowsTest, AnInterpretationWithoutBirthTimeSaysSoAndKeepsEverythingTyped) {
  // clang-format off
  const std::pair<MainField, const char*> typed[] = {
      {MainField::text44, "N"}, {MainField::Day, "5"},     {MainField::Month, "12"},  {MainField::Year, "1965"},
      {MainField::dif, "3"},    {MainField::geolat, "55"}, {MainField::latmin, "45"}, {MainField::geolon, "37"},
      {MainField::lonmin, "37"}};
  // clang-format on
  for (const auto& [field, text] : typed) Type(field, text);
  Form().Box(MainField::text44).setFocus();
  Click(Form().Compute);
  Click(Form().Cmd120);

  auto messages = [this] {
    std::vector<std::string> prompts;
    for (const auto& shown : dialogs_.shown())
      if (!shown.input) prompts.push_back(shown.prompt);
    return prompts;
  };
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Вы не ввели время рождения. Введите его, пожалуйста, и снова нажмите 'Рассчитать'."});
  EXPECT_TRUE(Form().isVisible());
  for (const auto& [field, text] : typed) EXPECT_EQ(Form().FieldText(field), text);
  EXPECT_EQ(Form().FieldText(MainField::tm), "");
  EXPECT_EQ(Trace().back(), "ComputeGreenwichTime");

  Type(MainField::tm, "10");
  Form().Box(MainField::text44).setFocus();
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol1);
  Click(Form().Compute);
  EXPECT_EQ(Trace().back(), "ShowReport");
  EXPECT_EQ(messages().size(), 1u);
}

// A pick leaves the sex chosen and the time known (ModeFlags 54 = 1) and
// runs a plain pass; the first interpretation pass, the time given, then
// writes the full report and shows it, and so does the next calculation.
TEST_F(CommandFlowsTest, ASamplePersonsFullReportComesWithTheInterpretation) {
  TypeBirthData();
  State().Sex = Cell(int16_t{2});
  SetFlag(State(), kTimeKnown, 1);
  State().SampleCode = "36";
  Click(Form().Compute);
  const std::string instructions = Form().Text6->Text();

  Click(Form().Cmd120);
  EXPECT_EQ(Interpretation(), FullInterpretation());
  ExpectEveryStandInLineIn(FileText("0text.doc"));
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
  EXPECT_EQ(State().ReportText, FileText("0text.doc"));
  EXPECT_NE(Form().Text6->Text(), instructions);
  EXPECT_EQ(Count(Form().Text6->Text(), "moon read the chart"), 1);

  Click(Form().Compute);
  EXPECT_EQ(Interpretation(), FullInterpretation());
  EXPECT_EQ(State().ReportText, FileText("0text.doc"));
  EXPECT_EQ(Count(Form().Text6->Text(), "moon read the chart"), 1);
}

TEST_F(CommandFlowsTest, TheExpressHoroscopeInPlaceOfTheSecondCalculationIsTheShortReport) {
  TypeBirthData();
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol2);

  Click(Form().expres);

  EXPECT_EQ(State().ExpressMode.Number(), 1);
  EXPECT_EQ(Mode(State()), 1);
  EXPECT_EQ(Interpretation(), FullInterpretation());
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, "\r\n         ЭКСПРЕСС - ГОРОСКОП\r\n"), 1);
  ExpectEveryStandInLineIn(report);
  // Record 22 of "ex22.txt" tells the programs.
  const std::vector<std::string> session = LinesOf(FileText("ex22.txt"));
  ASSERT_EQ(session.size(), 23u);
  EXPECT_EQ(session[22 - 18], "1");
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
}

TEST_F(CommandFlowsTest, RectificationFirstOpensTheIntervalWindowOverTheWholeDay) {
  Click(Form().cmd8);
  EXPECT_EQ(Mode(State()), 2);
  EXPECT_TRUE(Form().IntervalForm.isVisible());
  EXPECT_FALSE(Form().SexForm.isVisible());
  EXPECT_EQ(State().IntervalStart.Number(), 0);
  EXPECT_EQ(State().IntervalEnd.Number(), 24);
  EXPECT_EQ(FlagValue(State(), kTimeKnown), 1);
  EXPECT_TRUE(Trace().empty());  // no pass
}

TEST_F(CommandFlowsTest, RectificationAfterATypedChartAsksTheSexAndThenTheInterval) {
  TypeBirthData();
  Click(Form().Compute);
  const Stages plain = Trace();
  Click(Form().cmd8);
  EXPECT_EQ(Mode(State()), 2);
  EXPECT_TRUE(Form().SexForm.isVisible());
  EXPECT_FALSE(Form().IntervalForm.isVisible());
  EXPECT_EQ(FlagValue(State(), kTimeKnown), 2);

  Click(Form().SexForm.cmdpol2);
  EXPECT_EQ(State().Sex.Number(), 2);
  EXPECT_FALSE(Form().SexForm.isVisible());
  EXPECT_TRUE(Form().IntervalForm.isVisible());
  EXPECT_EQ(Trace(), plain);  // neither button ran a pass
}

TEST_F(CommandFlowsTest, AnEnglishRunStartsNoProgramAndShowsTheReportOfItsDrivers) {
  State().Language = Cell(int16_t{1});
  TypeBirthData();
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol1);
  Click(Form().Compute);

  EXPECT_EQ(Interpretation(),
            (Stages{"AnalyzeCosmogramStructure", "EvaluatePlanetStrength", "InterpretStatusAndPatterns",
                    "InterpretVedicChart", "WriteExchangeFiles", "ReportJoin", "ShowReport"}));
  const std::string report = FileText("0text.doc");
  // The centre line opened only the first banner of the run.
  EXPECT_EQ(report.rfind("     INDIVIDUAL HOROSCOPE\r\n", 0), 0u);
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line), 0) << line;
  EXPECT_EQ(State().ReportText, report);
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
}

}  // namespace
}  // namespace zorvic::testing
