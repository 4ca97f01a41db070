// The chart-type driver on the real windows: a sample person with a typed
// local time, "Интерпретация ", then "Рассчитать". Worked out by hand from
// the chart's longitudes alone (3 April 1960, 10:30, Moscow): the Sun at
// 13.55 in Aries and the Rara at 92.84 in Cancer, neither with another
// body; Pisces holds Mercury 346.27, Venus 352.46, Mars 330.81, Chiron
// 330.44, Ketu 354.47 and Selena 358.01 (occupancy 4.5), every other sign
// less than 3 (Capricorn 2: Jupiter 273.17, Saturn 287.95). One crowded
// sign away from both lone luminaries: the planetary type, whose sentence
// has no test of its own. No body shares the Sun's sign, so no solar type
// or sum; the Rara alone makes no lunar type. The dispersed block and the
// outcome rules read the marks, totals and statuses of the strength,
// status and body-state drivers, so only the heading and the planetary
// sentence are asserted here.

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/body_numbers.h"
#include "interpretation/patterns/body_states.h"
#include "interpretation/patterns/chart_type.h"
#include "interpretation/strength/strength_texts.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class ChartTypeFlowTest : public ScenarioTest {
 protected:
  // How often the heading stands on the main window's surface.
  int OnSurface(std::string_view heading) {
    int n = 0;
    for (const std::string& line : Form().Surface().Lines()) n += Count(line, std::string(heading));
    return n;
  }
};

TEST_F(ChartTypeFlowTest, ASamplePersonsInterpretationPrintsThePlanetaryTypeInEveryDriverPass) {
  using namespace patterns;
  const std::string planetary(PlanetaryTypeRules()[0].text);
  CopyShippedTables(ZORVIC_DATA);
  Show();
  TypeBirthInMoscow("N", "3", "4", "1960", "10", "30");
  Form().Box(MainField::text44).setFocus();
  SetFlag(State(), kTimeKnown, 1);
  State().SampleCode = "36";
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().Compute);

  EXPECT_EQ(Count(Trace(), "InterpretChartType"), 1);
  EXPECT_EQ(OnSurface(kPlanetaryHeading), 1);
  for (std::string_view other : {kCentredHeading, kSolarHeading, kLunarHeading, kSolarPlanetaryHeading,
                                 kLunarPlanetaryHeading, kSolarLunarHeading})
    EXPECT_EQ(OnSurface(other), 0) << other;
  EXPECT_EQ(Count(FileText("1.doc"), planetary), 1);

  // No sex was chosen, so no report was joined. With one chosen the next
  // pass, which deletes the chapters first, runs the drivers again: the
  // chart is classified again (on the surface that pass starts clean) and
  // its sentence reaches the report.
  State().Sex = Cell(int16_t{2});
  Click(Form().Compute);
  EXPECT_EQ(Count(Trace(), "InterpretChartType"), 1);
  EXPECT_EQ(OnSurface(kPlanetaryHeading), 1);
  EXPECT_EQ(Count(FileText("1.doc"), planetary), 1);
  EXPECT_EQ(Count(FileText("0text.doc"), planetary), 1);
}

// Sample persons picked from the list with the local hour 12 typed in `tm`,
// then "Интерпретация " and "Рассчитать", with the shipped tables. Worked out
// by hand from the longitudes of the chart (L below, in degrees) and the
// motion of the planets at that hour:
// - the kindness score of the strength pass, from the element groups of the
//   signs (each body gives one point to the three bodies of its sign's
//   element and one to each of the sign's two rulers) and the points Mars
//   and Saturn give the rulers of their sign's exaltation (2), decan (4),
//   five degrees (10) and degree (12, with the partner's 6 taken off);
//   the extremes search over it picks the Alcocoden, whose name the main
//   window prints, and the Anareta; Rahu to Lilith score 0, so the look-ahead
//   makes Lilith the Anareta unless a body scores below 0;
// - the chart type from the signs and their occupancy (1 for the Sun to
//   Pluto, 0.5 for the points after them);
// - the aspect tallies of the strength pass (every pair of bodies, its
//   harmonic steps, the weights above and below each exact angle) give the
//   kindness marks, "POR" where the unfavourable total exceeds the
//   favourable; the conjunction scoring by those marks then moves the totals
//   the later rules read;
// - from marks, totals, occupancy, motion and the Sun's elongation (folded
//   into -180..180) follow the body-state rules and outcome rules that read
//   nothing else (kDerivedBodyStateRules, kDerivedOutcomeRules): each is in
//   the report exactly when the case lists it; the outcome rules keyed to
//   the Alcocoden or the Anareta stay silent unless their key is the
//   derived one;
// - the body-state pass lowers the afetic status of a retrograde Mercury
//   (full report), Mars, Jupiter and Saturn by one, and is the only Russian
//   driver that changes it: "afet.txt" holds the English run's values with
//   those lowered; a retrograde Venus is not lowered.
struct SampleChart {
  const char* code;
  int alcocoden, anareta;
  std::vector<std::string_view> headings;  // in the order printed
  std::vector<int> retrograde;             // of Mercury to Saturn
  const char* marks;                       // of bodies 1..16, "D" for "DOB", "P" for "POR"
  std::vector<int> body_state_rules;       // of kDerivedBodyStateRules, those written
  std::vector<int> outcome_rules;          // of kDerivedOutcomeRules, those written
  const char* derivation;
};

void PrintTo(const SampleChart& c, std::ostream* os) { *os << "sample person " << c.code; }

// clang-format off
const SampleChart kSampleCharts[] = {
    {"21", kRara, kMars, {patterns::kLunarHeading, patterns::kLunarPlanetaryHeading}, {kJupiter, kSaturn}, "DDDDDPPDDPDDDPDD", {3, 61}, {},
     "Sun 11.38 alone in Aries; Pisces holds the Rara 332.00, Mercury 349.56, Venus 348.00 and Neptune 333.11 "
     "(occupancy 4, the only crowded sign): no body in the Sun's sign, so the lunar walk is complete with 4 in the "
     "Rara's sign; kindness: Rara 24 highest, Mars -1 lowest"},
    {"24", kMars, kLilith, {patterns::kPlanetaryHeading}, {}, "DDDPPPDPDPPDDPPD", {}, {},
     "Sun 353.56 alone in Pisces, Rara 255.20 alone in Sagittarius; Aries holds Mercury 3.24, Venus 17.04, "
     "Saturn 4.20 and Lilith 28.00 (3.5, the only crowded sign): planetary, and the dispersed block is tested; "
     "kindness: Mars 31"},
    {"40", kChiron, kLilith, {patterns::kCentredHeading}, {kJupiter}, "DDPDDDDPPPPPPDDP", {}, {},
     "Sun 44.35 and Rara 46.47 in Taurus; Sagittarius and Pisces at exactly 2.5 are no rival: centred, and three "
     "busy signs (Gemini 1.5) write neither C4 nor C5; kindness: Chiron 24"},
    {"27", kSun, kLilith, {patterns::kSolarHeading}, {kJupiter, kSaturn}, "PPPDDDDDDPPPPPPP", {3, 61}, {},
     "Sun 196.00 in Libra with Mars 182.49, Rahu 191.02 and Proserpina 189.55; Taurus and Libra both at exactly 3 "
     "are two crowded signs, so no sum; Mars stops the lunar walk; kindness: Sun 40"},
    {"28", kRara, kMars, {patterns::kSolarHeading, patterns::kSolarLunarHeading}, {kVenus}, "DPPPPPPPDPPDPDPD", {}, {},
     "Sun 30.58 in Taurus with Venus 46.80 and Mars 46.21, Rara 273.26 in Capricorn with Jupiter 278.24 and Ketu "
     "285.10: solar and solar-lunar; Venus retrograde; Taurus at 3 is the only crowded sign, but both luminaries' signs are shared, "
     "so neither the planetary type nor the sum; kindness: Rara 24, Mars -2"},
    {"39", kMars, kLilith, {patterns::kSolarHeading, patterns::kSolarPlanetaryHeading}, {}, "PPPPDPDDPPPPPPDP", {6, 118}, {},
     "Sun 323.45 in Aquarius with Mercury 308.82, Jupiter 320.45 and Rahu 303.89 (3.5, the only crowded sign), "
     "Rara 216.48 alone in Scorpio: solar and the sum; kindness: Mars 37"},
    {"23", kRara, kLilith, {}, {}, "DPDPDDPDPPPPPPPP", {3}, {},
     "Sun 142.81 in Leo with Mercury 126.23, Rara 299.50 in Capricorn with Pluto 283.58, no sign at 3: no type; "
     "kindness: Rara 25"},
    {"37", kPluto, kLilith, {patterns::kSolarHeading, patterns::kSolarPlanetaryHeading}, {kMercury, kSaturn}, "PPPPPPPPPPPPDPPP", {6, 24, 27, 61, 62, 118}, {},
     "Sun 342.68 in Pisces with Mercury 330.42 and Ketu 351.88 (Pisces 2.5), Gemini crowded with Mars 60.91, "
     "Jupiter 86.48, Neptune 73.03 and Pluto 69.81 (4); Rara 59.97 alone in Taurus; Mercury retrograde in the "
     "full report is lowered too; kindness: Pluto 23"},
    {"32", kPluto, kLilith, {}, {}, "PDDPDDPDPDPPDDPP", {}, {37},
     "Sun 75.67 in Gemini with Jupiter 70.52, Rara 109.39 in Cancer with Venus 113.15, Mars 108.64 and Saturn "
     "114.16 (4, the only crowded sign, but the Rara's): no type, and Jupiter stops the lunar walk; kindness: Pluto "
     "21; Pluto and Mars kind: outcome rule 37"},
    {"31", kRara, kLilith, {patterns::kLunarHeading, patterns::kLunarPlanetaryHeading}, {kMars, kJupiter},
     "DPPPDPPPPPDPPDPD", {3, 36, 38}, {},
     "Sun 311.46 alone in Aquarius, Rara 107.37 in Cancer with Jupiter 102.29 and Pluto 109.36 (3, the only "
     "crowded sign): lunar; kindness: Rara 20; Mars retrograde: rules 36 and 38 without tests, 37 not (Mars's unfavourable total 0.38), 43 not (its "
     "favourable total 7.97)"},
};
// clang-format on

// The rules of the two drivers whose tests read only what the derivation
// above gives.
const int kDerivedBodyStateRules[] = {3, 6, 11, 24, 27, 36, 37, 38, 43, 61, 62, 87, 98, 99, 109, 118};
const int kDerivedOutcomeRules[] = {30, 31, 34, 36, 37, 41, 42, 44, 45};

// The outcome rules keyed to the Alcocoden (true) or the Anareta, with the
// bodies that open them.
struct KeyedRule {
  int rule;
  bool alcocoden;
  std::vector<int> bodies;
};
// clang-format off
const KeyedRule kKeyedOutcomeRules[] = {
    {8, true, {kSun}},      {9, true, {kSun}},      {10, true, {kSun}},     {11, false, {kSun}},
    {13, true, {kRara}},    {14, true, {kRara}},    {15, false, {kRara}},   {16, false, {kRara}},
    {17, false, {kRara}},   {18, false, {kRara}},   {20, false, {kNeptune, kRara, kMercury}},
    {22, false, {kMercury}}, {24, true, {kVenus}},  {25, true, {kVenus}},   {26, false, {kVenus}},
    {27, true, {kMars}},    {28, true, {kMars}},    {29, true, {kMars}},    {30, false, {kMars}},
    {31, false, {kJupiter}}, {32, false, {kSaturn}}, {33, true, {kUranus}}, {34, false, {kUranus}},
    {35, true, {kNeptune}}, {36, false, {kNeptune}}, {37, true, {kPluto}},  {39, false, {kPluto}},
    {41, false, {kChiron}}};
// clang-format on

std::vector<std::string> TextsOf(std::span<const RuleRow> table, int rule) {
  std::vector<std::string> texts;
  for (const RuleRow& row : table)
    if (row.number.number == rule && !row.text.empty()) texts.emplace_back(row.text);
  return texts;
}

class SamplePersonsChartTypeTest : public ChartTypeFlowTest, public ::testing::WithParamInterface<SampleChart> {
 protected:
  void Interpret(const SampleChart& c) {
    PickSamplePerson(c.code, "12");
    Click(Form().Cmd120);
    Click(Form().Compute);
  }
};

TEST_P(SamplePersonsChartTypeTest, TheMainWindowTheReportAndTheAfeticFileShowTheDerivedChart) {
  using namespace patterns;
  const SampleChart& c = GetParam();
  SCOPED_TRACE(c.derivation);
  CopyShippedTables(ZORVIC_DATA);
  Show();
  Interpret(c);
  ASSERT_EQ(State().ExpressMode.Number(), 0);
  for (int body = kMercury; body <= kSaturn; ++body)
    ASSERT_EQ(State().RetrogradeFlag[body] == -1, std::count(c.retrograde.begin(), c.retrograde.end(), body) == 1)
        << body;

  // The headings continue the Alcocoden's line; the last ends it.
  std::string line = std::string(strength_texts::kAlcocodenLabel) + State().BodyName[c.alcocoden];
  for (std::string_view heading : c.headings) line += heading;
  EXPECT_TRUE(MainWindowSays(line)) << line;
  EXPECT_EQ(State().AnaretaBody.Number(), c.anareta);

  const std::string report = FileText("0text.doc");
  ASSERT_FALSE(report.empty());
  // The sentences that follow from the type alone: the planetary type's and,
  // in the full report, the solar-lunar type's first.
  const bool planetary = std::count(c.headings.begin(), c.headings.end(), kPlanetaryHeading) == 1;
  EXPECT_EQ(Count(report, std::string(PlanetaryTypeRules()[0].text)), planetary ? 1 : 0);
  const bool solar_lunar = std::count(c.headings.begin(), c.headings.end(), kSolarLunarHeading) == 1;
  EXPECT_EQ(Count(report, std::string(SolarLunarTypeRules()[0].text)), solar_lunar ? 1 : 0);
  if (c.headings.empty() || c.headings[0] != kCentredHeading) {
    for (const RuleRow& row : CentredTypeRules()) EXPECT_EQ(Count(report, std::string(row.text)), 0);
  }

  for (const KeyedRule& k : kKeyedOutcomeRules) {
    const int key = k.alcocoden ? c.alcocoden : c.anareta;
    if (std::count(k.bodies.begin(), k.bodies.end(), key)) continue;
    for (const std::string& text : TextsOf(ChartOutcomeRules(), k.rule))
      EXPECT_EQ(Count(report, text), 0) << "outcome rule " << k.rule;
  }
  for (int rule : kDerivedOutcomeRules)
    for (const std::string& text : TextsOf(ChartOutcomeRules(), rule))
      EXPECT_EQ(Count(report, text), std::count(c.outcome_rules.begin(), c.outcome_rules.end(), rule))
          << "outcome rule " << rule;
  for (int rule : kDerivedBodyStateRules)
    for (const std::string& text : TextsOf(BodyStateRules(), rule))
      EXPECT_EQ(Count(report, text), std::count(c.body_state_rules.begin(), c.body_state_rules.end(), rule))
          << "body-state rule " << rule;
  for (int body = kSun; body <= kProserpina; ++body)
    EXPECT_EQ(State().KindnessMark[body], c.marks[body - 1] == 'D' ? "DOB" : "POR") << body;

  std::vector<double> expected_afet;
  const std::vector<double> russian = AfetFile();
  Restart();
  State().Language = Cell(int16_t{1});
  Interpret(c);
  expected_afet = AfetFile();
  ASSERT_EQ(expected_afet.size(), 16u);
  for (int body : c.retrograde)
    if (body != kVenus) expected_afet[body - 1] -= 1;
  EXPECT_EQ(russian, expected_afet);
}

INSTANTIATE_TEST_SUITE_P(Charts, SamplePersonsChartTypeTest, ::testing::ValuesIn(kSampleCharts),
                         [](const auto& info) { return std::string("Sample") + info.param.code; });

}  // namespace
}  // namespace zorvic::testing
