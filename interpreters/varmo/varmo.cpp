#include "interpreters/varmo/varmo.h"

#include <cmath>

#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

// Close to the Sun: the same test whatever the partner.
// clang-format off
constexpr TableRow kClose[] = {
    {1, 0, "KA(14) > KA(15) and AF(14) > 25", "12", ""},
};
// clang-format on

// The Sun's partners, each block its heading and its rules. Where the
// Rara's or Mercury's lead over the Sun, or the Sun's nearness to the Rara,
// is asked, it is the short way round, so that a pair either side of 0
// degrees Aries is taken as it stands in the sky. Venus's rules after the
// first are for a full horoscope only.
// clang-format off
constexpr TableRow kSun[] = {
    {1, 2, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С ЛУНОЙ"},
    {2, 2, "DIFF(L(2), L(1)) > 0", "6", "На вид слабый, но 'ДВУЖИЛЬНЫЙ'."},
    {3, 2, "AF(6) > 75 and KO(6) > 35 and HPB(7) > 9", "18", ""},
    {4, 2, "always", "4", ""},
    {5, 3, "(none)", "statist", "        СОЛНЦЕ в СОЕДИНЕНИИ с МЕРКУРИЕМ"},
    {6, 3, "EX = 0", "3", "Неумение оценивать самого себя."},
    {7, 3, "EX = 0 and AF(3) > 70 and KO(3) > 7 and AF(1) > 70 and W(6) = \"DOB\"", "10", ""},
    {8, 3, "EX = 0 and KA(3) < -4 and AF(7) > 80 and d < 3 and HP(3) > 13", "3", ""},
    {9, 3, "W(3) = \"DOB\" and DIFF(L(3), L(1)) > 3 and d < 7 and HH(3) > 5", "3", ""},
    {10, 3, "HP(6) > 5 and W(7) = \"POR\" and DIFF(L(3), L(1)) > 0", "10", ""},
    {11, 3, "W(3) = \"DOB\" and SGN(L(3)) is 3, 7 or 11", "3", ""},
    {12, 3, "EX = 0", "3", ""},
    {13, 3, "EX = 0 and W(6) = \"POR\" and HP(1) > 8 and W(3) = \"POR\" and AF(15) > AF(14)", "1", ""},
    {14, 3, "EX = 0 and W(3) = \"DOB\" and W(4) = \"DOB\" and AF(3) > 70 and KO(3) > KO(7)", "3", ""},
    {15, 3, "EX = 0 and G and HP(3) > 13", "3", ""},
    {16, 3, "EX = 0 and G and AF(1) > AF(3)", "3", ""},
    {17, 3, "EX = 0 and AF(1) > AF(3) and KO(1) > KO(3)", "3", ""},
    {18, 3, "EX = 0 and d < 1 and d > 17/60 and AF(3) > AF(1) and KO(3) > KO(1)", "3", "Pазум направляет волю."},
    {19, 3, "d < 0.28 and AF(3) > 99 and HP(3) > 9", "3", ""},
    {20, 3, "d < 0.28 and AF(3) > 99 and W(3) = \"DOB\"", "3", ""},
    {21, 3, "d < 0.28 and AF(3) > 99 and EX = 0 and W(3) = \"POR\" and HP(7) > 19", "3", ""},
    {22, 4, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {23, 4, "W(4) = \"POR\" and AF(6) > 55 and W(6) = \"POR\" and HP(1) > 3", "5", "Cамолюбование, нарциссизм."},
    {24, 4, "EX = 0 and AF(3) > 90 and AF(9) > 55 and AF(2) > 55 and AF(4) > 99 and KO(4) > 5 and KA(9) > 0", "5", ""},
    {25, 4, "EX = 0 and AF(1) > 50 and AF(2) > 40 and AF(4) > 55 and KO(4) > 7 and KO(9) > 4", "5", ""},
    {26, 4, "EX = 0 and KO(1) > 7 and AF(2) > 80 and AF(4) > 55 and KO(4) > 8", "5", "Хорошо понимает детей."},
    {27, 4, "EX = 0 and W(4) = \"DOB\" and AF(6) > 65 and W(6) = \"DOB\" and KO(1) > 7", "5", ""},
    {28, 4, "EX = 0 and KO(15) > KO(14) and AF(3) > AF(7) and W(4) = \"POR\" and W(1) = \"POR\"", "5", ""},
    {29, 4, "EX = 0 and row 28's test and KA(4) < -5 and W1(4) = \"PAG\" and HP(4) > 13 and KA(15) > KA(14)", "5", ""},
    {30, 4, "EX = 0 and d < 3 and W(4) = \"POR\" and AF(4) > 80", "5", ""},
    {31, 5, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С МАРСОМ"},
    {32, 5, "AF(1) > 50 and AF(5) > 55 and HP(5) > 9 and AF(10) > 45 and HP(10) > 7 and HP(1) > 8", "1", ""},
    {33, 5, "AF(5) > 60 and HP(5) > 8 and HP(2) > 8", "1", "Быстро впадает в гнев."},
    {34, 5, "AF(10) > 75 and AF(6) > 70 and HH(10) > 3 and KA(7) > 1 and AF(5) > 70 and HH(1) > 5 and W(3) = \"DOB\"", "10", ""},
    {35, 6, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {36, 6, "ANA = 10 and HPF(5) > 4 and HP(2) > 9 and AF(11) > 15", "10", ""},
    {37, 6, "HH(5) > 9 and HH(4) > 15 and AF(6) > 80 and KO(10) > 35 and AF(4) > 99", "10", ""},
    {38, 6, "SGN(L(1)) = 2 and EARTH > FIRE and AF(5) > 65", "10", ""},
    {39, 6, "SGN(L(1)) = 5 and HP(6) > 3 and AF(6) > 70 and AF(6) > AF(7) and W(1) = \"DOB\" and KO(6) > KO(7) and ABS(KA(6)) > 4", "4", ""},
    {40, 7, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С САТУРНОМ"},
    {41, 7, "AF(7) > AF(1)", "10", ""},
    {42, 7, "HH(5) > 8 and KO(10) > 8 and AF(7) > 50 and HH(7) > 12 and W(7) = \"DOB\" and HH(1) > 8 and AF(1) > 55 and KO(1) > 9 and KO(6) > 15", "10", ""},
    {43, 7, "HP(3) > 7 and HP(6) > 5 and HPF(7) > 2 and HPF(5) > 0.9 and HP(10) > 2", "2", ""},
    {44, 7, "W(7) = \"DOB\" and W(1) = \"DOB\" and AF(7) > AF(2)", "10", ""},
    {45, 7, "EX = 0 and HP(9) < 2 and W(3) = \"DOB\"", "3", ""},
    {46, 8, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С УРАНОМ"},
    {47, 8, "AF(3) > 70 and KO(10) > 4 and AF(7) > 60 and W(8) = \"DOB\" and KO(7) > 4 and HH(1) > 6 and AF(1) > 50 and KO(8) > 5 and KO(3) > 7 and AF(8) > 50", "11", ""},
    {48, 8, "EX = 0 and AF(1) > 50 and KO(1) > 0 and AF(8) > 55", "1", ""},
    {49, 8, "EX = 0 and HPF(8) > 3 and W(3) = \"DOB\" and W(6) = \"DOB\" and AF(8) > 60", "11", ""},
    {50, 8, "HPF(8) > 5 and W(3) = \"DOB\" and AF(9) > 35 and AF(8) > 50", "11", "Оккультные способности."},
    {51, 8, "EX = 0", "9", ""},
    {52, 9, "(none)", "statist", "        СОЛНЦЕ В СОЕДИНЕНИИ С НЕПТУНОМ"},
    {53, 9, "AF(1) > 50 and KO(1) > 3 and AF(8) > 45 and KA(9) > 5 and AF(9) > 55 and KO(9) > 25", "12", ""},
    {54, 9, "AF(9) > 65 and W(9) = \"DOB\" and W(4) = \"DOB\" and AF(4) > 99", "5", ""},
    {55, 9, "AF(6) > 65 and W(6) = \"DOB\" and AF(9) > 55 and KO(9) > 25", "9", ""},
    {56, 9, "KA(6) > 7 and KA(10) > 8 and HH(6) > 9", "9", "Pелигиозный вождь."},
    {57, 10, "(none)", "statist", "       СОЛНЦЕ В СОЕДИНЕНИИ С ПЛУТОНОМ"},
    {58, 10, "AF(1) > 80 and KO(1) > 9 and AF(10) > 55 and KO(10) > 9", "12", ""},
    {59, 10, "AF(6) > 55 and KO(1) > 25 and AF(8) > 35 and AF(10) > 75 and KO(10) > 9 and W(1) = \"DOB\"", "12", ""},
    {60, 10, "AF(1) > 70 and AF(5) > 65 and AF(10) > AF(2) and W(10) = \"POR\" and KO(4) < KO(5)", "1", ""},
    {61, 10, "AF(5) > 65 and AF(10) > 60 and HPF(10) > 0.9 and W(10) = \"DOB\" and W(1) = \"DOB\" and AF(8) > 35", "12", ""},
    {62, 10, "AF(10) > 80 and HPF(10) > 0.5 and AF(5) > 65 and HP(5) > 1 and KO(10) > 7 and KO(6) > 0", "10", ""},
    {63, 10, "row 62's test and W(10) = \"POR\" and HP(5) > 7", "10", ""},
    {64, 10, "W(6) = \"POR\" and HP(6) > 11 and AF(10) > 60 and HPF(10) > 1 and KA(6) < -2 and HP(10) > 13 and AF(5) > 50 and HPF(5) > 2", "8", ""},
    {65, 10, "EX = 0 and HH(5) > 5 and KA(4) > 0 and AF(2) > 99 and KA(5) > 5 and KO(2) > KO(7)", "4", ""},
    {66, 10, "AF(6) > 55 and HH(9) > 8 and HH(10) > 15 and KA(6) > 8 and AF(2) > 99 and KA(10) > 5 and AF(10) > 65", "11", ""},
    {67, 10, "AF(6) > 55 and KA(6) > 7 and AF(2) > 99 and KA(10) > 5 and AF(10) > 70 and KO(10) > 20", "10", ""},
    {68, 10, "AF(7) > 70 and KA(6) > 7 and AF(2) > 99 and KA(10) > 5 and AF(10) > 70 and KO(10) > 20", "12", ""},
    {69, 10, "KA(10) > 5 and W(1) = \"DOB\" and W(10) = \"DOB\"", "8", ""},
    {70, 10, "W(5) = \"POR\" and KO(5) < KO(4)", "11", ""},
    {71, 10, "AF(2) > 99 and AF(10) > 70 and KA(6) > KA(7)", "10", ""},
    {72, 10, "W(10) = \"DOB\" and AF(10) > 70 and AF(5) > 60 and W(5) = \"DOB\"", "10", ""},
    {73, 10, "AF(10) > 65", "10", "Мало выдержки, сдержанности."},
    {74, 10, "W(7) = \"DOB\" and HH(7) > HP(6) and W(6) = \"DOB\" and W(1) = \"DOB\"", "2", ""},
    {75, 10, "EX = 0", "7", ""},
    {76, 11, "(none)", "statist", "       СОЛНЦЕ В СОЕДИНЕНИИ С ХИРОНОМ"},
    {77, 12, "(none)", "statist", "       СОЛНЦЕ В СОЕДИНЕНИИ С СЕВЕРНЫМ ЛУННЫМ УЗЛОМ"},
    {78, 12, "EX = 0 and ARC(L(1), L(2)) < 4", "12", ""},
    {79, 13, "(none)", "statist", "       СОЛНЦЕ в СОЕДИНЕНИИ с КЕТУ"},
    {80, 14, "(none)", "statist", "       СОЛНЦЕ в СОЕДИНЕНИИ с СЕЛЕНОЙ"},
    {81, 15, "(none)", "statist", "       СОЛНЦЕ в СОЕДИНЕНИИ с ЛИЛЛИТ"},
    {82, 16, "(none)", "statist", "       СОЛНЦЕ в СОЕДИНЕНИИ с ПРОЗЕРПИНОЙ"},
};
// clang-format on

// The Rara's partners; its house is by the cusps, a fourth house over 0
// degrees Aries included.
// clang-format off
constexpr TableRow kRara[] = {
    {1, 3, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С МЕРКУРИЕМ"},
    {2, 3, "EX = 0 and AF(3) > 80 and W(7) = \"DOB\" and AF(3) > AF(7) and W(1) = \"DOB\" and KO(11) > 9", "3", ""},
    {3, 3, "row 2's test and AF(1) > 95 and W(1) = \"DOB\" and AF(6) > AF(7) and W(2) = \"DOB\" and W(3) = \"DOB\" and KO(6) > KO(7) and KA(6) > KA(7) and AF(11) > 25 and HH(3) > 8 and W(4) = \"DOB\" and W(7) = \"DOB\"", "3", ""},
    {4, 3, "FIXED < 0 and AF(3) > 85 and AF(2) > 60 and KO(2) > 3 and KO(3) > 9 and W(3) = \"DOB\" and W(6) = \"DOB\" and AF(3) > 80 and AF(3) > AF(7) and KO(6) > 15", "3", ""},
    {5, 3, "SGN(L(3)) is 3, 7, 11 or 5 and W(7) = \"DOB\" and AF(8) > 55 and W(3) = \"DOB\" and HH(3) > 8 and KA(3) > 3", "3", ""},
    {6, 3, "EX = 0 and HH(3) > HP(7) and KO(3) > KO(7) and KA(3) > KA(7)", "3", ""},
    {7, 3, "KA(4) > 5 and HH(4) > 9 and W(9) = \"DOB\" and AF(3) > 99 and W(7) = \"DOB\"", "5", "Слава в литературе, искусстве."},
    {8, 4, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С ВЕНЕРОЙ"},
    {9, 4, "HH(4) > 15 and AF(2) > 90 and AF(10) > 65 and HH(3) > 9 and MUT < 0 and KO(3) > 8 and AF(8) > 45", "10", ""},
    {10, 4, "KA(4) < 0 and W(15) = \"POR\" and HP(4) > 9 and AF(10) > 55 and W(6) = \"POR\" and HH(6) > 7 and W(5) = \"POR\"", "5", "Cклонность к разгулу."},
    {11, 4, "EX = 0 and W(2) = \"POR\" and HP(4) > 7 and HP(9) > 4 and WATER > EARTH and AF(2) > AF(5)", "1", ""},
    {12, 4, "EX = 0 and KA(4) > 0 and W(2) = \"DOB\" and W(4) = \"DOB\"", "4", ""},
    {13, 4, "KA(9) > 3 and W(6) = \"DOB\" and AF(6) > AF(7) and KO(6) > KO(7) and W(2) = \"DOB\" and W(4) = \"DOB\"", "5", ""},
    {14, 4, "HH(6) + HP(6) > 17 and AF(4) > 90 and AF(6) > 65", "5", ""},
    {15, 5, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С МАРСОМ"},
    {16, 5, "HP(2) > 7 and KO(5) < 0 and HP(5) > 4 and AF(10) > 50 and HP(10) > 4", "4", ""},
    {17, 5, "row 16's test and KO(10) < 0 and HP(2) > 9 and W(5) = \"POR\" and KO(5) < -5 and W(2) = \"POR\"", "4", ""},
    {18, 5, "row 17's test and HP(10) > 4 and HP(7) > 8 and KO(7) < 0 and AF(2) > AF(3) and AF(5) > 55 and KO(2) < 9 and HP(5) > 9", "4", ""},
    {19, 5, "row 18's test", "4", ""},
    {20, 6, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {21, 6, "EX = 0 and W(2) = \"DOB\" and AF(2) > 60 and AF(6) > 60 and KO(6) > 8 and W(6) = \"DOB\"", "9", ""},
    {22, 6, "AF(14) > AF(15) and W(2) = \"DOB\" and HH(4) > 5 and AF(4) > 65 and HH(9) > 3 and W(4) = \"DOB\" and W(6) = \"DOB\"", "1", ""},
    {23, 6, "AF(6) > 65 and AF(10) > 45 and W(10) = \"DOB\" and W(6) = \"DOB\" and KA(6) > 4", "10", ""},
    {24, 6, "AF(2) > 40 and AF(6) > 40 and KO(2) > 7 and KO(6) > 5", "1", ""},
    {25, 6, "AF(2) > 40 and AF(6) > 40 and KO(2) > 7 and W(7) = \"DOB\" and KO(6) > 9 and KO(1) > 5", "1", "Честность, порядочность, деловитость."},
    {26, 6, "W1(6) <> \"PAG\" and W(6) = \"DOB\" and AF(9) > 60 and KO(2) > KO(7) and KO(6) > 25 and AF(6) > 75 and KO(9) > KO(7)", "9", "Склонность к религиозности."},
    {27, 7, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С САТУРНОМ"},
    {28, 8, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С УРАНОМ"},
    {29, 8, "EX = 0 and AF(8) > 35 and W(2) = \"DOB\" and AF(8) > 55", "11", ""},
    {30, 8, "HP(8) > 9 and AF(8) > 55 and W(2) = \"POR\" and W(3) = \"POR\" and HP(3) > 9 and HP(9) > 7", "6", ""},
    {31, 8, "INHOUSE(L(2), 4)", "4", ""},
    {32, 8, "KA(8) > 4 and AF(8) > 55", "9", ""},
    {33, 9, "(none)", "statist", "        ЛУНА В СОЕДИНЕНИИ С НЕПТУНОМ"},
    {34, 9, "EX = 0 and AF(9) > 35 and AF(2) > 80 and AF(4) > 80", "3", ""},
    {35, 9, "AF(3) > 60 and AF(9) > 55 and AF(2) > 60 and AF(8) > 30 and KO(9) > 7 and AF(4) > 85 and KO(4) > 7", "5", ""},
    {36, 9, "EX = 0 and W(4) = \"DOB\" and AF(9) > 55 and AF(2) > 70 and KO(2) > 9 and KO(9) > 9", "5", ""},
    {37, 9, "G and AF(9) > 60 and KO(9) > 9", "9", ""},
    {38, 9, "G and HH(8) > 8 and AF(9) > 55 and KO(9) > 25 and AF(8) > 65", "8", ""},
    {39, 9, "KO(9) > 7 and W(2) = \"DOB\" and W(9) = \"DOB\" and AF(4) > 80 and KO(9) > 26 and W(4) = \"DOB\" and AF(9) > 65", "5", ""},
    {40, 10, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С ПЛУТОНОМ"},
    {41, 11, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С ХИРОНОМ"},
    {42, 12, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С PAXY"},
    {43, 13, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С KETY"},
    {44, 14, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С СЕЛЕНОЙ"},
    {45, 15, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ c Лиллит"},
    {46, 16, "(none)", "statist", "       ЛУНА В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};
// clang-format on

constexpr SubTest kSunSubTests[] = {
    {"G", "KA(9) < 0 and HP(5) > HH(4) and KO(5) > KO(4) and W(1) = \"POR\" and W(3) = \"POR\""}};
constexpr SubTest kRaraSubTests[] = {{"G", "AF(9) > 45 and AF(8) > 40 and KO(11) > 0 and KO(9) > 6"}};

constexpr RuleTable kTables[] = {{"Close", kClose}, {"Sun", kSun, kSunSubTests}, {"Rara", kRara, kRaraSubTests}};
constexpr std::string_view kFiles[] = {"statist", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "18"};
constexpr std::string_view kWorkValues[] = {"d", "b"};

enum Work { kSeparation, kPartner, kWorkCount };

constexpr double kSunOrb = 8;
constexpr double kCloseToTheSun = 0.3;

bool OnCircle(double longitude) { return longitude >= 0 && longitude < 360; }

}  // namespace

const ProgramRules& VarmoRules() {
  static const ProgramRules rules{"varmo", kFiles, kWorkValues, kTables, VarmoWordedLines()};
  return rules;
}

double RaraOrb(const InterpreterState& state, int partner) {
  const auto af = [&](int body) { return state.HelperAfetic[body].Number(); };
  const auto ka = [&](int body) { return std::fabs(state.HelperKarmic[body].Number()); };
  return (af(2) > 70 && af(partner) > 60) || (ka(partner) > 6 && ka(2) > 6) ? 9 : 7;
}

bool InterpretSunAndRaraConjunctions(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(VarmoRules());
  const CompiledRules& rules = compiled.rules;
  const auto longitude = [&](int body) { return state.HelperLongitude[body].Number(); };
  double work[kWorkCount] = {};

  // The close-to-the-Sun line tests the same values for every partner, so
  // it is said once, at the first partner whose turn finds it holding.
  bool close_said = false;
  for (int b = 2; b <= 16; ++b) {
    if (!OnCircle(longitude(1)) || !OnCircle(longitude(b))) continue;
    work[kSeparation] = ArcBetween(longitude(1), longitude(b));
    work[kPartner] = b;
    if (work[kSeparation] < kCloseToTheSun && !close_said)
      close_said = WriteRows(rules.Table("Close"), 0, state, work, report) > 0;
    if (work[kSeparation] <= kSunOrb) WriteRows(rules.Table("Sun"), b, state, work, report);
  }

  for (int b = 3; b <= 16; ++b) {
    if (!OnCircle(longitude(2)) || !OnCircle(longitude(b))) continue;
    work[kSeparation] = ArcBetween(longitude(2), longitude(b));
    work[kPartner] = b;
    if (work[kSeparation] <= RaraOrb(state, b)) WriteRows(rules.Table("Rara"), b, state, work, report);
  }
  return compiled.sound;
}

}  // namespace zorvic
