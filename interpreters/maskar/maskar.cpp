#include "interpreters/maskar/maskar.h"

// Tables laid out by hand.
// clang-format off


namespace zorvic {
namespace {

// Mars in Cancer row 6 takes the folded separation of the Rara and Mars, as
// every proximity test does. Jupiter in Aries row 32 is row 29's sentence:
// it writes only when row 29 did not, so "10.doc" never holds it twice.
// Row 33's favourable aspects are Saturn's, HH(7), beside its own kindly
// W(7): a well-aspected, kindly Saturn brings gain from enemies.
constexpr TableRow kMarsAries[] = {
    {0, 1, "(none)", "statist", "       МАРС в ОВНЕ"},
    {1, 1, "AF(5) > 55 and AF(3) > 70 and KO(5) > KO(7) and AF(7) < 60", "1", ""},
    {2, 1, "AF(5) > 55 and AF(10) > 45 and HP(5) > 6 and HP(3) > 0", "1", "Вспыльчивость."},
};
constexpr TableRow kMarsTaurus[] = {
    {0, 2, "(none)", "statist", "       МАРС в ТЕЛЬЦЕ"},
    {1, 2, "ABS(KA(5)) > KA(4) and KO(10) > KO(2) and KO(4) < KO(5) and W(5) = \"POR\" and W(2) = \"POR\" and HP(5) > 13 and W(10) = \"POR\"", "8", "Склонен к насилию."},
};
constexpr TableRow kMarsGemini[] = {
    {0, 3, "(none)", "statist", "       МАРС в БЛИЗНЕЦАХ"},
    {1, 3, "AF(10) > 60 and FIRE > AIR and AF(5) > 65 and HP(5) > 0 and KO(5) > KO(3) and KO(10) > KO(3)", "10", ""},
    {2, 3, "KA(11) > 3 and KO(3) > 9 and HP(3) > 8 and AF(3) > 85 and AIR > EARTH and AF(5) > 65 and HP(5) > 0 and AF(11) > 15 and KO(11) > KO(2) and KO(3) > KO(4)", "3", ""},
    {3, 3, "AF(5) > AF(7) and AF(11) > 15 and AF(3) > 75", "3", ""},
    {4, 3, "AF(11) > 15 and AF(3) > 75 and KO(3) > KO(4)", "3", ""},
    {5, 3, "AF(4) > 75 and HH(3) > 7 and KA(3) > 4 and AF(3) > 99", "3", ""},
    {6, 3, "W(3) = \"POR\" and HP(5) > 8 and HP(3) > 8 and W(7) = \"POR\"", "6", ""},
};
constexpr TableRow kMarsCancer[] = {
    {0, 4, "(none)", "statist", "       МАРС в РАКЕ"},
    {1, 4, "AF(8) > 50 and KO(8) > 5 and KO(9) > 5 and W(2) = \"DOB\" and W(10) = \"DOB\" and AF(10) > 55 and HH(10) > 4", "8", ""},
    {2, 4, "AF(5) < 60", "1", "Уходит от прямых вопросов."},
    {3, 4, "W(5) = \"DOB\" and AF(10) > 45 and HP(10) < 3 and W(7) = \"DOB\" and KO(5) > 7 and KO(2) > KO(3)", "4", ""},
    {4, 4, "AF(2) > AF(5) and W(5) = \"DOB\" and AF(10) < 50 and W(10) = \"DOB\" and KO(4) > KO(5)", "7", ""},
    {5, 4, "W(2) = \"POR\" and W(5) = \"POR\" and HP(2) > 5 and HP(5) > 0", "4", ""},
    {6, 4, "W(2) = \"POR\" and ARC(L(2), L(5)) < 3 and W(5) = \"POR\" and HP(5) > 8", "4", ""},
};
constexpr TableRow kMarsLeo[] = {
    {0, 5, "(none)", "statist", "       МАРС во ЛЬВЕ"},
};
constexpr TableRow kMarsVirgo[] = {
    {0, 6, "(none)", "statist", "       МАРС в ДЕВЕ"},
};
constexpr TableRow kMarsLibra[] = {
    {0, 7, "(none)", "statist", "       МАРС в ВЕСАХ"},
};
constexpr TableRow kMarsScorpio[] = {
    {0, 8, "(none)", "statist", "       МАРС в СКОРПИОНЕ"},
};
constexpr TableRow kMarsSagittarius[] = {
    {0, 9, "(none)", "statist", "       МАРС в СТРЕЛЬЦЕ"},
};
constexpr TableRow kMarsCapricorn[] = {
    {0, 10, "(none)", "statist", "       МАРС в КОЗЕРОГЕ"},
};
constexpr TableRow kMarsAquarius[] = {
    {0, 11, "(none)", "statist", "       МАРС  в ВОДОЛЕЕ"},
};
constexpr TableRow kMarsPisces[] = {
    {0, 12, "(none)", "statist", "       МАРС  в РЫБАХ"},
};
constexpr TableRow kJupiterAries[] = {
    {0, 1, "(none)", "statist", "       ЮПИТЕР В ОВНЕ"},
    {1, 1, "AF(4) > 80 and W(6) = \"DOB\" and W(4) = \"DOB\" and AF(12) > 9 and KA(6) < 0", "9", ""},
    {2, 1, "EX = 0 and KO(10) > 5 and W(10) = \"DOB\" and AF(10) > 60 and W(6) = \"DOB\" and W(7) = \"DOB\" and AF(2) < AF(7) and AF(6) > 65", "10", ""},
    {3, 1, "KO(10) > 9 and W(10) = \"DOB\" and AF(10) > 65 and W(6) = \"DOB\" and AF(2) < AF(7) and AF(6) > 75", "12", ""},
    {4, 1, "AF(4) > 80 and HP(8) > 5 and AF(10) < 45 and W(6) = \"POR\" and HP(6) > 7 and AF(6) > 55", "11", ""},
    {5, 1, "HP(5) > 13 and AF(5) > 65 and HP(8) > 7 and W(6) = \"POR\" and HP(6) > 9 and AF(6) > 60", "2", "Беззаботная трата денег."},
    {6, 1, "W(6) = \"POR\" and AF(5) > 55 and W(5) = \"POR\" and AF(6) > 55", "4", ""},
    {7, 1, "EX = 0 and W(3) = \"DOB\" and W(6) = \"DOB\" and HH(7) > 7 and AF(7) > 65 and W(7) = \"DOB\"", "6", "Вы очень исполнительны."},
    {8, 1, "EX = 0 and W(4) = \"POR\" and W(6) = \"POR\" and HP(6) > 7 and AF(6) > 65 and W(3) = \"POR\" and AF(2) > 60", "12", ""},
    {9, 1, "HP(2) > 13 and HP(7) > 9 and W(4) = \"POR\" and W(6) = \"POR\" and HP(6) > 13 and AF(6) > 65 and W(3) = \"POR\" and W(2) = \"POR\"", "6", ""},
    {10, 1, "HP(6) > 8 and W(1) = \"POR\" and W(9) = \"POR\" and W(10) = \"POR\"", "6", ""},
    {11, 1, "EX = 0 and W(4) = \"POR\" and W(6) = \"POR\" and HP(4) > 13 and W(9) = \"POR\"", "6", ""},
    {12, 1, "W(6) = \"POR\" and KA(6) < 0 and HP(6) > 9 and HP(5) > 5", "1", ""},
    {13, 1, "AF(6) > 65 and HP(6) > 3 and HP(5) > 3 and AF(11) > 9 and KO(6) > 9", "9", ""},
    {14, 1, "W(1) = \"POR\" and HP(6) > 9 and W(5) = \"POR\" and W(7) = \"POR\" and HH(6) < 3 and HP(9) > 6", "1", ""},
    {15, 1, "EARTH > FIRE and AF(6) > 75 and AF(7) < AF(6) and HP(6) > 9 and HH(6) > 5 and W(2) = \"POR\" and HP(4) > 8", "6", ""},
    {16, 1, "W(6) = \"DOB\" and HH(6) > 9 and W(7) = \"DOB\" and HH(1) > 5", "1", ""},
    {17, 1, "EX = 0 and W(6) = \"DOB\" and HH(6) > 9 and W(7) = \"DOB\" and HH(1) > 5", "2", ""},
    {18, 1, "DOM = 6", "1", ""},
    {19, 1, "AF(5) > 55 and AF(10) > 45 and AF(6) > 55 and FIRE > 2", "10", ""},
    {20, 1, "AF(6) > 50 and KO(6) > 8 and KO(10) > 5 and FIRE > 2 and KA(6) > 3 and KO(7) > 4", "9", ""},
    {21, 1, "EX = 0 and AF(10) > 45 and AF(6) > 50 and KA(6) > 3", "9", ""},
    {22, 1, "KA(1) < 0 and KA(6) < 0 and KO(1) < 3 and KO(5) > KO(4)", "1", ""},
    {23, 1, "EX = 0 and AF(5) > 55 and FIRE > EARTH and AF(8) > 45 and AF(11) > 15 and KO(5) > 5", "1", ""},
    {24, 1, "EX = 0 and AF(5) > 50", "1", ""},
    {25, 1, "AF(6) > 50 and HP(6) > 8 and W(5) = \"POR\"", "6", ""},
    {26, 1, "W(6) = \"POR\" and AF(6) > 35 and KO(6) < 2 and HP(6) > 9 and KO(7) < 3 and KO(1) < 3", "9", ""},
    {27, 1, "W(6) = \"POR\" and AF(7) < 50", "3", ""},
    {28, 1, "HH(5) > 2 and KO(6) < -5 and HP(6) > 1 and HP(1) > 5 and HH(10) > 8 and W(5) = \"POR\"", "1", ""},
    {29, 1, "KA(5) > 7 and HH(5) > 2 and ABS(KO(6)) > 9 and W(5) = \"DOB\" and HH(10) > 8 and W(10) = \"DOB\"", "10", "Вероятна успешная военная карьера."},
    {30, 1, "EX = 0 and HH(5) > 8 and KO(6) > 30 and W(5) = \"DOB\" and W(10) = \"DOB\"", "10", "Честолюбив, предприимчив."},
    {31, 1, "HP(1) > 13 and W(6) = \"POR\"", "1", ""},
    {32, 1, "HP(1) > 13 and W(6) = \"POR\" and KA(5) > 7 and HH(10) > 9 and AF(5) > 80 and HH(5) > 3 and not row 29's test", "10", "Вероятна успешная военная карьера."},
    {33, 1, "HP(1) > 13 and W(6) = \"POR\" and W(7) = \"DOB\" and HH(7) > 8 and HH(6) > 9", "12", ""},
};
constexpr TableRow kJupiterTaurus[] = {
    {0, 2, "(none)", "statist", "       ЮПИТЕР В ТЕЛЬЦЕ"},
};
constexpr TableRow kJupiterGemini[] = {
    {0, 3, "(none)", "statist", "       ЮПИТЕР В БЛИЗНЕЦАХ"},
    {1, 3, "KO(6) > 9 and AF(3) > 80 and AF(7) > 50", "9", ""},
    {2, 3, "KO(6) > 9 and AF(3) > 80 and AF(7) > 50 and KA(9) > 3 and HH(9) > 8", "9", ""},
    {3, 3, "AF(6) > 60 and AF(3) > 75 and KO(6) > 7 and W(6) = \"DOB\"", "11", ""},
    {4, 3, "AF(2) > 50 and AF(3) > 75 and KA(3) > 3", "3", ""},
    {5, 3, "AF(8) > 55 and AF(2) > 30 and AF(3) > 80 and KA(3) > 3 and AF(10) > 45", "3", ""},
    {6, 3, "HH(6) > 4 and KO(6) > 30", "9", ""},
    {7, 3, "AF(8) > 65 and HH(3) > 6 and HH(4) > 7 and AF(4) > 99", "3", ""},
};
constexpr TableRow kJupiterCancer[] = {
    {0, 4, "(none)", "statist", "       ЮПИТЕР В PAKE"},
    {1, 4, "AF(6) > 60 and AF(2) > 90 and AF(1) > 90 and W(1) = \"DOB\" and HH(6) > 9", "10", ""},
    {2, 4, "AF(6) > 65 and AF(2) > 85 and HP(6) > 5 and KA(6) > 5", "6", ""},
    {3, 4, "W(2) = \"DOB\" and W(1) = \"DOB\" and KA(6) > 4 and AF(6) > 55 and W(7) = \"DOB\"", "2", ""},
    {4, 4, "HP(2) > 9 and HP(7) > 7 and W(4) = \"POR\" and AF(6) > 60 and W(6) = \"POR\"", "6", ""},
    {5, 4, "KA(3) < 0 and W(6) = \"POR\" and AF(2) > 99", "6", ""},
};
constexpr TableRow kJupiterLeo[] = {
    {0, 5, "(none)", "statist", "       ЮПИТЕР ВО ЛЬВЕ"},
    {1, 5, "HH(4) > 8 and AF(6) > 50 and KO(4) > 9 and AF(4) > 90 and KO(1) > 7 and KO(9) > 4", "5", "Любовь к театру, зрелищам."},
};
constexpr TableRow kJupiterVirgo[] = {
    {0, 6, "(none)", "statist", "       ЮПИТЕР В ДЕВЕ"},
};
constexpr TableRow kJupiterLibra[] = {
    {0, 7, "(none)", "statist", "       ЮПИТЕР В ВЕСАХ"},
};
constexpr TableRow kJupiterScorpio[] = {
    {0, 8, "(none)", "statist", "       ЮПИТЕР В СКОРПИОНЕ"},
    {1, 8, "W(5) = \"DOB\" and W(10) = \"DOB\" and HH(6) > 8 and HH(10) > 8 and AF(10) > 85 and AF(6) > 40 and AF(11) > 9 and AF(3) > 99 and KA(10) > 5", "8", ""},
};
constexpr TableRow kJupiterSagittarius[] = {
    {0, 9, "(none)", "statist", "       ЮПИТЕР В СТРЕЛЬЦЕ"},
};
constexpr TableRow kJupiterCapricorn[] = {
    {0, 10, "(none)", "statist", "       ЮПИТЕР В КОЗЕРОГЕ"},
    {1, 10, "HH(6) > 8 and AF(10) > 65 and AF(6) > 60 and KO(3) > 9 and KO(6) > 9 and AF(1) > 80", "10", ""},
};
constexpr TableRow kJupiterAquarius[] = {
    {0, 11, "(none)", "statist", "       ЮПИТЕР В ВОДОЛЕЕ"},
};
constexpr TableRow kJupiterPisces[] = {
    {0, 12, "(none)", "statist", "       ЮПИТЕР В РЫБАХ"},
};

constexpr RuleTable kTables[] = {
    {"Mars Aries", kMarsAries},
    {"Mars Taurus", kMarsTaurus},
    {"Mars Gemini", kMarsGemini},
    {"Mars Cancer", kMarsCancer},
    {"Mars Leo", kMarsLeo},
    {"Mars Virgo", kMarsVirgo},
    {"Mars Libra", kMarsLibra},
    {"Mars Scorpio", kMarsScorpio},
    {"Mars Sagittarius", kMarsSagittarius},
    {"Mars Capricorn", kMarsCapricorn},
    {"Mars Aquarius", kMarsAquarius},
    {"Mars Pisces", kMarsPisces},
    {"Jupiter Aries", kJupiterAries},
    {"Jupiter Taurus", kJupiterTaurus},
    {"Jupiter Gemini", kJupiterGemini},
    {"Jupiter Cancer", kJupiterCancer},
    {"Jupiter Leo", kJupiterLeo},
    {"Jupiter Virgo", kJupiterVirgo},
    {"Jupiter Libra", kJupiterLibra},
    {"Jupiter Scorpio", kJupiterScorpio},
    {"Jupiter Sagittarius", kJupiterSagittarius},
    {"Jupiter Capricorn", kJupiterCapricorn},
    {"Jupiter Aquarius", kJupiterAquarius},
    {"Jupiter Pisces", kJupiterPisces},
};
constexpr std::string_view kFiles[] = {"statist", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

}  // namespace

const ProgramRules& MaskarRules() {
  static const ProgramRules rules{"maskar", kFiles, {}, kTables, MaskarWordedLines()};
  return rules;
}

bool InterpretMarsJupiterSigns(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(MaskarRules());
  WriteSignBlock(compiled.rules, "Mars", state.HelperLongitude[5].Number(), state, report);
  WriteSignBlock(compiled.rules, "Jupiter", state.HelperLongitude[6].Number(), state, report);
  return compiled.sound;
}

}  // namespace zorvic
// clang-format on
