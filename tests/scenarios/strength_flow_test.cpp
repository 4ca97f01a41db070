// The strength driver on the real windows: a sample person with a typed
// local time, "Интерпретация ", then "Рассчитать". The chart is the one of
// 5 December 1965, 10:30, Moscow: Sun 252.96, Rara 29.63, Mercury 247.91,
// Venus 298.47, Mars 286.05, Jupiter 87.98, Saturn 340.88, Uranus 169.45,
// Neptune 230.58, Pluto 168.40, Chiron 347.98, Rahu 64.69, Ketu 244.69,
// Selena 289.72, Lilith 316.91, Proserpina 202.40. Every expectation below
// follows from these positions and the strength driver alone (the dominant
// body also from the shipped "af.txt" and the speeds of the day), so the
// drivers that run after it cannot change them.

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
  // After the degree rulers: Mars 70 + 2 (fast) + 6 before Rahu and Ketu
  // at 75 each; the Sun 60 + 2 + 12.
  EXPECT_EQ(Record("ex22.txt", 21, 18), "5");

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

}  // namespace
}  // namespace zorvic::testing
