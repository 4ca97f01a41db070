#include "interpreters/dorsel/dorsel.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/state/longitude_circle.h"

// Tables laid out by hand.
// clang-format off


namespace zorvic {
namespace {

// Rows by partner j.
constexpr TableRow kMars[] = {
    {1, 6, "(none)", "statist", "          МАРС В СОЕДИНЕНИИ С ЮПИТЕРОМ"},
    {2, 6, "AF(5) > 70 and KO(6) > 8 and KO(5) > 8 and AF(6) > 65 and FIRE > 2", "10", ""},
    {3, 7, "(none)", "statist", "      МАРС В СОЕДИНЕНИИ С САТУРНОМ"},
    // A child's upbringing, by the present age.
    {4, 7, "age >= 0 and age < 4", "1", ""},
    {5, 7, "age >= 0 and age < 15", "1", ""},
    {6, 7, "ABS(KA(5)) > 3 and KO(7) > 20 and AF(7) > 50 and HP(5) > 3", "10", ""},
    {7, 7, "EX = 0 and AF(5) > 50 and HP(7) > 9 and AF(7) > 70 and HP(5) > 7", "1", ""},
    {8, 7, "KA(10) < 0 and HP(10) > 13 and AF(10) > 50 and AF(5) > 45 and HP(7) > 5 and AF(7) > 45 and HP(5) > 8", "8", ""},
    {9, 7, "AF(5) > 65 and W(5) = \"DOB\" and W(3) = \"DOB\" and AF(7) > 85 and AF(7) > AF(5)", "8", ""},
    {10, 7, "HP(10) > 13", "10", ""},
    {11, 8, "(none)", "statist", "      МАРС В СОЕДИНЕНИИ С УРАНОМ"},
    {12, 8, "EX = 0 and AF(5) > 40 and HP(8) > 3 and AF(8) > 20 and HP(5) > 5 and HP(3) > 7", "10", ""},
    {13, 8, "EX = 0 and AF(5) > 40 and HP(8) > 3 and AF(8) > 20 and HP(5) > 5 and HP(3) > 7", "1", ""},
    {14, 8, "YEAR > 1950 and AF(5) > 40 and AF(8) > 50 and HH(8) > 6 and AF(3) > 80", "11", ""},
    {15, 8, "EX = 0 and AF(5) > 55 and AF(8) > 45 and HP(8) > 9 and HP(10) > 13", "8", ""},
    {16, 8, "W(8) = \"DOB\" and W(7) = \"DOB\" and HH(3) > 5 and AF(6) > 60", "2", ""},
    {17, 9, "(none)", "statist", "       МАРС В СОЕДИНЕНИИ С НЕПТУНОМ"},
    {18, 9, "AF(5) > 40 and AF(9) > 20 and AF(11) > 15", "6", ""},
    {19, 9, "AF(10) > 45 and AF(9) > 55 and AF(11) > 15 and AF(8) > 60", "8", ""},
    {20, 9, "HP(2) > HH(7) and AF(9) > 35 and HP(5) > 9 and HP(9) > 9 and KA(9) < 0", "6", ""},
    {21, 10, "(none)", "statist", "      СОЕДИНЕНИЕ МАРС - ПЛУТОН"},
    {22, 10, "W1(6) = \"PAG\" and W(6) = \"POR\" and AF(10) > 45 and AF(5) > 50 and KO(10) < 0 and KO(5) < 0 and HP(7) > 9 and HP(10) > 13 and HP(5) > 9", "8", ""},
    {23, 10, "KA(15) > KA(14) and KA(10) > KA(2) and HP(10) > 13 and AF(5) > 75 and HP(5) > 13 and W(6) = \"POR\" and KO(5) > KO(4)", "1", ""},
    {24, 10, "AF(10) > 65", "11", ""},
    {25, 11, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с ХИРОНОМ"},
    {26, 11, "EX = 0 and W(6) = \"DOB\" and AF(6) > 75 and W(4) = \"DOB\" and KA(6) > 5", "9", ""},
    {27, 12, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с РАХУ"},
    {28, 12, "(none)", "1", ""},
    {29, 13, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с КЕТУ"},
    {30, 14, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с СЕЛЕНОЙ"},
    {31, 15, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с ЛИЛЛИТ"},
    {32, 16, "(none)", "statist", "      МАРС в СОЕДИНЕНИИ с ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kJupiter[] = {
    {1, 7, "(none)", "statist", "      ЮПИТЕР В СОЕДИНЕНИИ С САТУРНОМ"},
    {2, 7, "AF(7) > 70 and KO(6) > 5 and HP(7) > 5 and KO(7) > 7 and AF(12) > 9", "1", ""},
    {3, 7, "AF(7) > 60 and KO(6) < 0 and HP(7) > 9 and KO(4) < 1 and AF(6) < 55", "2", ""},
    {4, 7, "KA(3) < -4 and KA(5) < -6 and HP(10) > 28 and KA(6) < 0 and AF(5) > 65", "2", "Угрожают неприятности, штрафы."},
    {5, 7, "KA(3) < -4 and KA(5) < -6 and HP(10) > 28 and KA(6) < 0 and AF(5) > 65 and HP(6) > 9", "8", ""},
    {6, 7, "W(6) = \"POR\" and W(7) = \"POR\" and HP(1) > 8 and HPF(6) > 2 and KO(6) < 1 and AF(4) > AF(5) and KA(6) < 0", "8", ""},
    {7, 8, "(none)", "statist", "      ЮПИТЕР В СОЕДИНЕНИИ С УРАНОМ"},
    {8, 8, "AF(8) > 45 and KO(6) > 5 and HH(3) > 3 and KO(8) > 5 and AF(6) > 40", "11", ""},
    {9, 8, "HH(6) > 5 and AF(8) > 45 and KO(6) > 9 and HH(3) > 5 and KO(8) > 7 and AF(6) > 65", "9", ""},
    {10, 8, "AF(8) > 50 and AF(9) > 25 and ABS(KA(8)) > 6 and KO(9) > 9", "9", ""},
    {11, 8, "AF(8) > 50 and AF(9) > 25 and ABS(KA(8)) > 6 and KO(9) > 9", "11", ""},
    {12, 8, "AF(8) > 50 and AF(6) > 60 and KO(8) > 9 and KO(6) > 9", "9", "Могут появиться необычные возможности для развития."},
    {13, 8, "KO(8) > 3 and AF(8) > 50 and KO(6) > 5 and AF(6) > 60", "9", ""},
    {14, 8, "AF(6) > 50 and AF(8) > AF(7) and KA(7) < KA(8) and AF(7) < 55", "9", "В политике Вы - за реформы."},
    {15, 8, "AF(8) > 50 and ABS(KO(8)) > 7 and AF(6) > 65 and KO(9) > 9 and KA(6) > 7", "9", ""},
    {16, 8, "(none)", "11", ""},
    {17, 8, "HH(3) > 7 and AF(6) > 60 and AF(8) > 50 and W(7) = \"DOB\"", "3", ""},
    {18, 8, "HH(3) > 7 and AF(6) > 60 and AF(8) > 50 and W(7) = \"DOB\" and W(1) = \"DOB\" and W(3) = \"DOB\"", "11", ""},
    {19, 8, "AF(6) > 65 and W(6) = \"DOB\" and W(3) = \"DOB\" and HH(9) > 5 and KA(6) > 5", "2", ""},
    {20, 8, "ABS(KA(8)) > 5 and AF(8) > 50 and HH(3) > 7", "3", ""},
    {21, 8, "ABS(KA(8)) > 5 and AF(8) > 50 and HH(3) > 7 and W(8) = \"POR\"", "3", ""},
    {22, 8, "ABS(KA(8)) > 5 and AF(8) > 50 and HH(3) > 7", "11", ""},
    {23, 9, "(none)", "statist", "      ЮПИТЕР В СОЕДИНЕНИИ С НЕПТУНОМ"},
    {24, 9, "AF(6) > 50 and AF(9) > 35 and KA(9) > 3 and AF(4) > 80 and KO(4) > 9", "9", ""},
    {25, 9, "AF(4) > 70 and AF(2) > 55 and AF(6) > 70 and KA(9) > 3 and KA(6) > 0 and KO(6) > 0", "9", ""},
    {26, 10, "(none)", "statist", "      ЮПИТЕР В СОЕДИНЕНИИ С ПЛУТОНОМ"},
    {27, 11, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с ХИРОНОМ"},
    {28, 11, "KO(6) > 15 and AF(11) > 15 and HH(6) > 4 and HH(8) > 7 and KA(6) > 2 and W(1) = \"DOB\"", "10", ""},
    {29, 11, "HH(6) > 8", "5", ""},
    {30, 12, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с PAXY"},
    {31, 13, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с KETY"},
    {32, 14, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с СЕЛЕНОЙ"},
    {33, 15, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с ЛИЛЛИТ"},
    {34, 16, "(none)", "statist", "      ЮПИТЕР в СОЕДИНЕНИИ с ПРОЗЕPПИНОЙ"},
};

constexpr TableRow kSaturn[] = {
    {1, 8, "(none)", "statist", "      СОЕДИНЕНИЕ САТУРНА С УРАНОМ"},
    {2, 9, "(none)", "statist", "      СОЕДИНЕНИЕ САТУРНА С НЕПТУНОМ"},
    {3, 10, "(none)", "statist", "      СОЕДИНЕНИЕ САТУРНА С ПЛУТОНОМ"},
    {4, 11, "(none)", "statist", "      САТУРН В СОЕДИНЕНИИ С ХИРОНОМ"},
    {5, 12, "(none)", "statist", "      САТУРН В СОЕДИНЕНИИ с РАХУ"},
    {6, 12, "EX = 0 and KO(7) > KO(8) and KA(7) > KA(8) and AF(7) > AF(8)", "10", ""},
    {7, 13, "(none)", "statist", "      САТУРН В СОЕДИНЕНИИ с KETУ"},
    {8, 14, "(none)", "statist", "     САТУРН В СОЕДИНЕНИИ c СЕЛЕНОЙ"},
    {9, 15, "(none)", "statist", "      САТУРН В СОЕДИНЕНИИ с ЛИЛЛИТ"},
    {10, 16, "(none)", "statist", "      CАТУРН В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kUranus[] = {
    {1, 9, "(none)", "statist", "      СОЕДИНЕНИЕ УРАНА С НЕПТУНОМ"},
    {2, 10, "(none)", "statist", "     СОЕДИНЕНИЕ УРАНА С ПЛУТОНОМ"},
    {3, 11, "(none)", "statist", "      УРАН в соединении с ХИРОНОМ"},
    {4, 12, "(none)", "statist", "      УРАН в соединении с PAXY"},
    {5, 13, "(none)", "statist", "УРАН В СОЕДИНЕНИИ С ЮЖНЫМ ЛУННЫМ УЗЛОМ"},
    {6, 14, "(none)", "statist", "     УРАН в соединении с СЕЛЕНОЙ"},
    {7, 15, "(none)", "statist", "     УРАН в соединении с ЛИЛЛИТ"},
    {8, 16, "(none)", "statist", "      УРАН в соединении с ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kNeptune[] = {
    {1, 10, "(none)", "statist", "      СОЕДИНЕНИЕ НЕПТУНА С ПЛУТОНОМ"},
    {2, 11, "(none)", "statist", "      НЕПТУН В СОЕДИНЕНИИ С ХИРОНОМ"},
    {3, 12, "(none)", "statist", "      СОЕДИНЕНИЕ НЕПТУНА с PAXY"},
    {4, 13, "(none)", "statist", "      СОЕДИНЕНИЕ НЕПТУНА с KETY"},
    {5, 13, "EX = 0", "11", ""},
    {6, 14, "(none)", "statist", "      НЕПТУН В СОЕДИНЕНИИ С БЕЛОЙ ЛУНОЙс СЕЛЕНОЙ"},
    {7, 15, "(none)", "statist", "      Нептун в соединении с ЛИЛЛИТ"},
    {8, 15, "EX = 0", "12", ""},
    {9, 16, "(none)", "statist", "      НЕПТУН В СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kPluto[] = {
    {1, 11, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ С ХИРОНОМ"},
    {2, 12, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ с РАХУ"},
    {3, 13, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ С КЕТУ"},
    {4, 14, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ С СЕЛЕНОЙ"},
    {5, 15, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ С ЛИЛЛИТ"},
    {6, 16, "(none)", "statist", "      ПЛУТОН в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kChiron[] = {
    {1, 12, "(none)", "statist", "      XИРОН в СОЕДИНЕНИИ С РАХУ"},
    {2, 13, "(none)", "statist", "      ХИРОН в СОЕДИНЕНИИ С КЕТУ"},
    {3, 14, "(none)", "statist", "      ХИРОН в СОЕДИНЕНИИ С СЕЛЕНОЙ"},
    {4, 15, "(none)", "statist", "      ХИРОН в СОЕДИНЕНИИ С ЛИЛЛИТ"},
    {5, 15, "EX = 0 and AF(4) > 85 and KA(4) > KA(7) and AF(15) > 9", "7", ""},
    {6, 16, "(none)", "statist", "      ХИРОН в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kRahu[] = {
    {1, 14, "(none)", "statist", "      РАХУ в СОЕДИНЕНИИ С CЕЛЕНОЙ"},
    {2, 15, "(none)", "statist", "      РАХУ в СОЕДИНЕНИИ С ЛИЛЛИТ"},
    {3, 16, "(none)", "statist", "      РАХУ в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kKetu[] = {
    {1, 14, "(none)", "statist", "      KETУ в СОЕДИНЕНИИ С СЕЛЕНОЙ"},
    {2, 14, "(none)", "9", ""},
    {3, 15, "(none)", "statist", "      KETУ в СОЕДИНЕНИИ С ЛИЛЛИТ"},
    {4, 15, "ANA = 7 or ANA = 10", "8", ""},
    {5, 16, "(none)", "statist", "      KETУ в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kSelena[] = {
    {1, 15, "(none)", "statist", "      CЕЛЕНА в СОЕДИНЕНИИ С ЛИЛЛИТ"},
    {2, 16, "(none)", "statist", "      CЕЛЕНА в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
};

constexpr TableRow kLilith[] = {
    {1, 16, "(none)", "statist", "      ЛИЛЛИТ в СОЕДИНЕНИИ С ПРОЗЕРПИНОЙ"},
    {2, 16, "EX = 0", "12", ""},
    {3, 16, "EX = 0", "12", ""},
    {4, 16, "EX = 0 and W(10) = \"POR\" and KO(3) > KO(4) and AF(3) > AF(4) and KA(3) > KA(4)", "12", ""},
};

constexpr RuleTable kTables[] = {{"Mars", kMars},     {"Jupiter", kJupiter}, {"Saturn", kSaturn},
                                 {"Uranus", kUranus}, {"Neptune", kNeptune}, {"Pluto", kPluto},
                                 {"Chiron", kChiron}, {"Rahu", kRahu},       {"Ketu", kKetu},
                                 {"Selena", kSelena}, {"Lilith", kLilith}};
constexpr std::string_view kFiles[] = {"statist", "1", "2", "3", "5", "6", "7", "8", "9", "10", "11", "12"};
constexpr std::string_view kWorkValues[] = {"d", "j", "age"};

enum Work { kSeparation, kPartner, kAge, kWorkCount };

// A first body, its partners and when a pair of them is passed over.
struct Block {
  int body;
  int first_partner, last_partner;
  std::string_view table;
  std::string_view passed_over;
};

constexpr Block kBlocks[] = {
    {5, 6, 16, "Mars", "(d < 8 and j = 8 and ABS(KA(8)) > 6 and AF(5) > 40 and ABS(KA(5)) > 5), or d > 7, or (d > 1 and j = 16), or (d > 3 and j > 11)"},
    {6, 7, 16, "Jupiter", "d > 7, or (d > 1 and j = 16)"},
    {7, 8, 16, "Saturn", "d > 5"},
    {8, 9, 16, "Uranus", "d > 5"},
    {9, 10, 16, "Neptune", "d > 5"},
    {10, 11, 16, "Pluto", "d > 3"},
    {11, 12, 16, "Chiron", "d > 3"},
    {12, 13, 16, "Rahu", "d > 3"},
    {13, 14, 16, "Ketu", "d > 3"},
    {14, 15, 16, "Selena", "d > 3"},
    {15, 16, 17, "Lilith", "d > 1"},
};

struct CompiledBlocks : SoundRules {
  std::vector<RuleTest> passed_over;  // by block
};

const CompiledBlocks& Compiled() {
  static const CompiledBlocks compiled = [] {
    CompiledBlocks out{CompileAndSay(DorselRules()), {}};
    for (const Block& block : kBlocks) {
      std::string error;
      std::optional<RuleTest> test = RuleTest::Parse(block.passed_over, TestNames{kWorkValues, {}}, &error);
      if (!test) {
        std::fprintf(stderr, "dorsel %s: the pass-over condition does not read: %s\n",
                     std::string(block.table).c_str(), error.c_str());
        out.sound = false;
        test = RuleTest::Parse("always");  // no pair of the block is taken
      }
      out.passed_over.push_back(std::move(*test));
    }
    return out;
  }();
  return compiled;
}

bool OnCircle(double longitude) { return longitude >= 0 && longitude < 360; }

}  // namespace

const ProgramRules& DorselRules() {
  static const ProgramRules rules{"dorsel", kFiles, kWorkValues, kTables, DorselWordedLines()};
  return rules;
}

bool InterpretConjunctions(const InterpreterState& state, InterpreterReport& report, int present_year) {
  const CompiledBlocks& compiled = Compiled();
  const auto longitude = [&](int body) { return state.HelperLongitude[body].Number(); };
  double work[kWorkCount] = {};
  // No birth year, no age: the upbringing advice wants 0 or more.
  work[kAge] = state.HelperBirthYear.IsNumber() ? present_year - state.HelperBirthYear.Number() : -1;
  for (size_t b = 0; b < std::size(kBlocks); ++b) {
    const Block& block = kBlocks[b];
    for (int j = block.first_partner; j <= block.last_partner; ++j) {
      if (!OnCircle(longitude(block.body)) || !OnCircle(longitude(j))) continue;
      work[kSeparation] = ArcBetween(longitude(block.body), longitude(j));
      work[kPartner] = j;
      if (compiled.passed_over[b].Holds({state, work})) continue;
      WriteRows(compiled.rules.Table(block.table), j, state, work, report);
    }
  }
  return compiled.sound;
}

}  // namespace zorvic
// clang-format on
