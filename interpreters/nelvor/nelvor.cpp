#include "interpreters/nelvor/nelvor.h"

// Tables laid out by hand.
// clang-format off


namespace zorvic {
namespace {

// Chiron has blocks for Aries, Taurus, Aquarius and Pisces only. Rows 3 and
// 4 of the rules for every sign are one passage broken between two words;
// they share a test and go to "8.doc" as one run.
constexpr TableRow kNeptuneAries[] = {
    {0, 1, "(none)", "statist", "          НЕПТУН в ОВНЕ"},
};
constexpr TableRow kNeptuneTaurus[] = {
    {0, 2, "(none)", "statist", "          НЕПТУН в ТЕЛЬЦЕ"},
};
constexpr TableRow kNeptuneGemini[] = {
    {0, 3, "(none)", "statist", "        НЕПТУН в БЛИЗНЕЦАХ"},
};
constexpr TableRow kNeptuneCancer[] = {
    {0, 4, "(none)", "statist", "         НЕПТУН в РАКЕ"},
};
constexpr TableRow kNeptuneLeo[] = {
    {0, 5, "(none)", "statist", "         НЕПТУН во ЛЬВЕ "},
};
constexpr TableRow kNeptuneVirgo[] = {
    {0, 6, "(none)", "statist", "         НЕПТУН в ДЕВЕ"},
};
constexpr TableRow kNeptuneLibra[] = {
    {0, 7, "(none)", "statist", "          НЕПТУН в ВЕСАХ"},
    {1, 7, "AF(15) > 20 and AF(10) > 55 and KA(15) > KA(14) and KO(3) > KO(4) and KO(10) > 9 and HH(10) > 5 and AF(8) > 45 and AF(9) > 45 and HP(9) > 9", "8", ""},
    {2, 7, "HP(9) > 13 and AF(12) > 9 and HP(2) > 9 and AF(4) > 70 and AF(9) > 45", "11", ""},
    {3, 7, "AF(4) > 99 and W(4) = \"DOB\" and AF(9) > 55 and W(9) = \"DOB\" and KO(9) > 25", "5", "Развитие новых форм искусства."},
    {4, 7, "AF(8) > 65 and KO(8) > KO(7) and W(6) = \"POR\"", "9", ""},
};
constexpr TableRow kNeptuneScorpio[] = {
    {0, 8, "(none)", "statist", "        НЕПТУН в СКОРПИОНЕ"},
    {1, 8, "W(6) = \"DOB\" and HH(9) > 12 and AF(9) > 75", "1", "Аскетический образ жизни."},
    {2, 8, "W(9) = \"POR\" and AF(5) > 70 and KA(4) < 0", "18", ""},
};
constexpr TableRow kNeptuneSagittarius[] = {
    {0, 9, "(none)", "statist", "           НЕПТУН в СТРЕЛЬЦЕ"},
};
constexpr TableRow kNeptuneCapricorn[] = {
    {0, 10, "(none)", "statist", "            НЕПТУН в КОЗЕРОГЕ"},
};
constexpr TableRow kNeptuneAquarius[] = {
    {0, 11, "(none)", "statist", "         НЕПТУН в ВОДОЛЕЕ"},
};
constexpr TableRow kNeptunePisces[] = {
    {0, 12, "(none)", "statist", "        НЕПТУН в РЫБАХ"},
};
constexpr TableRow kPlutoAries[] = {
    {0, 1, "(none)", "statist", "           Плутон в Овне"},
};
constexpr TableRow kPlutoTaurus[] = {
    {0, 2, "(none)", "statist", "             Плутон в Тельце"},
};
constexpr TableRow kPlutoGemini[] = {
    {0, 3, "(none)", "statist", "        Плутон в Близнецах"},
};
constexpr TableRow kPlutoCancer[] = {
    {0, 4, "(none)", "statist", "        Плутон в Раке"},
    {1, 4, "AF(10) > 55 and KO(10) < 4 and W(10) = \"POR\" and W(7) = \"POR\" and HP(6) > 7", "4", ""},
    {2, 4, "HP(13) > 9 and HPF(2) > 3 and AF(10) > 70 and HPF(5) > 2 and KA(2) < -1 and HP(10) > 13 and HP(7) > 9", "6", ""},
};
constexpr TableRow kPlutoLeo[] = {
    {0, 5, "(none)", "statist", "        Плутон во Льве"},
    {1, 5, "AF(10) > 65 and W(10) = \"POR\" and HP(10) > 8 and W(5) = \"POR\" and KO(5) > KO(4)", "1", ""},
    {2, 5, "AF(10) > 65 and W(10) = \"DOB\" and HH(10) > 7 and W(5) = \"DOB\" and KO(10) > 3 and AF(6) > 65", "10", ""},
    {3, 5, "AF(10) > 75 and W(10) = \"DOB\" and W(5) = \"DOB\" and AF(12) < 20", "10", ""},
    {4, 5, "AF(10) > 60 and W(10) = \"DOB\" and W(5) = \"DOB\" and AF(6) > 60 and W(1) = \"DOB\" and W(3) = \"DOB\"", "1", ""},
    {5, 5, "HP(6) > 9 and AF(10) > 55 and W(10) = \"POR\" and W(6) = \"POR\" and AF(6) > 55 and W(15) = \"POR\" and AF(15) > AF(14) and W(5) = \"POR\"", "10", ""},
};
constexpr TableRow kPlutoVirgo[] = {
    {0, 6, "(none)", "statist", "        Плутон в Деве"},
    {1, 6, "KO(3) > 7 and AF(8) > 50 and AF(3) > 80 and W(5) = \"DOB\" and AF(5) > 55", "6", ""},
    {2, 6, "AF(3) > 70 and W(10) = \"POR\" and W(7) = \"POR\" and HP(2) > 6 and HP(3) > 0", "6", ""},
    {3, 6, "AF(3) > 90 and W(7) = \"DOB\" and EARTH > FIRE and AF(7) > 80", "6", "Работа затягивает."},
    {4, 6, "EX = 0 and AF(10) > 55 and KA(10) > 3 and AF(7) > 55 and KA(6) > 1 and KO(10) > 2", "10", ""},
    {5, 6, "AF(10) > 45 and KA(10) > 2 and AF(7) > 60 and KA(7) > 3 and KO(10) > 2", "6", "Хорошая работоспособность."},
    {6, 6, "AF(9) > 55 and KO(9) > 9 and KA(7) > 1 and AF(6) > 45 and AF(4) > 70", "9", ""},
};
constexpr TableRow kPlutoLibra[] = {
    {0, 7, "(none)", "statist", "        Плутон в Весах"},
};
constexpr TableRow kPlutoScorpio[] = {
    {0, 8, "(none)", "statist", "        Плутон в СКОРПИОНЕ"},
    {1, 8, "AF(2) > 70 and AF(6) > 55 and KO(6) < 0 and HP(6) > 7 and KA(6) < 0 and KO(10) < 1", "4", ""},
};
constexpr TableRow kPlutoSagittarius[] = {
    {0, 9, "(none)", "statist", "        Плутон в СТРЕЛЬЦЕ"},
};
constexpr TableRow kPlutoCapricorn[] = {
    {0, 10, "(none)", "statist", "        Плутон в КОЗЕРОГЕ"},
};
constexpr TableRow kPlutoAquarius[] = {
    {0, 11, "(none)", "statist", "        Плутон в ВОДОЛЕЕ"},
};
constexpr TableRow kPlutoPisces[] = {
    {0, 12, "(none)", "statist", "        Плутон в РЫБАХ"},
};
constexpr TableRow kChironEverySign[] = {
    {1, 0, "AF(11) > 25", "1", ""},
    {2, 0, "as row 1, and AF(11) > 30 and AF(9) > 65", "1", ""},
    {3, 0, "FIRE > EARTH and KA(9) > 0 and KO(11) > 9 and AF(8) > 55 and KO(8) > 25 and AF(9) > 50", "8", ""},
    {4, 0, "as row 3", "8", ""},
    {5, 0, "KO(4) > 25 and KO(9) > 9 and W(4) = \"DOB\" and W(9) = \"DOB\" and AF(4) > 99 and AF(9) > 65", "10", ""},
    {6, 0, "KA(10) > 8 and AF(10) > 85 and AF(9) > 55 and KO(10) > 45 and AF(11) > 30", "0", ""},
    {7, 0, "AF(8) > 65 and AF(9) > 55 and KO(8) > 45 and W(8) = \"DOB\" and W(7) = \"DOB\" and KA(8) > 4", "9", "Ученый, изучающий тонкие планы Космоса."},
    {8, 0, "W(11) = \"DOB\" and W(6) = \"DOB\" and AF(6) > 75 and W(4) = \"DOB\" and AF(4) > 99", "10", ""},
    {9, 0, "EX = 0 and HP(11) > 8 and AF(8) < 35", "1", ""},
    {10, 0, "as row 9", "11", ""},
    {11, 0, "EX = 0 and KA(6) > 0 and KA(3) > 5 and W(1) = \"DOB\"", "11", ""},
};
constexpr TableRow kChironAries[] = {
    {0, 1, "(none)", "statist", "        ХИРОН В ОВНЕ"},
    {1, 1, "AF(8) > 55 and KO(10) > 7 and KO(9) > 5", "8", ""},
};
constexpr TableRow kChironTaurus[] = {
    {0, 2, "(none)", "statist", "        ХИРОН В ТЕЛЬЦЕ"},
};
constexpr TableRow kChironAquarius[] = {
    {0, 11, "(none)", "statist", "      ХИРОН В ВОДОЛЕЕ"},
    {1, 11, "W(3) = \"DOB\" and W(11) = \"DOB\" and AF(11) > 20 and AF(8) > 45", "11", ""},
    {2, 11, "W(7) = \"DOB\" and W(3) = \"DOB\" and W(11) = \"DOB\" and AF(11) > 20 and AF(8) > 45 and HH(7) > 5", "3", "Хорошая память на новую информацию."},
    {3, 11, "W(11) = \"POR\" and W(9) = \"POR\" and W(8) = \"POR\" and AF(8) > 40", "11", ""},
    {4, 11, "W(11) = \"DOB\"", "11", ""},
    {5, 11, "W(11) = \"POR\" and W(6) = \"POR\" and KA(6) < 0 and AF(8) > 55 and KO(11) > 15 and KA(8) < 0", "11", ""},
    {6, 11, "as row 5", "18", ""},
    {7, 11, "as row 5", "7", ""},
};
constexpr TableRow kChironPisces[] = {
    {0, 12, "(none)", "statist", "ХИPОH в PЫБАХ"},
    {1, 12, "W(11) = \"DOB\" and AF(8) > 45 and AF(9) > 50 and W(3) = \"DOB\" and KO(1) > 50", "8", ""},
    {2, 12, "W(11) = \"DOB\" and AF(8) > 55 and AF(9) > 50 and AF(10) > 60 and KO(11) > 25", "8", ""},
    {3, 12, "W(11) = \"POR\" and AF(8) > 50 and AF(7) > 60", "8", ""},
    {4, 12, "W(6) = \"POR\" and KO(6) < 0 and AF(1) < 50 and W(11) = \"POR\" and AF(7) < 65 and W(7) = \"POR\" and W(2) = \"POR\"", "9", ""},
    {5, 12, "EX = 0 and W(11) = \"DOB\" and HH(9) > 7", "7", ""},
    {6, 12, "EX = 0 and W(11) = \"DOB\" and AF(9) > 65 and HH(9) > 8 and AF(8) > 55", "9", ""},
    {7, 12, "as row 6, and KA(9) > 3 and AF(11) > 20 and AF(2) > 90 and W(7) = \"DOB\"", "9", ""},
    {8, 12, "as row 7, and AF(9) > 75", "9", ""},
    {9, 12, "EX = 0 and W(11) = \"DOB\"", "5", ""},
    {10, 12, "as row 9", "10", ""},
    {11, 12, "EX = 0 and W(11) = \"POR\" and KO(1) < 0 and W(7) = \"POR\" and W(1) = \"POR\"", "7", ""},
    {12, 12, "EX = 0 and W(11) = \"POR\"", "8", ""},
    {13, 12, "as row 12", "9", ""},
};

constexpr RuleTable kTables[] = {
    {"Neptune Aries", kNeptuneAries},
    {"Neptune Taurus", kNeptuneTaurus},
    {"Neptune Gemini", kNeptuneGemini},
    {"Neptune Cancer", kNeptuneCancer},
    {"Neptune Leo", kNeptuneLeo},
    {"Neptune Virgo", kNeptuneVirgo},
    {"Neptune Libra", kNeptuneLibra},
    {"Neptune Scorpio", kNeptuneScorpio},
    {"Neptune Sagittarius", kNeptuneSagittarius},
    {"Neptune Capricorn", kNeptuneCapricorn},
    {"Neptune Aquarius", kNeptuneAquarius},
    {"Neptune Pisces", kNeptunePisces},
    {"Pluto Aries", kPlutoAries},
    {"Pluto Taurus", kPlutoTaurus},
    {"Pluto Gemini", kPlutoGemini},
    {"Pluto Cancer", kPlutoCancer},
    {"Pluto Leo", kPlutoLeo},
    {"Pluto Virgo", kPlutoVirgo},
    {"Pluto Libra", kPlutoLibra},
    {"Pluto Scorpio", kPlutoScorpio},
    {"Pluto Sagittarius", kPlutoSagittarius},
    {"Pluto Capricorn", kPlutoCapricorn},
    {"Pluto Aquarius", kPlutoAquarius},
    {"Pluto Pisces", kPlutoPisces},
    {"Chiron every sign", kChironEverySign},
    {"Chiron Aries", kChironAries},
    {"Chiron Taurus", kChironTaurus},
    {"Chiron Aquarius", kChironAquarius},
    {"Chiron Pisces", kChironPisces},
};
constexpr std::string_view kFiles[] = {"statist", "0", "1", "3", "4", "5", "6", "7", "8", "9", "10", "11", "18"};

}  // namespace

const ProgramRules& NelvorRules() {
  static const ProgramRules rules{"nelvor", kFiles, {}, kTables, NelvorWordedLines()};
  return rules;
}

bool InterpretNeptunePlutoChironSigns(const InterpreterState& state, InterpreterReport& report) {
  static const SoundRules compiled = CompileAndSay(NelvorRules());
  WriteSignBlock(compiled.rules, "Neptune", state.HelperLongitude[9].Number(), state, report);
  WriteSignBlock(compiled.rules, "Pluto", state.HelperLongitude[10].Number(), state, report);
  WriteRows(compiled.rules.Table("Chiron every sign"), 0, state, {}, report);
  WriteSignBlock(compiled.rules, "Chiron", state.HelperLongitude[11].Number(), state, report);
  return compiled.sound;
}

}  // namespace zorvic
// clang-format on
