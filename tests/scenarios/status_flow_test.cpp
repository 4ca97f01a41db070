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

#include <algorithm>
#include <array>
#include <sstream>

#include "core/report/report_lines.h"
#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"
#include "interpretation/patterns/pattern_rules.h"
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

// The same chart worked through by hand, pair by pair, from its positions
// (Selena and Proserpina to the four places they are printed with, hence
// the tolerance).
//
// Aspect stage of the strength driver: conjunctions Sun-Mercury (5.05),
// Uranus-Pluto (1.04) and Mars-Selena (3.67, no count: Selena is 14);
// Mercury-Ketu 3.22 apart, Rahu-Ketu 180 (three counts each, no tally).
// Sun-Selena (36.76) gives a decile below 36, w = 0.62, to the phenomenal
// plus of both; Pluto-Chiron (179.58, w = 0.92 five times) and
// Uranus-Chiron (178.54) fill Chiron's common minus to 32.49. Totals
// and marks: only Mars (6.46 / 0), Neptune (10.90 / 2.43), Ketu
// (6.45 / 1.95) and Lilith (9.33 / 1.86) are kind.
//
// Conjunction scoring by these marks: Sun-Mercury (5.05, both afflicted)
// +3 to both minus totals; Mercury-Ketu (3.22, afflicted and kind) +2 to
// Mercury's plus total and -2 from its minus; Mars-Selena (3.67, kind and
// afflicted) -1 from Mars' minus (to -1) and +1 to Selena's plus;
// Uranus-Pluto (1.04, both afflicted) +3 and +3 again to both minus totals.
// No two kind bodies stand within 6 degrees, so the favourable common
// tallies stay as the aspect stage left them.
//
// Cosmic share of this driver, on the strength driver's value: 2 per major
// aspect, 1 per minor, -2 below two majors and -3 more below one (Lilith
// and Proserpina: -5); the small trine's +1 to its last body, Selena; then
// +1 on an even degree, -1 on an odd one, and -1 in a sign's last degree
// (the Rara at 29.63). No T-square.
//
// Sentences: the small trine Uranus-Neptune-Selena holds Neptune (afetic
// 129 > 55, kind): its first rule; Venus' cosmic score (-3 + 4) is not
// below 0, so not its third. Mars is the one planet with few aspects (2
// major, none minor); of its rules only the grudge rule holds (afetic 176,
// Saturn's minus 11.6 > 8, Pluto's cosmic 26 > 9 and minus 28.2 > 13).
// The Sun (house 11) and the Rara (house 3) are not both above the
// horizon. The dominant body is Rahu (100 in Gemini, its own sign, ahead
// of Mars' 98 after the degree rulers), which has no rules of its own; it
// is afflicted, but the afflicted-dominant rule fails on Saturn's minus
// 11.6, not above 13 (the Rara's 12.67 is above 9). The concentrated chart (Sagittarius and
// Capricorn hold 2.5) finds fixed signs (1.5) behind mutable ones (9.6);
// the scattered interests fail on Jupiter's plus total, not below 3.
TEST_F(StatusFlowTest, TheTotalsMarksScoresTablesAndSentencesFollowTheHandDerivation) {
  ChooseSampleInterpretation(ZORVIC_DATA);
  std::array<double, 17> cosmic{}, afetic{}, karmic{}, kindness{};
  Cell dominant, anareta, zone1, zone2, fixed, mutable_signs;
  Hooks().SetBeforeStatus([&](ChartState& b) {
    for (int i = 1; i <= 16; ++i) {
      cosmic[i] = b.CosmicStatus[i].Number();
      afetic[i] = b.AfeticStatus[i].Number();
      karmic[i] = b.KarmicStatus[i].Number();
      kindness[i] = b.KindnessScore[i].Number();
    }
    dominant = b.DominantBody, anareta = b.AnaretaBody, zone1 = b.ZoneTally1, zone2 = b.ZoneTally2;
    fixed = b.CrossTallyFixed, mutable_signs = b.CrossTallyMutable;
  });
  Click(Form().Compute);
  const ChartState& s = State();

  // What the earlier drivers hand over, as the derivation takes it.
  EXPECT_EQ(dominant.Number(), kRahu);
  EXPECT_EQ(anareta.Number(), kLilith);
  EXPECT_GT(zone1.Number(), zone2.Number());
  EXPECT_LT(fixed.Number(), mutable_signs.Number());
  EXPECT_EQ(afetic[kMars], 176);
  EXPECT_EQ(afetic[kNeptune], 129);

  // clang-format off
  const double hh[] = {1.353139, 9.152156, 2.481052, 0.509947, 6.459938, 4.174917, 0.251408, 3.992625,
                       10.901980, 4.097107, 8.703823, 1.345725, 6.452344, 6.802225, 9.332202, 1.884897};
  const double hp[] = {10.451311, 12.670683, 20.333945, 11.698718, -1, 5.994786, 11.602034, 20.154093,
                       2.433355, 28.218171, 36.243928, 9.085102, 1.954907, 10.504585, 1.862183, 6.203097};
  const char* const mark[] = {"POR", "POR", "POR", "POR", "DOB", "POR", "POR", "POR",
                              "DOB", "POR", "POR", "POR", "DOB", "POR", "DOB", "POR"};
  // The four tallies in the table's order: common plus, minus; phenomenal plus, minus.
  const double tally[16][4] = {
      {0.734529, 7.451311, 0.618610, 0}, {2.349080, 10.383881, 6.803075, 2.286802},
      {0, 13.919713, 0.481052, 5.414232}, {0.509947, 11.698718, 0, 0},
      {6.459938, 0, 0, 0}, {2.859028, 0, 1.315890, 5.994786},
      {0, 11.602034, 0.251408, 0}, {3.992625, 14.154093, 0, 0},
      {9.837499, 1.862183, 1.064482, 0.571172}, {4.097107, 18.333383, 0, 3.884788},
      {6.818926, 32.487476, 1.884897, 3.756451}, {0, 9.085102, 1.345725, 0},
      {0, 1.954907, 6.452344, 0}, {5.183615, 8.788955, 0.618610, 1.715630},
      {1.769002, 1.862183, 7.563201, 0}, {0, 6.203097, 1.884897, 0}};
  const double cosmic_share[] = {8, 5, 6, 5, 5, 8, 9, 10, 12, 17, 13, 7, 7, 4, -4, -4};
  // clang-format on
  constexpr double kNear = 1e-3;
  const std::vector<std::string> hh_file = LinesOf(FileText("hh.txt")), hp_file = LinesOf(FileText("hp.txt"));
  const std::vector<std::string> kosm = LinesOf(FileText("kosm.txt")), w = LinesOf(FileText("w.txt"));
  ASSERT_GE(hh_file.size(), 16u);
  ASSERT_GE(hp_file.size(), 16u);
  ASSERT_GE(kosm.size(), 16u);
  ASSERT_GE(w.size(), 16u);
  for (int b = 1; b <= 16; ++b) {
    EXPECT_NEAR(std::stod(hh_file[b - 1]), hh[b - 1], kNear) << b;
    EXPECT_NEAR(std::stod(hp_file[b - 1]), hp[b - 1], kNear) << b;
    EXPECT_EQ(w[b - 1], std::string("\"") + mark[b - 1] + '"') << b;
    EXPECT_EQ(std::stod(kosm[b - 1]), cosmic[b] + cosmic_share[b - 1]) << b;
  }

  // statist.doc: the strength driver's 16 status lines (names alone, in
  // this first pass, each perhaps with its royal line), then the 53 lines.
  const std::vector<std::string> lines = LinesOf(FileText("statist.doc"));
  auto at = std::find(lines.begin(), lines.end(), s.BodyName[kSun]);
  for (int b = 1; b <= 16 && at != lines.end(); ++b) {
    ASSERT_EQ(*at, s.BodyName[b]);
    ++at;
    if (at != lines.end() && at->starts_with(" ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС")) ++at;
  }
  ASSERT_GE(lines.end() - at, 53);
  // The numbers of a body's row after its name; as many as expected, or
  // zeros after a failure.
  const auto row = [&s](const std::string& line, int body, size_t count) {
    EXPECT_EQ(line.rfind(s.BodyName[body], 0), 0u) << line;
    std::vector<double> found;
    std::istringstream in(line.substr(std::min(line.size(), s.BodyName[body].size())));
    for (double v; in >> v;) found.push_back(v);
    EXPECT_EQ(found.size(), count) << line;
    found.resize(count);
    return found;
  };
  for (int b = 1; b <= 17; ++b) {
    // Ketu opposite the Rahu again after the body step; Selena and
    // Proserpina are single numbers, printed to seven digits.
    const double longitude = b == kKetu ? s.BodyLongitude[kRahu].Number() + 180 : s.BodyLongitude[b].Number();
    EXPECT_NEAR(row(at[b - 1], b, 1)[0], longitude, 1e-4) << at[b - 1];
  }
  EXPECT_EQ(at[17], std::string(texts::kAspectHeadingRu));
  EXPECT_EQ(at[18], std::string(texts::kAspectSignsLine));
  for (int b = 1; b <= 16; ++b) {
    const std::vector<double> v = row(at[18 + b], b, 4);
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(v[t], tally[b - 1][t], kNear) << at[18 + b];
  }
  EXPECT_EQ(at[35], std::string(texts::kStatusHeadingRu));
  EXPECT_EQ(at[36], std::string(texts::kColumnHeadingRu));
  for (int b = 1; b <= 16; ++b) {
    const std::vector<double> expected = {karmic[b], cosmic[b] + cosmic_share[b - 1], afetic[b], kindness[b]};
    EXPECT_EQ(row(at[36 + b], b, 4), expected) << at[36 + b];
  }

  // 0text.doc: the two sentences, once each and in the order the driver
  // reaches them; no other sentence of the routines it called or passed by.
  const std::string report = FileText("0text.doc");
  const auto text_of = [](std::span<const RuleRow> rows, int number) {
    for (const RuleRow& row : rows)
      if (row.number.number == number && !row.text.empty()) return std::string(row.text);
    return std::string("missing rule");
  };
  const std::string expected[] = {text_of(patterns::SmallTrineRules(), 1),
                                  text_of(patterns::FewAspectsMarsRules(), 32)};
  size_t from = 0;
  for (const std::string& sentence : expected) {
    EXPECT_EQ(Count(report, sentence), 1) << sentence;
    const size_t found = report.find(sentence, from);
    EXPECT_NE(found, std::string::npos) << "out of order: " << sentence;
    if (found != std::string::npos) from = found + sentence.size();
  }
  for (std::span<const RuleRow> rows :
       {patterns::SmallTrineRules(), patterns::FewAspectsMarsRules(), patterns::DominantMarsRules(),
        patterns::ConcentratedChartRules(), patterns::ScatteredPatternRules(), patterns::LuminariesAboveRules()})
    for (const RuleRow& row : rows)
      if (!row.text.empty() && std::find(std::begin(expected), std::end(expected), row.text) == std::end(expected)) {
        EXPECT_EQ(Count(report, std::string(row.text)), 0) << row.text;
      }
  for (std::string_view never : {texts::kAfflictedDominantText, texts::kLifeBlowsText})
    EXPECT_EQ(Count(report, std::string(never)), 0) << never;
}

}  // namespace
}  // namespace zorvic::testing
