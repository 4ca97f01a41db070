#include "interpreters/sarnik/sarnik.h"

// Tables laid out by hand.
// clang-format off


namespace zorvic {
namespace {

// Saturn has no block for Gemini: nothing is written for it there. The
// Uranus-in-Gemini label opens a list whose items are the rows after it,
// one run of lines in "6.doc".
constexpr TableRow kSaturnAries[] = {
    {0, 1, "(none)", "statist", "       САТУРН в ОВНЕ"},
};
constexpr TableRow kSaturnTaurus[] = {
    {0, 2, "(none)", "statist", "      САТУРН в ТЕЛЬЦЕ"},
};
constexpr TableRow kSaturnCancer[] = {
    {0, 4, "(none)", "statist", "       САТУРН в РАКЕ"},
};
constexpr TableRow kSaturnLeo[] = {
    {0, 5, "(none)", "statist", "       САТУРН во ЛЬВЕ"},
};
constexpr TableRow kSaturnVirgo[] = {
    {0, 6, "(none)", "statist", "      САТУРН в ДЕВЕ"},
};
constexpr TableRow kSaturnLibra[] = {
    {0, 7, "(none)", "statist", "      САТУРН в ВЕСАХ"},
};
constexpr TableRow kSaturnScorpio[] = {
    {0, 8, "(none)", "statist", "       САТУРН в СКОРПИОНЕ"},
    {1, 8, "AF(7) > 80 and HP(2) > 10 and KA(2) < 0 and KA(7) < 1", "6", "Геморрой, наиболее его серьезные формы."},
    {2, 8, "as row 1, and W(6) = \"POR\" and W(5) = \"POR\" and W(10) = \"POR\"", "6", ""},
    {3, 8, "AF(2) > 99 and AF(7) > 85 and HP(2) > 9 and W(4) = \"POR\" and HH(4) < 3", "5", "Печальный опыт любви."},
    {4, 8, "as row 3", "5", ""},
};
constexpr TableRow kSaturnSagittarius[] = {
    {0, 9, "(none)", "statist", "       САТУРН в СТРЕЛЬЦЕ"},
    {1, 9, "AF(7) > 50 and KA(6) > 1 and KO(6) > 7 and AF(3) > 75", "9", ""},
};
constexpr TableRow kSaturnCapricorn[] = {
    {0, 10, "(none)", "statist", "      САТУРН в КОЗЕГОГЕ"},
    {1, 10, "AF(2) < 10 and AF(6) > 10 and AF(7) > 20 and KA(7) > 5", "10", ""},
};
constexpr TableRow kSaturnAquarius[] = {
    {0, 11, "(none)", "statist", "      САТУРН в ВОДОЛЕЕ"},
    {1, 11, "AF(10) > 15 and AF(6) > 20 and AF(7) > 25 and KO(8) > 0 and KA(7) > 3 and EARTH > 2", "11", ""},
};
constexpr TableRow kSaturnPisces[] = {
    {0, 12, "(none)", "statist", "       САТУРН в Рыбах"},
    {1, 12, "AF(6) > 60 and AF(9) > 40 and KO(9) > 5 and KA(8) > 0 and AF(7) > 75", "12", ""},
    {2, 12, "AF(11) > 15 and AF(8) > 45 and AF(9) > 60 and KO(9) > 30 and KA(8) > 4 and KO(8) > 15", "12", ""},
    {3, 12, "as row 2, and AF(2) > 40 and HH(9) > 5", "12", ""},
    {4, 12, "AF(9) > 50 and KO(9) > 9 and KA(8) > 0", "12", ""},
    {5, 12, "HP(9) > 8", "4", ""},
    {6, 12, "HP(6) > 9 and HP(7) > 9 and KA(7) < 0", "6", ""},
    {7, 12, "as row 6", "6", ""},
    {8, 12, "AF(8) > 70 and W(10) = \"POR\" and W(2) = \"POR\"", "8", ""},
    {9, 12, "AF(3) > AF(2) and W(2) = \"POR\" and W(10) = \"POR\" and W(6) = \"POR\"", "9", ""},
};
constexpr TableRow kUranusAries[] = {
    {0, 1, "(none)", "statist", "       Уран в Овне"},
    {1, 1, "W(8) = \"DOB\" and AF(3) > 99 and KO(3) > KO(7) and AF(8) > 75", "3", ""},
    {2, 1, "EX = 0 and W(6) = \"DOB\" and W(8) = \"DOB\" and AF(3) > 80 and KO(3) > KO(5) and AF(8) > 45", "5", ""},
};
constexpr TableRow kUranusTaurus[] = {
    {0, 2, "(none)", "statist", "       Уран в Тельце"},
};
constexpr TableRow kUranusGemini[] = {
    {0, 3, "(none)", "statist", "       Уран в Близнецах"},
    {1, 3, "HP(7) > 13 and KA(3) < 0 and KA(7) < 0 and HP(3) > 9", "6", "Склонность к болезням:"},
    {2, 3, "as row 1", "6", ""},
    {3, 3, "as row 1", "6", ""},
    {4, 3, "as row 1, and KO(7) < 0", "6", ""},
    {5, 3, "as row 1", "6", ""},
    {6, 3, "HP(3) > 8 and HP(7) > 8 and KA(3) < 0 and KA(8) < 0 and HP(5) > 8 and W(10) = \"POR\"", "6", ""},
};
constexpr TableRow kUranusCancer[] = {
    {0, 4, "(none)", "statist", "Уран в Раке"},
    {1, 4, "AF(8) > 50 and W(8) = \"POR\" and KO(8) > KO(7)", "4", ""},
    {2, 4, "HH(3) > 7 and AF(8) > 55 and KO(8) > 25 and KO(8) > KO(7) and AF(3) > 99 and W(3) = \"DOB\"", "4", ""},
    {3, 4, "AF(8) > 40 and AF(2) > 70 and KO(8) > 35", "11", ""},
    {4, 4, "FIRE > EARTH and KO(6) > 7 and AF(8) > 45 and KO(8) > 7 and W(3) = \"DOB\" and HPF(8) > 4", "9", ""},
    {5, 4, "FIRE > EARTH and KO(6) > 9 and AF(8) > 40 and KO(8) > 9 and W(3) = \"DOB\" and HPF(8) > 5 and AF(9) > 25", "9", ""},
    {6, 4, "W(2) = \"POR\" and FIRE > EARTH and KO(6) < 0 and AF(8) > 45 and W(3) = \"POR\" and HP(5) > 5", "4", ""},
    {7, 4, "AF(8) > 40 and HP(10) > 0 and KA(8) > 0", "4", "В семье идет борьба поколений."},
    {8, 4, "AF(8) > 35 and AF(7) > 65 and AF(6) > 55 and KO(8) > 7 and AF(3) > 70", "11", ""},
    {9, 4, "AF(8) > 40 and KA(10) > 5 and KO(8) > KO(7)", "4", ""},
    {10, 4, "AF(8) > 45 and KA(10) > 6 and KO(8) > KO(7) and AF(10) > 65", "4", ""},
    {11, 4, "AF(8) > 45 and KA(10) > 5 and KO(8) > 35 and AF(6) > 55 and AF(10) > 60 and KO(9) > 25", "4", ""},
    {12, 4, "FIRE > EARTH and AF(8) > 40 and KO(9) > 9 and AF(6) > 65 and AF(10) > 55 and KO(8) > KO(7)", "11", ""},
    {13, 4, "HPF(8) > 0 and FIRE > EARTH and AF(8) > 45 and KO(9) > 9 and AF(6) > 65 and AF(10) > 55", "11", ""},
    {14, 4, "HPF(8) > 5 and FIRE > EARTH and AF(8) > 55 and AF(9) > 45 and KA(8) > KA(7) and AF(10) > 65", "4", ""},
    {15, 4, "HP(8) > 8 and HP(2) > 8 and KA(2) < 0 and W(8) = \"POR\" and KO(4) < 0", "7", ""},
    {16, 4, "HP(8) > 3 and HP(2) > 3 and AF(2) > 65", "7", ""},
    {17, 4, "as row 16, and AF(8) > 35 and AF(7) > 55 and HP(3) > 4", "3", ""},
    {18, 4, "AF(8) > 35 and W(2) = \"POR\" and HP(3) > 7 and HP(8) > 7", "1", ""},
};
constexpr TableRow kUranusLeo[] = {
    {0, 5, "(none)", "statist", "       Уран во Льве"},
    {1, 5, "AF(8) > 45 and AF(7) > 45 and AF(9) > 55 and KO(4) > 9 and KO(8) > 9", "11", ""},
    {2, 5, "W(8) = \"POR\" and AF(8) > 35 and HP(1) > 7 and HP(7) > 7", "1", ""},
};
constexpr TableRow kUranusVirgo[] = {
    {0, 6, "(none)", "statist", "       Уран в Деве"},
    {1, 6, "W(3) = \"DOB\" and AF(8) > 45 and AF(5) > 75 and AF(6) > 65 and KO(8) > 25 and W(8) = \"DOB\"", "10", ""},
    {2, 6, "AF(3) > 99 and KO(3) > 35 and W(8) = \"DOB\" and KO(7) > 9 and AF(7) > 80 and W(3) = \"DOB\" and W(7) = \"DOB\"", "11", ""},
    {3, 6, "AF(8) > 50 and KO(3) > KO(7) and W(8) = \"DOB\" and KO(7) > 25 and AF(3) > 75 and W(3) = \"DOB\" and W(7) = \"DOB\"", "11", ""},
    {4, 6, "KA(8) < -6 and W(8) = \"POR\" and KO(9) < 3 and AF(9) > 30 and AF(3) > 75 and W(3) = \"POR\" and W(11) = \"POR\"", "1", ""},
    {5, 6, "AF(8) > 35 and AF(3) > 75 and AF(7) > 45 and KO(8) > 6", "11", ""},
    {6, 6, "AF(8) > 40 and AF(3) > 75 and AF(9) > 20 and KO(8) > 0 and AF(6) > 35", "11", ""},
    {7, 6, "AF(8) > 35 and AF(3) > 79 and KO(8) > 9 and W(7) = \"DOB\"", "11", ""},
};
constexpr TableRow kUranusLibra[] = {
    {0, 7, "(none)", "statist", "       Уран в Весах"},
    {1, 7, "AF(8) > 55 and HP(2) > 9 and W(8) = \"POR\" and W(4) = \"POR\" and W(2) = \"POR\" and HP(5) > 5", "7", ""},
};
constexpr TableRow kUranusScorpio[] = {
    {0, 8, "(none)", "statist", "       Уран в Скорпионе"},
    {1, 8, "always", "6", ""},
};
constexpr TableRow kUranusSagittarius[] = {
    {0, 9, "(none)", "statist", "       Уран в Стрельце"},
    {1, 9, "KA(8) > 0 and KA(14) > KA(15) and KO(14) > KO(15) and W(8) = \"DOB\" and AF(8) > 45 and W(9) = \"DOB\" and EARTH < FIRE and KO(4) > KO(5)", "11", ""},
    {2, 9, "W(8) = \"DOB\" and AF(8) > 40 and W(9) = \"DOB\" and EARTH < FIRE and KO(6) > KO(5)", "9", ""},
};
constexpr TableRow kUranusCapricorn[] = {
    {0, 10, "(none)", "statist", "       Уран в Козероге"},
    {1, 10, "W(10) = \"POR\" and AF(10) > 55 and W(8) = \"POR\" and AF(8) > 35 and KO(10) > 7 and AF(6) > 55", "10", ""},
};
constexpr TableRow kUranusAquarius[] = {
    {0, 11, "(none)", "statist", "       Уран в Водолее"},
    {1, 11, "AF(8) > 55 and AF(9) > 9 and AF(11) > 9 and KA(8) > 2 and KO(3) > 9 and KO(6) > 5 and KO(8) > 5 and AF(3) > 70", "3", "Прекрасные интеллектуальные способности."},
};
constexpr TableRow kUranusPisces[] = {
    {0, 12, "(none)", "statist", "       Уран в Рыбах"},
};

constexpr RuleTable kTables[] = {
    {"Saturn Aries", kSaturnAries},
    {"Saturn Taurus", kSaturnTaurus},
    {"Saturn Cancer", kSaturnCancer},
    {"Saturn Leo", kSaturnLeo},
    {"Saturn Virgo", kSaturnVirgo},
    {"Saturn Libra", kSaturnLibra},
    {"Saturn Scorpio", kSaturnScorpio},
    {"Saturn Sagittarius", kSaturnSagittarius},
    {"Saturn Capricorn", kSaturnCapricorn},
    {"Saturn Aquarius", kSaturnAquarius},
    {"Saturn Pisces", kSaturnPisces},
    {"Uranus Aries", kUranusAries},
    {"Uranus Taurus", kUranusTaurus},
    {"Uranus Gemini", kUranusGemini},
    {"Uranus Cancer", kUranusCancer},
    {"Uranus Leo", kUranusLeo},
    {"Uranus Virgo", kUranusVirgo},
    {"Uranus Libra", kUranusLibra},
    {"Uranus Scorpio", kUranusScorpio},
    {"Uranus Sagittarius", kUranusSagittarius},
    {"Uranus Capricorn", kUranusCapricorn},
    {"Uranus Aquarius", kUranusAquarius},
    {"Uranus Pisces", kUranusPisces},
};
constexpr std::string_view kFiles[] = {"statist", "1", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

}  // namespace

const ProgramRules& SarnikRules() {
  static const ProgramRules rules{"sarnik", kFiles, {}, kTables, SarnikWordedLines()};
  return rules;
}

bool InterpretSaturnUranusSigns(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(SarnikRules());
  WriteSignBlock(compiled.rules, "Saturn", state.HelperLongitude[7].Number(), state, report);
  WriteSignBlock(compiled.rules, "Uranus", state.HelperLongitude[8].Number(), state, report);
  return compiled.sound;
}

}  // namespace zorvic
// clang-format on
