#include "interpreters/rara/rara.h"

#include <cstdio>

namespace zorvic {
namespace {

// The blocks in their signs' order; a row's partner is its sign. Leo to
// Pisces write their heading alone for now.
constexpr RuleRow kAries[] = {
    {1, 1, "(none)", "statist", "        ЛУНА в ОВНЕ"},
    {2, 1, "EX = 0", "1", "ЛУНА в Вашем Гороскопе находится в знаке Овна"},
    {3, 1, "AF(6) > 65 and AF(2) > 85 and KO(3) > KO(7) and AF(1) > 80", "1", "Бессознательное желание быть признанным."},
    {4, 1, "AF(4) > 80 and KO(2) > KO(7) and AF(2) > AF(7) and WATER > AIR", "4", ""},
    {5, 1, "AIR > EARTH and AF(5) > 70 and HP(5) > 5 and AF(10) > 60 and W(6) = \"POR\" and AF(3) > 70", "1", "Своеволен, упрям, поспешен."},
    {6, 1, "EX = 0", "1", ""},
    {7, 1, "EX = 0", "4", ""},
    {8, 1, "KO(1) > KO(7) and AF(5) > 50 and KO(6) > 5 and AF(3) > 75 and KA(5) > 1 and AF(6) > 50 and AF(2) > 40", "1", ""},
    {9, 1, "W(3) = \"POR\" and HP(2) > 8 and AF(5) > 60 and AF(2) > 80", "1", ""},
    {10, 1, "W(3) = \"DOB\" and W(7) = \"DOB\" and AF(5) > 70 and AF(1) > 80", "6", ""},
    {11, 1, "AF(5) > 70 and AF(6) > 55 and AF(10) > 65 and AF(1) > 90", "10", ""},
    {12, 1, "EX = 0", "7", "     Как партнеру удержать Bac:"},
    {13, 1, "EX = 0", "7", "  Нужно: - при первой встрече дать почувствовать Bам вызов;"},
    {14, 1, "EX = 0", "7", ""},
    {15, 1, "EX = 0", "7", ""},
    {16, 1, "EX = 0", "7", ""},
    {17, 1, "EX = 0", "7", ""},
    {18, 1, "EX = 0", "7", "  Не следует:"},
    {19, 1, "EX = 0", "7", ""},
    {20, 1, "EX = 0", "7", ""},
    {21, 1, "EX = 0", "7", ""},
    {22, 1, "EX = 0", "7", ""},
    {23, 1, "EX = 0 and W(2) = \"POR\" and W(7) = \"POR\" and HP(4) > 5 and KA(2) < 0", "4", ""},
    {24, 1, "EX = 0", "1", ""},
    {25, 1, "EX = 0", "1", ""},
    {26, 1, "EX = 0", "9", ""},
    {27, 1, "AF(5) > 50 and AF(6) > 45 and AF(7) > 45 and W(3) = \"DOB\" and W(7) = \"DOB\"", "1", ""},
    {28, 1, "W(2) = \"POR\" and W(1) = \"POR\" and W(3) = \"POR\" and AF(5) < 60", "6", ""},
    {29, 1, "W(7) = \"POR\" and W(2) = \"POR\" and W(3) = \"POR\" and AF(5) < 60 and W(5) = \"POR\" and W(9) = \"POR\"", "6", ""},
    {30, 1, "W(7) = \"POR\" and W(2) = \"POR\" and W(3) = \"POR\" and HP(2) > 9 and W(9) = \"POR\"", "6", ""},
    {31, 1, "HP(3) > 8 and KA(3) < 0 and KA(9) < -5", "6", ""},
    {32, 1, "HP(3) > 8 and KA(3) < 0 and KA(9) < -5 and W(5) = \"POR\" and HP(9) > 16 and W(7) = \"POR\" and W(2) = \"POR\"", "6", ""},
    {33, 1, "AF(5) > 70", "1", ""},
    {34, 1, "KA(5) > 3 and KO(5) > KO(2) and AF(5) > 55 and AF(2) > AF(7)", "1", "Вы реагируете мгновенно, не размышляя."},
    {35, 1, "HP(5) > 9 and W(6) = \"POR\" and HP(1) > 13", "1", ""},
    {36, 1, "KA(2) < 0 and KA(3) < 0 and HP(2) > 9 and HP(5) > 7 and AF(5) > 55 and HP(3) > 5 and AF(8) > 50", "6", ""},
    {37, 1, "HP(10) > 9 and W(5) = \"POR\" and KO(2) < KO(5) and KA(9) < 0", "4", ""},
    {38, 1, "AF(5) > AF(7) and AF(4) > 75", "5", ""},
    {39, 1, "AF(5) > AF(7) and AF(4) > 75 and KA(2) < -1", "7", ""},
    {40, 1, "AF(5) > AF(7) and AF(4) > 75 and AF(5) > 65", "5", ""},
    {41, 1, "AF(5) > AF(7) and AF(4) > 75 and AF(5) > AF(2)", "1", ""},
    {42, 1, "EX = 0 and AF(1) > 90 and AF(7) > 80", "1", ""},
    {43, 1, "EX = 0 and AF(1) > 90 and AF(7) > 80 and KA(3) > 0", "4", ""},
    {44, 1, "W(1) = \"DOB\" and KA(4) > -1 and AF(4) > 75", "7", ""},
    {45, 1, "AF(2) > 99 and AF(7) > 75 and AF(1) > 95", "10", ""},
    {46, 1, "AF(8) > 55 and AF(1) > 90 and HP(2) > 9", "4", ""},
    {47, 1, "W(3) = \"DOB\" and W(7) = \"DOB\" and AF(5) > 65 and AF(7) > 65", "6", ""},
};

constexpr RuleRow kTaurus[] = {
    {1, 2, "(none)", "statist", "        ЛУНА в ТЕЛЬЦЕ"},
    {2, 2, "always", "1", "В гороскопе Луна у Вас находится в Тельце."},
    {3, 2, "AF(2) > 80 and W(2) = \"DOB\"", "1", ""},
    {4, 2, "AF(2) > 65 and W(2) = \"DOB\" and W(4) = \"DOB\" and HH(2) > 5 and KO(4) > KO(5) and KO(2) > KO(7)", "1", "Вы приятны для окружения."},
    {5, 2, "W(3) = \"DOB\" and AF(2) > 75 and W(6) = \"DOB\" and W(2) = \"DOB\" and AF(4) > AF(5) and W(5) = \"DOB\"", "1", ""},
    {6, 2, "AF(2) > 45 and HP(7) < 9 and HP(5) < 9 and W(6) = \"DOB\"", "1", ""},
    {7, 2, "as row 6, and HP(7) > 7 and W(2) = \"POR\"", "1", ""},
    {8, 2, "AF(2) > 65 and W(6) = \"DOB\" and W(2) = \"DOB\" and HH(7) > 4", "4", ""},
    {9, 2, "W(6) = \"DOB\" and W(2) = \"DOB\" and HH(7) > 5 and FIXED > MUT", "7", ""},
    {10, 2, "always", "7", "    - Как партнеру удержать Вас:"},
    {11, 2, "always", "7", "   Нужно: - не торопить события;"},
    {12, 2, "always", "7", ""},
    {13, 2, "always", "7", ""},
    {14, 2, "always", "7", ""},
    {15, 2, "always", "7", ""},
    {16, 2, "always", "7", ""},
    {17, 2, "always", "7", "  Не следует:  - слишком напирать на Вас;"},
    {18, 2, "always", "7", ""},
    {19, 2, "always", "7", ""},
    {20, 2, "always", "7", ""},
    {21, 2, "always", "7", ""},
    {22, 2, "always", "7", ""},
    {23, 2, "AF(2) > 45 and AF(7) > AF(5)", "4", ""},
    {24, 2, "AF(9) > 35 and AF(4) > 70 and KO(4) > 7 and W(9) = \"DOB\"", "4", ""},
    {25, 2, "AF(4) > 80 and AF(6) > 50 and KO(4) > 7 and AF(1) > 55 and W(7) = \"DOB\" and W(6) = \"DOB\"", "5", ""},
    {26, 2, "W(7) = \"DOB\" and EARTH > FIRE and FIXED > MUT and FIXED > CARD and W(3) = \"DOB\" and W(2) = \"DOB\"", "4", ""},
    {27, 2, "HH(4) > 9 and KA(4) > 0 and KO(2) > 15 and AF(4) > 90 and AF(5) > 55 and KO(4) > 15 and KA(6) > 6", "5", ""},
    {28, 2, "W(2) = \"POR\" and W(6) = \"POR\" and HP(7) > 7 and KO(2) < 5 and KO(4) < 4 and W(4) = \"POR\" and KO(6) < 3", "1", ""},
    {29, 2, "W(2) = \"POR\" and EARTH > FIRE and KO(6) < 0 and AF(8) < 35 and HP(3) > 5", "2", ""},
    {30, 2, "W(3) = \"POR\" and KO(6) < -6 and KO(3) < 4 and HP(3) > 9", "2", "Опасность при спекуляциях."},
    {31, 2, "always", "1", ""},
    {32, 2, "W(2) = \"DOB\" and W(1) = \"DOB\" and W(4) = \"DOB\" and KO(4) > 9 and W(3) = \"DOB\"", "1", ""},
    {33, 2, "AF(9) > 55 and KO(6) > 9 and KO(4) > 8", "9", ""},
    {34, 2, "AF(9) > 35 and KO(6) > 7 and KO(4) > 9 and KO(2) > KO(5)", "1", ""},
    {35, 2, "AF(8) < 35 and KO(1) < 0 and KO(4) < 1 and KO(8) < KO(7)", "1", "Может не хватать оригинальности."},
    {36, 2, "AF(5) > 70 and KO(9) > 5 and KO(4) < KO(5) and KO(2) < KO(5)", "1", ""},
    {37, 2, "AF(5) < 45 and KO(7) > KO(5) and EARTH > FIRE and KO(2) > 8 and WATER > AIR", "4", ""},
    {38, 2, "KO(7) > 9 and EARTH > FIRE and KO(6) > 5 and WATER > AIR and AF(7) > 60", "1", ""},
    {39, 2, "KO(7) > 7 and EARTH > FIRE and KO(6) > 6 and EARTH > AIR and AF(7) > 45", "1", "С трудом меняете свое мнение."},
    {40, 2, "AF(5) > 50 and KO(7) > 7 and EARTH > FIRE and KO(6) > 6 and EARTH > AIR and AF(7) > 45", "1", ""},
    {41, 2, "W(4) = \"DOB\" and KO(4) > 7 and KA(4) > 3", "4", ""},
    {42, 2, "KO(4) > 9 and AF(9) > 30 and AF(4) > 80", "5", ""},
    {43, 2, "W(6) = \"DOB\" and KO(12) > 0 and AF(12) > 15 and AF(2) > 90", "4", ""},
    {44, 2, "W(2) = \"DOB\" and W(7) = \"DOB\" and KO(7) > 35 and AF(7) > 85 and KO(4) > 25 and AF(2) > 95", "6", "Талант к садоводству."},
    {45, 2, "always", "1", ""},
    {46, 2, "HP(7) > 3 and W(4) = \"POR\" and KO(4) < 7 and HP(3) > 5 and KA(4) < 3", "6", ""},
    {47, 2, "W(8) = \"POR\" and HP(4) > 8 and KA(4) < 0 and HP(3) > 9", "6", ""},
};

constexpr RuleRow kGemini[] = {
    {1, 3, "(none)", "statist", "        ЛУНА в БЛИЗНЕЦАХ"},
    {2, 3, "always", "1", " ЛУНА в Bашем гороскопе находится в БЛИЗНЕЦАХ."},
    {3, 3, "KO(3) > HP(7) and W(3) = \"DOB\" and AF(3) > 65 and AIR > EARTH and AF(8) > 45", "3", ""},
    {4, 3, "KO(9) > HP(7) and W(3) = \"DOB\" and AF(3) > 75 and AF(9) > 45 and AF(4) > 80 and W(4) = \"DOB\"", "5", ""},
    {5, 3, "AF(4) > 80 and AF(2) > 55 and KO(3) > 7 and W(3) = \"DOB\"", "1", ""},
    {6, 3, "AF(3) > 75 and AF(2) > 50 and KO(3) > 3", "1", ""},
    {7, 3, "AF(3) > AF(9) and AF(3) > 70 and W(2) = \"DOB\" and KO(3) > 35 and KO(7) < KO(4)", "1", ""},
    {8, 3, "AF(3) > AF(7) and HP(3) > 13 and AF(3) > 65 and HP(2) > 8 and KA(4) > KA(7) and KO(7) < KO(4)", "1", ""},
    {9, 3, "AF(3) > 65 and KO(3) > KO(7) and KO(3) > 6 and W(3) = \"DOB\"", "1", ""},
    {10, 3, "AIR > WATER and AF(3) > 75 and AF(2) > 50 and KO(3) > 17 and W(3) = \"DOB\"", "1", ""},
    {11, 3, "always", "7", "  - Как партнеру удержать Вас:"},
    {12, 3, "always", "7", "Нужно: -  создать у Вас впечатление о себе как о хорошем собеседнике"},
    {13, 3, "always", "7", ""},
    {14, 3, "always", "7", ""},
    {15, 3, "always", "7", ""},
    {16, 3, "always", "7", ""},
    {17, 3, "always", "7", ""},
    {18, 3, "always", "7", "   Не следует:"},
    {19, 3, "always", "7", ""},
    {20, 3, "always", "7", ""},
    {21, 3, "always", "7", ""},
    {22, 3, "always", "7", ""},
    {23, 3, "always", "7", ""},
    {24, 3, "always", "7", ""},
    {25, 3, "KO(2) > KO(7) and AF(2) > 85 and AF(10) > 55 and AF(12) > 15", "4", ""},
    {26, 3, "AF(2) > 70 and AF(1) > 50 and AF(9) > 40 and HP(5) < 5 and KO(4) > 9", "4", ""},
    {27, 3, "AF(2) > 60 and KO(2) > 25 and AF(8) > 50 and AF(10) > 55 and AF(16) > 15 and AF(3) > 85 and KA(16) > 0", "5", ""},
    {28, 3, "W(3) = \"DOB\" and AF(8) > 45 and AF(16) > 15 and AF(3) > 75 and KO(3) > 9", "3", ""},
    {29, 3, "AF(2) > 70 and KO(4) > 9 and AF(4) > 80 and AF(7) < 55 and KA(7) < KA(4)", "4", ""},
    {30, 3, "AF(3) > 70 and KO(3) > 5", "3", ""},
    {31, 3, "(W(6) = \"POR\" and HP(2) > 13 and KO(2) < 9 and KA(2) < 2 and KO(3) < 3 and W(3) = \"POR\") or (HP(11) > 9 and HP(6) > HH(7) and W(2) = \"POR\" and KO(2) < 0 and KA(2) < 0 and KO(3) < 0 and HP(3) > 9)", "1", "Капризы, непостоянство, коварство."},
    {32, 3, "W(2) = \"POR\" and KA(3) > 5 and KO(3) > KO(9) and AF(3) > 90 and AF(3) > AF(7)", "3", "Много говорите, вечно висите на телефоне."},
    {33, 3, "W(2) = \"POR\" and KO(2) < 0 and KA(2) > KA(3) and AF(2) > AF(3)", "3", "Эмоции искажают смысл речи."},
    {34, 3, "(W(2) = \"POR\" and W(3) = \"POR\") or (W(2) = \"POR\" and KO(RUL(SGN(CUSP(4)))) < 3 and KO(3) < 7 and HP(3) > 9 and KO(2) < 3)", "4", ""},
    {35, 3, "W(2) = \"POR\" and HP(9) > 7 and HP(5) > 7 and HP(3) > 8", "8", ""},
    {36, 3, "always", "1", ""},
    {37, 3, "W(2) = \"POR\" and W(3) = \"POR\" and HP(7) > 9", "6", ""},
    {38, 3, "HP(3) > 13 and HP(2) > 9 and KA(3) < -2", "6", ""},
    {39, 3, "HP(3) > 13 and HP(2) > 9 and KA(3) < -2 and W(7) = \"POR\" and KA(2) < 0 and KA(7) < 0", "6", ""},
    {40, 3, "always", "1", " Ключевое слово - эмоциональная многоликость."},
    {41, 3, "HH(9) < 3 and FIXED < CARD and MUT > FIXED and KO(3) > KO(4)", "5", ""},
    {42, 3, "AF(4) > AF(7) and KO(5) > KO(7) and FIXED < CARD and HP(4) > 8 and KO(4) > KO(7) and KA(4) < -3", "5", ""},
    {43, 3, "FIXED > CARD and KA(3) > 3 and KA(4) > KA(7) and KO(3) > 4", "3", ""},
    {44, 3, "AF(9) > 65 and AF(3) > 99 and W(4) = \"DOB\" and W(3) = \"DOB\" and KO(3) > KO(7) and AF(9) > 45 and AF(4) > 90 and KO(3) > 15", "10", ""},
    {45, 3, "always", "4", ""},
    {46, 3, "AF(2) < 45 and KO(2) < 9", "4", ""},
    {47, 3, "always", "1", ""},
};

constexpr RuleRow kCancer[] = {
    {1, 4, "(none)", "statist", "        ЛУНА в РАКЕ"},
    {2, 4, "always", "1", "Годы проявления: 9-10, 18-19, 25-26, 34-35, 41-42, 47-48, 54-55, 59-60, 66-67."},
    {3, 4, "always", "1", "Луна в Вашем Гороскопе находится в Раке."},
    {4, 4, "KA(7) < 4 and HH(9) < 7 and HH(6) + HP(6) < 30 and HH(5) < 30 and HH(7) < 7 and W(2) = \"DOB\" and AF(2) > 70 and AF(2) > AF(5) and KA(2) > KA(5)", "4", ""},
    {5, 4, "HP(2) > 5", "1", ""},
    {6, 4, "W(2) = \"DOB\" and AF(9) > 65 and HH(2) > 7 and AF(14) > AF(15) and KA(14) > KA(15)", "1", "Безмерно одухотворенные."},
    {7, 4, "as row 6, and W(2) = \"DOB\" and HH(2) > HP(5)", "4", ""},
    {8, 4, "KA(6) > 0 and WATER > EARTH and W(2) = \"DOB\" and HH(2) > 8 and HH(7) > 5", "1", "Вы привязаны к дому и семье."},
    {9, 4, "always", "1", ""},
    {10, 4, "AF(6) > 65 and KA(9) > 0 and AF(9) > AF(7) and W(2) = \"DOB\"", "10", ""},
    {11, 4, "always", "7", "  Как партнеру удержать Вас:"},
    {12, 4, "always", "7", " Нужно:"},
    {13, 4, "always", "7", ""},
    {14, 4, "always", "7", ""},
    {15, 4, "always", "7", ""},
    {16, 4, "always", "7", ""},
    {17, 4, "KA(7) > KA(2) and KA(7) > KA(5)", "7", ""},
    {18, 4, "always", "7", "  Не следует:"},
    {19, 4, "always", "7", ""},
    {20, 4, "always", "7", ""},
    {21, 4, "W(2) = \"DOB\"", "7", ""},
    {22, 4, "always", "7", ""},
    {23, 4, "always", "7", ""},
    {24, 4, "W(2) = \"DOB\"", "7", ""},
    {25, 4, "always", "1", ""},
    {26, 4, "always", "1", ""},
    {27, 4, "W(2) = \"POR\" and W(3) = \"POR\"", "6", ""},
    {28, 4, "W(2) = \"POR\" and W(3) = \"POR\" and HP(5) > 8 and HP(9) > 8 and HP(3) > 13 and W(8) = \"POR\"", "6", "Истерия"},
    {29, 4, "W(2) = \"POR\" and W(3) = \"POR\" and KA(2) < 0 and KA(7) < 0 and HP(3) > 16 and HP(2) > 16 and HP(7) > 16 and AF(2) > 65", "6", ""},
    {30, 4, "W(2) = \"DOB\" and KO(2) > 20 and KO(2) > 9 and AF(9) > 36 and KO(4) > 8", "4", ""},
    {31, 4, "KO(9) > 25 and KO(2) > 9 and AF(9) > 40 and KO(4) > 9 and AF(8) > 35", "1", ""},
    {32, 4, "as row 31, and AF(8) > 55 and AF(9) > 55", "8", "Экстрасенсорные способности."},
    {33, 4, "KO(4) > 9 and AF(9) > 40 and KO(1) > KO(7) and W(4) = \"DOB\"", "5", ""},
    {34, 4, "KO(4) > 5 and AF(2) > 65 and HH(7) > 8 and W(2) = \"DOB\" and W(6) = \"DOB\" and W(7) = \"DOB\"", "4", ""},
    {35, 4, "always", "1", ""},
    {36, 4, "AF(7) > 80 and W(2) = \"DOB\" and AIR < 2 and AF(5) < 45 and KO(9) < 0", "4", ""},
    {37, 4, "AF(2) > 65 and KA(10) > 5 and HP(7) > HH(4) and KO(2) > 7 and AF(9) > 50", "4", ""},
    {38, 4, "W(2) = \"DOB\" and AF(2) > 60 and KO(2) > 9 and KO(2) > KO(5) and AF(6) > 55 and KA(2) > 4 and AF(14) > AF(12)", "4", ""},
    {39, 4, "EARTH > AIR and EARTH > WATER and AF(2) > 60 and AF(2) > AF(8) and EARTH > FIRE and AF(9) < 25 and AF(6) > 45 and KA(2) > 2 and KO(2) > KO(1)", "4", ""},
    {40, 4, "W(6) = \"POR\" and AF(6) > 45 and HP(7) > 7 and KO(7) < 1 and HP(6) > 9 and AF(12) > AF(14)", "8", ""},
    {41, 4, "W(3) = \"POR\" and W(2) = \"POR\" and AF(2) > 45 and AF(7) < 60 and KO(2) < 9", "4", ""},
    {42, 4, "HP(7) > 9 and AF(2) > AF(10) and AF(7) > 85 and KO(2) < 0 and AF(5) < AF(2)", "1", ""},
    {43, 4, "W(2) = \"POR\"", "6", ""},
    {44, 4, "HP(2) > 13 and KA(2) < 0 and HPF(3) > 5 and HP(7) > 13 and KA(3) < 0", "6", "Pасстройство пищеварения."},
};

constexpr RuleRow kLeo[] = {
    {1, 5, "(none)", "statist", "        ЛУНА во ЛЬВЕ"},
};

constexpr RuleRow kVirgo[] = {
    {1, 6, "(none)", "statist", "        ЛУНА в ДЕВЕ"},
};

constexpr RuleRow kLibra[] = {
    {1, 7, "(none)", "statist", "        ЛУНА в ВЕСАХ"},
};

constexpr RuleRow kScorpio[] = {
    {1, 8, "(none)", "statist", "        ЛУНА в СКОРПИОНЕ"},
};

constexpr RuleRow kSagittarius[] = {
    {1, 9, "(none)", "statist", "        ЛУНА в СТРЕЛЬЦЕ"},
};

constexpr RuleRow kCapricorn[] = {
    {1, 10, "(none)", "statist", "        ЛУНА в КОЗЕРОГЕ"},
};

constexpr RuleRow kAquarius[] = {
    {1, 11, "(none)", "statist", "        ЛУНА в ВОДОЛЕЕ"},
};

constexpr RuleRow kPisces[] = {
    {1, 12, "(none)", "statist", "     ЛУНА в РЫБАХ "},
};

constexpr RuleTable kTables[] = {
    {"Aries", kAries},   {"Taurus", kTaurus},           {"Gemini", kGemini},       {"Cancer", kCancer},
    {"Leo", kLeo},       {"Virgo", kVirgo},             {"Libra", kLibra},         {"Scorpio", kScorpio},
    {"Sagittarius", kSagittarius}, {"Capricorn", kCapricorn}, {"Aquarius", kAquarius}, {"Pisces", kPisces},
};
constexpr std::string_view kFiles[] = {"statist", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "14"};

// The tables once compiled; `sound` is false when they had faults, each
// said on the error output.
const CompiledRules& Compiled(bool& sound) {
  static bool compiled_sound = true;
  static const CompiledRules compiled = [] {
    std::vector<std::string> problems;
    CompiledRules rules = CompiledRules::Compile(RaraRules(), problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    compiled_sound = problems.empty();
    return rules;
  }();
  sound = compiled_sound;
  return compiled;
}

}  // namespace

const ProgramRules& RaraRules() {
  static const ProgramRules rules{"moon", kFiles, {}, kTables, RaraWordedLines()};
  return rules;
}

int RaraSignNumber(const InterpreterState& state) { return SignBlock(state.HelperLongitude[2].Number()); }

bool InterpretRaraSign(const InterpreterState& state, InterpreterReport& report) {
  bool sound = true;
  const CompiledRules& rules = Compiled(sound);
  const int sign = RaraSignNumber(state);
  if (sign == 0) return sound;
  const CompiledTable& block = rules.Table(kTables[sign - 1].name);
  static const RuleTest full_report = *RuleTest::Parse("EX = 0");
  if (sign == 1 || full_report.Holds({state})) {
    WriteRows(block, sign, state, {}, report);
  } else if (!block.rows.empty()) {
    // An express report keeps the heading alone.
    report.TextBuffer = std::string(block.rows.front().line);
    report.AppendReportLine(block.rows.front().file);
  }
  return sound;
}

}  // namespace zorvic
