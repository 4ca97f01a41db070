#include "interpretation/sunsign/sun_sign_chapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/report/report_files.h"
#include "interpretation/common/recorded_chapters.h"
#include "interpretation/sunsign/sun_sign_tables.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using testing::ChartFixture;

const char* const kSigns[] = {"", "aries", "taurus", "gemini", "cancer", "leo", "virgo"};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ChapterFiles : ChartFixture {
  ChapterFiles() { FillConstantTables(state); }
  void Run() { SunSignChapter(state, report).InterpretSunSign(); }
  std::string Bytes(const std::string& name) { return FileBytes(folder / name); }
  TestFolder folder;
  ReportFiles report{state, view, folder.path()};
};

TEST(SunSignChapterTest, WithNoRuleHoldingTheFullReportIsHeadingListAndOpening) {
  for (int sign = 1; sign <= 6; ++sign) {
    SCOPED_TRACE(kSigns[sign]);
    const std::string golden = std::string(SUNSIGN_TESTDATA) + "/" + kSigns[sign];
    for (const bool express : {false, true}) {
      ChapterFiles f;
      f.state.BodyLongitude[1] = Cell((sign - 1) * 30 + 15.0);
      if (express) f.state.ExpressMode = Cell(int16_t{1});
      f.Run();
      EXPECT_EQ(f.Bytes("statist.doc"), FileBytes(golden + "_statist.doc"));
      EXPECT_EQ(f.state.WorkIndex, sign);
      std::set<std::string> written;
      for (const auto& entry : fs::directory_iterator(f.folder.path())) written.insert(entry.path().filename());
      if (express) {
        EXPECT_EQ(written, (std::set<std::string>{"statist.doc"}));
      } else {
        EXPECT_EQ(f.Bytes("14.doc"), FileBytes(golden + "_14.doc"));
        EXPECT_EQ(f.Bytes("1.doc"), FileBytes(golden + "_1.doc"));
        EXPECT_EQ(written, (std::set<std::string>{"statist.doc", "14.doc", "1.doc"}));
      }
    }
  }
}

TEST(SunSignChapterTest, AChapterFileThatCannotBeWrittenIsNamedOnceAndTheOthersAreWritten) {
  ChapterFiles f;
  fs::create_directory(f.folder / "14.doc");  // stands where the list would go
  f.Run();
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_NE(f.view.messages[0].find("14.doc"), std::string::npos) << f.view.messages[0];
  EXPECT_EQ(f.Bytes("statist.doc"), FileBytes(std::string(SUNSIGN_TESTDATA) + "/aries_statist.doc"));
  EXPECT_EQ(f.Bytes("1.doc"), FileBytes(std::string(SUNSIGN_TESTDATA) + "/aries_1.doc"));
}

// A state in which the terms hold: each failing term moves the one value it
// can set, until all hold.
Cell* Slot(ChartState& s, const Quantity& q) {
  const int b = BodyOf(q.body, s);
  switch (q.source) {
    case Source::AfeticStatus: return &s.AfeticStatus[b];
    case Source::KarmicStatus: return &s.KarmicStatus[b];
    case Source::CosmicStatus: return &s.CosmicStatus[b];
    case Source::FavAspectTotal: return &s.FavAspectTotal[b];
    case Source::UnfavAspectTotal: return &s.UnfavAspectTotal[b];
    case Source::FavCommonAspects: return &s.FavCommonAspects[b];
    case Source::UnfavCommonAspects: return &s.UnfavCommonAspects[b];
    case Source::FavPhenomenalAspects: return &s.FavPhenomenalAspects[b];
    case Source::UnfavPhenomenalAspects: return &s.UnfavPhenomenalAspects[b];
    case Source::SignOccupancy: return &s.SignOccupancy[q.body.body];
    case Source::ElementTallyFire: return &s.ElementTallyFire;
    case Source::ElementTallyEarth: return &s.ElementTallyEarth;
    case Source::ElementTallyAir: return &s.ElementTallyAir;
    case Source::ElementTallyWater: return &s.ElementTallyWater;
    case Source::CrossTallyCardinal: return &s.CrossTallyCardinal;
    case Source::CrossTallyFixed: return &s.CrossTallyFixed;
    case Source::CrossTallyMutable: return &s.CrossTallyMutable;
    case Source::ZoneTally1: return &s.ZoneTally1;
    case Source::ZoneTally2: return &s.ZoneTally2;
    case Source::ZoneTally3: return &s.ZoneTally3;
    case Source::AnaretaBody: return &s.AnaretaBody;
    case Source::AlcocodenBody: return &s.AlcocodenBody;
    case Source::DominantBody: return &s.DominantBody;
    default: return nullptr;
  }
}

void Satisfy(const Term& t, ChartState& s) {
  if (TermHolds(t, s)) return;
  if (t.kind == Term::Kind::Mark) {
    s.KindnessMark[BodyOf(t.left.body, s)] = std::string(t.text);
    return;
  }
  if (t.kind == Term::Kind::InHouse) {
    s.HouseCusp[t.house] = 100;
    s.HouseCusp[t.house + 1] = 130;
    s.BodyLongitude[BodyOf(t.left.body, s)] = Cell(115.0);
    return;
  }
  if (t.left.source == Source::SignNumber) {
    s.BodyLongitude[BodyOf(t.left.body, s)] = Cell((t.right.constant - 1) * 30 + 15);
    return;
  }
  const auto value = [&](const Quantity& q) {
    Quantity plain = q;
    plain.abs = false;
    Cell* c = Slot(s, plain);
    return c ? c->Number() : q.constant;
  };
  const double step = t.op == Compare::Equal || t.op == Compare::GreaterOrEqual ? 0 : 1;
  if (Cell* left = Slot(s, t.left)) {
    double right = t.right.source == Source::Constant || t.right.source == Source::BodyConstant
                       ? t.right.constant
                       : (t.right.abs ? std::abs(value(t.right)) : value(t.right));
    if (Cell* plus = Slot(s, t.plus)) *plus = Cell(0.0);
    const double want = t.op == Compare::Less ? right - step : right + step;
    *left = Cell(t.left.abs && want < 0 ? -want : want);
    return;
  }
  if (Cell* right = Slot(s, t.right)) *right = Cell(value(t.left) - step);
}

// The terms of a row and of the rules it follows.
void CollectTerms(std::span<const RuleRow> rows, const RuleRow& row, std::vector<Term>& terms) {
  if (row.gate.after.IsRule())
    for (const RuleRow& outer : rows)
      if (outer.number == row.gate.after) CollectTerms(rows, outer, terms);
  terms.insert(terms.end(), row.terms.begin(), row.terms.end());
}

struct GateCase {
  int sign;
  std::set<int> express;  // rules that may be written in an express report
  std::set<int> male, female;  // rules for a man, for a woman
};

const GateCase kGateCases[] = {
    {1, {4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20}, {}, {}},
    {2, {13}, {}, {}},
    {3, {16, 17, 18}, {}, {}},
    {4, {4, 5, 6, 7, 11, 12, 13, 15, 16, 17}, {}, {11}},
    {5, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, {19}, {18}},
    {6, {1, 2, 3, 5}, {4, 5}, {}},
};

TEST(SunSignChapterTest, EachRuleIsWrittenExactlyWhenItsGatesAdmitTheReportAndSex) {
  for (const GateCase& c : kGateCases) {
    const auto rows = SunSignRows(c.sign);
    for (const RuleRow& row : rows) {
      if (row.number.block != 'R' || row.step || (row.terms.empty() && !row.gate.after.IsRule())) continue;
      const int rule = row.number.number;
      SCOPED_TRACE(std::string(kSigns[c.sign]) + " rule " + std::to_string(rule));
      for (const int express : {0, 1}) {
        for (const int sex : {0, 1, 2}) {
          ChartFixture f;
          FillConstantTables(f.state);
          f.state.BodyLongitude[1] = Cell((c.sign - 1) * 30 + 15.0);
          std::vector<Term> terms;
          CollectTerms(rows, row, terms);
          for (int pass = 0; pass < 8; ++pass)
            for (const Term& t : terms) Satisfy(t, f.state);
          ASSERT_TRUE(TermsHold(terms, f.state)) << TermsText(terms);
          f.state.ExpressMode = Cell(int16_t(express));
          f.state.Sex = Cell(int16_t(sex));
          RecordedChapters chapters;
          SunSignChapter(f.state, chapters).InterpretSunSign();
          bool written = false;
          for (const auto& line : chapters.lines) written = written || (line.chapter == row.chapter && line.text == row.text);
          const bool sex_ok = c.male.count(rule) ? sex == 1 : c.female.count(rule) ? sex == 2 : true;
          const bool report_ok = express == 0 || c.express.count(rule) > 0;
          EXPECT_EQ(written, sex_ok && report_ok) << "express " << express << " sex " << sex;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvic
