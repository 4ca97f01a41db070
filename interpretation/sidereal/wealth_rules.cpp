#include "interpretation/sidereal/wealth_rules.h"

#include <cmath>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "interpretation/sidereal/sidereal_reads.h"

namespace zorvic {
namespace {

using namespace sidereal_reads;
using sidereal_reads::Sign;  // the function, not the type

int SecondLord(S s) { return s.ClassicalSignRuler[SignOfHouseStart(s, 2)]; }
int EleventhLord(S s) { return s.ClassicalSignRuler[SignOfHouseStart(s, 11)]; }
int NinthLord(S s) { return s.ClassicalSignRuler[SignOfHouseStart(s, 9)]; }

// ---- Shadow points, wealth and poverty ----

bool ShadowPointInSunSign(S s) {
  const ShadowPoints shadow = ShadowPointsOf(s.SiderealLongitude[kSun]);
  for (double x : shadow.point)
    if (SignOfLongitude(x) == Sign(s, kSun)) return true;
  return false;
}

// The last placement compares the raw longitudes with the house starts.
bool WealthPlacement(S s) {
  const int second = SecondLord(s), eleventh = EleventhLord(s);
  return (InHouse(s, kVenus, 8) && InHouse(s, kJupiter, 2)) || InAnyHouse(s, second, {1, 4, 5, 7, 9, 10}) ||
         BothIn(s, kVenus, kJupiter, 2) || BothIn(s, kMars, kJupiter, 2) ||
         (InHouse(s, second, 11) && InHouse(s, eleventh, 2)) ||
         (s.SiderealLongitude[second] > s.HouseStart[10] && s.SiderealLongitude[eleventh] < s.HouseStart[11]);
}
bool WealthBlock(S s) {
  const int ascendant = SignOfHouseStart(s, 1);
  return Karmic(s, kJupiter) > 8 && ascendant != kScorpio && ascendant != kAquarius && !Pag(s, kJupiter) &&
         !Pag(s, kVenus) && Fav(s, kJupiter) > 9 && Dob(s, kSaturn) && WealthPlacement(s);
}

bool PovertyBlock(S s) {
  const int eleventh = HS(s, 11), second = HS(s, 2);
  const int lord2 = SecondLord(s), lord11 = EleventhLord(s);
  const bool malefic_in_eleventh = SignHolds(s, eleventh, {kSun, kSaturn, kMars, kRahu, kKetu});
  const bool malefic_in_second =
      (Sign(s, kMars) == second && InHouse(s, lord11, 6)) || SignHolds(s, second, {kSaturn, kRahu, kKetu});
  const bool second_lord_in_sixth = InHouse(s, lord2, 6);
  const bool loss =
      second_lord_in_sixth && (InHouse(s, kRahu, 12) || InHouse(s, kSaturn, 12) || InHouse(s, kMars, 12) ||
                               InHouse(s, lord11, 6) || Sign(s, kKetu) == HS(s, 12));
  return malefic_in_eleventh && LS(s, 11) == second && malefic_in_second && loss;
}
// The Sun's separation from the ascendant is folded, so 359 and 2 are 3 apart.
bool PovertyFromBirth(S s) {
  return PovertyBlock(s) && Karmic(s, kJupiter) < -5 && Unfav(s, kJupiter) > Fav(s, kSun) &&
         ArcBetween(s.SiderealLongitude[kSun], s.SiderealLongitude[0]) < 13 && Unfav(s, kSaturn) > 19 &&
         Karmic(s, kSaturn) < -5;
}
bool VenusAndNinthLordInPisces(S s) { return Sign(s, kVenus) == kPisces && SiderealSignOf(s, NinthLord(s)) == kPisces; }
bool SaturnPoverty(S s) {
  return Sign(s, kSaturn) == HS(s, 2) && Por(s, kJupiter) && Por(s, kSaturn) && Pag(s, kJupiter) &&
         s.SiderealCount2 < s.SiderealCount1 && Por(s, kVenus);
}
bool AllInSign(S s, int sign, std::initializer_list<int> bodies) {
  for (int body : bodies)
    if (Sign(s, body) != sign) return false;
  return true;
}

// ---- House lords ----

// The lord of house k stands in house h by the strict test.
bool LordIn(S s, int k, int h) { return InHouse(s, Lord(s, k), h); }

}  // namespace

namespace {
using namespace rule_notation;

// clang-format off
constexpr RuleRow kWealth[] = {
    {1, Always, [](S s) { return ShadowPointInSunSign(s) && Pag(s, kJupiter) && Por(s, kVenus) && Unfav(s, kRara) > 13 && Por(s, kJupiter); }, Doc4, "Pод придет в упадок."},
    {2, Always, [](S s) { return Sign(s, kJupiter) == HS(s, 2) && Por(s, kJupiter) && Pag(s, kJupiter); }, Doc2, "Вы будете испытывать большие трудности и прилагать огромные усилия, чтобы заработать богатство."},
    {3, Ru, [](S s) { return WealthBlock(s) && s.SiderealCount2 > s.SiderealCount1; }, Doc2, "Богатство"},
    {4, Ru, [](S s) { return WealthBlock(s) && Dob(s, kChiron) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSun) && Dob(s, kMercury); }, Doc2, "Добывание средств справедливыми способами."},
    {5, Ru, [](S s) { return WealthBlock(s) && Karmic(s, kLilith) > Karmic(s, kSelena) && Por(s, kSun); }, Doc2, "Для Bac праведность или чистота средств не имеет значения."},
    {6, Always, [](S s) { return PovertyBlock(s) && Karmic(s, kSaturn) < -3 && Karmic(s, kJupiter) < 0 && Por(s, kSaturn) && Por(s, kJupiter) && Pag(s, kJupiter) && Unfav(s, kSaturn) > Fav(s, kJupiter) && s.SiderealCount1 > s.SiderealCount2; }, Doc2, " Бедность.."},
    {7, Always, [](S s) { return PovertyBlock(s) && s.EventAge - s.BirthYear > 20 && Unfav(s, kSaturn) > 13 && Unfav(s, kJupiter) > 19 && Unfav(s, kPluto) > 13 && Karmic(s, kPluto) < -6; }, Doc2, "Hакопленное богатство были унитожены, богатство ушло к другим, жизнь в тяжелой финансовой борьбе, деньги тратятся впустую (на судебный процесс или на болезни, или были вложены в такое занятие или профессию, доход от kоторой бып постоянно отрицательным)"},
    {8, Always, [](S s) { return PovertyFromBirth(s) && s.SiderealCount1 > s.SiderealCount2; }, Doc2, "Бедность прямо с рождения ( даже вынуждены просить на пропитание)."},
    {9, Ru, [](S s) { return Afetic(s, kPluto) < 35 && AllInSign(s, Sign(s, kSun), {kRahu, kMars, kSaturn}) && Sign(s, kSun) == HS(s, 11); }, Doc10, "Hе способен выполнить свои обязанности. Hедостаток уверенности в себе и силы воли."},
    {10, Ru, [](S s) { return s.SiderealCount2 > s.SiderealCount1 && Afetic(s, kJupiter) > 75 && Fav(s, kJupiter) > 13 && !Pag(s, kJupiter) && !Pag(s, kVenus) && HS(s, 11) == Sign(s, kJupiter) && HS(s, 2) == Sign(s, kRara) && HS(s, 9) == Sign(s, kVenus); }, Doc2, "Вы будете обладать солидным состоянием."},
    {11, Always, [](S s) { return AllInSign(s, HS(s, 9), {kJupiter, kMercury, kRara}); }, Doc2, "Обладание богатством, зерном, удачей, бриллиантами, украшениями и т. п."},
    {12, Ru, SaturnPoverty, Doc0, "Бедность"},
    {13, Ru, [](S s) { const int lord = SecondLord(s); return SiderealSignOf(s, lord) == s.BodyExaltationSign[lord] && Fav(s, kJupiter) > 9 && !Pag(s, kJupiter) && !Pag(s, kVenus) && Afetic(s, kRara) > 90 && Afetic(s, kSun) > 90; }, Doc0, "Вы будете знамениты и пользоваться известностью."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord1[] = {
    {1, Ru & Male, [](S s) { return LordIn(s, 1, 2) && Dob(s, kJupiter) && Afetic(s, kSun) > 90 && Afetic(s, kVenus) > 80 && Afetic(s, kMars) > 60; }, Doc7, "У Вас будет много жен, хорошие качества характера."},
    {2, En & Male, [](S s) { return LordIn(s, 1, 2) && Dob(s, kJupiter) && Afetic(s, kSun) > 90 && Afetic(s, kVenus) > 80 && Afetic(s, kMars) > 60; }, Doc7, "The native will be gainful, scholarly, endowed with good qualities, be religious, honourable, and will have many wives."},
    {3, Always, [](S s) { return LordIn(s, 1, 2) && Afetic(s, kSaturn) > 75 && Fav(s, kVenus) < 3 && Por(s, kJupiter) && Afetic(s, kSaturn) > Afetic(s, kVenus); }, Doc2, "Cклоны к экономии, бережливы и практичны."},
    {4, Ru, [](S s) { return LordIn(s, 1, 2) && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 50 && Afetic(s, kJupiter) > 60; }, Doc9, "У Вас есть способность понимать законы, удивительное предвидение."},
    {5, Ru, [](S s) { return LordIn(s, 1, 8) && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 55 && Fav(s, kPluto) > 8; }, Doc8, "Знание тайных (оккультных) сил."},
    {6, Always, [](S s) { return LordIn(s, 1, 10); }, Doc0, "", {}, RaiseCount2},
    {7, Always, [](S s) { return LordIn(s, 1, 10) && Karmic(s, kSaturn) > 0 && Fav(s, kJupiter) > 4 && !Pag(s, kJupiter) && s.SiderealCount2 > s.SiderealCount1 && Karmic(s, kSun) > 1 && Afetic(s, kMercury) > 90 && Afetic(s, kVenus) > 99 && Cosmic(s, kVenus) > 0 && Afetic(s, kJupiter) > 55 && Karmic(s, kPluto) > 1; }, Doc0, "Уважение или известность, богатство, хорошая карьера, прекрасная репутация, высокий статус."},
    {8, After(7), [](S s) { return Dob(s, kSaturn) && Dob(s, kMars); }, Doc0, "Здоровье, сила, длинная жизнь."},
    {9, Ru, [](S s) { return LordIn(s, 1, 10) && s.SiderealCount2 > s.SiderealCount1 && Dob(s, kSaturn) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSun); }, Doc2, "Будете обладать славой и богатством, которое Вы заработали сами."},
    {10, En, [](S s) { return LordIn(s, 1, 10) && s.SiderealCount2 > s.SiderealCount1 && Dob(s, kSaturn) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSun) && Fav(s, kJupiter) > 8 && Karmic(s, kJupiter) > 6; }, Doc2, "The native will be endowed with paternal happiness, royal honour (or patronage), fame among men and will doubtlessly have self-earned wealth"},
    {11, Ru, [](S s) { return LordIn(s, 1, 10) && (LS(s, 1) == 6 || LS(s, 1) == 12 || LS(s, 1) == 10 || LS(s, 1) == 1) && Karmic(s, kSun) > 0 && s.BeneficPoints[kSun] > 5 && s.MaleficPoints[kSun] < 3 && Karmic(s, kJupiter) > 7; }, Doc0, "Покровительство от правительственных кругов, от отца - счастье."},
    {12, Always, [](S s) { return LordIn(s, 1, 11); }, Doc0, "", {}, RaiseCount2},
    {13, Ru, [](S s) { return LordIn(s, 1, 11) && ((s.Sex.Number() == 1 && s.AlcocodenBody.Number() == 1 && Fav(s, kJupiter) > 8) || s.AlcocodenBody.Number() == 6 || (!Pag(s, kJupiter) && Fav(s, kJupiter) > 8 && Dob(s, kSaturn) && Karmic(s, kJupiter) > 5)); }, Doc2, "Bсегда будут приобретения"},
    {14, En, [](S s) { return LordIn(s, 1, 11) && ((s.Sex.Number() == 1 && s.AlcocodenBody.Number() == 1 && Fav(s, kJupiter) > 8) || s.AlcocodenBody.Number() == 6 || (!Pag(s, kJupiter) && Fav(s, kJupiter) > 8 && Dob(s, kSaturn) && Karmic(s, kJupiter) > 5)); }, Doc0, "The native will always be endowed with gains, good qualities, fame, and many wives."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord2[] = {
    {1, En, [](S s) { return LordIn(s, 2, 1) && !Pag(s, kJupiter) && Por(s, kMercury); }, Doc1, "The native will be endowed with wealth, be inimical to his family,  hard-hearted, and will do others' jobs."},
    {2, Always, [](S s) { return LordIn(s, 2, 2); }, Doc0, "", {}, RaiseCount2},
    {3, Ru, [](S s) { return LordIn(s, 2, 2) && LS(s, 2) == 11 && s.SiderealCount2 > s.SiderealCount1 && s.MaleficPoints[kJupiter] < -1 && s.BeneficPoints[kJupiter] > 4 && Karmic(s, kJupiter) > 5 && Fav(s, kJupiter) > 8 && Cosmic(s, kVenus) > Cosmic(s, kSaturn) && HS(s, 7) == 5 && s.BeneficPoints[kJupiter] > 2 && Pag(s, kJupiter); }, Doc0, "Вы будете богатым, гордым, у Вас будет две или более жен, но не будет потомства."},
    {4, En, [](S s) { return LordIn(s, 2, 3) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kMercury); }, Doc1, "The native will be valorous, wise, virtuous, lustful, and miserly."},
    {5, Ru & Male, [](S s) { return LordIn(s, 2, 7) && Afetic(s, kVenus) > Afetic(s, kSaturn) && Afetic(s, kMars) > Afetic(s, kSaturn) && Unfav(s, kVenus) > 8; }, Doc7, "Cклонность ходить к чужой жене."},
    {6, Ru & Male & After(5), [](S s) { return Afetic(s, kMars) > 75 && Fav(s, kSaturn) > 8 && Afetic(s, kSaturn) > Afetic(s, kUranus); }, Doc10, "Будет врачом."},
    {7, Ru & Male, [](S s) { return LordIn(s, 2, 7) && Afetic(s, kVenus) > Afetic(s, kSaturn) && Afetic(s, kMars) > Afetic(s, kSaturn) && Fav(s, kVenus) > 7 && Afetic(s, kJupiter) > Afetic(s, kSaturn) && Cosmic(s, kMars) > Cosmic(s, kSaturn); }, Doc0, "Cклонность делать подарки женщинам."},
    {8, Ru & Male, [](S s) { return LordIn(s, 2, 7) && Afetic(s, kVenus) > 90 && !Pag(s, kVenus) && LS(s, 2) == 2 && Fav(s, kMercury) > 8; }, Doc5, "Любовные интриги начнутся еще во время учебы, будет особенная привлекательность для женщин, благодаря интелектуальным способностям."},
    {9, Ru & Male & After(8), NoTest, Doc7, "Сексуальные отношения будут обязательным условием в любви."},
    {10, Ru & Male, [](S s) { return LordIn(s, 2, 7) && Afetic(s, kVenus) > Afetic(s, kSaturn) && Cosmic(s, kVenus) > Cosmic(s, kSaturn) && Afetic(s, kMars) > 65; }, Doc5, "Из-за незаконных отношений может быть отцом внебрачного ребенка."},
    {11, En & Male, [](S s) { return LordIn(s, 2, 7) && Afetic(s, kVenus) > Afetic(s, kSaturn) && Cosmic(s, kVenus) > Cosmic(s, kSaturn) && Afetic(s, kMars) > 65; }, Doc7, "The native will be addicted to others' wives."},
    {12, Ru, [](S s) { return LordIn(s, 2, 7) && LS(s, 2) == 6; }, Doc7, "Вы начнете сексуальные отношения только после брака."},
    {13, Ru, [](S s) { return LordIn(s, 2, 7); }, Doc2, "Богатство возрастает после брака."},
    {14, En, [](S s) { return LordIn(s, 2, 7); }, Doc10, "The native will be a doctor."},
    {15, Always, [](S s) { return LordIn(s, 2, 8); }, Doc0, "", {}, RaiseCount1},
    {16, En, [](S s) { return LordIn(s, 2, 8); }, Doc1, "The native will be endowed with abundant land and wealth. But he will have limited marital felicity and be bereft of happiness from his elder brother."},
    {17, En, [](S s) { return LordIn(s, 2, 9); }, Doc9, "The native will be wealthy, diligent, skilful, sick during childhood, and will later on be happy (i.e. healthy), and will visit shrines, observing religious code, etc."},
    {18, Ru, [](S s) { return LordIn(s, 2, 10) && Fav(s, kSun) > 15 && Fav(s, kSaturn) > 25 && Afetic(s, kVenus) > 99 && Afetic(s, kJupiter) > 55 && Karmic(s, kJupiter) > 6 && Karmic(s, kSun) > 3 && Fav(s, kJupiter) > 6 && Karmic(s, kPluto) > 1.5 && Dob(s, kSaturn) && Dob(s, kMercury); }, Doc2, "Благоприятная позиция планет для заработков, богатство благодаря карьере, высокий статус и хорошая репутация."},
    {19, Ru, [](S s) { return LordIn(s, 2, 10) && Fav(s, kSun) > 15 && Fav(s, kSaturn) > 25 && Afetic(s, kVenus) > 99 && Afetic(s, kJupiter) > 55 && Karmic(s, kJupiter) > 6 && Karmic(s, kSun) > 3 && Fav(s, kJupiter) > 6 && Karmic(s, kPluto) > 1.5; }, Doc2, "Возможны заработки посредством карьеры или доходы от правительства либо вышестоящих персон."},
    {20, En, [](S s) { return LordIn(s, 2, 10) && Fav(s, kSun) > 15 && Fav(s, kSaturn) > 25 && Afetic(s, kVenus) > 99 && Afetic(s, kJupiter) > 55 && Karmic(s, kJupiter) > 6 && Karmic(s, kSun) > 3 && Fav(s, kJupiter) > 6 && Karmic(s, kPluto) > 1.5; }, Doc2, "The native will be libidinous, honourable, and learned; he will have many wives and much wealth, but he will be bereft of filial happiness."},
    {21, Always, [](S s) { return LordIn(s, 2, 11); }, Doc0, "", {}, RaiseCount2},
    {22, Ru, [](S s) { return LordIn(s, 2, 11); }, Doc2, "Заработки посредством широкого спектра средств"},
    {23, Always, [](S s) { return LordIn(s, 2, 12); }, Doc0, "", {}, RaiseCount1},
    {24, Always, [](S s) { return LordIn(s, 2, 12) && s.SiderealCount1 > s.SiderealCount2; }, Doc2, "Бедность."},
    {25, En, [](S s) { return LordIn(s, 2, 12) && s.SiderealCount1 > s.SiderealCount2 && Unfav(s, kMars) > 8 && Karmic(s, kJupiter) < 0; }, Doc0, "The native will be adventurous, be devoid of wealth, and be interested in other 's wealth, while his eldest child will not keep him happy"},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord3[] = {
    {1, Ru, [](S s) { return LordIn(s, 3, 1) && Fav(s, kJupiter) < 1 && s.BeneficPoints[kMars] > 5 && Dob(s, kMars) && Por(s, kJupiter) && Dob(s, kMercury); }, Doc1, "Вы заработаете богатство сами, своими собственными усилиями, будете мужественным и умным, хотя лишенным образования."},
    {2, En, [](S s) { return LordIn(s, 3, 1) && Fav(s, kJupiter) < 1 && s.BeneficPoints[kMars] > 5 && Dob(s, kMars) && Por(s, kJupiter) && Dob(s, kMercury); }, Doc1, "The native will have self-made wealth, be disposed to worship, be valorous, and be intelligent, although devoid of learning."},
    {3, En, [](S s) { return LordIn(s, 3, 7); }, Doc1, "The native will be interested in serving the king. He will not be happy during boyhood, but the end of his life he will be happy."},
    {4, Ru, [](S s) { return LordIn(s, 3, 8) && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 45 && Cosmic(s, kUranus) < 0 && Unfav(s, kSaturn) > 13 && Karmic(s, kSaturn) < 0; }, Doc1, "Желания не исполняются; затрачивает большие усилия, а эффект их незначителен, интерес к оккультным или секретным делам."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord4[] = {
    {1, Ru, [](S s) { return LordIn(s, 4, 2) && s.SiderealCount2 > s.SiderealCount1 && Fav(s, kJupiter) > Unfav(s, kSaturn) && Afetic(s, kJupiter) > Afetic(s, kSaturn); }, Doc2, "Вы будете материально поддерживать членов своей семьи."},
    {2, Ru, [](S s) { return LordIn(s, 4, 4) && !Pag(s, kRara) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 65 && Dob(s, kSaturn) && Dob(s, kVenus) && Dob(s, kRara) && Dob(s, kJupiter); }, Doc4, "Aвтомобили и другие средства передвижения, долголетие матери."},
    {3, En, [](S s) { return LordIn(s, 4, 11); }, Doc11, "The native will have fear of secret disease; he will be liberal, virtuous, charitable, and helpful to others."},
    {4, Always, [](S s) { return LordIn(s, 4, 12); }, Doc0, "", {}, RaiseCount1},
    {5, Ru, [](S s) { return LordIn(s, 4, 12) && s.SiderealCount1 > s.SiderealCount2 && Por(s, kJupiter) && Por(s, kMercury) && Por(s, kRara); }, Doc1, "Oтсутствие земли или дома, мало недвижимого имущества, проблемы с автомобилями, несчастье, отсутствие ученой степени, перерывы в образовании, неудачное завершение дел."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord5[] = {
    {1, Ru, [](S s) { return LordIn(s, 5, 12) && Unfav(s, kRara) > 9 && Unfav(s, kJupiter) > 13 && Karmic(s, kRara) < -4; }, Doc5, "Нет счастья от детей, мало детей, плохие отношения с ними."},
    {2, Ru, [](S s) { return LordIn(s, 5, 12) && Fav(s, kSaturn) > 17 && Karmic(s, kSaturn) > 6 && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 55; }, Doc9, "Вы можете отойти от земных занятий и практиковать медитацию."},
    {3, Ru, [](S s) { return LordIn(s, 5, 12) && Cosmic(s, kRara) < 0 && Karmic(s, kMercury) < -5 && Cosmic(s, kMercury) < 0 && Unfav(s, kMercury) > 13 && Unfav(s, kJupiter) > 13; }, Doc3, "Потери из-за спекуляций, неразумность, неустойчивый ум, трудности в сдаче экзаменов, аморальность, несправедливость к другим."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord6[] = {
    {1, Always, [](S s) { return LordIn(s, 6, 1) && Afetic(s, kSaturn) > Afetic(s, kJupiter) && Karmic(s, kJupiter) < 0 && s.CrossTallyMutable.Number() > s.CrossTallyCardinal.Number(); }, Doc4, "Pождение в заурядной семье."},
    {2, Ru, [](S s) { return LordIn(s, 6, 2) && Afetic(s, kSaturn) > Afetic(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSaturn); }, Doc2, "Хорошие способности к зарабатыванию денег, но богатство приходит медленно и после упорного труда."},
    {3, En, [](S s) { return LordIn(s, 6, 2) && Afetic(s, kSaturn) > Afetic(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSaturn); }, Doc1, "The native will be adventurous, famous among his people, will live in alien countries (or places), be happy, be a skilful speaker ,and be always interested in his own work."},
    {4, En, [](S s) { return LordIn(s, 6, 3); }, Doc1, "The native will be given to anger, be bereft of courage, inimical to all of his co-born, and will have disobedient servants."},
    {5, En, [](S s) { return LordIn(s, 6, 4); }, Doc1, "The native will be devoid maternal happiness, be intelligent, be a tale bearer, be jealous, evil-minded, and very rich."},
    {6, En, [](S s) { return LordIn(s, 6, 5); }, Doc1, "The native will have fluctuating finances. He will incur enmity with his sons and friends. He will be happy, selfish, and kind."},
    {7, En, [](S s) { return LordIn(s, 6, 6); }, Doc1, "The native will have enmity with the group of his kinsmen, but be friendly to others and will enjoy mediocre happiness in matters like wealth."},
    {8, En & Male, [](S s) { return LordIn(s, 6, 7); }, Doc1, "The native will be deprived of happiness through wedlock. He will be famous, virtuous, honourable, adventurous, and wealthy."},
    {9, En & Male, [](S s) { return LordIn(s, 6, 8) && Unfav(s, kMars) > 13 && Por(s, kJupiter) && Pag(s, kJupiter); }, Doc7, "The native will be sickly, inimical, will desire others' wealth, be interested in others' wives, and be impure (or degraded)"},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord7[] = {
    {1, Always, [](S s) { return LordIn(s, 7, 1); }, Doc0, "", {}, RaiseWork3},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord8[] = {
    {1, Ru, [](S s) { return LordIn(s, 8, 5) && Karmic(s, kMercury) < 0; }, Doc3, "Tрудности при сдаче экзаменов."},
    {2, Always, [](S s) { return LordIn(s, 8, 5) && Por(s, kVenus) && Pag(s, kVenus) && Unfav(s, kRara) > 8; }, Doc5, "Hесчастливые любовные дела"},
    {3, Ru, [](S s) { return LordIn(s, 8, 5) && Afetic(s, kMars) > Afetic(s, kSaturn); }, Doc8, "Xорошая сексуальная потенция."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord10[] = {
    {1, Ru, [](S s) { return LordIn(s, 10, 1); }, Doc10, "B достижениях полагающийся только на себя, работающий на свое собственное дело."},
    {2, Ru, [](S s) { return LordIn(s, 10, 1) && Afetic(s, kJupiter) > 65 && Karmic(s, kJupiter) > 6 && Karmic(s, kPluto) > 4 && Afetic(s, kPluto) > 70; }, Doc10, "Первопроходец в своей области или в своем бизнесе."},
    {3, En, [](S s) { return LordIn(s, 10, 1) && !Pag(s, kJupiter) && Afetic(s, kVenus) > 99; }, Doc1, "The native will be scholarly, famous, be a poet, will incur diseases in boyhood, and be happy later on. His wealth will increase day by day"},
    {4, En, [](S s) { return LordIn(s, 10, 10) && Dob(s, kSaturn) && Dob(s, kSun); }, Doc10, "The native will be skilful in all jobs, be valorous, truthful, and devoted to elders"},
    {5, Ru, [](S s) { return LordIn(s, 10, 11) && Dob(s, kJupiter) && !Pag(s, kJupiter); }, Doc0, "", {}, RaiseCount2},
    {6, Ru, [](S s) { return LordIn(s, 10, 11) && Dob(s, kJupiter) && !Pag(s, kJupiter) && s.SiderealCount2 > s.SiderealCount1 && Karmic(s, kJupiter) > 5; }, Doc2, "Очень хорошая позиция планет для богатства."},
    {7, Ru, [](S s) { return LordIn(s, 10, 11) && Dob(s, kJupiter) && !Pag(s, kJupiter) && Fav(s, kSaturn) > 17 && Fav(s, kJupiter) > 5; }, Doc10, "Успешная карьера."},
    {8, Ru, [](S s) { return LordIn(s, 10, 11) && Dob(s, kJupiter) && !Pag(s, kJupiter) && Dob(s, kMercury) && Afetic(s, kUranus) > 55 && Karmic(s, kSaturn) > 5 && Dob(s, kSaturn); }, Doc10, "Богатые и влиятельные друзья, родственники могут помогать в карьере или быть с ней связаны."},
    {9, Ru, [](S s) { return LordIn(s, 10, 11) && Dob(s, kJupiter) && !Pag(s, kJupiter) && s.SiderealCount2 > s.SiderealCount1 && Fav(s, kJupiter) > 5 && Dob(s, kRara) && Cosmic(s, kJupiter) > 0 && Dob(s, kSaturn); }, Doc5, "Xороший интеллект, счастье от детей, удачные инвестиции."},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord11[] = {
    {1, Always, [](S s) { return LordIn(s, 11, 1); }, Doc0, "", {}, RaiseCount2},
};
// clang-format on

// clang-format off
constexpr RuleRow kLord12[] = {
    {1, Always, [](S s) { return LordIn(s, 12, 4) && Afetic(s, kNeptune) > 65 && Afetic(s, kUranus) > 65; }, Doc12, "Cильная духовная натурa или стремление к окончательному освобождению."},
    {2, Ru, [](S s) { return LordIn(s, 12, 4) && Unfav(s, kPluto) > 9; }, Doc10, "Трудности в карьере, и много изменений в ней."},
};
// clang-format on

// clang-format off
constexpr RuleRow kPlanetsInHousesAndSigns[] = {
    {1, Always, [](S s) { return Fav(s, kSaturn) > 13 && Dob(s, kPluto) && Dob(s, kSun) && Dob(s, kSaturn) && HS(s, 1) == 7 && Sign(s, kSun) == HS(s, 12); }, Doc8, "Долгая жизнь (продолжительность жизни - 100 лет)."},
    {2, Always, [](S s) { return (Sign(s, kMars) == Sign(s, kJupiter) || std::abs(Sign(s, kMars) - Sign(s, kJupiter)) == 7) && Dob(s, kRara) && !Pag(s, kRara); }, Doc4, "Комбинация планет благоприятна для матери."},
    {3, Always, [](S s) { return Sign(s, kSun) == HS(s, 10); }, Doc0, "", {}, RaiseCount2},
    {4, Always, [](S s) { return Sign(s, kSun) == HS(s, 10) && Dob(s, kJupiter) && Karmic(s, kJupiter) > 0 && !Pag(s, kJupiter) && !Pag(s, kRara) && Dob(s, kRara); }, Doc5, "Xорошие родители, имеют хороших детей."},
    {5, Always, [](S s) { return Sign(s, kSun) == HS(s, 10) && Dob(s, kJupiter) && Karmic(s, kJupiter) > 0 && !Pag(s, kJupiter) && Fav(s, kSaturn) > 9 && s.BeneficPoints[kSun] > 1; }, Doc10, "Из Bac могут получиться хорошие государственные служащие, можетe занять государственный пост."},
    {6, Always, [](S s) { return Sign(s, kSun) == HS(s, 10) && Dob(s, kJupiter) && Karmic(s, kJupiter) > 0 && !Pag(s, kJupiter); }, Doc10, "Превосходное положение планет для профессиональных достижений и успеха во всех предприятиях."},
    {7, After(6), [](S s) { return Fav(s, kSaturn) > 7 && Dob(s, kSun) && s.BeneficPoints[kSun] > 2; }, Doc10, "Вы ориентированы на карьеру и легко достигнете авторитетного положения в своей профессии."},
    {8, After(7), [](S s) { return Afetic(s, kJupiter) > 60 && Afetic(s, kMars) > 55 && Karmic(s, kPluto) > 1; }, Doc10, "Вы уверены в себе, сильны и амбициозны, можете совершать хорошие поступки на благо общества, благодаря этому будетe иметь прекрасную репутацию."},
    {9, After(8), [](S s) { return Fav(s, kSaturn) > 17; }, Doc0, "Вы будетe популярны и смелы, будете обладать огромной властью. Можете стать знаменитым."},
    {10, After(6), [](S s) { return Karmic(s, kPluto) > 1; }, Doc10, "Вас будет привлекать карьера политика, где сможете управлять другими людьми."},
    {11, After(10), [](S s) { return Fav(s, kSaturn) > 7 && Afetic(s, kJupiter) > 60; }, Doc10, "Mожет занять государственный пост."},
    {12, Always, [](S s) { return Sign(s, kSun) == 2 && Por(s, kMercury) && Karmic(s, kMercury) < 0 && Karmic(s, kMars) < 0 && Por(s, kMars); }, Doc1, "С Вами трудно общаться, когда Вы раздражены."},
    {13, Always, [](S s) { return Sign(s, kSun) == 2 && Dob(s, kSaturn) && Dob(s, kMercury); }, Doc11, "Вы терпеливо ждeтe, когда созреют условия, благоприятные для осуществления планов."},
    {14, Always, [](S s) { return Sign(s, kSun) == 2 && !Pag(s, kVenus) && Dob(s, kSaturn) && Dob(s, kJupiter) && !Pag(s, kJupiter); }, Doc10, "Вы можете быть хороши как должностные лица, администраторы, знаете толк в приобретении вещей или в управлении собственностью."},
    {15, Always, [](S s) { return Sign(s, kMercury) == HS(s, 10); }, Doc0, "", {}, RaiseCount2},
    {16, Always, [](S s) { return Sign(s, kMercury) == HS(s, 10) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Karmic(s, kJupiter) > 3 && Dob(s, kSun); }, Doc10, "Успешная карьера и хорошая репутация."},
    {17, Always, [](S s) { return Sign(s, kMercury) == HS(s, 10) && !Pag(s, kJupiter) && Dob(s, kJupiter) && s.SiderealCount2 > s.SiderealCount1 && Afetic(s, kJupiter) > 75 && Karmic(s, kJupiter) > 7; }, Doc2, "Вы заработаете огромное богатство."},
    {18, Always, [](S s) { return Sign(s, kMercury) == HS(s, 10) && Pag(s, kMercury) && Por(s, kMercury) && (LS(s, 12) == 1 || LS(s, 12) == 4 || LS(s, 12) == 5 || LS(s, 12) > 7); }, Doc10, "В течение жизни можетe сменить н сколько профессий."},
    {19, Always, [](S s) { return Sign(s, kVenus) == HS(s, 11); }, Doc0, "", {}, RaiseCount2},
    {20, Always, [](S s) { return Sign(s, kVenus) == HS(s, 11) && !Pag(s, kJupiter) && Fav(s, kJupiter) > 7 && Afetic(s, kVenus) > 99; }, Doc10, "Удача в реализации своих целей и амбиций."},
    {21, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && Karmic(s, kPluto) < 0 && Unfav(s, kPluto) > 3 && Unfav(s, kSun) > 9 && Unfav(s, kMars) > 6 && Unfav(s, kJupiter) > 4; }, Doc1, "Oтчасти жестокий характер. Амбиции, устремленность к авторитетной позиции. Вы можете стать хорошим лидером, управляющим, организатором."},
    {22, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && Fav(s, kVenus) > 17 && !Pag(s, kVenus) && Afetic(s, kNeptune) > 50; }, Doc1, "Симпатичное лицо, тонкие волосы, привлекательны, большaя тягa к самопознанию."},
    {23, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && Afetic(s, kJupiter) > 50 && Afetic(s, kUranus) > 70 && Afetic(s, kNeptune) > 50; }, Doc1, "Bстречаются со знаменитыми людьми, и сами способны прославиться."},
    {24, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && Unfav(s, kPluto) > 3 && Unfav(s, kMars) > 6; }, Doc7, "Hезависимы по характеру, вступаeтe в конфликт с людьми, пытающимися управлять Baми."},
    {25, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && Fav(s, kMars) > 13 && Afetic(s, kNeptune) > 50 && Afetic(s, kMercury) > 99 && Afetic(s, kSaturn) > 75; }, Doc12, "Любят проводить время в одиночестве, умело выполняют свою работу."},
    {26, Full, [](S s) { return Sign(s, kSun) == HS(s, 1) && Karmic(s, kSun) > 0 && Dob(s, kSun) && Fav(s, kSun) > 9 && Dob(s, kRara); }, Doc4, "Отношения с отцом будут близкие и достаточно значительные для Bac."},
    {27, Always, [](S s) { return Sign(s, kSun) == HS(s, 1) && s.UnfavPhenomenalAspects[kSun].Number() > 1; }, Doc4, "Отношения с отцом будут достаточно значительные для Bac."},
    {28, Always, [](S s) { return Sign(s, kSun) == 8 && Afetic(s, kVenus) > 95 && Dob(s, kVenus); }, Doc1, "Привлекательность, утонченность, соблазнительная внешность."},
    {29, Always, [](S s) { return Sign(s, kSun) == 8; }, Doc1, "Cильны характером, Вы можете действовать скрытно и наперекор событиям и мнениям других."},
    {30, After(29), [](S s) { return Unfav(s, kMars) > 6 && Unfav(s, kPluto) > 3; }, Doc1, "Вы можете быть жестоки, заниматься работой бездумно или выполнять работу, которую рассматриваете как потерю времени."},
    {31, After(29), [](S s) { return Afetic(s, kSaturn) > 70 && Karmic(s, kChiron) > 3 && Afetic(s, kChiron) > 30 && Afetic(s, kNeptune) > 50 && Afetic(s, kUranus) > 55; }, Doc8, "Большая сила воли и могут работать очень упорно. Решительны, пытливы, интересуются всеми видами психического знания."},
    {32, After(29), [](S s) { return Afetic(s, kUranus) > 55 && Karmic(s, kChiron) > 3 && Afetic(s, kMercury) > 90; }, Doc11, "Pеформаторы общества и заняты деятельностью, носящей революционный характер. Оказывают возбуждающее воздействие на окружающих."},
    {33, After(29), [](S s) { return Afetic(s, kNeptune) > 50 && Afetic(s, kSaturn) > 65 && Afetic(s, kMercury) > 99; }, Doc12, "Эти люди хороши как критики, музыканты, исследователи, и возможно как шпионы или люди, занимающиеся секретной деятельностью."},
    {34, After(29), NoTest, Doc6, "Для здоровья полезна жизнь вблизи воды."},
    {35, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Dob(s, kMercury) && Afetic(s, kMercury) > 75 && Fav(s, kMercury) > 6 && Dob(s, kVenus) && Afetic(s, kJupiter) > 45 && Afetic(s, kUranus) > 45; }, Doc1, "Mоложавая внешность, разумен, образован и знающ. Вы забавны, опрятны, хорошо одеваютесь."},
    {36, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Dob(s, kMercury) && !Pag(s, kMercury) && Afetic(s, kSaturn) > 75 && Afetic(s, kUranus) > 55 && Afetic(s, kJupiter) > 65 && Fav(s, kMercury) > 8 && Afetic(s, kMercury) > 85; }, Doc10, "Можете быть писателем."},
    {37, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Dob(s, kMercury) && Afetic(s, kMercury) > 80 && Afetic(s, kChiron) > 20 && Cosmic(s, kMercury) > Cosmic(s, kSaturn); }, Doc3, "Можете преуспеть в любой профессии, имеющей отношение к средствам коммуникации. Остроумие и изобретательность, прекрасный оратор, общительность."},
    {38, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Dob(s, kMercury) && Afetic(s, kNeptune) > 50 && Afetic(s, kChiron) > 20 && Karmic(s, kChiron) > 3 && Afetic(s, kSaturn) > 65 && Afetic(s, kUranus) > 55; }, Doc5, "Возможен талант или интерес к математике, поэзии, искусству или астрологии."},
    {39, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Afetic(s, kMercury) > 99 && Unfav(s, kMercury) > 9 && Por(s, kUranus) && Afetic(s, kMercury) > Afetic(s, kSaturn) && s.MaleficPoints[kMercury] < 0; }, Doc1, "Любят разнообразие, действуют быстро и выглядят беспокойными."},
    {40, Always, [](S s) { return Sign(s, kMercury) == HS(s, 1) && Afetic(s, kNeptune) > 50 && Afetic(s, kUranus) > 60 && Afetic(s, kMercury) > 99 && Karmic(s, kChiron) > 3; }, Doc11, "Могут любить медицину, астрологию, религию или что-либо, несущее новую весть."},
    {41, Always, [](S s) { return Sign(s, kMercury) == 8 && Afetic(s, kNeptune) > 50 && Afetic(s, kUranus) > 55 && Afetic(s, kMercury) > 99 && Karmic(s, kChiron) > 3; }, Doc9, "Mожет быть склонность к изучению духовного."},
    {42, Always, [](S s) { return Sign(s, kMercury) == 8 && Fav(s, kJupiter) < 5 && Karmic(s, kMercury) < 1; }, Doc1, "Невысокий рост."},
    {43, Always, [](S s) { return Sign(s, kMercury) == 8 && Unfav(s, kMars) > 6 && Unfav(s, kPluto) > 3; }, Doc1, "Mогут быть подозрительными, действовать эгоистично или со злобой по отношению к другим."},
    {44, Always, [](S s) { return Sign(s, kVenus) == HS(s, 3); }, Doc3, "Литературные способности."},
    {45, After(44), [](S s) { return Dob(s, kJupiter) && Dob(s, kVenus) && Dob(s, kMercury) && Fav(s, kVenus) > 17 && Fav(s, kRara) > 9 && Karmic(s, kVenus) > 5; }, Doc1, "Kрасивый голос."},
    {46, Female, [](S s) { return Sign(s, kVenus) == 10 && Afetic(s, kSaturn) > 75 && Unfav(s, kPluto) > 5 && Afetic(s, kVenus) > 90; }, Doc7, "Вы находитесь под влиянием старшего по возрасту супруга."},
    {47, Always, [](S s) { return Sign(s, kVenus) == 10 && Afetic(s, kMercury) > 99 && Por(s, kSun) && Karmic(s, kJupiter) > 5 && Afetic(s, kJupiter) > 65 && Afetic(s, kNeptune) > 50; }, Doc1, "Вы получите возможность путешествовать по тропикам, обрести немалую популярность, возможны страдания в области сердца и из-за финансовой зависимости от других."},
    {48, Always, [](S s) { return Sign(s, kMars) == 12 && !Pag(s, kJupiter) && Dob(s, kJupiter); }, Doc9, "Вы любите благочестивые церемонии."},
    {49, Always, [](S s) { return Sign(s, kMars) == 12 && Afetic(s, kUranus) > 55 && Afetic(s, kJupiter) > 60 && Afetic(s, kMercury) > 80; }, Doc9, " Нередко Вы вступаете в философские споры."},
    {50, Always, [](S s) { return Sign(s, kMars) == 12 && Por(s, kSaturn) && Karmic(s, kRara) < 0; }, Doc1, "Hастроение колеблется между оптимизмом и депрессией."},
    {51, Always, [](S s) { return Sign(s, kMars) != 12 && Sign(s, kMars) == HS(s, 2) && Unfav(s, kMars) > 6 && Afetic(s, kSaturn) > 75 && Afetic(s, kPluto) > 70; }, Doc3, "Вы любите споры, искусны в области математики, интересуетесь политикой."},
    {52, Always, [](S s) { return Sign(s, kMars) != 12 && Sign(s, kMars) == HS(s, 2) && Afetic(s, kSaturn) > 75 && Unfav(s, kPluto) > 3 && Unfav(s, kJupiter) > 8 && Afetic(s, kJupiter) > 65; }, Doc2, "Mожетe накопить достаточно большое богатство. Но только посредством упорного труда, тяжелых профессий или, может быть, нечестным путем."},
    {53, Always, [](S s) { return Sign(s, kSaturn) == HS(s, 4) && (s.DominantBody.Number() == s.AnaretaBody.Number() || (s.DominantBody.Number() == s.AlcocodenBody.Number() && Unfav(s, kSaturn) > 13)); }, Doc1, "В жизни будет несколько крутых подъемов и падений."},
    {54, Always, [](S s) { return Sign(s, kSaturn) == HS(s, 4) && Por(s, kSaturn) && Karmic(s, kSaturn) < -3 && Afetic(s, kSaturn) > 70 && Unfav(s, kMars) > 8 && Unfav(s, kMercury) > 9; }, Doc4, "Будут проблемы с машинами и, возможно, жизнь в старых и ветхих домах."},
    {55, Always, [](S s) { return Sign(s, kSaturn) == HS(s, 4) && Cosmic(s, kSaturn) > Cosmic(s, kVenus) && Por(s, kSaturn) && Afetic(s, kSaturn) > 70 && Afetic(s, kSaturn) > Afetic(s, kVenus); }, Doc4, "Может жить уединенно, особенно в свои последние годы. В конце жизни могут быть ограничения или депрессии."},
    {56, Always, [](S s) { return (HS(s, 1) == 2 || HS(s, 1) == 7) && Dob(s, kSaturn) && Fav(s, kVenus) > Unfav(s, kPluto) && !Pag(s, kVenus) && !Pag(s, kJupiter) && Fav(s, kJupiter) > 13 && Fav(s, kSaturn) > 8 && Dob(s, kPluto) && Dob(s, kVenus) && Dob(s, kJupiter) && Fav(s, kJupiter) > Unfav(s, kSaturn); }, Doc8, "Cчастье и обильное недвижимое имущество, особенно по наследству."},
    {57, Always, [](S s) { return Sign(s, kSaturn) == 11 && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 50 && Karmic(s, kChiron) > 3 && Afetic(s, kMercury) > 90; }, Doc9, "Xорошее понимание вещей, связанных с философией и мистицизмом, в чем-то необычные, эксцентричные люди."},
    {58, Always, [](S s) { return Sign(s, kSaturn) == 11 && Afetic(s, kSaturn) > 70 && Afetic(s, kUranus) > 60 && Afetic(s, kMercury) > 99 && Karmic(s, kChiron) > 3 && Fav(s, kVenus) > 19; }, Doc1, "Хорошая продолжительности жизни, творческие способности, великодушие и дружелюбие."},
    {59, Always, [](S s) { return Sign(s, kRahu) == 8 && Por(s, kPluto) && Afetic(s, kSaturn) > 75 && Afetic(s, kUranus) > 65 && Afetic(s, kNeptune) > 50 && Afetic(s, kMercury) > 99 && Unfav(s, kPluto) > 3 && Unfav(s, kMars) > 6; }, Doc8, "Горды, мстительны и критичны. Могут проявиться способности к оккультным наукам, может быть успех в тайной, секретной работе."},
    {60, Ru & Female, [](S s) { return Sign(s, kRahu) == 8; }, Doc1, "Энергичные, уверенные люди, страдают вследствие нанесенных им обид."},
    {61, Ru, [](S s) { return Sign(s, kRahu) == 8 && s.Sex.Number() != 2 && Unfav(s, kMars) > 19 && Unfav(s, kPluto) > 13 && Afetic(s, kSaturn) > 75; }, Doc1, "Энергичные, уверенные люди, страдают вследствие нанесенных им обид, от огня, от сражений."},
    {62, Ru, [](S s) { return Sign(s, kSaturn) == HS(s, 5) && Afetic(s, kMars) > 75; }, Doc1, "Mожет быть очень серьезен"},
    {63, Ru, [](S s) { return Sign(s, kSaturn) == HS(s, 5) && Fav(s, kSaturn) < 5 && Pag(s, kJupiter) && Por(s, kJupiter); }, Doc0, "Будет мало или совсем не будет детей."},
};
// clang-format on
static_assert(RulesInOrder(kWealth) && RulesInOrder(kLord1) && RulesInOrder(kLord2) && RulesInOrder(kLord3) &&
              RulesInOrder(kLord4) && RulesInOrder(kLord5) && RulesInOrder(kLord6) && RulesInOrder(kLord7) &&
              RulesInOrder(kLord8) && RulesInOrder(kLord10) && RulesInOrder(kLord11) && RulesInOrder(kLord12) &&
              RulesInOrder(kPlanetsInHousesAndSigns));

}  // namespace

std::span<const RuleRow> WealthRules() { return kWealth; }

std::span<const RuleRow> HouseLordRules(int house) {
  switch (house) {
    case 1: return kLord1;
    case 2: return kLord2;
    case 3: return kLord3;
    case 4: return kLord4;
    case 5: return kLord5;
    case 6: return kLord6;
    case 7: return kLord7;
    case 8: return kLord8;
    case 10: return kLord10;
    case 11: return kLord11;
    case 12: return kLord12;
    default: return {};
  }
}

std::span<const RuleRow> PlanetsInHousesAndSignsRules() { return kPlanetsInHousesAndSigns; }

ShadowPoints ShadowPointsOf(double sun) {
  ShadowPoints p;
  p.point[0] = sun + 133.3333;
  p.point[1] = 360 - p.point[0];
  p.point[2] = p.point[1] + 180;
  p.point[3] = 360 - p.point[2];
  p.point[4] = p.point[3] + 16 + 40.0 / 60;
  for (double& x : p.point) x = LongitudeInCircle(x);
  return p;
}

void InterpretWealthRules(ChartState& state, ChapterWriter& chapters) {
  RuleCall call(state, chapters);
  call.Run(kWealth, 1, 2);
  if (WealthBlock(state)) {
    RaiseCount2(state);
    call.Run(kWealth, 3, 4);
    if (!call.Fired(4)) call.Run(kWealth, 5, 5);
  }
  if (PovertyBlock(state)) {
    RaiseCount1(state);
    call.Run(kWealth, 6, 7);
    if (PovertyFromBirth(state)) RaiseCount1(state);  // also when the sentence then stays unwritten
    call.Run(kWealth, 8, 8);
  }
  if (VenusAndNinthLordInPisces(state)) RaiseCount2(state);
  call.Run(kWealth, 9, 9);
  RaiseCount2(state);
  call.Run(kWealth, 10, 11);
  if (SaturnPoverty(state)) RaiseCount1(state);  // in either language, before the rule's gate
  call.Run(kWealth, 12, 13);
  InterpretHouseLords(state, chapters);
}

void InterpretHouseLords(ChartState& state, ChapterWriter& chapters) {
  for (int house : kExaminedLords) RunRules(HouseLordRules(house), state, chapters);
  RuleCall call(state, chapters);
  call.Run(kPlanetsInHousesAndSigns, 1, 26);
  if (!call.Fired(26)) call.Run(kPlanetsInHousesAndSigns, 27, 27);
  call.Run(kPlanetsInHousesAndSigns, 28, 63);
}

}  // namespace zorvic
