// The status driver on the real windows: a sample person with a typed local
// time, "Интерпретация ", then "Рассчитать". The chart (5 December 1965,
// 10:30, Moscow) has Sun 252.96, Rara 29.63, Mercury 247.91, Venus 298.47,
// Mars 286.05, Jupiter 87.98, Saturn 340.88, Uranus 169.45, Neptune 230.58,
// Pluto 168.40, Chiron 347.98, Rahu 64.69, Ketu 244.69, Selena 289.72,
// Lilith 316.91, Proserpina 202.40. Worked out by hand from these: seven
// triangles pass the side tests (Mars-Uranus-Chiron, Mars-Pluto-Chiron,
// Uranus-Neptune-Chiron, Uranus-Neptune-Selena, Uranus-Chiron-Selena,
// Neptune-Chiron-Selena, Pluto-Chiron-Selena), none closes the circle, none
// has a perimeter of 140..150 or a first side of 70..74, and only
// Uranus-Neptune-Selena (61.1, 59.1, 120.3; perimeter 240.5) is a small trine.
// Sagittarius holds 2.5 (Sun, Mercury, Ketu), no three-sign window is
// below 1.1, none of four, six or eight signs below 1. These expectations
// rest on the positions and this driver alone, not on the strength
// driver's tallies, marks or dominant body, which decide the sentences.

#include "core/report/report_lines.h"
#include "interpretation/patterns/status_texts.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

namespace texts = status_texts;

using StatusFlowTest = ScenarioTest;

TEST_F(StatusFlowTest, ASamplePersonsInterpretationRunsTheSearchAndWritesTheTables) {
  ChooseSampleInterpretation(ZORVIC_DATA);
  Click(Form().Compute);
  const ChartState& s = State();

  // The statistics tables: 53 lines in one block.
  const std::vector<std::string> lines = LinesOf(FileText("statist.doc"));
  const auto heading = std::find(lines.begin(), lines.end(), std::string(texts::kAspectHeadingRu));
  ASSERT_NE(heading, lines.end());
  ASSERT_GE(heading - lines.begin(), 17);
  ASSERT_GE(lines.end() - heading, 36);
  const auto first = heading - 17;
  for (int b = 1; b <= 17; ++b) {
    const std::string& line = first[b - 1];
    EXPECT_EQ(line.rfind(s.BodyName[b], 0), 0u) << line;
    // Blanks up to column 15, the two blanks, the number's sign blank, a digit.
    const std::string rest = line.substr(s.BodyName[b].size());
    const size_t blanks = static_cast<size_t>(15 - NextColumn(s.BodyName[b])) + 3;
    EXPECT_EQ(rest.find_first_not_of(' '), blanks) << line;
  }
  EXPECT_EQ(heading[1], std::string(texts::kAspectSignsLine));
  for (int b = 1; b <= 16; ++b) EXPECT_EQ(heading[1 + b].rfind(s.BodyName[b], 0), 0u) << heading[1 + b];
  EXPECT_EQ(heading[18], std::string(texts::kStatusHeadingRu));
  EXPECT_EQ(heading[19], std::string(texts::kColumnHeadingRu));
  for (int b = 1; b <= 16; ++b) EXPECT_EQ(heading[19 + b].rfind(s.BodyName[b], 0), 0u) << heading[19 + b];
  // Ketu back where the body step put it; the fortune point beside it.
  EXPECT_EQ(s.BodyLongitude[kKetu].Number(), s.BodyLongitudeCopy[19].Number());

  // The search: the sign scan of the first passing triangle finds
  // Sagittarius concentrated; the small trine ran inside its gate; the
  // scattered-interests rule stood in for the upheaval rule.
  EXPECT_EQ(s.ModeFlags[29].Number(), 1);
  EXPECT_TRUE(s.ModeFlags[30].IsNothing());
  EXPECT_EQ(s.SmallTrineDone.Number(), 1);
  EXPECT_EQ(s.ScatteredPatternDone.Number(), 1);
  for (const Cell* unset : {&s.GrandTrineDone, &s.TSquareDone, &s.TriangleWithConjunctionDone, &s.LessonTriangleDone,
                            &s.SemisextileTriangleDone, &s.UpheavalPatternDone, &s.HoldingPatternDone,
                            &s.PioneerPatternDone, &s.PolarityPatternDone, &s.AspectPatternsDone})
    EXPECT_TRUE(unset->IsNothing());
  const std::string report = FileText("0text.doc");
  for (std::string_view never :
       {texts::kCreativeFieldText, texts::kGoWithTheFlowText, texts::kRuleElementsText, texts::kLtFullUseText,
        texts::kPoPolarityText, texts::kRsBasketText, texts::kUpInterestsText, texts::kHoTractorText})
    EXPECT_EQ(Count(report, std::string(never)), 0) << never;
  EXPECT_LE(Count(report, std::string(texts::kScLittleOfAllText)), 1);

  // Every mark is set, and "w.txt" carries them quoted.
  const std::vector<std::string> marks = LinesOf(FileText("w.txt"));
  ASSERT_GE(marks.size(), 16u);
  for (int b = 1; b <= 16; ++b) {
    EXPECT_TRUE(s.KindnessMark[b] == "DOB" || s.KindnessMark[b] == "POR") << b;
    EXPECT_EQ(marks[b - 1], '"' + s.KindnessMark[b] + '"') << b;
  }
}

}  // namespace
}  // namespace zorvic::testing
