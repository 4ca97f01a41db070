#include "interpretation/sidereal/sidereal_rules.h"

#include <cmath>
#include <initializer_list>

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "interpretation/sidereal/sidereal_reads.h"

namespace zorvic {
namespace {

using namespace sidereal_reads;
using sidereal_reads::Sign;  // the function, not the type

bool MarkedRaraIn(S s, int sign) { return Sign(s, kRara) == sign && Pag(s, kRara); }
bool MarkedMercuryIn(S s, int sign) { return Sign(s, kMercury) == sign && Pag(s, kMercury); }
// A sign holding one of the malefics named, or the Rara or Mercury while
// marked "PAG".
bool AfflictedSign(S s, int sign, std::initializer_list<int> malefics) {
  return SignHolds(s, sign, malefics) || MarkedRaraIn(s, sign) || MarkedMercuryIn(s, sign);
}

// ---- Navamsa marriage ----

// The start of the seventh sign from the ascendant's navamsa; Libra gives 360.
int SeventhFromNavamsaAscendant(S s) {
  int x = s.NavamsaPos[0] + 180;
  if (x > 360) x -= 360;
  return x;
}

bool NavamsaMarriage(S s) {
  return Dob(s, kRara) && Unfav(s, kRara) > 13 && Por(s, kVenus) && Dob(s, kSaturn) &&
         Afetic(s, kVenus) > Afetic(s, kSaturn) && OneOf(SeventhFromNavamsaAscendant(s), {60, 150, 270, 300});
}

// ---- Ascendant sign ----

bool LeoBlock(S s) {
  return s.Language.Number() < 1 && Afetic(s, kVenus) > 99 && Afetic(s, kMercury) > 90 && Cosmic(s, kJupiter) > 7 &&
         Karmic(s, kSun) > 3 && Karmic(s, kJupiter) > 6 && Afetic(s, kJupiter) > 55;
}

// ---- Children and marriage ----

bool MaleficInFifthSign(S s) {
  return SignHolds(s, HS(s, 5), {kSun, kMars, kSaturn, kRahu, kKetu}) || MarkedRaraIn(s, HS(s, 5));
}
bool BirthAtForty(S s) {
  return Sign(s, kJupiter) == HS(s, 9) &&
         (std::abs(Sign(s, kVenus) - Sign(s, kJupiter)) == 8 || Sign(s, kVenus) == HS(s, 1));
}
bool MarriageAtSixteen(S s) { return Sign(s, kVenus) == HS(s, 2) && LS(s, 7) == HS(s, 11); }
bool MarriageAtNineteen(S s) {
  return InAnyHouse(s, kVenus, {10, 4, 1, 7}) && std::abs(Sign(s, kVenus) - Sign(s, kSaturn)) == 6;
}
bool MarriageAtEighteen(S s) {
  return std::abs(Sign(s, kVenus) - Sign(s, kRara)) == 6 && Sign(s, kSaturn) == Sign(s, kRara);
}
bool MarriageAtTwentyTwo(S s) { return Sign(s, kVenus) == HS(s, 2) && Sign(s, kMars) == LS(s, 2); }
bool MarriageAtTwentySeven(S s) { return Sign(s, kVenus) == HS(s, 3) && LS(s, 7) == HS(s, 9); }
bool BlindFromBirth(S s) {
  return Sign(s, kSun) == HS(s, 2) && LS(s, 2) == LS(s, 1) && LS(s, 1) == HS(s, 2) && Unfav(s, kSun) > 17;
}

// ---- Marriage count ----

// Afflicting bodies in the seventh sign.
int SeventhSignAfflictions(S s) {
  int c = 0;
  for (int body : {kSun, kSaturn, kMars, kRahu, kKetu}) c += Sign(s, body) == HS(s, 7);
  c += MarkedMercuryIn(s, HS(s, 7));
  c += MarkedRaraIn(s, HS(s, 7));
  return c;
}

}  // namespace

namespace {
using namespace rule_notation;

// clang-format off
constexpr RuleRow kNavamsaMarriage[] = {
    {1, Always, NavamsaMarriage, Doc7, "Два брака (минимальное количество)."},
};
// clang-format on

// clang-format off
constexpr RuleRow kAscendantSign[] = {
    {1, Ru, [](S s) { return HS(s, 1) == 8 && Afetic(s, kJupiter) > 60 && Karmic(s, kJupiter) > 6 && Afetic(s, kMars) > 65; },
     Doc1, "Лицо широкое, с повелевающей внешностью. Решительность."},
    {2, Ru & After(1), [](S s) { return Afetic(s, kUranus) > 65 && Afetic(s, kNeptune) > 50; },
     Doc9, "Большой интерес к оккультным наукам и духовным экспериментам."},
    {3, Ru & After(1), [](S s) { return Afetic(s, kMercury) > 90 && Unfav(s, kPluto) > 3 && Unfav(s, kMars) > 6; },
     Doc1, "Oстрый язык. Mстительные и способные отстоять себя."},
    {4, Ru, [](S s) { return HS(s, 1) == 5 && Dob(s, kSun) && Afetic(s, kMars) > 65; },
     Doc1, "Хорошо развитые кости и широкий лоб, умеренный стан, хорошо сложенный и мускулистый."},
    {5, Ru, [](S s) { return HS(s, 1) == 5 && LeoBlock(s) && Fav(s, kSun) > 15 && Fav(s, kMars) > 25 && Cosmic(s, kSaturn) > 20; },
     Doc10, "Полезны для человечества. Вы станете главными в организации, с которой Вы связаны."},
    {6, Ru, [](S s) { return HS(s, 1) == 5 && LeoBlock(s) && Fav(s, kJupiter) > 6 && Fav(s, kSaturn) > 25; },
     Doc10, "Вы любите власть, блестящие и честолюбивые. Если Вы состоите в правительстве или любой коммерческой организации, то достигаете высоких положений в них. Способность устоять перед неблагоприятными обстоятельствами."},
    {7, Ru, [](S s) { return HS(s, 1) == 3 && Dob(s, kMercury) && Dob(s, kSun) && Dob(s, kSaturn); },
     Doc3, "Вы беззаботны и радостны. Ум положителен и силен. Разносторонние."},
    {8, Ru & After(7),
     [](S s) {
       return Unfav(s, kMercury) > 13 && Afetic(s, kMercury) > Afetic(s, kSaturn) &&
              s.CrossTallyMutable.Number() > s.CrossTallyCardinal.Number();
     },
     Doc0, "Вы беспокойны, любите частые перемены."},
    {9, Ru, [](S s) { return HS(s, 1) == 3 && Dob(s, kRara) && Afetic(s, kJupiter) > 60; },
     Doc3, "Cпособны делать больше чем одно занятие одновременно. Хотя непостоянны умом, обладаeтe интеллектуальными качествами."},
};
// clang-format on

// clang-format off
constexpr RuleRow kChildrenAndMarriage[] = {
    {1, Always,
     [](S s) {
       return InAnyHouse(s, Lord(s, 1), {12, 8, 6}) && Por(s, kJupiter) && Por(s, kRara) && Pag(s, kJupiter) &&
              Pag(s, kVenus);
     },
     Doc5, "Oтсутствие детей."},
    {2, Always,
     [](S s) {
       const int fifth = HS(s, 5);
       return Sign(s, kMercury) == fifth && Sign(s, kVenus) == fifth && Sign(s, kJupiter) == fifth &&
              s.StrongFlag[kMercury] > 0 && s.StrongFlag[kVenus] > 0 && s.StrongFlag[kJupiter] > 0 &&
              s.StrongFlag[Lord(s, 5)] > 0 && !Pag(s, kMercury) && !Pag(s, kVenus);
     },
     Doc5, "Mного детей."},
    {3, Always,
     [](S s) {
       for (int k : {6, 8, 12})
         if (LS(s, 1) == HS(s, k) && Sign(s, kMars) == HS(s, k)) return true;
       return false;
     },
     Doc5, "Мало детей."},
    {4, Always, [](S s) { return InHouse(s, kMars, 5) && Sign(s, kVenus) == HS(s, 5); }, Doc5, "Рождениe рeбенка в 32-33 года."},
    {5, Ru, BirthAtForty, Doc5, "Pождениe ребенка в 40 лет."},
    {6, En, BirthAtForty, Doc0, "You will beget a child at the age of 40."},
    {7, Male,
     [](S s) {
       return std::abs(Sign(s, kJupiter) - Sign(s, kSaturn)) == 4 && Afetic(s, kSaturn) > 70 && Dob(s, kSaturn) &&
              Dob(s, kJupiter) && MaleficInFifthSign(s);
     },
     Doc5, "Oдин ребенок. Возможно, он родится в зрелом возрасте ( может быть, даже в старости )."},
    {8, Male,
     [](S s) {
       const int gap = Sign(s, kSaturn) - Sign(s, kJupiter);
       return ((gap == 4 && HS(s, 7) > HS(s, 6)) || (gap == -4 && HS(s, 7) < HS(s, 6))) && MaleficInFifthSign(s) &&
              Afetic(s, kSaturn) > 80 && Dob(s, kJupiter);
     },
     Doc5, "В жизни три жены, но ребенок будет только от второй или третьей."},
    {9, Always,
     [](S s) {
       return s.MaleficPoints[kVenus] < 0 && Pag(s, kVenus) && Por(s, kRara) && Por(s, kVenus) &&
              Sign(s, kRara) == HS(s, 7) && LS(s, 7) == HS(s, 12) && Afetic(s, kVenus) < 55;
     },
     Doc7, "Нет счастья в браке."},
    {10, Male,
     [](S s) {
       const double venus = SiderealPosition(s, kVenus);
       return Afetic(s, Lord(s, 7)) > 65 && OneOf(Sign(s, kVenus), {2, 6, 9, 12}) && 356 < venus && venus < 358;
     },
     Doc7, "Mного жен."},
    {11, Ru, MarriageAtSixteen, Doc7, "Женитьба в 16 лет."},
    {12, En, MarriageAtSixteen, Doc7, "Marryage in 16 y.o."},
    {13, Ru, MarriageAtNineteen, Doc7, "Брак в 19 лет."},
    {14, En, MarriageAtNineteen, Doc7, "Marryage in 19."},
    {15, Ru, MarriageAtEighteen, Doc7, "Женитьба в 18 лет."},
    {16, En, MarriageAtEighteen, Doc7, "Marryage in 18."},
    {17, Ru, MarriageAtTwentyTwo, Doc7, "Брак будет в 22 или 27 лет."},
    {18, En, MarriageAtTwentyTwo, Doc7, "Marryage in 22 or 27."},
    {19, Ru, MarriageAtTwentySeven, Doc7, "Женитьба в 27 или 30 лет."},
    {20, En, MarriageAtTwentySeven, Doc7, "Marryage in 27 or 30."},
    {21, Always,
     [](S s) {
       return LS(s, 10) == HS(s, 9) && LS(s, 1) == HS(s, 10) && Sign(s, kRara) == HS(s, 5) && Afetic(s, kSun) > 90 &&
              Dob(s, kJupiter) && !Pag(s, kJupiter) && !Pag(s, kRara);
     },
     Doc0, "Вы становитесь известным человеком."},
    {22, Ru, [](S s) { return Sign(s, kSun) == HS(s, 2) && Sign(s, kRara) == HS(s, 2); }, Doc6, "Hочная слепота."},
    {23, Ru, BlindFromBirth, Doc0, "Cлепота от рождения."},
    {24, En, BlindFromBirth, Doc0, "Born blind from birth."},
    {25, Always,
     [](S s) {
       const int l1 = Lord(s, 1);
       return (l1 == kVenus || l1 == kJupiter) &&
              ((LS(s, 4) == s.BodyFallSign[l1] && Sign(s, kJupiter) == HS(s, 12) && LS(s, 4) == HS(s, 11)) ||
               (LS(s, 11) == HS(s, 4) && LS(s, 4) == HS(s, 11)));
     },
     Doc4, "Tранспортноe средствo - в 12 лет."},
    {26, Always,
     [](S s) {
       const int tenth = HS(s, 10);
       const bool hindered = Pag(s, Lord(s, 4)) || Sign(s, kMars) == tenth ||
                             (Sign(s, kSaturn) == tenth && Sign(s, kRara) == tenth && !Pag(s, kRara)) ||
                             (Sign(s, kMercury) == tenth && Pag(s, kMercury));
       return !hindered && Sign(s, kSun) == HS(s, 4) && Lord(s, 4) == s.ModeFlags[HS(s, 4)].Number() &&
              LS(s, 4) == Sign(s, kVenus);
     },
     Doc4, "Tранспортноe средствo - в 32 года."},
    {27, Always,
     [](S s) {
       return LS(s, 12) == Sign(s, kMars) && LS(s, 12) == Sign(s, kJupiter) && HS(s, 3) == Sign(s, kRara) &&
              !Pag(s, kJupiter);
     },
     Doc0, "У Вас будет или один брат или сестра или семь братьев и сестер."},
    {28, Always,
     [](S s) {
       return Sign(s, kVenus) == 2 && !Pag(s, kJupiter) && Karmic(s, kJupiter) > 2 && Fav(s, kJupiter) > 8 &&
              std::abs(Karmic(s, kJupiter)) > 5 && Afetic(s, kUranus) > 60 && Afetic(s, kNeptune) > 75 &&
              Karmic(s, kSaturn) > 5;
     },
     Doc9, "Знания и в духовной, и в материальной областях ( практичны )."},
    {29, Always,
     [](S s) {
       return Sign(s, kVenus) == 2 && Karmic(s, kUranus) < -4 && Fav(s, kSun) > 8 && Afetic(s, kNeptune) > 65 &&
              Karmic(s, kChiron) < 0;
     },
     Doc1, "Вы сострадательны к нуждающимся, но не любите людей с большими амбициями."},
    {30, Always,
     [](S s) {
       return Sign(s, kVenus) == 2 && Afetic(s, kMars) > 45 && !Pag(s, kVenus) && Fav(s, kSun) > 8 &&
              Karmic(s, kMars) > 7;
     },
     Doc0, "Сильное тело, привлекательная внешность"},
    {31, Always,
     [](S s) {
       return Sign(s, kVenus) == 2 && !Pag(s, kRara) && Karmic(s, kVenus) > 6 && Dob(s, kRara) && Fav(s, kSun) > 6 &&
              Fav(s, kVenus) > 7 && Fav(s, kJupiter) > 8;
     },
     Doc7, "Прекрасный партнер по браку."},
    {32, After(31),
     [](S s) {
       return Karmic(s, kPluto) > 0 && Karmic(s, kNeptune) > 6 && Afetic(s, kSun) > 99 && Dob(s, kMars) &&
              Afetic(s, kRara) > 85 && Dob(s, kRara) && Afetic(s, kNeptune) > Afetic(s, kSaturn);
     },
     Doc4, "Мирное, любящее сердце."},
};
// clang-format on

// clang-format off
constexpr RuleRow kMarriageCount[] = {
    {1, En & Male,
     [](S s) {
       const int second = HS(s, 2);
       return Sign(s, kSaturn) == second && Sign(s, kMars) == second &&
              (Sign(s, kVenus) == second || Sign(s, kVenus) == HS(s, 7)) && s.BeneficPoints[kSaturn] < 2 &&
              s.BeneficPoints[kMars] > 2 && s.BeneficPoints[kVenus] < 2;
     },
     Doc7, "Two wives."},
    {2, En, [](S s) { return Sign(s, kSaturn) == HS(s, 2) || Sign(s, kRahu) == HS(s, 7); }, Doc7, "Two marriages."},
    {3, En & Male,
     [](S s) {
       const int eighth = HS(s, 8);
       return Sign(s, kMars) == HS(s, 12) && Sign(s, kSun) == HS(s, 7) &&
              (Sign(s, kSaturn) == eighth || Sign(s, kRahu) == eighth || Sign(s, kKetu) == eighth);
     },
     Doc7, "A second wife."},
    {4, En, [](S s) { return OneOf(HS(s, 7), {11, 8, 1, 10}) && LS(s, 7) == s.BodyFallSign[Lord(s, 7)]; },
     Doc7, "Two marriages."},
    {5, En, [](S s) { return Sign(s, kMars) == HS(s, 7) && Sign(s, kSaturn) == HS(s, 8); }, Doc7, "You will have two wives."},
    {6, En & Male,
     [](S s) {
       const int seventh = HS(s, 7);
       const int sun = Sign(s, kSun);
       return LS(s, 7) == HS(s, 6) || LS(s, 7) == HS(s, 12) ||
              (Sign(s, kMars) == seventh && Sign(s, kSaturn) == seventh) ||
              (sun == Sign(s, kRara) && sun == seventh && Pag(s, kRara)) ||
              (sun == Sign(s, kMercury) && sun == seventh && Pag(s, kMercury)) ||
              (sun == Sign(s, kRahu) && sun == seventh) || (sun == Sign(s, kKetu) && sun == seventh);
     },
     Doc7, "More than one wife."},
    {7, En,
     [](S s) {
       return AfflictedSign(s, Sign(s, kVenus), {kRahu, kKetu, kMars, kSaturn, kSun}) &&
              OneOf(Sign(s, kVenus), {9, 3, 12, 6});
     },
     Doc7, "More then one marriage."},
    {8, En & Male, [](S s) { return LS(s, 8) == HS(s, 1) || LS(s, 8) == HS(s, 7) || LS(s, 1) == HS(s, 6); },
     Doc7, "Two or more wives."},
    {10, En & Male,
     [](S s) {
       const int venus = Sign(s, kVenus);
       return SeventhSignAfflictions(s) >= 3 || venus == 6 ||
              (venus == 5 && SignHolds(s, venus, {kSaturn, kSun, kMars, kRahu, kKetu})) ||
              (venus == 2 && SignHolds(s, venus, {kSaturn, kMars, kSun, kRahu, kKetu}));
     },
     Doc7, "Two or more wives."},
    {11, En,
     [](S s) {
       const int ninth = LS(s, 9);
       const int eighth = HS(s, 8);
       return OneOf(ninth, {HS(s, 6), eighth, HS(s, 12)}) && ninth == s.BodyFallSign[Lord(s, 9)] &&
              Sign(s, kVenus) == eighth && Sign(s, kMars) == eighth && Sign(s, kRahu) == eighth;
     },
     Doc7, "The native will have nine marriages."},
    {12, En & Male,
     [](S s) { return AfflictedSign(s, Sign(s, kSaturn), {kMars, kRahu, kKetu}) && Lord(s, 7) == kSaturn; },
     Doc7, "You will have many wives."},
    {13, En,
     [](S s) {
       const int seventh = HS(s, 7);
       const bool lord_there = LS(s, 1) == seventh || LS(s, 2) == seventh || LS(s, 6) == seventh;
       return lord_there && ((s.Sex.Number() == 1 && Sign(s, kSaturn) == seventh) ||
                             AfflictedSign(s, seventh, {kMars, kSun, kRahu, kKetu}));
     },
     Doc7, "Many wives."},
    {14, En & Female, [](S s) { return Sign(s, kSun) == HS(s, 7) && Sign(s, kRahu) == HS(s, 7); }, Doc7, "You will have many husbands."},
};
// clang-format on

static_assert(RulesInOrder(kNavamsaMarriage) && RulesInOrder(kAscendantSign) && RulesInOrder(kChildrenAndMarriage) &&
              RulesInOrder(kMarriageCount));

}  // namespace

std::span<const RuleRow> NavamsaMarriageRules() { return kNavamsaMarriage; }
std::span<const RuleRow> AscendantSignRules() { return kAscendantSign; }
std::span<const RuleRow> ChildrenAndMarriageRules() { return kChildrenAndMarriage; }
std::span<const RuleRow> MarriageCountRules() { return kMarriageCount; }

void InterpretNavamsaMarriage(ChartState& state, ChapterWriter& chapters) {
  RunRules(kNavamsaMarriage, state, chapters);
}

void InterpretAscendantSignRules(ChartState& state, ChapterWriter& chapters) {
  RunRules(kAscendantSign, state, chapters);
}

void InterpretChildrenAndMarriage(ChartState& state, ChapterWriter& chapters) {
  RuleCall call(state, chapters);
  call.Run(kChildrenAndMarriage, 1, 20);
  InterpretMarriageCount(state, chapters);
  call.Run(kChildrenAndMarriage, 21, 32);
}

void InterpretMarriageCount(ChartState& state, ChapterWriter& chapters) {
  if (!English(state)) return;
  RunRules(kMarriageCount, state, chapters);
}

}  // namespace zorvic
