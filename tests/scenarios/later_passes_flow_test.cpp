// What the window and the report files hold after each of several passes of
// one run: a repeated pass writes what the pass it repeats wrote, but for
// what the run carries from pass to pass; the report box shows the last
// joined report; a rectification without a chosen sex names the report it
// wrote; and each pass prints its lines on a clean surface.

#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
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

enum class Press { Calculate, Express, Interpretation };

const char* NameOf(Press press) {
  switch (press) {
    case Press::Calculate: return "Рассчитать";
    case Press::Express: return "Экспресс-гороскоп";
    case Press::Interpretation: return "Интерпретация ";
  }
  return "";
}

// What a pass leaves that a later pass of the same run reads by design;
// through these alone may a repeated pass differ from the pass it repeats.
enum class Carry {
  // A "PAG" mark, once set, stays for the run.
  kPagMarks,
  // The scoring of a rectification reads the kindness marks of the Rara and
  // Saturn that the drivers of an earlier pass gave; in Russian nothing
  // else of the pass sees them, its drivers start as a first driver pass.
  kScoringMarks,
  // English: the drivers read what the drivers of the pass before left
  // (kindness marks, aspect totals, the Anareta, the sidereal strength
  // flags, malefic points and signs).
  kDriverValues,
  // English: the centre line opens the first report of the run only.
  kCentreLine,
  // Express, once pressed, stays on: "Рассчитать" writes the express report.
  kExpress,
};

// The chart a rectification starts from: the typed time is the one this
// rectification finds, so its result leaves the time fields as typed and a
// repeat starts from the chart the first pass started from.
const char* const kRectifiedHour = "14";
const char* const kRectifiedMinutes = "27";
const EventDate kEvents[] = {{1, 0, 6, 1990}, {8, 0, 2, 1993}, {15, 0, 11, 1998}, {22, 0, 9, 1984}};

// An interpretation of the typed chart, or one whose month is corrected
// from 4 to 12 after "Интерпретация ": its first passes marked the April
// chart's bodies.
enum class Kind { Plain, Interpretation, CorrectedInterpretation, Rectification };

// What a pass writes that a user reads: the chapter files, the statistics
// file, the report box (its lines as a set, the programs' lines may come in
// another order), the result file and the picture box.
struct PassOutputs {
  Chapters chapters;
  std::vector<std::string> statistics;
  std::multiset<std::string> box;
  std::vector<std::string> result;
  std::vector<std::string> out;
};

class LaterPassesFlowTest : public ScenarioTest {
 protected:
  void SetUp() override {
    CopyShippedTables(ZORVIC_DATA);
    Show();
  }

  // A new run up to the pass that runs the drivers first: the typed chart
  // after "Рассчитать", "Интерпретация " and the sex; or a sample person
  // picked at 12 h, whose "Интерпретация " is that pass.
  void PrepareInterpretation(bool english, const char* sample = nullptr, bool corrected = false) {
    Restart();
    if (english) State().Language = Cell(int16_t{1});
    if (sample) {
      PickSamplePerson(sample, "12");
      return;
    }
    TypeBirthData();
    if (corrected) Type(MainField::Month, "4");
    Click(Form().Compute);
    Click(Form().Cmd120);
    if (corrected) Type(MainField::Month, "12");
    Click(Form().SexForm.cmdpol1);
  }

  // A new run up to "Рассчитать" of a rectification: the plain chart, the
  // sex, the whole day and the events.
  void PrepareRectification(bool english) {
    Restart();
    if (english) State().Language = Cell(int16_t{1});
    TypeBirthInMoscow("N", "5", "12", "1965", kRectifiedHour, kRectifiedMinutes);
    Click(Form().Compute);
    Click(Form().cmd8);
    Click(Form().SexForm.cmdpol2);
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    Click(Form().IntervalForm.Cmddalee);
    EnterEvents(kEvents);
    if (HasFatalFailure()) return;
    Click(Form().EventKindForm.Cmd10);
  }

  void Prepare(Kind kind, bool english, const char* sample) {
    switch (kind) {
      case Kind::Plain:
        Restart();
        if (english) State().Language = Cell(int16_t{1});
        if (sample) {
          PickSamplePerson(sample, "12");
        } else {
          TypeBirthData();
        }
        return;
      case Kind::Interpretation: PrepareInterpretation(english, sample); return;
      case Kind::CorrectedInterpretation: PrepareInterpretation(english, sample, true); return;
      case Kind::Rectification: PrepareRectification(english); return;
    }
  }

  void Give(Press press) {
    switch (press) {
      case Press::Calculate: Click(Form().Compute); return;
      case Press::Express: Click(Form().expres); return;
      case Press::Interpretation: Click(Form().Cmd120); return;
    }
  }

  static Chapters ChapterLines() {
    Chapters chapters;
    for (int n = 0; n <= 18; ++n) {
      const std::string name = std::to_string(n) + ".doc";
      const std::vector<std::string> lines = LinesOf(FileText(name));
      if (!lines.empty()) chapters[name] = std::set<std::string>(lines.begin(), lines.end());
    }
    return chapters;
  }

  PassOutputs Outputs() {
    PassOutputs o;
    o.chapters = ChapterLines();
    o.statistics = LinesOf(FileText("statist.doc"));
    std::string box = ShownReport();
    for (std::size_t at = 0, end; at < box.size(); at = end + 1) {
      end = box.find('\n', at);
      if (end == std::string::npos) end = box.size();
      o.box.insert(box.substr(at, end - at));
    }
    o.result = LinesOf(FileText(English(State()) ? "result.doc" : "resultat.doc"));
    o.out = Form().out->Lines();
    return o;
  }

  // What the carries hand on, from the state a repeated pass started with
  // into the state of a new run before its first pass of the kind.
  void Seed(const std::set<Carry>& carries, const ChartState& from) {
    ChartState& s = State();
    if (carries.count(Carry::kPagMarks)) s.PagMarker = from.PagMarker;
    if (carries.count(Carry::kCentreLine)) s.ModeFlags[kCentreLineWritten] = from.ModeFlags[kCentreLineWritten];
    if (carries.count(Carry::kDriverValues)) {
      s.KindnessMark = from.KindnessMark;
      s.FavAspectTotal = from.FavAspectTotal;
      s.UnfavAspectTotal = from.UnfavAspectTotal;
      s.AnaretaBody = from.AnaretaBody;
      s.StrongFlag = from.StrongFlag;
      s.MaleficPoints = from.MaleficPoints;
      for (Cell ScoresState::*sign :
           {&ScoresState::SunSiderealSign, &ScoresState::RaraSiderealSign, &ScoresState::MercurySiderealSign,
            &ScoresState::VenusSiderealSign, &ScoresState::JupiterSiderealSign, &ScoresState::MarsSiderealSign,
            &ScoresState::SaturnSiderealSign, &ScoresState::RahuSiderealSign, &ScoresState::KetuSiderealSign})
        s.*sign = from.*sign;
    }
    if (carries.count(Carry::kScoringMarks)) {
      // The scan alone sees them; the drivers, after the result, see the
      // marks the new run had.
      const auto own = s.KindnessMark;
      for (int body : {2, 7}) s.KindnessMark[body] = from.KindnessMark[body];
      Hooks().SetAfterRectification([own](ChartState& state) { state.KindnessMark = own; });
    }
  }

  // The report box as the joined report reads there.
  std::string ShownReport() { return Form().Text6->Text(); }
  static std::string AsShown(std::string report) {
    for (std::size_t at; (at = report.find("\r\n")) != std::string::npos;) report.replace(at, 2, "\n");
    return report;
  }

  static void ExpectSameLines(const std::string& file, const std::set<std::string>& found,
                              const std::set<std::string>& expected) {
    for (const std::string& line : expected) EXPECT_EQ(found.count(line), 1u) << file << " lacks: " << line;
    for (const std::string& line : found) EXPECT_EQ(expected.count(line), 1u) << file << " has more: " << line;
  }

  // Lines in order, to the byte: every answer of the ephemeris library
  // depends on its arguments alone, so a repeat prints the same digits.
  static void ExpectSameNumberedLines(const std::string& file, const std::vector<std::string>& found,
                                      const std::vector<std::string>& expected) {
    EXPECT_EQ(found.size(), expected.size()) << file;
    for (std::size_t i = 0; i < std::min(found.size(), expected.size()); ++i)
      EXPECT_EQ(found[i], expected[i]) << file << " line " << i + 1;
  }

  static void ExpectSameChapters(const Chapters& found, const Chapters& expected) {
    static const std::set<std::string> kNone;
    std::set<std::string> files;
    for (const auto& [file, lines] : expected) files.insert(file);
    for (const auto& [file, lines] : found) files.insert(file);
    for (const std::string& file : files) {
      const auto f = found.find(file);
      const auto e = expected.find(file);
      ExpectSameLines(file, f == found.end() ? kNone : f->second, e == expected.end() ? kNone : e->second);
    }
  }

  static void ExpectSameOutputs(const PassOutputs& found, const PassOutputs& expected) {
    ExpectSameChapters(found.chapters, expected.chapters);
    ExpectSameNumberedLines("statist.doc", found.statistics, expected.statistics);
    EXPECT_EQ(found.box, expected.box);
    ExpectSameNumberedLines("the result file", found.result, expected.result);
    ExpectSameNumberedLines("the picture box", found.out, expected.out);
  }
};

// Each row: how the run is prepared, the first pass of its kind, its
// repeats, and what the run carries into them. Each repeat must write what
// a new run's first pass of the kind writes when it is given the carries of
// the row from the state the repeat started with. Sample persons "28" and
// "40" have rules on the kindness marks, the favourable totals and the
// sidereal signs that a driver pass leaves for the next.
TEST_F(LaterPassesFlowTest, ARepeatedPassWritesWhatThePassItRepeatsWroteButForTheRunsCarries) {
  using enum Carry;
  struct Row {
    const char* sample;  // none: the typed chart
    bool english;
    Kind kind;
    std::vector<Press> presses;  // the first pass, then its repeats
    std::set<Carry> carries;
  };
  const Press C = Press::Calculate, E = Press::Express, I = Press::Interpretation;
  // clang-format off
  const Row rows[] = {
      {nullptr, false, Kind::Plain, {C, C, C}, {}},
      {"23", true, Kind::Plain, {C, C}, {}},
      {nullptr, false, Kind::Interpretation, {C, C, C, C}, {kPagMarks}},
      {nullptr, false, Kind::Interpretation, {C, E, C}, {kPagMarks, kExpress}},
      {nullptr, false, Kind::Interpretation, {E, E, C}, {kPagMarks, kExpress}},
      {nullptr, true, Kind::Interpretation, {C, C, C, C}, {kPagMarks, kDriverValues}},
      {nullptr, true, Kind::Interpretation, {E, C}, {kPagMarks, kDriverValues, kExpress}},
      {nullptr, false, Kind::CorrectedInterpretation, {C, C}, {kPagMarks}},
      {nullptr, true, Kind::CorrectedInterpretation, {C, E}, {kPagMarks, kDriverValues, kExpress}},
      {"28", false, Kind::Interpretation, {I, C, C}, {kPagMarks}},
      {"28", true, Kind::Interpretation, {I, C, E}, {kPagMarks, kDriverValues, kCentreLine, kExpress}},
      {"40", false, Kind::Interpretation, {I, E, C}, {kPagMarks, kExpress}},
      {"40", true, Kind::Interpretation, {I, C}, {kPagMarks, kDriverValues, kCentreLine}},
      {nullptr, false, Kind::Rectification, {C, C, C}, {kPagMarks, kScoringMarks}},
      {nullptr, true, Kind::Rectification, {C, C}, {kPagMarks, kDriverValues, kCentreLine}},
  };
  // clang-format on
  for (const Row& row : rows) {
    const std::string person = row.sample ? std::string("sample person ") + row.sample : "typed chart";
    const char* const kinds[] = {"plain", "interpretation", "interpretation after a correction", "rectification"};
    const char* kind = kinds[static_cast<int>(row.kind)];
    SCOPED_TRACE(person + ", " + kind + (row.english ? ", English" : ", Russian"));
    std::vector<PassOutputs> passes;
    std::vector<std::unique_ptr<ChartState>> starts;
    Prepare(row.kind, row.english, row.sample);
    if (HasFatalFailure()) return;
    for (const Press press : row.presses) {
      if (row.kind == Kind::Rectification) {
        ASSERT_EQ(Form().FieldText(MainField::tm), kRectifiedHour);
        ASSERT_EQ(Form().FieldText(MainField::minm), kRectifiedMinutes);
      }
      starts.push_back(std::make_unique<ChartState>(State()));
      Give(press);
      passes.push_back(Outputs());
      if (row.kind != Kind::Plain) {
        EXPECT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
      }
    }
    if (row.kind != Kind::Plain) {
      ASSERT_FALSE(passes.front().chapters.empty());
    }
    for (std::size_t pass = 1; pass < row.presses.size(); ++pass) {
      SCOPED_TRACE("pass " + std::to_string(pass + 1) + ", " + NameOf(row.presses[pass]));
      Prepare(row.kind, row.english, row.sample);
      if (HasFatalFailure()) return;
      Seed(row.carries, *starts[pass]);
      // An express pass, pressed now or carried on, repeats the first
      // express pass.
      if (row.presses[pass] == E || (row.carries.count(kExpress) && starts[pass]->ExpressMode.Number() == 1))
        State().ExpressMode = Cell(int16_t{1});
      Give(row.presses.front());
      ExpectSameOutputs(passes[pass], Outputs());
    }
  }
}

// The scan's scores, and the result file, of a rectification pass.
struct Scan {
  std::vector<double> scores;
  std::vector<std::string> result;
  double total = 0;
};

// Five life events of sample person "28" (20 April 1889): an illness among
// them, which a rule scores when Saturn's kindness mark is "POR".
const EventDate kSampleEvents[] = {
    {1, 0, 6, 1915}, {8, 0, 2, 1918}, {15, 0, 11, 1923}, {22, 0, 9, 1910}, {29, 0, 5, 1930}};

class RectificationAfterInterpretationTest : public LaterPassesFlowTest {
 protected:
  // The rectification button, the whole day and the events, then "Рассчитать".
  Scan Rectify() {
    Click(Form().cmd8);
    // The sidereal driver leaves a body number in EventKind: when it is 2,
    // the button asks the sex first.
    if (Form().SexForm.isVisible()) Click(Form().SexForm.cmdpol1);
    EXPECT_TRUE(Form().IntervalForm.isVisible());
    Click(Form().IntervalForm.Cmddalee);
    EnterEvents(kSampleEvents);
    Click(Form().EventKindForm.Cmd10);
    Click(Form().Compute);
    Scan scan;
    for (const ScanCandidate& c : State().Candidates) {
      scan.scores.push_back(c.Score);
      scan.total += c.Score;
    }
    scan.result = LinesOf(FileText("resultat.doc"));
    return scan;
  }
};

// The first rectification after an interpretation scores with the kindness
// marks the interpretation's drivers gave the Rara and Saturn: every
// candidate as a new run given those two marks scores it, not as one
// without them.
TEST_F(RectificationAfterInterpretationTest, ScoresWithTheMarksOfTheInterpretationsDrivers) {
  PickSamplePerson("28", "12");
  Click(Form().Cmd120);
  Click(Form().Compute);
  const std::string rara = State().KindnessMark[2], saturn = State().KindnessMark[7];
  ASSERT_EQ(saturn, "POR");
  const Scan after_interpretation = Rectify();

  // New runs: the plain chart at 12 h, then the rectification.
  Restart();
  PickSamplePerson("28", "12");
  Click(Form().Compute);
  const Scan without_marks = Rectify();
  Restart();
  PickSamplePerson("28", "12");
  Click(Form().Compute);
  State().KindnessMark[2] = rara;
  State().KindnessMark[7] = saturn;
  const Scan given_marks = Rectify();

  ASSERT_EQ(given_marks.scores.size(), 728u);
  ASSERT_GT(given_marks.total, without_marks.total);  // the marks count for these events
  EXPECT_EQ(after_interpretation.scores, given_marks.scores);
  EXPECT_EQ(after_interpretation.result, given_marks.result);
}

// A "PAG" mark stays for the run: after the birth month is corrected, the
// repeat of the driver pass keeps the marks that the passes of the earlier
// chart set, and the sentence one of them gives.
TEST_F(LaterPassesFlowTest, PagMarksOfAnEarlierChartStayThroughARepeatedPass) {
  PrepareInterpretation(false, nullptr, /*corrected=*/true);
  Give(Press::Calculate);
  const std::vector<std::string> marks = LinesOf(FileText("w1.txt"));
  const std::string sentence = "Hесчастливые любовные дела";
  ASSERT_EQ(Count(LinesOf(FileText("5.doc")), sentence), 1);

  Click(Form().Compute);
  EXPECT_EQ(LinesOf(FileText("w1.txt")), marks);
  EXPECT_EQ(Count(LinesOf(FileText("5.doc")), sentence), 1);
}

// A sample person's first interpretation pass with a sex and a time writes
// the report of the typed path's driver pass for the same birth data, and
// shows it: with the hour typed after the missing-time message and a sex
// chosen then, or typed before "Интерпретация ", in Russian and English.
TEST_F(LaterPassesFlowTest, ASamplePersonsFirstReportIsTheFullReportAndIsShown) {
  for (const bool english : {false, true}) {
    for (const bool hour_first : {false, true}) {
      SCOPED_TRACE(std::string(english ? "English" : "Russian") +
                   (hour_first ? ", the hour first" : ", the hour later"));
      // The typed path: "Рассчитать", "Интерпретация ", the sex, "Рассчитать".
      Restart();
      if (english) State().Language = Cell(int16_t{1});
      TypeBirth({"", "14", "3", "1879", "9", "", "0", "48", "24", "9", "59"});
      // Keys give no Cyrillic letters: the name goes in as a paste would.
      Form().Box(MainField::text44).insert(QString::fromStdString(english ? "Denis Orlov" : "Денис Орлов"));
      Click(Form().Compute);
      Click(Form().Cmd120);
      Click(hour_first ? Form().SexForm.cmdpol1 : Form().SexForm.cmdpol2);
      Click(Form().Compute);
      Chapters typed = ChapterLines();
      // The run's first banner, which the typed path gave its preparatory pass.
      if (english && hour_first) typed["0.doc"].insert("INTERNATIONAL CENTRE OF FORECASTING 'VELTAR'");
      const std::vector<std::string> typed_statistics = LinesOf(FileText("statist.doc"));

      Restart();
      if (english) State().Language = Cell(int16_t{1});
      PickSamplePerson("24", hour_first ? "9" : "");
      ASSERT_EQ(State().PersonName, english ? "Denis Orlov" : "Денис Орлов");
      const std::string instructions = ShownReport();
      Click(Form().Cmd120);
      if (!hour_first) {
        ASSERT_FALSE(dialogs_.shown().empty());
        EXPECT_EQ(dialogs_.shown().back().prompt,
                  english ? "Input hour of birth. Then press 'Calculate' again."
                          : "Вы не ввели время рождения. Введите его, пожалуйста, и снова нажмите 'Рассчитать'.");
        ASSERT_TRUE(Form().SexForm.isVisible());
        Click(Form().SexForm.cmdpol2);
        Type(MainField::tm, "9");
        Click(Form().Compute);
      }
      // English has no body-state and chart-type drivers.
      std::vector<std::string> drivers = kDrivers;
      if (english) drivers.erase(drivers.begin() + 3, drivers.begin() + 5);
      EXPECT_EQ(TraceOf(kDrivers), drivers);
      ExpectSameChapters(ChapterLines(), typed);
      ExpectSameNumberedLines("statist.doc", LinesOf(FileText("statist.doc")), typed_statistics);
      EXPECT_NE(ShownReport(), instructions);
      EXPECT_EQ(ShownReport(), AsShown(FileText("0text.doc")));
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
  EnterEvents(kEvents);
  if (HasFatalFailure()) return;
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
  const std::string refusal = "Введите, пожалуйста, целое число в поле 'Число'.";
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
