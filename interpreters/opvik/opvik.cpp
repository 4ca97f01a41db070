#include "interpreters/opvik/opvik.h"

#include <cmath>

#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

// clang-format off
constexpr TableRow kRara[] = {
    {1, 3, "(none)", "statist", "        ОППОЗИЦИЯ ЛУНА - МЕРКУРИЙ"},
    {2, 4, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С ВЕНЕРОЙ"},
    {3, 4, "AF(4) > 70 and KO(4) < 4 and HP(4) > 6 and HP(2) > 6 and AF(2) > 60 and HP(6) > 5", "6", ""},
    {4, 5, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С МАРСОМ"},
    {5, 5, "FIRE > WATER and AF(5) > 50 and KO(2) < -5 and HP(6) > 3 and AF(10) > 40 and HP(5) > 5 and HP(10) > 4 and FIRE > EARTH", "4", "Опасность для дома от пожара."},
    {6, 5, "EX = 0 and AF(4) < 60 and HP(3) > 5 and HP(5) > 5 and HP(2) > 5", "4", ""},
    {7, 5, "EX = 0 and HP(5) > 7 and HP(2) > 6 and AF(5) > 50 and KO(6) > 8 and W(5) = \"POR\"", "2", ""},
    {8, 5, "W(5) = \"POR\" and KO(4) < KO(5) and AF(4) < 60 and KO(2) < 0 and HP(5) > 6 and HP(2) > 13 and AF(5) > 50 and HP(7) > 4", "7", ""},
    {9, 6, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С ЮПИТЕРОМ"},
    {10, 6, "EX = 0 and KO(2) < 2 and HP(6) > 4 and HP(5) > 4 and HP(3) > 5 and AF(6) > 70", "2", ""},
    {11, 6, "AF(6) > AF(7) and AF(4) > AF(7) and KO(6) > 8 and AF(4) > 75 and AF(2) > 75 and AF(6) > 65 and W(4) = \"POR\"", "6", ""},
    {12, 6, "EX = 0 and KO(2) < 3 and AF(2) > 60 and W(6) = \"POR\" and AF(5) > 45", "1", "Склонность к крайностям."},
    {13, 7, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С САТУРНОМ"},
    {14, 7, "KO(2) < 0 and AF(7) > 75 and HP(7) > 13 and HP(3) > 5 and KA(7) < 0", "6", "Депрессии, застои."},
    {15, 8, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С УРАНОМ"},
    {16, 8, "EX = 0 and KA(3) < 0 and KO(8) < 0 and KO(2) < 0 and AF(8) > 45 and HP(2) > HH(6) and W(3) = \"POR\" and AF(3) > 65", "3", ""},
    {17, 9, "(none)", "statist", "        ЛУНА В ОППОЗИЦИИ С НЕПТУНОМ"},
    {18, 9, "W(2) = \"POR\" and KO(2) < 0 and HP(4) > 2 and AF(2) > 85 and HP(10) > 5 and HP(9) > 9", "8", ""},
    {19, 10, "(none)", "statist", "       ЛУНА В ОППОЗИЦИИ С ПЛУТОНОМ"},
    {20, 11, "(none)", "statist", "       ЛУНА В ОППОЗИЦИИ С ХИРОНОМ"},
    {21, 12, "(none)", "statist", "       ЛУНА OPP 12"},
    {22, 13, "(none)", "statist", "       ЛУНА OPP 13"},
    {23, 14, "(none)", "statist", "       ЛУНА OPP 14"},
    {24, 15, "(none)", "statist", "       ЛУНА OPP 15"},
    {25, 16, "(none)", "statist", "       ЛУНА OPP 16"},
};
// clang-format on

// clang-format off
constexpr TableRow kMercury[] = {
    {1, 5, "(none)", "statist", "         МЕРКУРИЙ В ОППОЗИЦИИ С МАРСОМ"},
    {2, 6, "(none)", "statist", "         МЕРКУРИЙ В ОППОЗИЦИИ С ЮПИТЕРОМ"},
    {3, 7, "(none)", "statist", "         МЕРКУРИЙ В ОППОЗИЦИИ С САТУРНОМ"},
    {4, 8, "(none)", "statist", "      МЕРКУРИЙ В ОППОЗИЦИИ С УРАНОМ"},
    {5, 9, "(none)", "statist", "      МЕРКУРИЙ В ОППОЗИЦИИ С НЕПТУНОМ"},
    {6, 10, "(none)", "statist", "     МЕРКУРИЙ В ОППОЗИЦИИ С ПЛУТОНОМ"},
    {7, 11, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ С ХИРОНОМ"},
    {8, 12, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ с РАХУ"},
    {9, 13, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ c КЕТУ"},
    {10, 14, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ с СЕЛЕНОЙ"},
    {11, 15, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ c ЛИЛЛИТ"},
    {12, 16, "(none)", "statist", "        МЕРКУРИЙ В ОППОЗИЦИИ С ПРОЗЕРПИНОЙ"},
};
// clang-format on

// clang-format off
constexpr TableRow kVenus[] = {
    {1, 5, "(none)", "statist", "       BЕНЕРА В ОППОЗИЦИИ С МАРСОМ"},
    {2, 6, "(none)", "statist", "         ВЕНЕРА В ОППОЗИЦИИ С ЮПИТЕРОМ"},
    {3, 7, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ С САТУРНОМ"},
    {4, 9, "(none)", "statist", "         ВЕНЕРА В ОППОЗИЦИИ С НЕПТУНОМ"},
    {5, 10, "(none)", "statist", "         ВЕНЕРА В ОППОЗИЦИИ С ПЛУТОНОМ"},
    {6, 11, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ С ХИРОНОМ"},
    {7, 12, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ с Раху"},
    {8, 13, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ c Кету"},
    {9, 14, "(none)", "statist", "        ВЕНЕРА  в оппозиции с Селеной"},
    {10, 15, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ С ЧЕРНОЙ ЛУНОЙ"},
    {11, 16, "(none)", "statist", "        ВЕНЕРА В ОППОЗИЦИИ С ПРОЗЕРПИНОЙ"},
};
// clang-format on

constexpr RuleTable kTables[] = {{"Rara", kRara}, {"Mercury", kMercury}, {"Venus", kVenus}};
constexpr std::string_view kFiles[] = {"statist", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view kWorkValues[] = {"d", "D", "j"};

enum Work { kSeparation, kDifference, kPartner, kWorkCount };

}  // namespace

const ProgramRules& OpvikRules() {
  static const ProgramRules rules{"opvik", kFiles, kWorkValues, kTables, OpvikWordedLines()};
  return rules;
}

namespace {

bool OnCircle(double longitude) { return longitude >= 0 && longitude < 360; }

}  // namespace

bool InterpretOppositions(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(OpvikRules());
  const CompiledRules& rules = compiled.rules;
  const auto longitude = [&](int body) { return state.HelperLongitude[body].Number(); };
  double work[kWorkCount] = {};

  const double rara = longitude(2);
  for (int j = 3; j <= 16; ++j) {
    if (!OnCircle(rara) || !OnCircle(longitude(j))) continue;
    work[kSeparation] = ArcBetween(rara, longitude(j));
    work[kPartner] = j;
    if (work[kSeparation] >= 172) WriteRows(rules.Table("Rara"), j, state, work, report);
  }

  // Mercury and Venus keep the plain difference: 186 (folded 174) is no
  // opposition for them.
  const auto headings = [&](std::string_view table, int body, int first_partner) {
    for (int j = first_partner; j <= 16; ++j) {
      if (!OnCircle(longitude(body)) || !OnCircle(longitude(j))) continue;
      work[kDifference] = std::fabs(longitude(body) - longitude(j));
      work[kPartner] = j;
      if (work[kDifference] >= 174 && work[kDifference] <= 185) WriteRows(rules.Table(table), j, state, work, report);
    }
  };
  headings("Mercury", 3, 4);
  headings("Venus", 4, 5);
  return compiled.sound;
}

}  // namespace zorvic
