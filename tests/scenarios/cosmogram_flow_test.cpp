// The cosmogram driver on the real windows: a sample person with a typed
// local time, "Интерпретация ", then "Рассчитать". The lines below were
// worked out by hand from the chart's longitudes (5 December 1965, 10:30,
// Moscow): Sun 252.96, Rara 29.63, Mercury 247.91, Venus 298.47, Mars 286.05,
// Jupiter 87.98, Saturn 340.88, Uranus 169.45, Neptune 230.58, Pluto 168.40,
// Chiron 347.98, Rahu 64.69, Ketu 244.69, Selena 289.72, Lilith 316.91,
// Proserpina 202.40.

#include "interpretation/structure/structure_texts.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

class CosmogramFlowTest : public ScenarioTest {
 protected:
  // Whether `wanted` stand in `lines` in this order.
  static bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, lines.end(), w);
      if (at == lines.end()) return false;
      ++at;
    }
    return true;
  }
};

TEST_F(CosmogramFlowTest, ASamplePersonsInterpretationWritesTheCosmogramLinesAndSentence) {
  ChooseSampleInterpretation(ZORVIC_DATA);

  // Fire 6, earth 5.5, air 2.8, water 2.8: yang 8.8 against yin 8.3, no
  // element ahead. Mutable 9.6 leads cardinal 6 and fixed 1.5. Zone 3
  // (9.8) leads; quadrants 3.8, 2, 5.5, 5.8; south 11.3 against north 5.8.
  // The counters end 1 yang, 0 yin, 5 neutral.
  // clang-format off
  const std::vector<std::string> statistics = {
      "   С Т И Х И И: AGNY  6  ЗЕМЛЯ  5.5 ВОЗДУХ  2.8  ВОДА  2.8 ",
      " ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ДЭН",
      " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ",
      "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН",
      " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ",
      "Дорифорий Mercury Возничий Mars",
  };
  // clang-format on
  // clang-format off
  const std::vector<std::string> main_window = {
      " ВЫДЕЛЕННОЕ НАЧАЛО в ЗОНАХ - ДЭН",
      " К В А Д Р А Н Т Ы:1 - детство 3.8 2 - юность  2 3 -зрелость 5.5 4 -старость 5.8 ",
      " ЮГ 11.3  СЕВЕР 5.8 ",
      " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ДЭН",
  };
  // clang-format on
  const std::string south = "У Вас есть возможности как pефоpматоpа, так и пpодолжателя,";

  Click(Form().Compute);
  // The cosmogram opens the statistics file; the later drivers follow it.
  const std::vector<std::string> written = LinesOf(FileText("statist.doc"));
  ASSERT_GE(written.size(), statistics.size());
  EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + statistics.size()), statistics);
  EXPECT_TRUE(InOrder(Form().Surface().Lines(), main_window));
  EXPECT_EQ(State().KarmicStatus[22].Number(), 3);  // mutable
  EXPECT_EQ(State().KarmicStatus[23].Number(), 3);  // zone 3
  // The southern half: the driver's one sentence of this first pass. The
  // leading mutable cross's rule wants Mercury's afetic status above
  // Neptune's and Venus's: Mercury in its detriment (Sagittarius) has 40
  // and at most 3 speed points, Neptune in Scorpio and Venus in Capricorn
  // 70 and lose at most 2. The southern rules want a kind Sun, and no mark
  // is set before the strength driver.
  EXPECT_EQ(Count(FileText("0text.doc"), south), 1);
  EXPECT_EQ(FileText("11.doc").rfind(south, 0), 0u);
  EXPECT_EQ(Count(FileText("0text.doc"), std::string(structure_texts::kMutableCrossText)), 0);
}

}  // namespace
}  // namespace zorvic::testing
