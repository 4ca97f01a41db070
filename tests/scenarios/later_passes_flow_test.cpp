// What the window and the report files hold after each of several passes of
// one run: the report box shows the last joined report, a later Russian
// pass writes the report of a first pass again, a rectification without a
// chosen sex names the report it wrote, and each pass prints its lines on a
// clean surface.

#include <QTimer>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "interpretation/strength/strength_texts.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

// The lines of every chapter file, as sets: the programs' lines may come
// in another order from pass to pass.
using Chapters = std::map<std::string, std::set<std::string>>;

enum class Press { Calculate, Express };

const char* NameOf(Press press) { return press == Press::Calculate ? "Рассчитать" : "Экспресс-гороскоп"; }

class LaterPassesFlowTest : public ScenarioTest {
 protected:
  void SetUp() override {
    CopyShippedTables(ZORVIC_DATA);
    Show();
  }

  // A new run up to the pass that runs the drivers first: the typed chart
  // after "Рассчитать", "Интерпретация " and the sex; or a sample person at
  // 12 h after "Интерпретация ", whose pass joins without the drivers.
  void PrepareInterpretation(bool english, const char* sample = nullptr) {
    Restart();
    if (english) State().Language = Cell(int16_t{1});
    if (sample) {
      PickSamplePerson(sample, "12");
      Click(Form().Cmd120);
      return;
    }
    TypeBirthData();
    Click(Form().Compute);
    Click(Form().Cmd120);
    Click(Form().SexForm.cmdpol1);
  }

  static void TypeInto(forms::TextBox& box, const char* text) {
    box.selectAll();
    box.del();
    QTest::keyClicks(&box, text);
  }

  void Give(Press press) { Click(press == Press::Calculate ? Form().Compute : Form().expres); }

  static Chapters ChapterLines() {
    Chapters chapters;
    for (int n = 0; n <= 18; ++n) {
      const std::string name = std::to_string(n) + ".doc";
      const std::vector<std::string> lines = LinesOf(FileText(name));
      if (!lines.empty()) chapters[name] = std::set<std::string>(lines.begin(), lines.end());
    }
    return chapters;
  }

  // What the first pass of the run that runs the drivers leaves, full or express.
  Chapters FirstPass(bool english, const char* sample, Press press) {
    PrepareInterpretation(english, sample);
    Give(press);
    return ChapterLines();
  }

  // The report box as the joined report reads there.
  std::string ShownReport() { return Form().Text6->Text(); }
  static std::string AsShown(std::string report) {
    for (std::size_t at; (at = report.find("\r\n")) != std::string::npos;) report.replace(at, 2, "\n");
    return report;
  }

  static void ExpectSameChapters(const Chapters& found, const Chapters& expected) {
    for (const auto& [file, lines] : expected) {
      const auto it = found.find(file);
      ASSERT_NE(it, found.end()) << file;
      for (const std::string& line : lines) EXPECT_EQ(it->second.count(line), 1u) << file << " lacks: " << line;
    }
    for (const auto& [file, lines] : found) {
      const auto it = expected.find(file);
      ASSERT_NE(it, expected.end()) << file;
      for (const std::string& line : lines) EXPECT_EQ(it->second.count(line), 1u) << file << " has more: " << line;
    }
  }
};

// Each row: the presses after the preparation, and for each pass the first
// pass whose chapters it must leave. In Russian that is a first driver pass
// of its kind (express stays on once pressed); in English the drivers run
// again with the marks of the pass before, so from the second pass on the
// chapters are those of a pass that follows one driver pass. Sample persons
// "28" and "40" have rules on the kindness marks, the favourable totals and
// the sidereal signs that a driver pass leaves for the next.
TEST_F(LaterPassesFlowTest, EachPassLeavesTheChaptersOfAFirstPassOfItsKind) {
  struct Row {
    bool english;
    std::vector<Press> presses;
  };
  const Row rows[] = {
      {false, {Press::Calculate}},
      {false, {Press::Calculate, Press::Calculate, Press::Calculate}},
      {false, {Press::Calculate, Press::Express, Press::Calculate}},
      {false, {Press::Express, Press::Express, Press::Calculate}},
      {true, {Press::Calculate, Press::Calculate, Press::Calculate}},
      {true, {Press::Calculate, Press::Express, Press::Express}},
      {true, {Press::Express, Press::Calculate}},
  };
  for (const char* sample : {static_cast<const char*>(nullptr), "28", "40"}) {
    for (bool english : {false, true}) {
      const std::string person = sample ? std::string("sample person ") + sample : "typed chart";
      SCOPED_TRACE(person + (english ? ", English" : ", Russian"));
      const Chapters full = FirstPass(english, sample, Press::Calculate);
      const Chapters express = FirstPass(english, sample, Press::Express);
      ASSERT_FALSE(full.empty());
      // The English report has no express-only rule here.
      if (!english) ASSERT_NE(full, express);
      // English only: the chapters of a second driver pass.
      Chapters second_full, second_express;
      if (english) {
        PrepareInterpretation(true, sample);
        Give(Press::Calculate);
        Give(Press::Calculate);
        second_full = ChapterLines();
        Give(Press::Express);
        second_express = ChapterLines();
      }
      for (const Row& row : rows) {
        if (row.english != english) continue;
        PrepareInterpretation(english, sample);
        bool express_on = false;
        for (std::size_t pass = 0; pass < row.presses.size(); ++pass) {
          SCOPED_TRACE("pass " + std::to_string(pass + 1) + ", " + NameOf(row.presses[pass]));
          express_on = express_on || row.presses[pass] == Press::Express;
          Give(row.presses[pass]);
          const Chapters& expected =
              english && pass > 0 ? (express_on ? second_express : second_full) : (express_on ? express : full);
          ExpectSameChapters(ChapterLines(), expected);
          EXPECT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
        }
      }
    }
  }
}

// After the full report, "Экспресс-гороскоп" writes the shorter one: the
// report box shows it, as it shows the report of every later join.
TEST_F(LaterPassesFlowTest, TheReportBoxShowsTheReportOfTheLastJoin) {
  PrepareInterpretation(false);
  Give(Press::Calculate);
  const std::string full = FileText("0text.doc");
  ASSERT_EQ(ShownReport(), AsShown(full));

  Give(Press::Express);
  const std::string express = FileText("0text.doc");
  EXPECT_LT(express.size(), full.size());
  EXPECT_EQ(Count(express, "ЭКСПРЕСС - ГОРОСКОП"), 1);
  EXPECT_EQ(ShownReport(), AsShown(express));
  EXPECT_EQ(FlagValue(State(), kReportShown), 84);
}

// The reset of a pass deletes the joined report; the box lets it go with
// it, whatever ends the pass then (here a month 13), until the next join.
TEST_F(LaterPassesFlowTest, TheReportBoxHoldsNoReportTheResetDeleted) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    PrepareInterpretation(english);
    Give(Press::Calculate);
    ASSERT_FALSE(ShownReport().empty());
    ASSERT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
    Type(MainField::Month, "13");
    Click(Form().Compute);
    ASSERT_FALSE(dialogs_.shown().empty());
    EXPECT_EQ(dialogs_.shown().back().prompt, "Illegal Date1");
    EXPECT_FALSE(fs::exists("0text.doc"));
    EXPECT_EQ(ShownReport(), "");

    Type(MainField::Month, "12");
    Click(Form().Compute);
    ASSERT_FALSE(FileText("0text.doc").empty());
    EXPECT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
  }
}

// A rectification after a shown report: from the reset on, and while the
// fields already hold the best time, the box says that the report is being
// made; the join then shows it.
TEST_F(LaterPassesFlowTest, WhileAPassMakesItsReportTheBoxSaysSo) {
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    const std::string being_made =
        english ? "The report is being written, please wait." : "Отчёт составляется, подождите, пожалуйста.";
    PrepareInterpretation(english);
    Give(Press::Calculate);
    const std::string before = ShownReport();
    ASSERT_EQ(before, AsShown(FileText("0text.doc")));
    Click(Form().cmd8);
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    Click(Form().IntervalForm.Cmddalee);
    EnterEvent({1, 0, 6, 1990});
    Click(Form().EventKindForm.Cmd10);

    std::string during_scan;
    QTimer::singleShot(0, [&] {
      if (Count(Trace(), "WaitLine") == 1) during_scan = ShownReport();
    });
    std::string after_result, time_after_result;
    Hooks().SetBeforeSunSign([&](ChartState&) {
      after_result = ShownReport();
      time_after_result = Form().FieldText(MainField::tm) + ":" + Form().FieldText(MainField::minm);
    });
    Click(Form().Compute);
    Hooks().SetBeforeSunSign(nullptr);
    EXPECT_EQ(during_scan, being_made);
    EXPECT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
    EXPECT_NE(ShownReport(), before);
    if (!english) {  // the Sun-sign chapter is Russian
      EXPECT_EQ(after_result, being_made);
      EXPECT_NE(time_after_result, "10:30");
    }
  }
}

// A rectification started first, with no sex chosen: its programs joined
// the report, and the window says where it is.
TEST_F(LaterPassesFlowTest, ARectificationWithoutAChosenSexNamesTheReportItWrote) {
  TypeBirthData();
  Click(Form().cmd8);
  ASSERT_TRUE(Form().IntervalForm.isVisible());
  Click(Form().IntervalForm.Cmddalee);
  struct Event {
    int kind;
    const char *month, *year;
  };
  for (const Event& e :
       {Event{1, "6", "1990"}, Event{8, "2", "1993"}, Event{15, "11", "1998"}, Event{22, "9", "1984"}}) {
    Click(&Form().EventKindForm.KindButton(e.kind));
    TypeInto(*Form().EventDateForm.Text6, e.month);
    TypeInto(*Form().EventDateForm.Text5, e.year);
    Click(Form().EventDateForm.cmd9);
    ASSERT_TRUE(State().EventEntered[e.kind]) << e.kind;
  }
  Click(Form().EventKindForm.Cmd10);
  const std::string instructions = ShownReport();
  Click(Form().Compute);

  ASSERT_FALSE(FileText("0text.doc").empty());
  EXPECT_TRUE(MainWindowSays("Отчёт записан в файл 0text.doc без выбранного пола, поэтому в окне он не показан."));
  EXPECT_EQ(ShownReport(), instructions);
}

// A refused pass's line, the weekday line and the line the strength driver
// leaves open (sample person "23" at 12 h) belong to their pass alone.
TEST_F(LaterPassesFlowTest, EachPassPrintsItsLinesOnACleanSurface) {
  const std::string refusal = "Введите, пожалуйста, число в поле 'Число'.";
  TypeBirthData();
  Type(MainField::Day, "");
  Click(Form().Compute);
  ASSERT_TRUE(MainWindowSays(refusal));
  Type(MainField::Day, "5");
  Click(Form().Compute);
  EXPECT_FALSE(MainWindowSays(refusal));

  PickSamplePerson("23", "12");
  Click(Form().Cmd120);
  Click(Form().Compute);
  EXPECT_FALSE(Form().Surface().LineOpen());
  Click(Form().expres);
  const std::string alcocoden =
      std::string(strength_texts::kAlcocodenLabel) + State().BodyName[static_cast<int>(State().AlcocodenBody.Number())];
  EXPECT_FALSE(Form().Surface().LineOpen());
  auto count = [this](const std::string& start) {
    int n = 0;
    for (const std::string& line : Form().Surface().Lines()) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("dned"), 1);
  EXPECT_EQ(count(alcocoden), 1);

  Click(Form().Compute);
  const std::vector<std::string> lines = Form().Surface().Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("dned", 0), 0u);
  for (const std::string& line : lines)
    EXPECT_EQ(line.find("dned"), line.rfind("dned", 0) == 0 ? 0u : std::string::npos) << line;
  EXPECT_EQ(count("dned"), 1);
}

}  // namespace
}  // namespace zorvic::testing
