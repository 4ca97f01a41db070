// The strength driver on the real windows: a sample person with a typed
// local time, "Интерпретация ", then "Рассчитать". The chart is the one of
// 5 December 1965, 10:30, Moscow: Sun 252.96, Rara 29.63, Mercury 247.91,
// Venus 298.47, Mars 286.05, Jupiter 87.98, Saturn 340.88, Uranus 169.45,
// Neptune 230.58, Pluto 168.40, Chiron 347.98, Rahu 64.69, Ketu 244.69,
// Selena 289.72, Lilith 316.91, Proserpina 202.40. Every expectation below
// follows from these positions and the strength driver alone (the dominant
// body also from the shipped "af.txt" and the speeds of the day), so the
// drivers that run after it cannot change them.

#include "interpretation/strength/strength_rules.h"
#include "interpretation/strength/strength_texts.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class StrengthFlowTest : public ScenarioTest {
 protected:
  void Interpret() {
    ChooseSampleInterpretation(ZORVIC_DATA);
    Click(Form().Compute);
  }
  static std::string Record(const std::string& file, int record, int first = 1) {
    const std::vector<std::string> lines = LinesOf(FileText(file));
    const int at = record - first;
    return at < static_cast<int>(lines.size()) ? lines[at] : "missing";
  }
};

TEST_F(StrengthFlowTest, TheAlcocodenStatusLinesAndAspectFilesOfASamplePerson) {
  Interpret();

  // Kindness: fire (Sun, Rara, Mercury, Ketu) gives the Sun, Mars and
  // Jupiter 4, earth (Venus, Mars, Uranus, Pluto, Selena) Proserpina, Venus
  // and Saturn 5, air (Jupiter, Rahu, Lilith, Proserpina) Chiron, Mercury
  // and Uranus 4, water (Saturn, Neptune, Chiron) the Rara, Neptune and
  // Pluto 3, and the sign rulers Jupiter 8, Mercury 8, Saturn 7, Mars 3.
  // Mars at 286.05 gives Mars 2 + 4, the Sun 10 and Jupiter 12; Saturn at
  // 340.88 Venus 2, Jupiter 4, Proserpina 10 and the Rara 12. Jupiter's 28
  // is the highest; Rahu .. Lilith have 0 and the look-ahead ends at Lilith.
  const std::vector<std::string> lines = Form().Surface().Lines();
  const auto alcocoden = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("Aлькокоден ") != std::string::npos; });
  ASSERT_NE(alcocoden, lines.end());
  EXPECT_NE(alcocoden->find("Aлькокоден " + State().BodyName[kJupiter]), std::string::npos) << *alcocoden;
  // The program's own notices stand on a line of their own.
  Form().PrintMainNotice("Notice");
  EXPECT_TRUE(MainWindowSays("Notice"));
  EXPECT_EQ(Record("ex22.txt", 31, 18), "6");
  EXPECT_EQ(Record("ex22.txt", 19, 18), "15");
  // After the degree rulers: Rahu in Gemini and Ketu in Sagittarius, their
  // own signs, at 100 each, the first of them dominant, ahead of Mars
  // (exalted in Capricorn) 90 + 2 (fast) + 6 and the Sun 70 + 2 + 12.
  EXPECT_EQ(Record("ex22.txt", 21, 18), "12");

  // The status lines: the names alone in this first driver pass (no marks
  // yet), each perhaps followed by its royal-status line.
  std::vector<std::string> statistics = LinesOf(FileText("statist.doc"));
  std::vector<std::string> names;
  bool royal_after_name = true;
  for (size_t at = 0; at < statistics.size(); ++at) {
    if (statistics[at] != State().BodyName[kSun] && names.empty()) continue;
    if (statistics[at].starts_with(" ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС")) {
      royal_after_name = royal_after_name && !names.empty();
      continue;
    }
    if (names.size() == 16) break;
    names.push_back(statistics[at]);
  }
  ASSERT_EQ(names.size(), 16u);
  for (int b = 1; b <= 16; ++b) EXPECT_EQ(names[b - 1], State().BodyName[b]);
  EXPECT_TRUE(royal_after_name);

  // Major aspects: the conjunctions Sun-Mercury and Uranus-Pluto, the
  // oppositions Pluto-Chiron, Uranus-Chiron (n = 2, 4, 6 each) and
  // Mercury-Rahu (w = 0.36: none), the squares Sun-Saturn, Rara-Venus and
  // Mercury-Saturn, the sextiles Rara-Jupiter, Mars-Chiron, Uranus-Neptune,
  // Neptune-Pluto, Neptune-Selena and Chiron-Selena, the trine Mars-Pluto,
  // and Rahu-Ketu three times; Lilith and Proserpina have none.
  const std::vector<std::string> ma = {"2", "2", "2", "1", "2", "2", "2", "5", "4", "7", "7", "3", "3", "2", "", ""};
  for (int b = 1; b <= 16; ++b) EXPECT_EQ(Record("ma.txt", b), ma[b - 1]) << b;
  // The pair table row by row: (1, 2) first, (12, 13) after the 110 pairs
  // of rows 1..11.
  EXPECT_NEAR(std::stod(Record("www.txt", 1)), 136.67, 0.011);
  EXPECT_EQ(Record("www.txt", 111), "180");

  // No conjunction majority, no Venus in Libra and fire ahead of earth:
  // neither first rule of the blocks nor the ambitious-career sentence.
  const std::string report = FileText("0text.doc");
  EXPECT_EQ(Count(report, "Сильная, деятельная, знающая себя личность."), 0);
  EXPECT_EQ(Count(report, "Талант, но суждения часто парадоксальны"), 0);
  EXPECT_EQ(Count(report, "Вы честолюбивы, стремитесь сделать карьеру"), 0);
}

// The sentence of a rule of a block, as its table holds it.
std::string RuleText(std::span<const RuleRow> block, int rule) {
  for (const RuleRow& row : block)
    if (row.number.number == rule && !row.text.empty()) return std::string(row.text);
  return {};
}

// 7 October 1952, Petersburg (sample "35"), at the typed local hour 12:
// Sun 194.03, Rara 64.29, Mercury 203.34, Venus 221.83, Mars 266.59,
// Jupiter 49.74, Saturn 197.47, Uranus 108.40, Neptune 201.17, Pluto
// 142.72, Chiron 277.09, Rahu 319.98, Ketu 139.98, Selena 332.85, Lilith
// 141.41, Proserpina 195.68; cusp 1 at 236.08, cusp 10 at 181.06. The
// pass and the cosmogram driver leave the afetic statuses ("af.txt", the
// speed points, the node corrections) 52, 72, 73, 42, 72, 71, 94, 68, 75,
// 84, 70, 70, 67, 70, 67, 70, the karmic statuses -1.5, -0.5, 2.5, -9.5,
// 1.5, 1.5, -2.5, 3, 0, 3.5, 2.5, 3, 8, 2, 7, -5.5 and the element tallies
// fire 3.5, earth 1.8, water 3. Worked out by hand from these:
// - Step 1 (degree rulers) gives Saturn 94 + 3 (Neptune's degree 201)
//   and Venus 42 + 3 (Pluto's degree 142): Saturn is the dominant body
//   (Pluto next at 84 + 6), Venus the weakest.
// - Kindness: the element groups (fire: Mars, Pluto, Ketu, Lilith; water:
//   Venus, Uranus, Selena; air: Sun, Rara, Mercury, Saturn, Neptune, Rahu,
//   Proserpina; earth: Jupiter, Chiron) give the Sun 10, the Rara 5,
//   Mercury 9, Venus 14, Mars 5, Jupiter 7, Saturn 5, Uranus 8, Neptune
//   and Pluto 4, Chiron 7, Proserpina 2. Mars at 266.59 gives Chiron 2
//   (exaltation ruler of Sagittarius), Proserpina 4 and so Saturn 4 (decan
//   26), the Rara 10 (five degrees 53) and Mars 12 (sect degree 266 mod 14
//   = 0); Saturn at 197.47 gives Saturn 2 and 4, the Rara 10 and the Sun
//   12. The Rara's 25 is the highest (the Alcocoden); Rahu .. Lilith have
//   0 and the look-ahead ends the lowest at Lilith (the Anareta).
// - The aspect stage: 10 conjunctions (Sun-Saturn, Sun-Proserpina,
//   Mercury-Saturn, Mercury-Neptune, Saturn-Neptune, Saturn-Proserpina,
//   Neptune-Proserpina, Pluto-Ketu, Pluto-Lilith, Ketu-Lilith), 5
//   oppositions (Pluto-Rahu at 177.26 in each harmonic step; Rahu-Ketu and
//   Rahu-Lilith have Rahu first), 1 trine (Mars-Pluto), 28 squares, 12
//   sextiles, no semisextile; harmonious total 80.51, tense 145.79.
//   Ketu's karmic status rises from 8 to 31 by its aspects, Lilith's from
//   7 to 9; Venus keeps -9.5.
// - The first block, with no marks or totals of an earlier pass: Venus is
//   not in Libra (rule 1); the dominant Saturn is not the Anareta, which is
//   no body among 1..12 (rules 4, 5); the karmic total of bodies 1..12 is
//   3.5 (rule 7, which needs more than 9); Lilith's karmic status is 7, not
//   below 0 (rule 9); the others test a mark.
// - The second block: the tense total exceeds the harmonious (rule 1);
//   K(Sun) is -1.5 (rule 3); squares outnumber oppositions (rule 5);
//   K(Venus) -9.5 is below K(Jupiter) 1.5 (rule 13); the others test a mark.
class SamplePersonStrength : public StrengthFlowTest {
 protected:
  void Interpret(bool earlier_pass = false) {
    CopyShippedTables(ZORVIC_DATA);
    Show();
    PickSamplePerson("35", "12");
    // What an earlier pass of the chart leaves: every mark kind, and the
    // favourable totals of its aspect stage (Mars 8.2, Mercury 10.56).
    if (earlier_pass) {
      for (int b = 1; b <= 16; ++b) State().KindnessMark[b] = "DOB";
      State().FavAspectTotal[kMars] = Cell(8.2);
      State().FavAspectTotal[kMercury] = Cell(10.56);
    }
    Click(Form().Cmd120);
  }
  // The statistics file's status lines: from the Sun's on, 16 names with
  // their words and the royal-status lines between them.
  std::vector<std::string> StatusLines() {
    const std::vector<std::string> lines = LinesOf(FileText("statist.doc"));
    auto at = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(State().BodyName[kSun]); });
    std::vector<std::string> found;
    for (int names = 0; at != lines.end() && names < 17; ++at) {
      if (!at->starts_with(strength_texts::kRoyalStatus) && ++names == 17) break;
      found.push_back(*at);
    }
    return found;
  }
  std::vector<std::string> ExpectedStatusLines(std::string_view words) {
    const std::string royal(strength_texts::kRoyalStatus);
    std::vector<std::string> lines;
    for (int b = 1; b <= 16; ++b) {
      lines.push_back(State().BodyName[b] + std::string(words));
      // The value in column 29: the text's 25 characters and 3 blanks.
      if (b == kVenus) lines.push_back(royal + "   -9.5 ");
      if (b == kKetu) lines.push_back(royal + "    31 ");
      if (b == kLilith) lines.push_back(royal + "    9 ");
    }
    return lines;
  }
  void ExpectTheChartsFiles() {
    const std::vector<std::string> lines = Form().Surface().Lines();
    const std::string alcocoden = std::string(strength_texts::kAlcocodenLabel) + State().BodyName[kRara];
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(alcocoden); }),
              1);
    EXPECT_EQ(Record("ex22.txt", 19, 18), "15");
    EXPECT_EQ(Record("ex22.txt", 21, 18), "7");
    EXPECT_EQ(Record("ex22.txt", 31, 18), "2");
    EXPECT_NEAR(std::stod(Record("ex22.txt", 38, 18)), 80.51, 0.006);
    EXPECT_NEAR(std::stod(Record("ex22.txt", 39, 18)), 145.79, 0.006);
    const std::vector<std::string> ma = {"3", "", "4", "", "4", "5", "4", "3", "7", "3", "", "9", "3", "", "4", "1"};
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(Record("ma.txt", b), ma[b - 1]) << b;
    EXPECT_NEAR(std::stod(Record("www.txt", 1)), 129.75, 0.006);
    EXPECT_EQ(Record("www.txt", 111), "180");
  }
  // How often each sentence of the blocks stands in the joined report.
  std::vector<int> SentenceCounts(std::span<const RuleRow> block, int rules) {
    const std::string report = FileText("0text.doc");
    std::vector<int> counts;
    for (int rule = 1; rule <= rules; ++rule) counts.push_back(Count(report, RuleText(block, rule)));
    return counts;
  }
};

TEST_F(SamplePersonStrength, TheFirstPassOfAPickedChartWritesNoStrengthSentence) {
  Interpret();
  ExpectTheChartsFiles();
  EXPECT_EQ(StatusLines(), ExpectedStatusLines(""));
  EXPECT_EQ(SentenceCounts(strength::FirstBlockRules(), 9), std::vector<int>(9, 0));
  EXPECT_EQ(SentenceCounts(strength::SecondBlockRules(), 21), std::vector<int>(21, 0));
}

// With every mark kind: first-block rule 6 holds (Pluto, Jupiter, the Rara
// and Venus kind; Mars's 8.2 above 8, Mercury's 10.56 above 7; the
// Alcocoden's afetic status above the no-body Anareta's 0), rule 8 does
// not (Jupiter 127 below Venus 148 after step 12). Second-block rule 14
// holds (Jupiter and Venus stay far above 70 and 65: nothing after step 12
// lowers Venus, and Jupiter has no conjunction with Mars or Saturn and no
// square or opposition with Venus); its rule 15 does not (earth 1.8 below
// fire 3.5); rule 16 needs Lilith's unfavourable total 7.17 above 9, rule
// 18 Selena's karmic status 4 above 9; rules 6..9 with the Sun kind fail on
// Chiron's afetic status, the totals, Saturn's tense total 12.35 and the
// Anareta not being the dominant body; rules 2 and 4 need fewer
// oppositions and squares (33) than trines and sextiles (13); the rest
// test an afflicted mark.
TEST_F(SamplePersonStrength, AnEarlierPassesMarksBringTheSentencesOfBothBlocks) {
  Interpret(true);
  ExpectTheChartsFiles();
  EXPECT_EQ(StatusLines(), ExpectedStatusLines(strength_texts::kKindWords));
  std::vector<int> first(9, 0), second(21, 0);
  first[6 - 1] = 1;
  second[14 - 1] = 1;
  EXPECT_EQ(SentenceCounts(strength::FirstBlockRules(), 9), first);
  EXPECT_EQ(SentenceCounts(strength::SecondBlockRules(), 21), second);
}

}  // namespace
}  // namespace zorvic::testing
