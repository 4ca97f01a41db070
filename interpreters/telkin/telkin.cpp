#include "interpreters/telkin/telkin.h"

namespace zorvic {
namespace {

// Rows by sign number. Mercury's rules test no express mode. Two
// proximities take the folded separation, so that a pair either side of
// 0 degrees Aries is as close as it is.
// clang-format off
constexpr TableRow kMercury[] = {
    {1, 1, "(none)", "statist", "       МЕРКУРИЙ В ОВНЕ"},
    {2, 1, "KO(7) > 9 and W(3) = \"DOB\" and KO(5) > 9 and AF(7) > 80 and AF(8) > 45 and AF(3) > 85 and KO(3) > 25 and HH(3) > 8", "3", ""},
    {3, 2, "(none)", "statist", "   МЕРКУРИЙ В ТЕЛЬЦЕ"},
    {4, 2, "(HH(9) > 7 and HH(4) > 8 and KO(4) > 15 and AF(4) > 99 and AF(9) > 55 and AF(3) > 80 and FIRE > 2) or (KA(4) > 3 and W(9) = \"DOB\" and W(4) = \"DOB\" and AF(4) > 99 and AF(9) > 65 and AF(3) > 99 and FIRE > 2)", "5", "Успех в искусстве"},
    {5, 2, "KA(3) > 4 and KA(7) > 5 and W(7) = \"DOB\" and AF(7) > 75 and AF(3) > 80 and W(3) = \"DOB\" and KO(3) > 35", "3", ""},
    {6, 3, "(none)", "statist", "       МЕРКУРИЙ В БЛИЗНЕЦАХ"},
    {7, 3, "KO(3) > 9 and AF(3) > 90 and AIR > 1.5 and AF(5) > AF(7) and KO(5) > KO(7)", "3", ""},
    {8, 3, "KO(3) > 9 and AF(10) > 55 and AF(3) > 99 and AIR > 2 and EARTH > 2", "3", ""},
    {9, 3, "KA(3) > 0 and HH(3) > 9 and W(3) = \"DOB\" and AF(8) > 50 and AF(6) > 50 and KO(6) > 8", "3", ""},
    {10, 3, "W(8) = \"POR\" and KA(7) < -5 and HP(3) > 13 and W(7) = \"POR\"", "6", ""},
    {11, 3, "HH(3) > HP(7) and AF(7) > 80 and W(3) = \"DOB\" and HH(7) > 7 and W(7) = \"DOB\" and AF(5) > 70", "3", ""},
    {12, 4, "(none)", "statist", "       МЕРКУРИЙ В РАКЕ"},
    {13, 4, "AF(6) > 60 and KO(3) > 7 and KO(4) > 5 and AF(2) > 70 and KA(2) > 3 and AF(8) > 45 and AF(9) > 50", "4", ""},
    {14, 4, "AF(3) > 70 and KO(8) > 8 and AF(8) > 50 and AF(2) > 80 and AF(10) > 45 and KA(7) > 1 and AF(9) > 45", "12", ""},
    {15, 5, "(none)", "statist", "       МЕРКУРИЙ ВO ЛЬВЕ"},
    {16, 5, "KA(3) < 3 and HP(7) > 5 and HP(2) > 9", "6", ""},
    {17, 5, "KA(3) < -2 and HP(3) > 13 and W(8) = \"POR\" and W(4) = \"POR\" and W(6) = \"POR\"", "6", ""},
    {18, 5, "AF(3) > 70 and AF(7) > 80 and KA(3) < 0 and HP(2) > 9 and AF(2) > 99", "6", ""},
    {19, 5, "AF(6) > 50 and AF(1) > 90 and KO(6) > 9 and KA(6) > 3 and W(6) = \"DOB\"", "3", ""},
    {20, 5, "W(6) = \"POR\" and W(1) = \"POR\" and AF(1) > 65 and HP(1) > 5 and HP(6) > 7", "10", ""},
    {21, 6, "(none)", "statist", "       МЕРКУРИЙ В ДЕВЕ"},
    {22, 6, "AF(3) < 65 and AF(7) > 65 and AIR < EARTH and EARTH > FIRE", "3", "Как правило, немногословность."},
    {23, 6, "AF(3) > 75 and AF(7) > 70 and AF(16) > 13 and HP(16) + HH(16) > 9", "1", ""},
    {24, 6, "AF(7) > 85 and KO(7) > 8 and EARTH > AIR and AF(4) < 70 and KO(3) < KO(7)", "12", "Предпочитает замкнутую жизнь."},
    {25, 6, "AF(7) > 48 and AF(3) > 70 and AF(16) > 15 and KO(7) > 5", "3", ""},
    {26, 6, "HH(3) > HP(7) and AF(7) > 57 and AF(3) > 80 and EARTH > WATER", "3", ""},
    {27, 6, "AF(3) > AF(2) and AF(7) > 75 and KO(7) > KO(6) and KO(3) > KO(6) and AF(3) > 80 and HP(5) > 8 and HP(10) > 9", "1", ""},
    {28, 7, "(none)", "statist", "             МЕРКУРИЙ В ВЕСАХ"},
    {29, 7, "AF(3) > 75 and KA(3) > 1 and KO(2) > 9 and HH(4) > 5 and KO(3) > 6 and KA(4) > 4 and AF(9) > 45 and KO(9) > 9 and HH(9) > 3", "5", ""},
    {30, 8, "(none)", "statist", "       МЕРКУРИЙ В СКОРПИОНЕ"},
    {31, 9, "(none)", "statist", "       МЕРКУРИЙ В СТРЕЛЬЦЕ"},
    {32, 10, "(none)", "statist", "       МЕРКУРИЙ В КОЗЕРОГЕ"},
    {33, 11, "(none)", "statist", "             МЕРКУРИЙ В ВОДОЛЕЕ"},
    {34, 11, "AF(11) > 15 and KO(11) > 9 and AF(3) > 65 and KO(3) > 9 and AF(9) > 50 and AF(7) > 50 and AF(8) > 65", "9", ""},
    {35, 11, "AF(3) > 80 and KO(3) > 9 and AF(7) > 85 and HH(3) > 7 and AF(8) > 50", "3", ""},
    {36, 11, "AF(3) > AF(4) and KA(8) > 3 and AF(8) > 55 and AF(10) > 65", "9", ""},
    // Every chart that satisfies row 34 satisfies this one too: the shared
    // sentence goes out once, at row 34's place when that holds.
    {37, 11, "not row 34's test and AF(11) > 15 and KO(11) > 5 and AF(3) > 65 and KO(3) > 9 and AF(9) > 30 and AF(7) > 40 and AF(8) > 45", "9", "", "Mercury 34"},
    {38, 12, "(none)", "statist", "       МЕРКУРИЙ В РЫБАХ"},
};
// clang-format on

// clang-format off
constexpr TableRow kVenus[] = {
    {1, 1, "(none)", "statist", "       ВЕНЕРА В ОBНЕ"},
    {2, 1, "EX = 0 and AF(4) > AF(7) and AF(5) > AF(7) and AF(4) > 99", "5", ""},
    {3, 1, "EX = 0 and AF(4) > 90", "5", ""},
    {4, 2, "(none)", "statist", "       ВЕНЕРА В ТЕЛЬЦЕ"},
    {5, 2, "EX = 0 and EARTH > FIRE and W(7) = \"DOB\" and AF(2) > 70 and AF(3) > 85 and EARTH > 4 and AF(7) > 80", "4", ""},
    {6, 3, "(none)", "statist", "       ВЕНЕРА В БЛИЗНЕЦАХ"},
    {7, 3, "EX = 0 and AF(3) > 80 and AIR > 2 and AF(1) > 60 and KA(6) > 1 and KA(3) > 3", "3", ""},
    {8, 3, "EX = 0 and AF(3) > 75 and AIR > 2 and AF(1) > 50 and AF(4) > 70", "3", ""},
    {9, 3, "HP(4) > 9 and W(3) = \"POR\" and KA(4) < 0 and W(7) = \"POR\" and W(2) = \"POR\"", "6", ""},
    {10, 3, "KA(4) < 0 and KA(6) < 0 and HP(6) > 9 and HP(2) > 9 and W(4) = \"POR\" and W(1) = \"POR\"", "6", "Нарушение жирового обмена."},
    {11, 4, "(none)", "statist", "       ВЕНЕРА В РАКЕ"},
    {12, 4, "EX = 0 and AF(4) > 80 and FIXED > MUT and KO(4) > 20 and KO(2) > 15 and AF(2) > 80", "5", ""},
    {13, 5, "(none)", "statist", "       ВЕНЕРА Во ЛЬВЕ"},
    {14, 5, "EX = 0 and AF(4) > 90 and KA(4) > 6", "5", ""},
    {15, 5, "EX = 0 and W(4) = \"DOB\" and AF(4) > 85 and AF(9) > 35", "5", ""},
    {16, 5, "KA(4) < 0 and ARC(L(1), L(4)) < 3", "5", "Есть склонность к самолюбованию."},
    {17, 6, "(none)", "statist", "       ВЕНЕРА В ДЕВЕ"},
    {18, 6, "EX = 0 and AF(4) > 90 and KA(4) > 0 and AF(12) > 20", "5", ""},
    {19, 6, "EX = 0 and AF(3) > AF(4) and AF(7) > 55 and KO(3) > KO(4)", "5", ""},
    {20, 6, "EX = 0 and AF(3) > 80 and AF(7) > 70", "5", ""},
    {21, 6, "EX = 0 and AF(4) > 90 and AF(7) > 65 and KO(4) > 7 and AF(6) > 60 and KA(7) > 3 and AF(8) < 45", "5", ""},
    {22, 6, "EX = 0 and AF(7) > AF(4)", "6", ""},
    {23, 6, "W(6) = \"POR\" and W(4) = \"POR\" and W(2) = \"POR\" and AF(6) > AF(7)", "6", ""},
    {24, 6, "HP(3) > 13 and KA(3) < -4 and W(9) = \"POR\" and W(2) = \"POR\"", "6", ""},
    {25, 7, "(none)", "statist", "       ВЕНЕРА В ВЕСАХ"},
    {26, 7, "AF(4) > 65 and AF(5) > 50 and KO(4) > 7", "5", ""},
    {27, 7, "AF(4) > 70 and KA(4) > 2 and KO(4) > 9", "5", ""},
    {28, 7, "AF(4) > 75 and KA(4) > 0", "1", ""},
    {29, 7, "W(7) = \"DOB\" and AF(2) > 99 and W(2) = \"DOB\" and KA(6) > 6 and AF(8) > 55", "5", ""},
    {30, 7, "AF(1) > 80 and HH(9) > 5 and W(4) = \"DOB\" and HH(4) > 7", "5", ""},
    {31, 7, "W(5) = \"DOB\" and AF(2) > AF(5) and HP(2) > 9", "5", ""},
    {32, 7, "W(4) = \"POR\"", "6", ""},
    {33, 7, "AF(2) > AF(5) and W(5) = \"DOB\"", "5", ""},
    {34, 7, "W(4) = \"POR\" and AF(4) > 70", "5", ""},
    {35, 7, "always", "5", ""},
    {36, 8, "(none)", "statist", "       ВЕНЕРА В СКОРПИОНЕ"},
    {37, 9, "(none)", "statist", "       ВЕНЕРА В СТРЕЛЬЦЕ"},
    {38, 10, "(none)", "statist", "       ВЕНЕРА В КОЗЕРОГЕ"},
    {39, 11, "(none)", "statist", "       ВЕНЕРА В ВОДОЛЕЕ"},
    {40, 11, "EX = 0 and AF(8) > 55 and AF(3) > AF(4) and AF(7) < 90", "11", ""},
    {41, 11, "ARC(L(4), L(8)) < 3 or (AF(1) > 50 and AF(11) > 9 and AF(4) > 60)", "5", ""},
    {42, 11, "AF(5) > 45 and MUT > FIXED and KA(5) > KA(7) and FIRE > EARTH and KO(5) > KO(7)", "7", ""},
    {43, 11, "AF(8) > 55 and HP(4) > 2 and W(2) = \"POR\" and KO(4) > 9 and AF(4) > 80", "5", ""},
    {44, 11, "EX = 0 and AF(8) > 65 and HH(9) > 7", "5", ""},
    {45, 11, "EX = 0 and AF(8) > 55 and W(4) = \"DOB\" and W1(4) <> \"PAG\"", "3", ""},
    {46, 12, "(none)", "statist", "       ВЕНЕРА В РЫБАХ"},
    {47, 12, "AF(4) > 80 and HH(4) > 8 and KO(2) > 7 and HH(3) > 5 and AF(9) > 50 and AF(3) > 75 and HH(9) > 6", "5", ""},
};
// clang-format on

constexpr RuleTable kTables[] = {{"Mercury", kMercury}, {"Venus", kVenus}};
constexpr std::string_view kFiles[] = {"statist", "1", "3", "4", "5", "6", "7", "9", "10", "11", "12"};

}  // namespace

const ProgramRules& TelkinRules() {
  static const ProgramRules rules{"telkin", kFiles, {}, kTables, TelkinWordedLines()};
  return rules;
}

bool InterpretMercuryAndVenus(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(TelkinRules());
  for (const auto& [table, body] : {std::pair{"Mercury", 3}, std::pair{"Venus", 4}}) {
    if (const int sign = SignBlock(state.HelperLongitude[body].Number()))
      WriteRows(compiled.rules.Table(table), sign, state, {}, report);
  }
  return compiled.sound;
}

}  // namespace zorvic
