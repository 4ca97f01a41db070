#include "interpretation/common/rule_call.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "interpretation/common/recorded_chapters.h"
#include "interpretation/common/rule_observer.h"

namespace zorvic {

void PrintTo(RuleNumber rule, std::ostream* out) { *out << RuleLabel(rule); }

namespace {

using namespace rule_notation;
using Line = RecordedChapters::Line;

bool MarsStrong(const ChartState& s) { return s.AfeticStatus[5].Number() > 75; }
bool MarsNotStrong(const ChartState& s) { return !MarsStrong(s); }

// clang-format off
constexpr RuleRow kSample[] = {
    {1, RuFull, NoTest, Doc1, "один"},
    {2, Ru, MarsStrong, Doc6, "два"},
    {3, After(2), NoTest, Doc4, "три"},
    {4, Ru, MarsNotStrong, Doc1, "четыре"},
    {5, After(4), NoTest, Statist, "пять"},
    {6, Ru, NoTest, Doc1, "шесть"},
    {6, Female, NoTest, Doc1, " для неё"},
    {6, NotFemale, NoTest, Doc1, " для него"},
    {7, En, MarsStrong, Doc7, "seven"},
};
// clang-format on
static_assert(RulesInOrder(kSample));

struct RunOf {
  int language;
  int express;  // -1: never set
  int sex;
  double mars;
};

class RuleCallTest : public ::testing::Test {
 protected:
  void Set(const RunOf& run) {
    state.Language = Cell(int16_t(run.language));
    state.ExpressMode = run.express < 0 ? Cell() : Cell(int16_t(run.express));
    state.Sex = Cell(int16_t(run.sex));
    state.AfeticStatus[5] = Cell(run.mars);
  }

  ChartState state;
  RecordedChapters chapters;
};

TEST_F(RuleCallTest, GatesAdmitTheRunByLanguageReportAndSex) {
  const RunOf ru_full_male{0, -1, 1, 0}, ru_express_female{0, 1, 2, 0}, en_full{1, 0, 0, 0}, en_express{1, 1, 2, 0};
  struct Case {
    const char* name;
    Gate gate;
    bool ru_full_male, ru_express_female, en_full, en_express;
    // clang-format off
  } cases[] = {
      {"Always", Always, true, true, true, true},
      {"Ru", Ru, true, true, false, false},
      {"En", En, false, false, true, true},
      {"Full", Full, true, false, true, false},
      {"RuFull", RuFull, true, false, false, false},
      {"Male", Male, true, false, false, false},
      {"Female", Female, false, true, false, true},
      {"NotFemale", NotFemale, true, false, true, false},
      {"Ru & Female", Ru & Female, false, true, false, false},
      {"En & Full & Male", En & Full & Male, false, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(ru_full_male);
    EXPECT_EQ(Admits(c.gate, state), c.ru_full_male);
    Set(ru_express_female);
    EXPECT_EQ(Admits(c.gate, state), c.ru_express_female);
    Set(en_full);
    EXPECT_EQ(Admits(c.gate, state), c.en_full);
    Set(en_express);
    EXPECT_EQ(Admits(c.gate, state), c.en_express);
  }
  // A language outside 0 and 1 is neither Russian nor English.
  state.Language = Cell(int16_t{2});
  EXPECT_FALSE(Admits(Ru, state));
  EXPECT_FALSE(Admits(En, state));
  EXPECT_TRUE(Admits(Always, state));
}

TEST_F(RuleCallTest, RussianFullReportForAWomanWithMarsStrong) {
  Set({0, 0, 2, 80});
  EXPECT_EQ(RunRules(kSample, state, chapters), (std::vector<RuleNumber>{1, 2, 3, 6}));
  EXPECT_EQ(chapters.lines, (std::vector<Line>{
                                {Chapter::Doc1, "один"},
                                {Chapter::Doc6, "два"},
                                {Chapter::Doc4, "три"},
                                {Chapter::Doc1, "шесть"},
                                {Chapter::Doc1, " для неё"},
                            }));
  EXPECT_EQ(state.TextBuffer, " для неё");
}

TEST_F(RuleCallTest, RussianExpressForAManWithMarsWeak) {
  // Rule 1 is for the full report; 3 follows 2, whose test fails; 5 follows 4.
  Set({0, 1, 1, 75});
  EXPECT_EQ(RunRules(kSample, state, chapters), (std::vector<RuleNumber>{4, 5, 6}));
  EXPECT_EQ(chapters.lines, (std::vector<Line>{
                                {Chapter::Doc1, "четыре"},
                                {Chapter::Statist, "пять"},
                                {Chapter::Doc1, "шесть"},
                                {Chapter::Doc1, " для него"},
                            }));
}

TEST_F(RuleCallTest, FurtherLinesOfARuleThatDidNotFireAreNotWritten) {
  // English: rule 6 is refused, so neither of its sex lines is written,
  // although NotFemale admits a person without a sex.
  Set({1, 0, 0, 80});
  EXPECT_EQ(RunRules(kSample, state, chapters), (std::vector<RuleNumber>{7}));
  EXPECT_EQ(chapters.lines, (std::vector<Line>{{Chapter::Doc7, "seven"}}));
}

// clang-format off
constexpr RuleRow kGateOnly[] = {
    {1, Ru, MarsStrong, Statist, GateOnly},
    {2, After(1), NoTest, Doc2, "за шагом"},
    {3, After(1), MarsNotStrong, Doc3, "не сильный"},
    {4, After(1), NoTest, Doc4, "и ещё"},
};
// clang-format on
static_assert(RulesInOrder(kGateOnly));

TEST_F(RuleCallTest, AGateOnlyStepWritesNothingAndLetsTheRulesUnderItRun) {
  // Each rule under the step is tested whether or not the one before it fired.
  Set({0, 0, 1, 80});
  EXPECT_EQ(RunRules(kGateOnly, state, chapters), (std::vector<RuleNumber>{1, 2, 4}));
  EXPECT_EQ(chapters.lines, (std::vector<Line>{{Chapter::Doc2, "за шагом"}, {Chapter::Doc4, "и ещё"}}));

  // The step's test fails, or its gate refuses the run: nothing under it.
  for (const RunOf run : {RunOf{0, 0, 1, 75}, RunOf{1, 0, 1, 80}}) {
    chapters.lines.clear();
    Set(run);
    EXPECT_TRUE(RunRules(kGateOnly, state, chapters).empty());
    EXPECT_TRUE(chapters.lines.empty());
  }
}

TEST_F(RuleCallTest, PartsOfATableRunInOneCallFollowEachOther) {
  Set({0, 0, 1, 80});
  RuleCall call(state, chapters);
  call.Run(kSample, 2, 2);
  EXPECT_TRUE(chapters.lines.back() == (Line{Chapter::Doc6, "два"}));
  call.Run(kSample, 3, 5);
  EXPECT_EQ(call.FiredRules(), (std::vector<RuleNumber>{2, 3}));
  EXPECT_TRUE(call.Fired(3));
  EXPECT_FALSE(call.Fired(1));

  // A new call knows nothing of the rules an earlier one fired.
  RuleCall next(state, chapters);
  next.Run(kSample, 3, 3);
  EXPECT_TRUE(next.FiredRules().empty());
  EXPECT_EQ(chapters.lines.size(), 2u);
}

TEST_F(RuleCallTest, ABlockRowWritesNothingAndOpensTheRulesWithinIt) {
  // clang-format off
  constexpr RuleRow rows[] = {
      {1, Ru, MarsStrong, Doc0, GateOnly},
      {2, After(1), NoTest, Doc1, "внутри"},
      {3, Ru, NoTest, Doc1, "после"},
  };
  // clang-format on
  static_assert(RulesInOrder(rows));
  for (double mars : {80.0, 70.0}) {
    SCOPED_TRACE(mars);
    chapters.lines.clear();
    Set({0, 0, 0, mars});
    const bool held = mars > 75;
    EXPECT_EQ(RunRules(rows, state, chapters),
              held ? (std::vector<RuleNumber>{1, 2, 3}) : (std::vector<RuleNumber>{3}));
    std::vector<Line> lines;
    if (held) lines.push_back({Chapter::Doc1, "внутри"});
    lines.push_back({Chapter::Doc1, "после"});
    EXPECT_EQ(chapters.lines, lines);
  }
}

TEST(RuleNumberTest, LabelsOrderByBlockNumberAndTwin) {
  static_assert(RuleNumber(1) < RuleNumber("1e") && RuleNumber("1e") < RuleNumber(2));
  static_assert(RuleNumber("A12") < RuleNumber("A13") && RuleNumber("A13") < RuleNumber("B1"));
  static_assert(RuleNumber("12") == RuleNumber(12));
  EXPECT_EQ(RuleLabel("A12"), "A12");
  EXPECT_EQ(RuleLabel("3e"), "3e");
  EXPECT_EQ(RuleLabel(40), "40");
}

}  // namespace
}  // namespace zorvic

namespace zorvic {
namespace {

std::vector<std::pair<const RuleRow*, RuleOutcome>>* observed = nullptr;
void Record(const RuleRow& row, const RuleOutcome& outcome) { observed->push_back({&row, outcome}); }

// An observer sees every row of the call, with how far it got: a Russian
// full run of a man with Mars at 80.
TEST_F(RuleCallTest, AnObserverSeesEveryRowWithItsGatesTestAndLine) {
  Set({0, 0, 1, 80});
  std::vector<std::pair<const RuleRow*, RuleOutcome>> seen;
  observed = &seen;
  EXPECT_EQ(SetRuleObserver(Record), nullptr);
  RunRules(kSample, state, chapters);
  EXPECT_EQ(SetRuleObserver(nullptr), Record);
  observed = nullptr;

  struct Expected {
    bool gates, test, wrote;
  };
  // clang-format off
  const Expected expected[] = {
      {true, true, true},     // 1 RuFull
      {true, true, true},     // 2 Mars strong
      {true, true, true},     // 3 after 2
      {true, false, false},   // 4 Mars not strong
      {false, false, false},  // 5 after 4, which did not fire
      {true, true, true},     // 6
      {false, false, false},  // 6 for a woman
      {true, true, true},     // 6 for a man
      {false, false, false},  // 7 English
  };
  // clang-format on
  ASSERT_EQ(seen.size(), std::size(kSample));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].first, &kSample[i]);
    EXPECT_EQ(seen[i].second.gates, expected[i].gates);
    EXPECT_EQ(seen[i].second.test, expected[i].test);
    EXPECT_EQ(seen[i].second.wrote, expected[i].wrote);
  }

  seen.clear();
  RunRules(kSample, state, chapters);  // removed: sees nothing
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace zorvic
