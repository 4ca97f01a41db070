// The batch of a pass with real child processes, the stand-ins of the nine
// interpreter programs: the join waits for all of them and for opvik, which
// kentrel starts and leaves; while they run nothing else happens; programs
// that outlast the wait are waited for again and ended before the next
// command, a pick in the sample lists included, changes or deletes anything.

#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/sample_lists.h"
#include "platform/forms/busy.h"
#include "platform/process/process.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

using namespace std::chrono_literals;

class ProgramBatchTest : public ScenarioTest {
 protected:
  explicit ProgramBatchTest(std::chrono::milliseconds wait_limit = 30s) : ScenarioTest(wait_limit) {}
  void SetUp() override { Show(); }

  // Typed data, "Calculate", "Interpretation" and a sex: the next
  // calculation runs the batch.
  void PrepareInterpretation() {
    TypeBirthData();
    Click(Form().Compute);
    Click(Form().Cmd120);
    Click(Form().SexForm.cmdpol1);
  }

  // A click on the row, as the user makes it.
  static void Pick(forms::ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  }

  std::vector<std::string> Fields() {
    std::vector<std::string> texts;
    for (int field = 0; field <= static_cast<int>(MainField::text44); ++field)
      texts.push_back(Form().FieldText(static_cast<MainField>(field)));
    return texts;
  }
};

TEST_F(ProgramBatchTest, TheReportHoldsEveryLineOfEveryProgramOpvikIncluded) {
  PrepareInterpretation();
  // kentrel ends at once; opvik, which it started, writes last.
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=700,moon=100,dorsel=200", 1);

  Click(Form().Compute);

  EXPECT_FALSE(AnyProgramRunning());
  const std::string report = FileText("0text.doc");
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
  // varmo's chapter 18 lies beyond the programs' own joins: this is zorvic's.
  EXPECT_EQ(State().ReportText, report);
  EXPECT_EQ(Count(Form().Text6->Text(), "opvik read the chart"), 1);
}

TEST_F(ProgramBatchTest, CommandsAndClosingAreRefusedWhileTheProgramsRun) {
  PrepareInterpretation();
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=1500", 1);
  bool tried = false;
  bool busy_then = false;
  bool running_then = false;
  QTimer::singleShot(500, [&] {
    tried = true;
    busy_then = forms::BusyGuard::Active();
    running_then = AnyProgramRunning();
    Click(Form().expres);  // the user's click
    for (forms::CommandButton* button :
         {Form().expres, Form().Cmd120, Form().cmd8, Form().SexForm.cmdpol2, Form().Compute})
      button->click();  // past the dropped input, at the command itself
    Form().close();
  });

  Click(Form().Compute);

  ASSERT_TRUE(tried);
  EXPECT_TRUE(busy_then);
  EXPECT_TRUE(running_then);
  EXPECT_TRUE(Form().isVisible());
  EXPECT_TRUE(State().ExpressMode.IsNothing());
  EXPECT_EQ(Mode(State()), 1);
  EXPECT_EQ(State().Sex.Number(), 1);
  EXPECT_FALSE(Form().IntervalForm.isVisible());
  EXPECT_EQ(Count(Trace(), "ResetReportFiles"), 1);  // one pass, the one that ran the batch
  const std::string report = FileText("0text.doc");
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
}

// The close is refused, and the main window says why.
TEST_F(ProgramBatchTest, ClosingWhileTheProgramsRunSaysTheyAreWaitedFor) {
  PrepareInterpretation();
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=1500", 1);
  bool closed = true;
  bool running_then = false;
  std::string said;
  QTimer::singleShot(500, [&] {
    running_then = AnyProgramRunning();
    closed = Form().close();
    said = StatusBarSays();
  });

  Click(Form().Compute);

  ASSERT_TRUE(running_then);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(Form().isVisible());
  EXPECT_EQ(said,
            "Подождите, пожалуйста: программа ждёт завершения программ интерпретации, окно можно будет "
            "закрыть после них.");
  EXPECT_EQ(StatusBarSays(), "");  // the wait is over
}

// An English run starts no program of its own; the same wait, as the batch
// makes it, is told in English.
TEST_F(ProgramBatchTest, InEnglishClosingWhileProgramsRunSaysSoInEnglish) {
  State().Language = Cell(int16_t{1});
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=1500", 1);
  ASSERT_TRUE(StartProgram(std::string(ZORVIC_DOUBLES_DIR) + "/opvik"));
  bool closed = true;
  std::string said;
  QTimer::singleShot(300, [&] {
    closed = Form().close();
    said = StatusBarSays();
  });
  {
    forms::BusyGuard busy;
    busy.WaitUntil([] { return !AnyProgramRunning(); }, 10s, ChildEndDescriptor());
  }
  EXPECT_FALSE(closed);
  EXPECT_EQ(said,
            "Please wait: the program is waiting for the interpreter programs to finish; the window can be "
            "closed after that.");
  EXPECT_EQ(StatusBarSays(), "");
}

TEST_F(ProgramBatchTest, APickWhileTheProgramsRunIsRefusedAndChangesNothing) {
  constexpr int kWoman = 12;
  ASSERT_EQ(SamplePersonOfRow(kWoman)->sex, 2);
  PrepareInterpretation();
  const std::vector<std::string> typed = Fields();
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=1500", 1);
  bool tried = false;
  QTimer::singleShot(500, [&] {
    tried = AnyProgramRunning();
    Pick(*Form().List1, kWoman);  // the user's clicks
    Pick(*Form().List2, 1);
    EXPECT_EQ(Form().List1->ListIndex(), -1);
    EXPECT_EQ(Form().List2->ListIndex(), -1);
    Form().List1->SetListIndex(kWoman);  // past the dropped input, at the command itself
    Form().List2->SetListIndex(1);
  });

  Click(Form().Compute);

  ASSERT_TRUE(tried);
  EXPECT_EQ(Fields(), typed);
  EXPECT_EQ(State().SampleCode, "");
  EXPECT_EQ(State().Sex.Number(), 1);
  EXPECT_EQ(FlagValue(State(), kTimeKnown), 2);      // as the pass set it; a pick sets 1
  EXPECT_EQ(Count(Trace(), "ResetReportFiles"), 1);  // no pick ran its pass
}

TEST_F(ProgramBatchTest, AProgramThatCannotBeStartedIsNamedAndTheOthersRun) {
  fs::create_directory("some");
  fs::copy_file(fs::path(ZORVIC_DOUBLES_DIR) / "telkin", "some/telkin");
  run_ = std::make_unique<ProgramRun>(library_, BatchSettings{folder_ / "some", 30s});
  Show();
  PrepareInterpretation();

  Click(Form().Compute);

  const std::vector<std::string> lines = Form().Surface().Lines();
  for (const char* program : {"moon", "maskar", "sarnik", "nelvor", "varmo", "dorsel", "kentrel"}) {
    const std::string said = std::string("Не удалось запустить программу интерпретации ") + program + " (";
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(said, 0) == 0; }), 1)
        << program;
  }
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, "telkin read the chart\r\n"), 1);
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
}

TEST_F(ProgramBatchTest, EachProgramThatEndedBadlyIsNamedOpvikIncluded) {
  const std::string ending = ", её часть отчёта может быть неполной.";
  const struct {
    const char* faults;
    std::vector<std::string> named;
    // clang-format off
  } cases[] = {
      {"", {}},
      {"opvik=1,moon=abort",
       {"Программа интерпретации moon прервана сигналом 6" + ending,
        "Программа интерпретации opvik завершилась с ошибкой (код 1)" + ending}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    Restart();
    PrepareInterpretation();
    setenv("ZORVIC_DOUBLE_FAULTS", c.faults, 1);
    setenv("ZORVIC_DOUBLE_DELAYS", "opvik=300", 1);  // opvik ends last, adopted from kentrel

    Click(Form().Compute);

    std::vector<std::string> named;
    for (const std::string& line : Form().Surface().Lines()) {
      if (line.rfind("Программа интерпретации ", 0) == 0) named.push_back(line);
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, c.named);
    // The lines they wrote before the end still reach the report.
    EXPECT_EQ(Count(FileText("0text.doc"), "opvik read the chart\r\n"), 1);
  }
}

// The programs would read the chart of an earlier pass.
TEST_F(ProgramBatchTest, NoProgramStartsWhenTheExchangeFilesCouldNotBeWritten) {
  PrepareInterpretation();
  fs::remove("pl.txt");
  fs::create_directory("pl.txt");

  Click(Form().Compute);

  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_NE(dialogs_.shown()[0].prompt.find("pl.txt"), std::string::npos);
  EXPECT_EQ(Count(Trace(), "StartInterpreterProgram moon"), 1);  // the pass called for them
  const std::string report = FileText("0text.doc");
  for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line), 0) << line;
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
}

class ProgramsOutlastingTheWaitTest : public ProgramBatchTest {
 protected:
  ProgramsOutlastingTheWaitTest() : ProgramBatchTest(1s) {}

  static void ExpectAllButOpvikIn(const std::string& report) {
    for (const std::string& line : kStandInLines)
      EXPECT_EQ(Count(report, line + "\r\n"), line.rfind("opvik", 0) == 0 ? 0 : 1) << line;
  }

  // What a command after the timeout said, and that no program is left.
  void ExpectTheLeftoversWaitedFor(bool ended) {
    EXPECT_TRUE(MainWindowSays("Подождите, пожалуйста: программы интерпретации предыдущего расчёта ещё работают."));
    EXPECT_EQ(MainWindowSays("Программы интерпретации предыдущего расчёта не завершились и за "
                             "следующие 1 с, поэтому они остановлены."),
              ended);
    EXPECT_FALSE(AnyProgramRunning());
  }
};

TEST_F(ProgramsOutlastingTheWaitTest, TheNextCommandWaitsOnceMoreThenEndsThemBeforeItsReset) {
  struct Case {
    const char* delays;  // of the first batch; the wait is 1 s
    bool ended;          // opvik outlasts the second wait too
  };
  for (const Case& c : {Case{"opvik=6000", true}, Case{"opvik=1500", false}}) {
    SCOPED_TRACE(c.delays);
    Restart();
    PrepareInterpretation();
    setenv("ZORVIC_DOUBLE_DELAYS", c.delays, 1);

    Click(Form().Compute);

    EXPECT_TRUE(
        MainWindowSays("Программы интерпретации не завершились за 1 с, поэтому отчёт содержит только то, что они "
                       "успели записать."));
    EXPECT_TRUE(AnyProgramRunning());
    ExpectAllButOpvikIn(FileText("0text.doc"));
    EXPECT_EQ(State().ReportText, FileText("0text.doc"));

    unsetenv("ZORVIC_DOUBLE_DELAYS");
    Click(Form().Compute);

    ExpectTheLeftoversWaitedFor(c.ended);
    // Had the reset come before the leftover opvik ended, its line would be
    // in this report beside the new opvik's.
    const std::string report = FileText("0text.doc");
    for (const std::string& line : kStandInLines) EXPECT_EQ(Count(report, line + "\r\n"), 1) << line;
  }
}

// The run ends, its window closed, while a program that outlasted the wait
// still runs: it is ended first, and writes nothing after the end.
TEST_F(ProgramsOutlastingTheWaitTest, EndingTheRunEndsTheLeftoverProgramsFirst) {
  // As zorvic itself is: an opvik left by an ended kentrel is adopted here,
  // so no descendant left running means no program left to write.
  ASSERT_TRUE(BecomeChildSubreaper());
  PrepareInterpretation();
  setenv("ZORVIC_DOUBLE_DELAYS", "opvik=2500", 1);
  Click(Form().Compute);
  ASSERT_TRUE(AnyProgramRunning());

  EXPECT_TRUE(Form().close());
  run_.reset();

  EXPECT_TRUE(RunningDescendants().empty());
  EXPECT_FALSE(AnyProgramRunning());
  EXPECT_EQ(Count(FileText("8.doc"), "opvik read the chart"), 0);
}

// A pick fills the fields and the chart that the leftover programs may still
// be reading: like a button it first waits for them and ends them.
TEST_F(ProgramsOutlastingTheWaitTest, APickAfterATimeoutEndsTheLeftoversBeforeItChangesAnyField) {
  constexpr int kRow = 12;
  struct Case {
    const char* delays;  // of the batch before the pick; the wait is 1 s
    bool ended;          // opvik outlasts the pick's wait too
    bool person;         // a pick in List1, else in List2
  };
  for (const Case& c : {Case{"opvik=6000", true, true}, Case{"opvik=1700", false, false}}) {
    SCOPED_TRACE(c.delays);
    Restart();
    PrepareInterpretation();
    setenv("ZORVIC_DOUBLE_DELAYS", c.delays, 1);
    Click(Form().Compute);
    ASSERT_TRUE(AnyProgramRunning());
    unsetenv("ZORVIC_DOUBLE_DELAYS");
    const std::vector<std::string> before = Fields();
    bool looked = false;
    QTimer look;  // ends with the case, should the pick not wait at all
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
      looked = true;
      EXPECT_TRUE(AnyProgramRunning());
      EXPECT_TRUE(forms::BusyGuard::Active());
      EXPECT_EQ(Fields(), before);
      EXPECT_EQ(State().SampleCode, "");
    });
    look.start(200);

    Pick(c.person ? *Form().List1 : *Form().List2, kRow);

    ASSERT_TRUE(looked);
    ExpectTheLeftoversWaitedFor(c.ended);
    if (c.person) {
      EXPECT_EQ(State().SampleCode, SamplePersonOfRow(kRow)->code);
      EXPECT_EQ(Form().FieldText(MainField::Year), "1879");
    } else {
      const SamplePlace& place = *SamplePlaceOfRow(TextLanguage::Russian, kRow);
      EXPECT_EQ(Form().FieldText(MainField::geolat), std::to_string(place.latitude));
      EXPECT_EQ(Form().FieldText(MainField::dif), place.dif);
    }
  }
}

}  // namespace
}  // namespace zorvic::testing
