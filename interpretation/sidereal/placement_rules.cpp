#include "interpretation/sidereal/placement_rules.h"

#include <cmath>

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "interpretation/sidereal/sidereal_reads.h"

namespace zorvic {
namespace {

using namespace sidereal_reads;
using sidereal_reads::Sign;  // the function, not the type

double At(S s, int body) { return SiderealPosition(s, body); }
bool Strong(S s, int body) { return s.StrongFlag[body] >= 1; }

// ---- Fifth lord in the fourth house ----

int ModernFifthLord(S s) { return s.SignRuler[SignOfHouseStart(s, 5)]; }

// ---- Rara's sign ----

bool RaraIn(S s, int sign) { return Sign(s, kRara) == sign; }
bool SunBlock(S s) {
  return RaraIn(s, kAries) && Sign(s, kSun) == kLeo && Afetic(s, kSun) > 99 && Afetic(s, kMars) > 55 &&
         Afetic(s, kRara) > 90 && Karmic(s, kJupiter) > 6;
}
bool AquariusJupiterBlock(S s) { return RaraIn(s, kAquarius) && Por(s, kJupiter); }

// ---- Mercury and Venus ----

bool MercuryInSecondSign(S s) { return Sign(s, kMercury) == HS(s, 2); }
bool VenusInFourthSign(S s) { return Sign(s, kVenus) == HS(s, 4); }
bool VenusInVirgo(S s) { return Sign(s, kVenus) == kVirgo; }

// ---- Mars and the nodes ----

bool MarsInSeventhSign(S s) { return Sign(s, kMars) == HS(s, 7); }
bool MarsInSagittarius(S s) { return Sign(s, kMars) == kSagittarius && !Pag(s, kSun) && Sign(s, kJupiter) == HS(s, 1); }
bool RahuInSagittarius(S s) { return Sign(s, kRahu) == kSagittarius; }
bool KetuInFirstSign(S s) { return Sign(s, kKetu) == HS(s, 1); }

// ---- Siblings ----

int ThirdLord(S s) { return s.ClassicalSignRuler[SignOfHouseStart(s, 3)]; }
bool MalePlanet(int body) { return OneOf(body, {kSun, kMars, kJupiter}); }
bool FemalePlanet(int body) { return OneOf(body, {kRara, kVenus}); }

bool BrotherPairing(S s) {
  const int third = ThirdLord(s);
  const bool venus = !Pag(s, kVenus), jupiter = !Pag(s, kJupiter), mercury = !Pag(s, kMercury);
  return (BothIn(s, kVenus, kJupiter, 3) && venus && jupiter) ||
         (InHouse(s, kMercury, 3) && InHouse(s, kVenus, 9) && mercury && venus) ||
         (BothIn(s, kJupiter, kMercury, 9) && jupiter && mercury) || BothIn(s, kMars, third, 3) ||
         BothIn(s, kMars, third, 9) || (BothIn(s, kJupiter, kVenus, 9) && jupiter && venus) ||
         (BothIn(s, kJupiter, kVenus, 1) && jupiter && venus) || (BothIn(s, kMercury, kJupiter, 3) && mercury) ||
         (BothIn(s, kRara, kJupiter, 3) && !Pag(s, kRara));
}

struct SiblingCounts {
  int male = 0, female = 0;
};
// Male and female planets 1..last in house 3.
SiblingCounts ThirdHouseCounts(S s, int last) {
  SiblingCounts c;
  for (int p = kSun; p <= last; ++p) {
    if (!InHouse(s, p, 3)) continue;
    c.male += MalePlanet(p);
    c.female += FemalePlanet(p);
  }
  return c;
}
bool SunInThird(S s) { return InHouse(s, kSun, 3); }
bool MoreBrothers(S s) {
  const SiblingCounts c = ThirdHouseCounts(s, kSaturn);
  return SunInThird(s) && c.male > c.female;
}
// Both kinds counted, the third lord among them, and the lord female.
bool BrotherAndSister(S s) {
  const int third = ThirdLord(s);
  SiblingCounts c = ThirdHouseCounts(s, kJupiter);
  c.male += MalePlanet(third);
  c.female += FemalePlanet(third);
  return Afetic(s, kMercury) > 55 && Afetic(s, third) > 70 && Cosmic(s, third) > 7 && c.male > 0 && c.female > 0 &&
         FemalePlanet(third);
}
bool ElderSister(S s) {
  return Sign(s, kMercury) == HS(s, 3) && LS(s, 3) == Sign(s, kRara) && Sign(s, kMars) == Sign(s, kSaturn);
}

// ---- A woman's marriage ----

bool NotPag(S s, std::initializer_list<int> bodies) {
  for (int body : bodies)
    if (Pag(s, body)) return false;
  return true;
}
bool HighFamilyFor(S s, int p) {
  const double x = At(s, p);
  return Strong(s, kJupiter) && Strong(s, kVenus) && Dob(s, kJupiter) && Dob(s, kSun) && At(s, kMars) > 30 &&
         At(s, kSaturn) > 30 && At(s, kRahu) > 30 && x > 30 && Dob(s, kVenus) && Dob(s, kRara) &&
         (At(s, kSun) < 30 || (120 < x && x < 150)) && !Pag(s, kJupiter) && InHouse(s, p, 7);
}
// Tested for the planets 1..9 in turn; written once whichever pass.
bool HighFamilyMarriage(S s) {
  for (int p = kSun; p <= kNeptune; ++p)
    if (HighFamilyFor(s, p)) return true;
  return false;
}
bool EvenSign(int sign) { return sign % 2 == 0; }
bool DevotedWifeBlock(S s) {
  const bool partner = (Dob(s, kRara) && InHouse(s, kVenus, 7) && !Pag(s, kVenus)) ||
                       (InHouse(s, kJupiter, 7) && !Pag(s, kJupiter)) || (InHouse(s, kRara, 7) && !Pag(s, kRara)) ||
                       (InHouse(s, kMercury, 7) && !Pag(s, kMercury));
  return EvenSign(HS(s, 1)) && partner && EvenSign(Sign(s, kRara));
}

// ---- Husband ----

int NavamsaSeventh(S s) { return s.SiderealArray2[7]; }
bool AllDob(S s, std::initializer_list<int> bodies) {
  for (int body : bodies)
    if (!Dob(s, body)) return false;
  return true;
}

// ---- Children ----

int FifthSign(S s) { return SignOfHouseStart(s, 5); }
int FifthLord(S s) { return s.ClassicalSignRuler[FifthSign(s)]; }
bool FifthSignIsAFall(S s) {
  for (int p = kSun; p <= kSaturn; ++p)
    if (FifthSign(s) == s.BodyFallSign[p]) return true;
  return false;
}
bool OnlyChild(S s) {
  return InHouse(s, kMercury, 5) && InHouse(s, kKetu, 5) && InAnyHouse(s, FifthLord(s), {12, 8, 6}) &&
         FifthSignIsAFall(s) && s.Sex.Number() == 1;
}
// Written once: the fall condition of the loop over planets holds for six or
// seven of them in every chart.
bool ManyChildren(S s) {
  for (int p : {kMercury, kJupiter, kVenus})
    if (!InHouse(s, p, 11) || !Strong(s, p)) return false;
  return !Pag(s, kJupiter) && Dob(s, kJupiter);
}

}  // namespace

namespace {
using namespace rule_notation;

// clang-format off
constexpr RuleRow kFifthLordInFourth[] = {
    {1, Ru, [](S s) { return InHouse(s, ModernFifthLord(s), 4) && Karmic(s, kJupiter) > 5 && Dob(s, kSaturn) && Afetic(s, kSaturn) > 75; }, Doc4, "Предопределение обладать собственной землей, домами или средствами передвижения."},
};
// clang-format on

// clang-format off
constexpr RuleRow kRaraSign[] = {
    {"A1", Ru, [](S s) { return RaraIn(s, kAries) && Afetic(s, kRara) > 90 && Afetic(s, kSaturn) > 70 && Afetic(s, kSun) > 90; }, Doc1, "Вы можете работать ради какой-то цели, иногда агрессивны и вспыльчивы, вдохновляете других людей. Люди творческие и оригинальные."},
    {"A2", Ru, [](S s) { return RaraIn(s, kAries); }, Doc7, "Для того чтобы жить с Вами, надо быть добродушным человеком."},
    {"A3", Ru, [](S s) { return RaraIn(s, kAries) && Afetic(s, kMars) > 70 && Afetic(s, kJupiter) > 65; }, Doc9, "Вы любите острую пищу, много путешествуете (обычно по земле, так как можете испытывать страх перед водой)."},
    {"A4", Ru, [](S s) { return RaraIn(s, kAries) && Afetic(s, kRara) > 99 && Afetic(s, kRara) > Afetic(s, kMars); }, Doc8, "Вы склонны к спорам, но быстро смягчаетесь."},
    {"A5", Ru, [](S s) { return RaraIn(s, kAries) && s.SiderealCount1 > s.SiderealCount2; }, Doc2, "Hе обладаeтe постоянным достатком."},
    {"A6", Ru, [](S s) { return RaraIn(s, kAries) && Dob(s, kRara) && Dob(s, kSun) && Dob(s, kMars); }, Doc1, "Oкругленный разрез глаз, хороший цвет лица."},
    {"A7", Ru & After("A6"), [](S s) { return s.CrossTallyCardinal.Number() > s.CrossTallyFixed.Number() && Karmic(s, kJupiter) > 5 && Afetic(s, kRara) > Afetic(s, kSaturn); }, Doc1, "Популярные люди, склонны к странничеству, несколько непостоянны."},
    {"A8", Ru, SunBlock, Doc1, "Вы претендуете на успех и видное положение, чрезмерно высокого мнения о себе. искреннее сердце и любят участвовать в гуманитарной, филантропической деятельности."},
    {"A9", Ru, SunBlock, Doc1, "Ваша воля заставляет Ваш ум неуклонно следовать желанию или решению совершить что-либо."},
    {"A10", Ru, [](S s) { return SunBlock(s) && Dob(s, kMercury) && Dob(s, kRara) && Dob(s, kSaturn); }, Doc6, "Oбладание лучшим, чем у большинства людей, здоровьем."},
    {"A11", Ru & After("A10"), NoTest, Doc12, "Любят посещать горы и леса, проводить время в одиночестве, искренне духовны, люди харизматического склада."},
    {"A12", RuFull, [](S s) { return RaraIn(s, kAries) && Dob(s, kSun) && Afetic(s, kSun) > 90 && Fav(s, kMercury) > 7 && Afetic(s, kUranus) > 50; }, Doc1, "Откровенны и искренни, великодушны, обладают неплохой интуицией и изобретательны,независимый, с упрямой жилкой характер"},
    {"A13", RuFull, [](S s) { return RaraIn(s, kAries) && Karmic(s, kJupiter) > 3; }, Doc1, "Eсли к таким людям относиться с почтением, они ответят великодушием."},
    {"B1", Ru, [](S s) { return RaraIn(s, kLeo) && Afetic(s, kUranus) > 65 && Afetic(s, kJupiter) > 75; }, Doc1, "Вы великодушны и справедливы по отношению к подчиненным, высокого мнения о себе, чувствуете, что рождены играть высокую роль в обществе."},
    {"B2", Ru, [](S s) { return RaraIn(s, kLeo) && Afetic(s, kNeptune) > 55 && Afetic(s, kUranus) > 65 && Afetic(s, kJupiter) > 65; }, Doc2, "Вы хорошо действуете, будучи связанными с богатыми или могущественными людьми."},
    {"B3", Ru & After("B2"), NoTest, Doc1, "Вы не особенно следуете установившимся традициям и не заботитесь о том, что думает общество о Ваших действиях."},
    {"B4", Ru, [](S s) { return RaraIn(s, kLeo) && Afetic(s, kJupiter) > 55; }, Doc1, "Откровенный и независимый характер, быстро приходят в гнев и быстро прощают."},
    {"B5", Ru, [](S s) { return RaraIn(s, kLeo); }, Doc1, "Широкое лицо, большие щеки, карие глаза, будет мало детей."},
    {"B6", Ru, [](S s) { return RaraIn(s, kLeo) && Afetic(s, kJupiter) > 65 && Afetic(s, kMars) > Afetic(s, kSaturn); }, Doc4, "Щедры в подарках, храбры в сражениях, устойчивы в своих принципах, высокомерны и привязаны к своим матерям."},
    {"B7", Ru, [](S s) { return RaraIn(s, kLeo) && Afetic(s, kJupiter) > 65; }, Doc1, "Усердны, могут иметь значительные способности к наблюдению и восприятию, но эмоции будут заметно влиять на их ум, и это способно делать их нетерпимыми в некоторых вопросах."},
    {"B8", Ru, [](S s) { return RaraIn(s, kVirgo); }, Doc3, "Hежное тело, привлекательные глаза и благопристойный сдержанный ум.  доброжелательны и разумны."},
    {"B9", Ru, [](S s) { return RaraIn(s, kVirgo) && Afetic(s, kMercury) > Afetic(s, kVenus) && Afetic(s, kRara) < 40; }, Doc7, "Могут быть нервозны и прохладно относиться к другому полу."},
    {"B10", Ru, [](S s) { return RaraIn(s, kVirgo) && Afetic(s, kSaturn) > 65; }, Doc1, "Любят иметь дело с фактами, цифрами и философией и могут помогать своими знаниями тем, кто обладает меньшими способностями, способности в отношениях, или в обмене идеями с другими людьми."},
    {"B11", Ru, [](S s) { return RaraIn(s, kAquarius) && Afetic(s, kUranus) > 75 && Afetic(s, kMercury) > 99; }, Doc9, "Интерес к науке и философии."},
    {"B12", Ru, [](S s) { return RaraIn(s, kAquarius) && Fav(s, kNeptune) > 4 && Karmic(s, kNeptune) > 2 && Afetic(s, kNeptune) > 45 && Fav(s, kJupiter) > 6; }, Doc9, "Вы убежденно проповедуете какое-либо учение."},
    {"B13", Ru & After("B12"), [](S s) { return Afetic(s, kPluto) > 45 && Afetic(s, kVenus) > 99; }, Doc11, "Участие в гуманитарных проектах."},
    {"B14", Ru & After("B13"), [](S s) { return Karmic(s, kSun) > 5 && Cosmic(s, kNeptune) > 2 && Dob(s, kJupiter); }, Doc9, "Психические и медитационные способности или естественная склонность к религии, преданность Богу."},
    {"B15", Ru, [](S s) { return RaraIn(s, kAquarius) && Unfav(s, kMercury) > 18; }, Doc3, "Временами ум может быть настроен скептично, склонен к возражениям и критике, но Вы обладаете  большими знаниями, так как есть способность отчетливо воспринимать реальное положение вещей."},
    {"B16", Ru, [](S s) { return RaraIn(s, kAquarius) && Afetic(s, kRara) > 75; }, Doc1, "Cветлый цвет лица, тонкие волосы, крупные зубы, cухая кожа, широкая талия."},
    {"B17", Ru, [](S s) { return RaraIn(s, kAquarius) && Afetic(s, kSun) > 80; }, Doc1, "В своей жизни Вы испытываете неожиданные взлеты и падения."},
    {"B18", RuFull, [](S s) { return RaraIn(s, kAquarius) && Karmic(s, kVenus) > 3; }, Doc1, "Говорят дипломатично, развитый художественный вкус, не могут выносить одиночества,по характеру благодарны, энергичны и эмоциональны."},
    {"B19", Ru, [](S s) { return RaraIn(s, kAquarius) && std::abs(Karmic(s, kPluto)) > 5 && Afetic(s, kPluto) > 45; }, Doc7, "У Вас будут враги среди влиятельных людей."},
    {"B20", Ru, [](S s) { return AquariusJupiterBlock(s) && Karmic(s, kJupiter) < -4; }, Doc2, "В жизни будут периоды финансовых затруднений и зависимости от других."},
    {"B21", Ru, [](S s) { return AquariusJupiterBlock(s) && Afetic(s, kSaturn) > 60 && Afetic(s, kMercury) > 99; }, Doc10, "Отречение от чувственных удовольствий в последние годы жизни, способности к передаче сообщений, служение влиятельным людям."},
};
// clang-format on

// clang-format off
constexpr RuleRow kMercuryVenus[] = {
    {1, Ru, [](S s) { return MercuryInSecondSign(s) && !Pag(s, kMercury); }, Doc3, "Прекрасная позиция планет для интеллектуальной и ораторской деятельности."},
    {2, Ru, [](S s) { return MercuryInSecondSign(s) && Afetic(s, kMercury) > 70 && Dob(s, kMercury) && Afetic(s, kSaturn) > 70 && Dob(s, kSun) && Afetic(s, kUranus) > 55 && Dob(s, kSaturn); }, Doc3, "Вы будете ученым, Ваши знания будут глубоки."},
    {3, Ru & After(2), [](S s) { return Afetic(s, kChiron) > 15; }, Doc2, "Будетe зарабатывать деньги посредством своего интеллекта, талант, остроумие."},
    {4, Ru, [](S s) { return MercuryInSecondSign(s) && Karmic(s, kJupiter) > 6 && Fav(s, kMercury) > 9 && Dob(s, kSun) && Afetic(s, kUranus) > 55 && Afetic(s, kJupiter) > 65; }, Doc3, "Возможна высокая квалификация в религиозных писаниях и иностранных языках."},
    {5, Ru, [](S s) { return Sign(s, kMercury) == kCancer && Unfav(s, kChiron) > 18 && Unfav(s, kUranus) > 18 && Afetic(s, kSun) > 99 && Por(s, kJupiter) && Afetic(s, kUranus) > 65 && Afetic(s, kUranus) > Afetic(s, kSaturn) && Cosmic(s, kUranus) > Cosmic(s, kSaturn) && Afetic(s, kChiron) > 25; }, Doc1, "Cклонность к риску, вместе с этим человеком трудно жить."},
    {6, Ru, [](S s) { return VenusInFourthSign(s) && Afetic(s, kJupiter) > 65 && Dob(s, kPluto) && s.SiderealCount2 > s.SiderealCount1; }, Doc8, "Получитe материнское или родовое богатство либо имущество."},
    {7, Ru & Male, [](S s) { return VenusInFourthSign(s) && Karmic(s, kVenus) > Karmic(s, kSaturn) && Afetic(s, kVenus) > Afetic(s, kSaturn) && Karmic(s, kVenus) > 5; }, Doc5, "Увлечение искусством, прекрасными вещами и хорошенькими женщинами."},
    {8, Ru, [](S s) { return VenusInVirgo(s) && Karmic(s, kJupiter) > 5 && Fav(s, kMercury) > 8 && Afetic(s, kSun) > 90; }, Doc9, "Учены и религиозны, равнодушны к вещам, относящимся к материальному."},
};
// clang-format on

// clang-format off
constexpr RuleRow kMarsNodes[] = {
    {1, Ru, [](S s) { return MarsInSeventhSign(s) && Unfav(s, kRara) > 9 && Por(s, kMars) && Por(s, kRara) && Por(s, kVenus); }, Doc7, "Cупружеская жизнь сильно портится, партнер по браку будет страстным и будет любить ссоры."},
    {2, Ru & After(1), [](S s) { return Por(s, kVenus) && Pag(s, kVenus) && Afetic(s, kMars) > 70 && Afetic(s, kVenus) > Afetic(s, kSaturn); }, Doc7, "В партнерских отношениях ссоры и борьба. Hесколькo браков."},
    {3, Ru & Female, [](S s) { return MarsInSeventhSign(s) && Por(s, kMars) && Afetic(s, kMars) > 70 && Por(s, kVenus); }, Doc7, "Супруг может быть агрессивным, скандальным, физически сильным, развращенным или грешным."},
    {4, Ru, [](S s) { return MarsInSagittarius(s) && Dob(s, kSaturn) && Dob(s, kRara) && Dob(s, kSun) && Afetic(s, kJupiter) > 65 && Dob(s, kJupiter); }, Doc1, "Здоров, уважаем или известeн, проживет долго."},
    {5, Ru, [](S s) { return MarsInSagittarius(s) && Dob(s, kVenus) && Afetic(s, kJupiter) > 65 && Dob(s, kSun) && Afetic(s, kSun) > 99; }, Doc0, "Будет удачлив, красив и духовен."},
    {6, Ru, [](S s) { return MarsInSagittarius(s) && Karmic(s, kJupiter) > 7 && !Pag(s, kJupiter) && Fav(s, kJupiter) > 9 && Afetic(s, kUranus) > 70 && std::abs(Karmic(s, kNeptune)) > 5 && Afetic(s, kJupiter) > 75; }, Doc0, "Личность с мировым именем или духовный лидер."},
    {7, Ru, [](S s) { return MarsInSagittarius(s) && std::abs(Karmic(s, kNeptune)) > 3 && Afetic(s, kJupiter) > 55 && Afetic(s, kUranus) > 55 && std::abs(Karmic(s, kUranus)) > 6; }, Doc9, "Cильные религиозные наклонности, знают священные писания и законы."},
    {8, Ru, [](S s) { return RahuInSagittarius(s) && Afetic(s, kNeptune) > 50 && Afetic(s, kUranus) > 55 && Dob(s, kNeptune); }, Doc1, "C большими познаниями и религиозные, способные на служение другим, милосердные и простые в обращении с людьми. могут быть оптимистичными, заслуживающими доверия людьми."},
    {9, Ru & After(8), [](S s) { return Karmic(s, kRara) > 0; }, Doc5, "У Вас будут хорошие дети."},
    {10, Ru, [](S s) { return RahuInSagittarius(s) && Dob(s, kSaturn) && Fav(s, kJupiter) < 3 && Afetic(s, kSaturn) > 75; }, Doc2, "Вы можете обрести состояние, но большая часть его приходит в последние годы жизни. Имеют способности к организации действий в большом масштабе."},
    {11, Ru, [](S s) { return KetuInFirstSign(s) && Unfav(s, kRara) > 13 && Por(s, kVenus) && Afetic(s, kPluto) > 70 && Afetic(s, kRahu) > 15; }, Doc7, "Супруг может доминировать или манипулировать (быть неискренним или нечестным), очень плохо для супружеской жизни."},
    {12, Ru, [](S s) { return KetuInFirstSign(s) && Afetic(s, kUranus) > 50 && std::abs(Karmic(s, kUranus)) > 4 && Cosmic(s, kNeptune) > 9 && Afetic(s, kSaturn) > 70; }, Doc1, "Интуитивная, духовная или аскетичная натура."},
    {13, Ru & After(12), [](S s) { return Dob(s, kSaturn) && Dob(s, kSun) && Afetic(s, kJupiter) > 55 && Afetic(s, kSaturn) > 70; }, Doc9, "Вы будете интересоваться достижением просветления или окончательным освобождением. Интерес к оккультным предметам."},
    {14, Ru, [](S s) { return KetuInFirstSign(s) && Afetic(s, kRara) > Afetic(s, kMars) && Fav(s, kJupiter) < 3 && Afetic(s, kKetu) > 25; }, Doc1, "Вы проходите по жизни незамеченным, можете быть застенчивым или не оценены по достоинству другими."},
};
// clang-format on

// clang-format off
constexpr RuleRow kSiblings[] = {
    {1, Ru, BrotherPairing, Doc0, "У Вас будет (младший) брат."},
    {"1e", En, BrotherPairing, Doc0, "You will be endowed with co-born."},
    {2, Ru, [](S s) { return SunInThird(s) && s.StrongFlag[kMars] < 1 && Pag(s, kJupiter) && Karmic(s, kMercury) < 0; }, Doc0, "Отношения с братьями и сестрами принесут мало счастья."},
    {3, Ru, MoreBrothers, Doc0, "(Младшие) родственники будут мужского пола."},
    {"3e", En, [](S s) { return MoreBrothers(s) && !ReportShown(s); }, Doc0, "You will have brother(s)( born after you)."},
    {4, Always, BrotherAndSister, Doc0, "У Вас будут брат и сестра."},
    {5, Ru, ElderSister, Doc0, "Будет старшая сестра и младший брат. Берегите 3-го брата."},
    {"5e", En, ElderSister, Doc0, "The birth of an elder sister and there will be younger brothers."},
};
// clang-format on

// clang-format off
constexpr RuleRow kWomanMarriage[] = {
    {1, Female & Ru, HighFamilyMarriage, Doc0, "Предстоит брак с представителем семьи высокого положения."},
    {2, Female & Ru, [](S s) { return Unfav(s, kSaturn) > 18 && s.AnaretaBody.Number() == kSaturn && Sign(s, kSun) == HS(s, 8); }, Doc0, "Горе, бедность. деформация конечностей (или будете страдать от язв), нерелигиозная."},
    {3, Female & Ru, [](S s) { return Unfav(s, kSaturn) > 13 && Pag(s, kJupiter) && Unfav(s, kPluto) > 19 && Sign(s, kRara) == HS(s, 8); }, Doc7, "Осуждение другими людьми."},
    {4, Female & Ru, [](S s) { return Unfav(s, kSaturn) > 19 && Por(s, kRara) && s.AnaretaBody.Number() == kSaturn && Sign(s, kMars) == HS(s, 8); }, Doc0, "Cлабая физиология, болезненность, вдовa, некрасивaя, бедность и несчастья."},
    {5, Female & Ru, [](S s) { return Unfav(s, kMercury) > 13 && Unfav(s, kSaturn) > 19 && s.AnaretaBody.Number() == kJupiter && Sign(s, kMercury) == HS(s, 8); }, Doc0, "Нерелигиозная, ужасная, лишенная богатства, гордости, хороших качеств, вздорная."},
    {6, Female & Ru, [](S s) { return Sign(s, kJupiter) == HS(s, 8) && Sign(s, kMars) == HS(s, 2) && s.AnaretaBody.Number() == kPluto && Unfav(s, kRara) > 25; }, Doc0, "Бесстыдная, мало детей, с толстыми руками и ногами, прожорливый едок и оставившая своего любимого."},
    {7, Female & Ru, [](S s) { return Unfav(s, kPluto) > 13 && Pag(s, kMars) && Unfav(s, kVenus) > 13 && Unfav(s, kSaturn) > 13 && s.AnaretaBody.Number() == kVenus && Sign(s, kVenus) == HS(s, 8); }, Doc0, "Вялая, лишенная богатства, нерелигиозная, жестокая, непристойная и коварная."},
    {8, Female & Ru, [](S s) { return Por(s, kMars) && Karmic(s, kVenus) < -3 && Unfav(s, kRara) > 13 && Unfav(s, kVenus) > 13 && Unfav(s, kSaturn) > 13 && HS(s, 8) == Sign(s, kSaturn); }, Doc0, "Плохие манеры, непристойная, лишенная любви собственного мужа."},
    {9, Female & Ru, [](S s) { return Karmic(s, kSaturn) < -4 && Karmic(s, kVenus) < -3 && Karmic(s, kRara) < 0 && Unfav(s, kSaturn) > 13 && Unfav(s, kVenus) > 13 && Unfav(s, kRara) > 13 && Por(s, kMars) && Sign(s, kRahu) == HS(s, 8); }, Doc0, "Отталкивающая (безобразная), без мужа, с каменным сердцем, болезненная, с плохим поведением."},
    {10, Female & Ru, [](S s) { return NotPag(s, {kVenus, kJupiter}) && Dob(s, kVenus) && Sign(s, kVenus) == HS(s, 7) && Dob(s, kRara) && Fav(s, kJupiter) > Unfav(s, kSaturn); }, Doc0, "Большая  удача в семейной жизни."},
    {11, Female & Ru & After(10), [](S s) { return Dob(s, kJupiter) && Afetic(s, kVenus) > 75 && !Pag(s, kSun) && (HS(s, 7) == kAries || HS(s, 7) == kLeo); }, Doc0, "Предстоит брак с представителем семьи высокого положения."},
    {12, Female & Ru, [](S s) { return DevotedWifeBlock(s) && NotPag(s, {kVenus, kRara}) && Dob(s, kRara) && Fav(s, kVenus) > 8 && Dob(s, kChiron); }, Doc7, "Предана своему мужу, красивая, с приятным характером."},
    {13, Female & Ru & After(12), [](S s) { return Unfav(s, kSaturn) < 5 && !Pag(s, kJupiter) && Dob(s, kVenus) && Dob(s, kSaturn); }, Doc1, "Очень красивая, крепкое здоровье, телесный комфорт."},
    {14, Female & Ru, [](S s) { return Por(s, kMars) && Por(s, kSun) && Unfav(s, kVenus) > 8 && Unfav(s, kRara) > 8 && Karmic(s, kMars) < 0 && (InHouse(s, kSaturn, 7) || InHouse(s, kMercury, 7)); }, Doc0, "Mуж импотент."},
    {15, Female & Ru, [](S s) { return Unfav(s, kVenus) > 13 && Unfav(s, kRara) > 19 && Pag(s, kJupiter) && InHouse(s, kSun, 7); }, Doc7, "Будет покинута своим мужем."},
};
// clang-format on

// clang-format off
constexpr RuleRow kHusband[] = {
    {1, Female & Ru, [](S s) { return OneOf(HS(s, 7), {1, 8}) && OneOf(NavamsaSeventh(s), {1, 8}) && Afetic(s, kSaturn) > 75 && Por(s, kSaturn) && Por(s, kRara); }, Doc0, "Муж будет изменять с другой женщиной и будет сердитым."},
    {2, Female & Ru, [](S s) { return ((Dob(s, kMars) && HS(s, 7) == 3) || (Dob(s, kSun) && HS(s, 7) == 6 && Dob(s, kRara) && Dob(s, kSaturn))) && OneOf(NavamsaSeventh(s), {3, 6}); }, Doc0, "Mуж будет умный, умелый и достаточно спокойный человек."},
    {3, Female & Ru, [](S s) { return ((HS(s, 7) == 9 && Karmic(s, kMars) > 0 && Dob(s, kMars)) || (AllDob(s, {kJupiter, kRara, kSun}) && HS(s, 7) == 12)) && OneOf(NavamsaSeventh(s), {9, 12}); }, Doc0, "Mуж будет добродетельтельный и будет способен контролировать свои чувственные органы."},
    {4, Female & Ru, [](S s) { return (HS(s, 7) == 2 || (AllDob(s, {kVenus, kRara, kSun}) && HS(s, 7) == 7)) && ((!Pag(s, kVenus) && Dob(s, kMars) && Dob(s, kVenus) && NavamsaSeventh(s) == 2) || NavamsaSeventh(s) == 7); }, Doc0, "Mуж будет удачливый, щедрый и любим женщинами."},
    {5, Female & Ru, [](S s) { return (HS(s, 7) == 10 || (AllDob(s, {kRara, kSun}) && HS(s, 7) == 11 && Unfav(s, kSaturn) > 5)) && Afetic(s, kSaturn) > 85 && OneOf(NavamsaSeventh(s), {10, 11}); }, Doc0, "Mуж будет старый (много старше жены) и глупый."},
    {6, Female & Ru, [](S s) { return HS(s, 7) == 5 && Afetic(s, kSaturn) > 90 && Dob(s, kRara) && NavamsaSeventh(s) == 5 && std::abs(Karmic(s, kSaturn)) > 3; }, Doc0, "Mуж будет с каменным сердцем и тяжело работающий тип."},
    {7, Female & Ru, [](S s) { return HS(s, 7) == 4 && AllDob(s, {kSun, kRara, kJupiter, kVenus, kSaturn}); }, Doc0, "Mуж будет щедрый, сексуальный и деликатный."},
    {8, Female & Ru, [](S s) { return (HS(s, 1) == 3 || (HS(s, 1) == 6 && InHouse(s, kRara, 1) && InHouse(s, kVenus, 1))) && AllDob(s, {kVenus, kSun, kSaturn, kRara}); }, Doc0, "Oбильный комфорт в доме своего отца."},
};
// clang-format on

// clang-format off
constexpr RuleRow kChildren[] = {
    {1, Ru & Male, OnlyChild, Doc5, "У Вас будет только 1 ребенок."},
    {"1e", En & Male, OnlyChild, Doc5, "Your wife will give birth to one child only"},
    {2, Ru, ManyChildren, Doc0, "У Вас будет много детей"},
    {"2e", En, ManyChildren, Doc0, "There will be many children"},
    {3, Always, [](S s) { return (InAnyHouse(s, FifthLord(s), {10, 5, 9}) || FifthSign(s) == kVirgo || FifthSign(s) == Sign(s, kJupiter)) && NotPag(s, {kRara, kJupiter}) && AllDob(s, {kRara, kJupiter, FifthLord(s)}); }, Doc0, "У Вас будут дети."},
};
// clang-format on

static_assert(RulesInOrder(kFifthLordInFourth) && RulesInOrder(kRaraSign) && RulesInOrder(kMercuryVenus) &&
              RulesInOrder(kMarsNodes) && RulesInOrder(kSiblings) && RulesInOrder(kWomanMarriage) &&
              RulesInOrder(kHusband) && RulesInOrder(kChildren));

bool WomanInRussian(S s) { return s.Sex.Number() == 2 && Russian(s); }

}  // namespace

std::span<const RuleRow> FifthLordInFourthRules() { return kFifthLordInFourth; }
std::span<const RuleRow> RaraSignRules() { return kRaraSign; }
std::span<const RuleRow> MercuryVenusPlacementRules() { return kMercuryVenus; }
std::span<const RuleRow> MarsNodePlacementRules() { return kMarsNodes; }
std::span<const RuleRow> SiblingRules() { return kSiblings; }
std::span<const RuleRow> WomanMarriageRules() { return kWomanMarriage; }
std::span<const RuleRow> HusbandRules() { return kHusband; }
std::span<const RuleRow> ChildrenRules() { return kChildren; }

void InterpretFifthLordInFourth(ChartState& state, ChapterWriter& chapters) {
  RunRules(kFifthLordInFourth, state, chapters);
}

void InterpretRaraSignRules(ChartState& state, ChapterWriter& chapters) { RunRules(kRaraSign, state, chapters); }

void InterpretMercuryVenusPlacements(ChartState& state, ChapterWriter& chapters) {
  RuleCall call(state, chapters);
  call.Run(kMercuryVenus, 1, 5);
  if (Russian(state) && VenusInFourthSign(state)) RaiseCount2(state);
  call.Run(kMercuryVenus, 6, 7);  // rule 6 compares between the two raises
  if (Russian(state) && VenusInVirgo(state)) RaiseCount1(state);
  call.Run(kMercuryVenus, 8, 8);
}

void InterpretMarsNodePlacements(ChartState& state, ChapterWriter& chapters) { RunRules(kMarsNodes, state, chapters); }

void InterpretSiblingRules(ChartState& state, ChapterWriter& chapters) {
  RuleCall call(state, chapters);
  call.Run(kSiblings, 1, "3e");
  if (!call.Fired(3)) call.Run(kSiblings, 4, 4);  // the Russian sentence on brothers excludes this one
  call.Run(kSiblings, 5, "5e");
}

void InterpretWomanMarriageRules(ChartState& state, ChapterWriter& chapters) {
  if (!WomanInRussian(state)) return;
  RunRules(kWomanMarriage, state, chapters);
}

void InterpretHusbandRules(ChartState& state, ChapterWriter& chapters) {
  if (!WomanInRussian(state)) return;
  state.SiderealArray2[1] = static_cast<int16_t>(SignOfLongitude(state.NavamsaPos[0]));
  for (int k = 2; k <= 12; ++k) state.SiderealArray2[k] = static_cast<int16_t>(state.SiderealArray2[k - 1] % 12 + 1);
  RunRules(kHusband, state, chapters);
}

void InterpretChildrenRules(ChartState& state, ChapterWriter& chapters) { RunRules(kChildren, state, chapters); }

void InterpretPlacementChapters(ChartState& state, ChapterWriter& chapters) {
  InterpretFifthLordInFourth(state, chapters);
  InterpretRaraSignRules(state, chapters);
  InterpretMercuryVenusPlacements(state, chapters);
  InterpretMarsNodePlacements(state, chapters);
  InterpretSiblingRules(state, chapters);
  InterpretWomanMarriageRules(state, chapters);
  InterpretHusbandRules(state, chapters);
  InterpretChildrenRules(state, chapters);
}

}  // namespace zorvic
