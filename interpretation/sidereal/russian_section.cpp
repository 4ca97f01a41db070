#include "interpretation/sidereal/russian_section.h"

#include <cmath>

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/sidereal/sidereal_chart.h"
#include "interpretation/sidereal/sidereal_reads.h"

namespace zorvic {
namespace {

using namespace sidereal_reads;
using sidereal_reads::Sign;  // the function, not the type

// The last house of the sign, as the houses are tested 1 to 12.
int HouseOfSign(S s, int sign) {
  int found = 0;
  for (int k = 1; k <= 12; ++k)
    if (HS(s, k) == sign) found = k;
  return found;
}

bool RaraIn(S s, int house) { return RaraHouse(s) == house; }
bool JupiterIn(S s, int house) { return JupiterHouse(s) == house; }
// The lord of house k stands in house h by the sign it holds.
bool LordIn(S s, int lord, int house) { return HouseOfSign(s, LS(s, lord)) == house; }
int Division(S s) { return NakshatraDivision(SiderealPosition(s, kRara)); }
// The ruler of the Rara's sign.
int RaraDispositor(S s) { return s.ClassicalSignRuler[Sign(s, kRara)]; }
int Anareta(S s) { return static_cast<int>(s.AnaretaBody.Number()); }
double UnfavPhenomenal(S s, int body) { return s.UnfavPhenomenalAspects[body].Number(); }
double AspectCountMa(S s, int body) { return s.AspectCountMa[body].Number(); }

// Tests that two rules share.
bool FairFace(S s) {
  return Afetic(s, kVenus) > Afetic(s, kSaturn) && !Pag(s, kVenus) && Dob(s, kRara) && Dob(s, kVenus);
}
bool FarReachingPlans(S s) {
  return Afetic(s, kRara) > 90 && !Pag(s, kSun) && Karmic(s, kPluto) > 6 && Afetic(s, kUranus) > 55;
}
bool AstrologersPosition(S s) { return Fav(s, kUranus) > 17 && Afetic(s, kNeptune) > 45 && Afetic(s, kUranus) > 55; }
// A cardinal ascendant whose lord stands in a cardinal sign.
bool CardinalRisingAndLord(S s) { return OneOf(HS(s, 1), {10, 4, 1, 7}) && OneOf(LS(s, 1), {1, 4, 7, 10}); }
bool MarsInTheTenth(S s) { return Sign(s, kMars) == HS(s, 10); }

using namespace rule_notation;
// Sex <> 1: a woman's chart or one without a sex.
inline constexpr Gate NotMale{.sexes = Gate::kFemale | Gate::kSexNotGiven};

// clang-format off
// The Rara by its house: houses 1 and 2, and the first rules of house 3.
constexpr RuleRow kRaraHouse[] = {
    {1, Ru,
     [](S s) {
       return RaraIn(s, 1) && !Pag(s, kRara) && Dob(s, kRara) && Afetic(s, kVenus) > Afetic(s, kSaturn) &&
              Dob(s, kVenus) && Dob(s, kSaturn) && Dob(s, kSun);
     },
     Doc1, "Мягкий и романтичный характер. Приятные, любящие, популярные люди."},
    {2, Ru,
     [](S s) {
       return RaraIn(s, 1) && Afetic(s, kJupiter) > 70 && Fav(s, kMercury) > 8 && Afetic(s, kUranus) > 55 &&
              Afetic(s, kNeptune) > 50;
     },
     Doc9, "Значительная умственная активность, духовность. Вы любите путешествия и перемены, заботитесь о других."},
    {3, Ru,
     [](S s) {
       return RaraIn(s, 2) && Dob(s, kSaturn) && Afetic(s, kJupiter) > 65 && Dob(s, kJupiter) &&
              Afetic(s, kJupiter) > Afetic(s, kSaturn);
     },
     Doc4, "Происхождение из большой семьи, любитель поесть, умение распорядиться деньгами."},
    {4, Ru, [](S s) { return RaraIn(s, 2) && FairFace(s); }, Doc1, "Kрасивoе лицo."},
    {5, Ru, [](S s) { return RaraIn(s, 2) && !FairFace(s) && !Pag(s, kRara) && Afetic(s, kVenus) > 90; }, Doc1,
     "Прекрасное лицо."},
    {6, Ru,
     [](S s) {
       return RaraIn(s, 3) && Unfav(s, kRara) > 13 && Unfav(s, kMercury) > 18 && Karmic(s, kRara) < 0 &&
              Karmic(s, kMercury) < 0;
     },
     Doc1, "Переменчивое настроение, Вы плохо ладите сами с собой."},
    {7, Ru,
     [](S s) {
       return RaraIn(s, 3) && std::abs(Cosmic(s, kMercury)) > Cosmic(s, kSaturn) && Afetic(s, kMercury) > 85 &&
              Afetic(s, kJupiter) > 80;
     },
     Doc9, "Вы любите путешествия, часто меняете свои занятия."},
    {8, Ru,
     [](S s) {
       return RaraIn(s, 3) && Por(s, kMercury) && Afetic(s, kMars) > Afetic(s, kRara) && Pag(s, kMercury) &&
              Unfav(s, kMars) > Fav(s, kSaturn) && Unfav(s, kMercury) > 13;
     },
     Doc0, "Cсоры с родственниками."},
    {9, Ru,
     [](S s) {
       return RaraIn(s, 3) && Afetic(s, kSun) > 90 && Afetic(s, kVenus) > 95 && Fav(s, kMercury) > 9 &&
              Dob(s, kNeptune) && Fav(s, kVenus) > 13 && Dob(s, kSaturn) && Afetic(s, kJupiter) > 65 &&
              Karmic(s, kMercury) > 6;
     },
     Doc0, "Хорошие писатели, рассказчики, актеры и актрисы."},
    {10, Ru,
     [](S s) {
       return RaraIn(s, 3) && Karmic(s, kVenus) > 3 && Afetic(s, kMercury) > Afetic(s, kSaturn) &&
              Afetic(s, kVenus) > 99 && Karmic(s, kNeptune) > 4 && Cosmic(s, kMercury) > Cosmic(s, kRara);
     },
     Doc5, "Интерес к музыкe, танцам, драмe или пению, возможно карьера в одном из этих искусств."},
    {11, Ru,
     [](S s) {
       return RaraIn(s, 3) && Afetic(s, kPluto) > 70 && Cosmic(s, kMercury) > 20 && !Pag(s, kMercury) &&
              Afetic(s, kMercury) > 99 && Afetic(s, kUranus) > 75 && Dob(s, kMercury);
     },
     Doc0,
     "Возможна карьера в какой-либо области средств информации. Вы будете стремиться к позиции, влияющей на массы людей."},
};
// clang-format on

// clang-format off
// The Rara by its house, on from the last rule of house 3.
constexpr RuleRow kLaterRaraHouse[] = {
    {1, Ru& Male,
     [](S s) {
       return RaraIn(s, 3) && Afetic(s, kMars) > Afetic(s, kSaturn) && Afetic(s, kVenus) > Afetic(s, kSaturn) &&
              Afetic(s, kMars) > 75;
     },
     Doc8, "Cильные желания в отношении женщин."},
    {2, Ru,
     [](S s) {
       return RaraIn(s, 4) && Fav(s, kJupiter) > 9 && !Pag(s, kRara) && !Pag(s, kJupiter) && Dob(s, kSaturn) &&
              Afetic(s, kJupiter) > 70;
     },
     Doc0, "Вы будете часто менять место жительства, владеть имуществом и жить в прекрасных местах."},
    {3, Ru,
     [](S s) {
       return RaraIn(s, 4) && Karmic(s, kSaturn) > 0 && Karmic(s, kJupiter) > 6 && Dob(s, kMercury) &&
              Fav(s, kJupiter) > 9 && Afetic(s, kPluto) > 50 && Dob(s, kVenus) && !Pag(s, kJupiter);
     },
     Doc0,
     "Вы будете обладать прекрасными домами и различными средствами передвижения (автомобилями, яхтами, самолетами и т.п.)."},
    {4, Ru& After(3), [](S s) { return Dob(s, kPluto) && Dob(s, kRara) && Dob(s, kSun); }, Doc0,
     "Жизнь наполнена комфортом и роскошью."},
    {5, Ru,
     [](S s) { return RaraIn(s, 4) && Fav(s, kJupiter) > 9 && !Pag(s, kRara) && !Pag(s, kJupiter) && Dob(s, kSaturn); },
     Doc9,
     "Вы достигнете хорошей позиции и высокого статуса в своей карьере, получитe хорошее образование и высокую ученую степень."},
    {6, Ru& After(5), [](S s) { return Dob(s, kRara); }, Doc4,
     "Наследует материнское либо родовое имущество или богатство."},
    {7, Ru,
     [](S s) {
       return RaraIn(s, 4) && s.CrossTallyMutable.Number() > s.CrossTallyFixed.Number() &&
              Afetic(s, kMercury) > Afetic(s, kSaturn) && Afetic(s, kMercury) > 99 && Afetic(s, kUranus) > 65;
     },
     Doc0, "Вы меняете место своего проживания чаще, чем это необходимо."},
    {8, Ru, [](S s) { return RaraIn(s, 4) && Por(s, kRara) && Karmic(s, kRara) < 0; }, Doc4,
     "У матери не было своего молока, поэтому слабый и болезненный в детстве."},
    {9, Ru, [](S s) { return RaraIn(s, 7) && Afetic(s, kRara) > 90 && Afetic(s, kMercury) > 75; }, Doc4,
     "Вы часто меняете свое окружение, переменчивый характер, становясь то слишком сухими, то слишком эмоциональными."},
    {10, Ru,
     [](S s) {
       return RaraIn(s, 7) && Afetic(s, kVenus) > 99 && Afetic(s, kMercury) > Afetic(s, kSaturn) && Dob(s, kVenus) &&
              !Pag(s, kVenus);
     },
     Doc3, "Вы часто путешествуете на небольшие расстояния; хорошо одеваeтесь, привлекательны внешне."},
    {11, Ru, [](S s) { return RaraIn(s, 7) && Dob(s, kVenus) && Dob(s, kRara) && !Pag(s, kJupiter) && Pag(s, kVenus); },
     Doc0, "Aбсолютно преданный и никогда не уходит от супруга, невзирая на обстоятельства."},
    {12, Ru& After(11), [](S s) { return Pag(s, kRara) && s.StrongFlag[RaraDispositor(s)] < 1; }, Doc0,
     "Однако повторные браки вполне вероятны. Но до окончательного разрыва - верность супругу."},
    {13, Ru,
     [](S s) {
       return RaraIn(s, 8) && Unfav(s, kMercury) > Fav(s, kVenus) && Fav(s, kJupiter) > 6 && Karmic(s, kMercury) < 0 &&
              Cosmic(s, kMercury) < 0 && Afetic(s, kUranus) < 40 && Afetic(s, kMercury) < 40;
     },
     Doc0, "Kрепкое и сильное тело в сочетании со слабо развитым интеллектом."},
    {14, Ru, [](S s) { return RaraIn(s, 8) && Afetic(s, kUranus) > 45 && Afetic(s, kNeptune) > 55; }, Doc8,
     "Вы интересуетесь таинственным."},
    {15, Ru& Male, [](S s) { return RaraIn(s, 8) && Unfav(s, kRara) > 13 && Unfav(s, kVenus) > 13; }, Doc7,
     "Проблемы с женой."},
    {16, Ru,
     [](S s) {
       return RaraIn(s, 9) && Afetic(s, kMercury) > 65 && Afetic(s, kMercury) < 90 && Dob(s, kMercury) &&
              Dob(s, kSaturn);
     },
     Doc3, "Ум достаточно силен."},
    {17, Ru,
     [](S s) {
       return RaraIn(s, 9) && Fav(s, kVenus) > Unfav(s, kSaturn) && Afetic(s, kVenus) > 90 && Dob(s, kVenus) &&
              Fav(s, kVenus) > 9 && Karmic(s, kNeptune) > 4;
     },
     Doc5, "Привлекает творчество, искусство."},
    {18, Ru,
     [](S s) {
       return RaraIn(s, 9) && Dob(s, kJupiter) && Karmic(s, kJupiter) > 5 && Afetic(s, kSaturn) > 75 &&
              Afetic(s, kJupiter) > 60;
     },
     Doc9, "Заботa о процветании общества. Ум духовного или философского склада."},
    {19, Ru& After(18), [](S s) { return !Pag(s, kJupiter) && Fav(s, kJupiter) > 8; }, Doc9,
     "Вы получаете благоприятные возможности для дальних продолжительных путешествий."},
    {20, Ru& After(18),
     [](S s) {
       return Afetic(s, kSelena) > Afetic(s, kLilith) && !Pag(s, kJupiter) && !Pag(s, kVenus) &&
              Afetic(s, kNeptune) > 65 && Fav(s, kVenus) > 5;
     },
     Doc9, "Вы в высшей степени духовны и(ли) религиозны, ставите деятельность в этих областях превыше всего в жизни."},
    {21, Ru, [](S s) { return RaraIn(s, 9) && Dob(s, kSaturn) && Dob(s, kSun); }, Doc0,
     "Вы очень дороги своему отцу и получите от него большую помощь."},
    {22, Ru& After(21),
     [](S s) { return Dob(s, kSaturn) && Dob(s, kRara) && Karmic(s, kSun) > 4 && Cosmic(s, kSun) > 9; }, Doc0,
     "Отец будет добрым и любящим и может быть богат, удачлив и силен."},
    {23, Ru& Female,
     [](S s) {
       return RaraIn(s, 9) && Afetic(s, kNeptune) > 45 && !Pag(s, kVenus) && !Pag(s, kJupiter) && Dob(s, kRara) &&
              Dob(s, kSun);
     },
     Doc0, "Oдин или оба брачных партнера будут религиозны и чисты сердцем."},
    {24, Ru,
     [](S s) {
       return RaraIn(s, 10) && HS(s, 3) == Sign(s, kVenus) && Karmic(s, kMercury) > 0.9 && Fav(s, kMercury) > 3 &&
              Fav(s, kVenus) > 25 && Afetic(s, kMercury) > 99;
     },
     Doc3, "Будет брат."},
    {25, RuFull, [](S s) { return RaraIn(s, 10) && Fav(s, kMercury) > Unfav(s, kSaturn) && Afetic(s, kUranus) > 55; },
     Doc1, "К Вам приходят хорошие идеи."},
    {26, Ru,
     [](S s) {
       return RaraIn(s, 10) && Dob(s, kNeptune) && Afetic(s, kVenus) > 85 && Afetic(s, kNeptune) > 50 &&
              Dob(s, kRara) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 50;
     },
     Doc4, "Bы популярны, приветливые хозяева, хорошие родители, способны ухаживать за больными."},
    {27, Ru, [](S s) { return RaraIn(s, 10) && Dob(s, kSun) && Afetic(s, kSaturn) > 75 && Dob(s, kSaturn); }, Doc1,
     "Значительная продолжительность жизни."},
    {28, Ru,
     [](S s) {
       return RaraIn(s, 10) && Afetic(s, kNeptune) > 50 && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 50 &&
              Afetic(s, kMercury) > 99;
     },
     Doc9, "Участие в общественных или религиозных организациях. Способность вдохновлять общественность."},
    {29, Ru& After(28),
     [](S s) { return Dob(s, kVenus) && Fav(s, kMercury) > Unfav(s, kSaturn) && Afetic(s, kVenus) > 95; }, Doc1,
     "Уже в детстве или юности у Bac может быть прекрасная репутация или даже известность."},
    {30, Ru& After(29),
     [](S s) { return Karmic(s, kSelena) > Karmic(s, kLilith) && Afetic(s, kNeptune) > 50 && Afetic(s, kUranus) > 55; },
     Doc10,
     "В течение жизни могут быть изменения карьеры, но почти всегда она будет иметь отношение к какому-либо виду службы на благо народа. И эта деятельность всегда будет успешна."},
    {31, RuFull,
     [](S s) {
       return RaraIn(s, 10) && Afetic(s, kMercury) > 80 && Dob(s, kMercury) && Dob(s, kSaturn) && Dob(s, kJupiter) &&
              Fav(s, kSaturn) > Unfav(s, kRara);
     },
     Doc1, "Вы глубоко разумны, добродетельны и склонны к совершению хороших поступков."},
    {32, Ru, [](S s) { return RaraIn(s, 10) && !Pag(s, kRara) && !Pag(s, kVenus) && Dob(s, kVenus) && Dob(s, kRara); },
     Doc10, "Дела, связанные с матерью и женщинами, очень успешны."},
    {33, Ru& Male& After(32), [](S s) { return Afetic(s, kVenus) > 90 && Fav(s, kVenus) > Unfav(s, kSaturn); }, Doc7,
     "Cпокойнaя и приятная семейная жизнь."},
    {34, Ru, [](S s) { return RaraIn(s, 10) && Afetic(s, kSaturn) > 75; }, Doc1,
     "Вы любите свою профессию и можете посвящать работе чрезмерно много времени."},
    {35, Ru, [](S s) { return RaraIn(s, 11) && Afetic(s, kRara) > 99 && Dob(s, kSun); }, Doc0,
     "Дружелюбны, искусны в сферах деятельности, приносящих максимальную прибыль."},
    {36, Ru,
     [](S s) { return RaraIn(s, 11) && Afetic(s, kUranus) > 50 && Afetic(s, kSaturn) > 75 && Afetic(s, kRara) > 90; },
     Doc4, "У Вас много хороших друзей, но Вы предпочитаете жить отдельно от общества."},
    {37, Ru,
     [](S s) {
       return RaraIn(s, 11) && Fav(s, kVenus) > 8 && !Pag(s, kVenus) && Afetic(s, kJupiter) > 65 &&
              Karmic(s, kJupiter) > 5 && Fav(s, kJupiter) > Unfav(s, kSaturn);
     },
     Doc0, "Очаровательны внешне, влияние в обществе."},
    {38, Ru, [](S s) { return RaraIn(s, 11) && FarReachingPlans(s); }, Doc0,
     "Важные и далеко идущие планы и цели, которые, очень вероятно, Вы реализуете."},
    {39, Ru,
     [](S s) {
       return RaraIn(s, 11) && !FarReachingPlans(s) && Pag(s, kRara) && Karmic(s, kPluto) > 5 &&
              Fav(s, kSaturn) > Unfav(s, kSun);
     },
     Doc0, "Важные и далеко идущие планы и цели, которые Вы, реализуете, несмотря на невероятные трудности."},
    {40, Ru,
     [](S s) { return RaraIn(s, 11) && !FarReachingPlans(s) && Afetic(s, kJupiter) > 65 && Karmic(s, kPluto) > 5; },
     Doc0, "Aмбиции относятся к деятельности, связанной с общественностью, а также к достижению огромного богатства."},
    {41, Ru,
     [](S s) {
       return RaraIn(s, 11) && !Pag(s, kMercury) && Afetic(s, kMercury) > 80 && std::abs(Karmic(s, kUranus)) > 6 &&
              Fav(s, kMercury) > 8;
     },
     Doc0, "Сильный интеллект."},
    {42, Ru,
     [](S s) {
       return RaraIn(s, 11) && Dob(s, kMercury) && Afetic(s, kJupiter) > 65 && Dob(s, kSaturn) &&
              Fav(s, kJupiter) > 8 && Dob(s, kVenus);
     },
     Doc0, "Финансовые спекуляции будут успешны."},
    {43, Ru, [](S s) { return RaraIn(s, 11) && Afetic(s, kMercury) > 70; }, Doc2,
     "Доходы из нескольких различных источников."},
    {44, Ru, [](S s) { return RaraIn(s, 11) && Afetic(s, kPluto) > 65 && Afetic(s, kUranus) > 50; }, Doc0,
     "Hикогда не будет терять из виду свои далеко идущие планы, деятельность будет строиться исходя из этих планов."},
    {45, Ru,
     [](S s) {
       return RaraIn(s, 12) && Karmic(s, kNeptune) > 3 && Por(s, kMercury) && Afetic(s, kUranus) > 55 &&
              Unfav(s, kRara) > 13;
     },
     Doc9, "Ум немного не контролируем. Вы способны задумываться над духовными вопросами, верите в будущую жизнь."},
    {46, Ru,
     [](S s) {
       return RaraIn(s, 12) && OneOf(Anareta(s), {kSaturn, kPluto}) && Por(s, kPluto) && Unfav(s, kSaturn) > 19 &&
              Karmic(s, kSaturn) < -5;
     },
     Doc0, "Чрезвычайные трудности и страдания в жизни."},
    {47, Ru& Male, [](S s) { return RaraIn(s, 12) && Por(s, kRara) && Por(s, kVenus) && Karmic(s, kRara) < 0; }, Doc7,
     "Hеприятности могут исходить от женщин, жены или матери."},
};
// clang-format on

// clang-format off
// The Rara by its nakshatra.
constexpr RuleRow kRaraNakshatra[] = {
    {1, Ru,
     [](S s) {
       return Division(s) == 1 && Pag(s, kRara) && Afetic(s, kSun) > 90 && Afetic(s, kRara) > Afetic(s, kMars) &&
              Dob(s, kRara) && Dob(s, kSun) && Dob(s, kMercury) && Afetic(s, kRara) > 99;
     },
     Doc1,
     "Очень упрямы. Спокойны, тихий нрав, Вы способны доводить любое дело до конца, любитe свою семью, хотя упрямство создает массу проблем с близкими."},
    {2, Ru,
     [](S s) {
       return Division(s) == 1 && Dob(s, kRara) && Dob(s, kSun) && Karmic(s, kVenus) > 0 && Dob(s, kSaturn) &&
              Afetic(s, kSun) > 90;
     },
     Doc5, "Верны тем, кого любите, способны на самопожертвование."},
    {3, Ru, [](S s) { return Division(s) == 1 && Fav(s, kMercury) > 8; }, Doc1,
     "Вы хороший советчик, но не любите, когда советуют Вам."},
    {4, Ru,
     [](S s) {
       return Division(s) == 1 && Fav(s, kMercury) > 7 && Dob(s, kMercury) && Afetic(s, kRara) > Afetic(s, kSaturn);
     },
     Doc3, "Имеет развитый интеллект, но склонен делать из мухи слона."},
    {5, Ru,
     [](S s) {
       return Division(s) == 1 && Afetic(s, kPluto) > 70 && Por(s, kJupiter) && Por(s, kNeptune) && Unfav(s, kRara) > 9;
     },
     Doc0, "Период до 30 лет отмечен борьбой и постоянными препятствиями, даже в мелочах."},
    {6, Ru,
     [](S s) {
       return Division(s) == 1 && Afetic(s, kJupiter) > 65 && Dob(s, kSaturn) && Dob(s, kPluto) &&
              Afetic(s, kSun) > 99 && Dob(s, kRara);
     },
     Doc0, "С 30 до 55 лет - медленный (по Вашему мнению), но устойчивый и постоянный прогресс"},
    {7, Ru, [](S s) { return Division(s) == 1 && Por(s, kVenus) && Fav(s, kVenus) < 2; }, Doc2,
     "Oбычно скуп, но склонность свои желания выполнять любой ценой, поэтому расходы превышают доходы."},
    {8, Ru, [](S s) { return Division(s) == 1 && Fav(s, kSaturn) + UnfavPhenomenal(s, kRara) < 3; }, Doc4,
     "Могут быть холодные отношения с отцом"},
    {9, Ru,
     [](S s) { return Division(s) == 1 && Dob(s, kJupiter) && Dob(s, kMars) && Dob(s, kSun) && Dob(s, kSaturn); }, Doc6,
     "Здоровье хорошее."},
    {10, Ru& Female, [](S s) { return Division(s) == 2 && Unfav(s, kPluto) > Fav(s, kVenus); }, Doc0,
     "Подчиняются только мужчине, которым восхищаются, остальных - подавляют."},
    {11, Ru& Female,
     [](S s) {
       return Division(s) == 2 && Afetic(s, kMars) > 60 && Unfav(s, kMars) > Fav(s, kVenus) && Afetic(s, kPluto) > 55;
     },
     Doc7, "Немного агрессивны, муж должен быть терпеливым и снисходительным."},
    {12, Ru, [](S s) { return Division(s) == 10 && Unfav(s, kPluto) > 13 && Por(s, kSun) && Por(s, kMercury); }, Doc1,
     "Гордость и развитое эго."},
    {13, RuFull, [](S s) { return Division(s) == 10 && Dob(s, kMercury); }, Doc1,
     "Oтношения с людьми хорошо продуманы, Вы не хотите быть причиной беспокойства других."},
    {14, RuFull, [](S s) { return Division(s) == 10 && Afetic(s, kNeptune) > 50; }, Doc1,
     "В своих действиях Вы не ищете выгоды."},
    {15, Ru,
     [](S s) {
       return Division(s) == 10 && Por(s, kRara) && Afetic(s, kMercury) > 99 &&
              Karmic(s, kMercury) > Karmic(s, kSaturn);
     },
     Doc6, "Вам приходится часто менять место работы."},
    {16, Ru& Female, [](S s) { return Division(s) == 10 && Dob(s, kRara) && Dob(s, kVenus) && Fav(s, kVenus) > 18; },
     Doc0, "Красивые черты, огромная копна волос."},
    {17, Ru& Male,
     [](S s) {
       return Division(s) == 11 && Afetic(s, kRara) > Afetic(s, kMars) && Dob(s, kJupiter) && !Pag(s, kJupiter) &&
              Fav(s, kJupiter) > Unfav(s, kSaturn);
     },
     Doc0, "Щедры, часто дают в долг и не получают денег обратно."},
    {18, Ru& Male, [](S s) { return Division(s) == 11; }, Doc0, "Жизнь вдали от родины и родных."},
    {19, Ru, [](S s) { return Division(s) == 12 && Fav(s, kSaturn) > 85 && Dob(s, kSaturn); }, Doc0,
     "После 62 лет слава, богатство."},
    {20, Ru& Male,
     [](S s) {
       return Division(s) == 13 && Pag(s, kJupiter) && Pag(s, kVenus) && Fav(s, kJupiter) < Unfav(s, kSaturn) &&
              Afetic(s, kSaturn) > Afetic(s, kJupiter);
     },
     Doc2, "Нестабильное материальное положение."},
    {21, Ru& Male, [](S s) { return Division(s) == 13 && Dob(s, kRara) && Dob(s, kVenus) && !Pag(s, kRara); }, Doc7,
     "Жена – хорошая домохозяйка."},
    {22, Ru& NotMale,
     [](S s) {
       return Division(s) == 14 && Afetic(s, kUranus) > 45 && Fav(s, kVenus) > 17 && !Pag(s, kVenus) &&
              !Pag(s, kJupiter) && Dob(s, kVenus) && Dob(s, kRara);
     },
     Doc0, "Возможна карьера модели, киноактрисы."},
    {23, Ru& Female,
     [](S s) {
       return Division(s) == 15 && Afetic(s, kSun) > 99 && Fav(s, kJupiter) > 9 && Dob(s, kJupiter) &&
              !Pag(s, kJupiter) && Fav(s, kSun) > 8;
     },
     Doc0, "Может прийти известность."},
    {24, Ru, [](S s) { return Division(s) == 17 && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 55; }, Doc9,
     "Духовные наклонности. "},
    {25, Ru& Female,
     [](S s) {
       return Division(s) == 17 && Afetic(s, kVenus) > 80 && Dob(s, kVenus) && Dob(s, kRara) && Fav(s, kJupiter) > 5 &&
              Fav(s, kJupiter) < 9 && Karmic(s, kVenus) > 0;
     },
     Doc1,
     "Красивы, чистосердечны, открыты. Любят жить просто. Вы можете блистать на административной работе. Вас любят друзья; Вы интересуетесь музыкой и искусством."},
    {26, Ru& Female& After(25), [](S s) { return Dob(s, kChiron) && Dob(s, kSun) && Dob(s, kMercury); }, Doc4,
     "Добродетельны, преданны мужу, хорошие матери и воспитатели. Заботятся о родственниках. Возможны головные боли."},
    {27, Ru, [](S s) { return Division(s) == 19 && Dob(s, kJupiter) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 60; },
     Doc9, "Удача приходит вдалеке от родных мест, может быть за границей."},
    {28, Ru, [](S s) { return Division(s) == 19 && Unfav(s, kNeptune) > 13 && Unfav(s, kRara) > 9; }, Doc6,
     "Следует избегать дурманящих веществ, т.к. Вы быстро к ним привыкаете."},
    {29, RuFull& Male, [](S s) { return Division(s) == 20 && Dob(s, kMercury) && Afetic(s, kMercury) > 90; }, Doc3,
     "Привлекательны, умны, никто не может их переспорить. Упрямы, независимы, не любят подчиняться."},
    {30, Ru& Male, [](S s) { return Division(s) == 20; }, Doc4, "Большую часть жизни Вы проживете далеко от родины."},
    {31, Ru& Male& After(30), [](S s) { return Dob(s, kJupiter) && Sign(s, kSaturn) != HS(s, 5); }, Doc5,
     "У Вас будет не более 2-х детей."},
    {32, Ru& Male, [](S s) { return Division(s) == 21; }, Doc0, "В 28-32 лет – важные изменения в семейной жизни."},
    {33, Ru& Male, [](S s) { return Division(s) == 23 && Dob(s, kSun); }, Doc0,
     "Прогресс в карьере начинается уже с 24 лет."},
    {34, Ru& Male,
     [](S s) {
       return Division(s) == 24 && Dob(s, kSaturn) && Karmic(s, kSaturn) > 0 && Afetic(s, kUranus) > 55 &&
              Dob(s, kMars) && Afetic(s, kNeptune) > 55;
     },
     Doc0, "Из Bac получится хороший врач, психолог, астролог."},
    {35, Ru& Male,
     [](S s) {
       return Division(s) == 24 && !Pag(s, kJupiter) && Dob(s, kJupiter) && Fav(s, kJupiter) > 7 && Dob(s, kMercury) &&
              Karmic(s, kJupiter) > 5;
     },
     Doc0, "Oчень хорошее высшее образование."},
    {36, Ru& Male, [](S s) { return Division(s) == 26 && Dob(s, kVenus) && Dob(s, kRara); }, Doc7,
     "Стабильность и прогресс приходят после женитьбы."},
    {37, Ru& NotMale,
     [](S s) {
       return Division(s) == 26 && Fav(s, kJupiter) > 8 && Dob(s, kJupiter) && !Pag(s, kJupiter) && Dob(s, kSaturn) &&
              Dob(s, kVenus);
     },
     Doc0, "Подходит профессия адвоката, судьи, может стать хорошей медсестрой или врачом."},
};
// clang-format on

// clang-format off
// The lord of house 4 by the house of its sign.
constexpr RuleRow kLord4[] = {
    {1, Always, [](S s) { return LordIn(s, 4, 2) && Unfav(s, kChiron) > 9 && Afetic(s, kUranus) > 40; }, Doc1,
     "Вы предприимчивы или авантюрны. Хитрый и обманчивый характер."},
    {2, Always,
     [](S s) {
       return LordIn(s, 4, 2) && HS(s, 1) == 9 && Pag(s, kJupiter) && Pag(s, kRara) && Karmic(s, kJupiter) < 0 &&
              Unfav(s, kJupiter) > Fav(s, kSaturn) && Por(s, kPluto);
     },
     Doc0,
     "Разногласия в семье, умственное напряжение, потеря богатства и отцовской собственности, утрата материнского счастья, крупные споры, связанные с собственностью."},
    {3, Always,
     [](S s) {
       return LordIn(s, 4, 6) && Por(s, kMars) && Pag(s, Lord(s, 3)) && Por(s, kMercury) && Karmic(s, kMars) < -5;
     },
     Doc8, "Вы вовлекаетесь в ссору с жильцом (арендатором), живущим в Вашем доме."},
    {4, Always,
     [](S s) { return LordIn(s, 4, 6) && Unfav(s, kMars) > 8 && Unfav(s, kMercury) > 9 && Unfav(s, kUranus) > 9; },
     Doc8, "Несчастный случай, связанный с транспортным средством."},
    {5, Always,
     [](S s) {
       return LordIn(s, 4, 6) && OneOf(Anareta(s), {kMars, kSaturn, kPluto}) && HS(s, 1) == 2;
     },
     Doc8, "Большие неприятности и несчастные события."},
    {6, Always,
     [](S s) {
       return LordIn(s, 4, 8) && Karmic(s, kPluto) < 0 && Unfav(s, kPluto) > Fav(s, kJupiter) &&
              Unfav(s, kPluto) > Fav(s, kVenus);
     },
     Doc17, "Некоторое время Вам придется жить, скрываясь."},
    {7, Always,
     [](S s) {
       return LordIn(s, 4, 8) && Afetic(s, kPluto) > 45 && Afetic(s, kUranus) > 55 && Afetic(s, kNeptune) > 40;
     },
     Doc9, "Cпособность к оккультным и тому подобным наукам, интерес ко всему тайному."},
    {8, Always, [](S s) { return LordIn(s, 4, 8) && Por(s, kMars) && Por(s, kMercury); }, Doc3,
     "Ваше транспортное средство несомненно украдут или оно будет очень сильно повреждено в результате несчастного случая"},
    {9, After(8), [](S s) { return Pag(s, kJupiter); }, Doc11, "Hедостаток популярности."},
    {10, Always,
     [](S s) {
       return LordIn(s, 4, 8) && OneOf(HS(s, 1), {1, 11}) && Unfav(s, kLilith) > Fav(s, kSelena) &&
              Unfav(s, kSaturn) > 9 && Karmic(s, kSaturn) < 0;
     },
     Doc8, "Вы ощущаете поток зловещих мыслей."},
    {11, Always, [](S s) { return LordIn(s, 4, 8) && HS(s, 1) == 11; }, Doc1,
     "Hесколько подьемов и падений в своей жизни."},
    {12, Always,
     [](S s) {
       return LordIn(s, 4, 10) && s.CrossTallyMutable.Number() > s.CrossTallyCardinal.Number() && Fav(s, kSaturn) > 8 &&
              Afetic(s, kSaturn) > Afetic(s, kMercury) && Afetic(s, kSaturn) > Afetic(s, kUranus) &&
              Afetic(s, kSaturn) > Afetic(s, kPluto) && Dob(s, kJupiter) && Dob(s, kSaturn) &&
              Afetic(s, kMercury) > Afetic(s, kVenus) && Afetic(s, kMercury) > Afetic(s, kNeptune);
     },
     Doc10,
     "Вы будете заниматься торговлей товарами (молочная ферма, хлев, автомобиль), строительство зданий, строительные материалы, гражданское строительство, земледелие, сельское хозяйство и тому подобное."},
    {13, After(12), [](S s) { return Afetic(s, kJupiter) > 60 && !Pag(s, kJupiter) && Dob(s, kMercury); }, Doc10,
     "Эта торговля будет очень успешной."},
    {14, Always, [](S s) { return LordIn(s, 4, 10) && Por(s, kSaturn) && HS(s, 1) == 3; }, Doc10,
     "Hекоторые трудности а своей профессии."},
    {15, Always, [](S s) { return LordIn(s, 4, 12) && Afetic(s, kJupiter) > 55; }, Doc4,
     "Вы оставите свою родину и будете жить в каком-то другом городе или стране. Не будет счастья жить в родном доме на своей родине."},
    {16, After(15), [](S s) { return s.SiderealCount2 > s.SiderealCount1 && Fav(s, kJupiter) > Unfav(s, kSaturn); },
     Doc4, "Вы купите землю и дом не на своей родной земле, а в другом месте."},
    {17, After(15), [](S s) { return HS(s, 1) == 5 && Fav(s, kJupiter) > 8 && Por(s, kSaturn); }, Doc4,
     "Вы не можете найти страну, которая Вам нравится, и живете за границей в подавленном настроении."},
    {18, After(15), [](S s) { return HS(s, 1) == 5; }, Doc4,
     "Если Вы покидаете родную страну и живете в другой стране, то будете вынуждены уехать из нее в какой-то день."},
};
// clang-format on

// clang-format off
// The lord of house 5 by the house of its sign.
constexpr RuleRow kLord5[] = {
    {1, Always,
     [](S s) {
       return LordIn(s, 5, 4) && Afetic(s, kJupiter) > 65 && Karmic(s, kPluto) > 6 && Fav(s, kPluto) > 9 &&
              Afetic(s, kSun) > 90;
     },
     Doc0, "Будет или президентом, или министром, или наставником."},
    {2, Always, [](S s) { return LordIn(s, 5, 4) && HS(s, 1) == 3 && Por(s, kSaturn); }, Doc4,
     "Вы расстаетесь со своим отцом."},
    {3, Always,
     [](S s) { return LordIn(s, 5, 4) && HS(s, 1) == 3 && Por(s, kJupiter) && AspectCountMa(s, kJupiter) < 5; }, Doc9,
     "Вы встречаете препятствия в получении образования."},
    {4, After(3), NoTest, Doc4, "У отца сомнительный характер."},
    {5, Always,
     [](S s) {
       return LordIn(s, 5, 7) && HS(s, 1) != 7 && HS(s, 1) != 1 && Afetic(s, kJupiter) > 65 &&
              Fav(s, kMercury) > Unfav(s, kSaturn);
     },
     Doc9,
     "Вы прилагаете усилия, чтобы достичь в образовании степени бакалавра гуманитарных наук или магистра гуманитарных наук."},
    {6, Always, [](S s) { return LordIn(s, 5, 9) && !Pag(s, kJupiter) && Afetic(s, kSun) > 90 && Dob(s, kRara); },
     Doc10, "Вы будете писателем (или автором научных трудов), станете известным и прославите свою семью."},
    {7, Always, [](S s) { return LordIn(s, 5, 11) && Dob(s, kSun) && Afetic(s, kSun) > 90 && !Pag(s, kJupiter); },
     Doc10, "Вы будете известным писателем или автором научных трудов."},
};
// clang-format on

// clang-format off
// The lord of house 6 by the house of its sign.
constexpr RuleRow kLord6[] = {
    {1, Male, [](S s) { return LordIn(s, 6, 7) && Afetic(s, kMars) > 70 && Unfav(s, kRara) > Fav(s, kJupiter); }, Doc7,
     "Между Вами и Вашей супругой не будет гладких отношений и Вы будете жить в постоянном напряжении, ссорясь и воюя."},
    {2, Male& After(1),
     [](S s) {
       return Pag(s, kRara) && Unfav(s, kVenus) > 18 && Anareta(s) == kRara && Pag(s, kVenus) && Karmic(s, kRara) < -5;
     },
     Doc7, "Как следcтвие, супружеская жизнь становится отвратительной."},
    {3, Always,
     [](S s) {
       return LordIn(s, 6, 9) && Fav(s, kJupiter) > 9 && Karmic(s, kJupiter) > 7 &&
              Fav(s, kSaturn) > Unfav(s, kJupiter);
     },
     Doc2, "Вы будете торговать древесиной и камнями"},
    {4, Always,
     [](S s) {
       return LordIn(s, 6, 9) && Afetic(s, kMercury) > 75 && Unfav(s, kJupiter) > Fav(s, kMercury) &&
              Afetic(s, kPluto) > 50 && Unfav(s, kPluto) > Fav(s, kMercury) && Karmic(s, kJupiter) < 0;
     },
     Doc2, "Вы столкнетесь с неустойчивостью в торговле ( в профессии)."},
    {5, Always, [](S s) { return LordIn(s, 6, 12) && s.BeneficPoints[kSun] < 1 && s.MaleficPoints[kVenus] < -2; }, Doc0,
     "Опасность - деньги тратятся на пороки."},
};
// clang-format on

// clang-format off
// The lord of house 7 by the house of its sign.
constexpr RuleRow kLord7[] = {
    {1, Male, [](S s) { return LordIn(s, 7, 1); }, Doc7, "Жена не будет повиноваться Вам."},
    {2, Male, [](S s) { return LordIn(s, 7, 1) && s.BeneficPoints[Lord(s, 7)] > 1 && s.MaleficPoints[Lord(s, 7)] < 1; },
     Doc7, "Если у Вашей жены будет младшая сестра, у Вас с ней будут хорошие отношения."},
};
// clang-format on

// clang-format off
// The lord of house 8 by the house of its sign.
constexpr RuleRow kLord8[] = {
    {1, Always,
     [](S s) {
       return LordIn(s, 8, 5) && OneOf(HS(s, 1), {11, 6, 3, 5}) && Afetic(s, kSaturn) > Afetic(s, kJupiter);
     },
     Doc5, "У Вас будет немного детей, будете долго жить и будете богатым."},
    {2, Always,
     [](S s) {
       return LordIn(s, 8, 5) && OneOf(HS(s, 1), {11, 6, 3, 5}) && Afetic(s, kUranus) > 45 && Afetic(s, kSaturn) > 75 &&
              Fav(s, kMercury) > 8;
     },
     Doc3, "Вы будете изучать историю и древние языки, такие как иврит, латынь, греческий, Санскрит или подобные."},
    {3, Always, [](S s) { return LordIn(s, 8, 5) && HS(s, 1) == 12 && Afetic(s, kSaturn) > 75; }, Doc10,
     "Возможно, Вы будете инженером горного дела."},
};
// clang-format on

// clang-format off
// The lord of house 12 by the house of its sign.
constexpr RuleRow kLord12[] = {
    {1, Always,
     [](S s) {
       return LordIn(s, 12, 5) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 65 && Afetic(s, kSun) > 85 &&
              Afetic(s, kUranus) > 55;
     },
     Doc9,
     "Вы будете преданы старшим и учителям, будет сила духа <смелость>, Вы будете духовным или религиозным, щедрым и знающим."},
};
// clang-format on

// clang-format off
// The lord of house 10 by the house of its sign.
constexpr RuleRow kLord10[] = {
    {1, Always, [](S s) { return LordIn(s, 10, 1); }, Statist, "", {}, RaiseCount2},
    {2, Always,
     [](S s) { return LordIn(s, 10, 1) && Fav(s, kMercury) > 8 && Afetic(s, kJupiter) > 65 && Afetic(s, kSun) > 90; },
     Doc10, "Вы будете знающим, известным."},
    {3, Always, [](S s) { return LordIn(s, 10, 1) && Unfav(s, kRara) > 13; }, Doc6, "Обеспокоенность головной болью."},
    {4, Always, [](S s) { return LordIn(s, 10, 1) && HS(s, 1) == 10; }, Doc10, "Возможно, Вы станете инженером."},
    {5, Always, [](S s) { return LordIn(s, 10, 4); }, Statist, "", {}, RaiseCount2},
    {6, Always,
     [](S s) {
       return LordIn(s, 10, 4) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 70 && Dob(s, kSaturn) && Dob(s, kRara);
     },
     Doc4, "У Вас будут транспортные средства, земли и дома, Вы будете добродетельным и богатым."},
    {7, Always,
     [](S s) {
       return LordIn(s, 10, 4) && Afetic(s, kSaturn) > 70 && Fav(s, kSaturn) > 8 &&
              Cosmic(s, kSaturn) > Cosmic(s, kVenus) && Afetic(s, kSaturn) > Afetic(s, kVenus);
     },
     Doc10,
     "B основном Вы выбираете профессию, связанную с автомобилями, строительными материалами, земледелием, сельским хозяйством, производством молочных продуктов, молочными фермами, молочными магазинами, маслодельнями или тому подобным."},
    {8, Always,
     [](S s) {
       return LordIn(s, 10, 4) && Afetic(s, kVenus) > 99 && Afetic(s, kSaturn) > 70 && !Pag(s, kRara) &&
              !Pag(s, kJupiter) && Dob(s, kMercury) && Afetic(s, kJupiter) > 65;
     },
     Doc0, "Мудрый государственный деятель, ученый, профессор, писатель, педагог, актер и тому подобное."},
    {9, Always, [](S s) { return LordIn(s, 10, 6); }, Statist, "", {}, RaiseCount1},
    {10, Always,
     [](S s) {
       return LordIn(s, 10, 8) && Afetic(s, kMercury) > Afetic(s, kVenus) && Afetic(s, kPluto) > 75 &&
              Fav(s, kSaturn) > 8 && Afetic(s, kSaturn) > Afetic(s, kVenus);
     },
     Doc10,
     "Если Вы выберете профессию, связанную с отходами, минеральными веществами, компаниями по страхованию жизни, кожаными товарами и тому подобным, то добьется особенного успеха; в противном случае Вы терпите большую неудачу в своей профессии."},
    {11, Always, [](S s) { return LordIn(s, 10, 9) && HS(s, 1) != 10; }, Statist, "", {}, RaiseCount2},
};
// clang-format on

// clang-format off
// The lord of house 11 by the house of its sign.
constexpr RuleRow kLord11[] = {
    {1, Always, [](S s) { return LordIn(s, 11, 1); }, Statist, "", {}, RaiseCount2},
    {2, Always, [](S s) { return LordIn(s, 11, 2); }, Statist, "", {}, RaiseCount2},
    {3, Always,
     [](S s) {
       return LordIn(s, 11, 4) && s.BeneficPoints[kSaturn] > 1 && Dob(s, kRara) && Dob(s, kSaturn) &&
              Cosmic(s, kSaturn) > Cosmic(s, kNeptune);
     },
     Doc2,
     "Вы заработаете богатство через продажу и покупку земель, транспорт, земледелие, сельское хозяйство, детские сады, питомники, рассадники или тому подобное."},
    {4, Male,
     [](S s) {
       return LordIn(s, 11, 7) && Afetic(s, kUranus) > 55 && Afetic(s, kMars) > 70 &&
              Afetic(s, kVenus) > Afetic(s, kSaturn);
     },
     Doc7, "Cвободолюбив, добродетелeн, чувственeн и будет жить под управлением своей жены."},
    {5, Always, [](S s) { return LordIn(s, 11, 9); }, Statist, "", {}, RaiseCount2},
};
// clang-format on

// clang-format off
// After the lords: the ascendant and its lord, children by sex, Mars in the
// tenth sign and Saturn in the eleventh.
constexpr RuleRow kLordsClosing[] = {
    {1, Always, [](S s) { return Sign(s, kSun) == 3 && Sign(s, kJupiter) == 3; }, Doc5, "Birth of two male children"},
    {2, Always,
     [](S s) {
       return OneOf(Sign(s, kMercury), {6, 12}) && Sign(s, kVenus) == 12 && Sign(s, kMars) == 12 &&
              Sign(s, kRara) == 12;
     },
     Doc5, "Two female children will be born"},
    {3, Always,
     [](S s) {
       return CardinalRisingAndLord(s) && Cosmic(s, kJupiter) > Cosmic(s, kSaturn) &&
              Afetic(s, kMercury) > Afetic(s, kSaturn) && Cosmic(s, kMercury) > Cosmic(s, kSaturn) &&
              Karmic(s, kJupiter) > 0;
     },
     Doc9, "Вы любите странствовать и переезжать."},
    {4, Always,
     [](S s) {
       return CardinalRisingAndLord(s) && Afetic(s, kJupiter) > 65 && Fav(s, kJupiter) > 8 &&
              Afetic(s, kJupiter) > Afetic(s, kSaturn);
     },
     Doc2,
     "Вы будете зарабатывать на жизнь в чужих странах ( место зарабатывания средств к существованию не будет одним и это не будет постоянное место.)."},
    {5, Always, MarsInTheTenth, Statist, "", {}, RaiseCount2},
    {6, Always,
     [](S s) {
       return MarsInTheTenth(s) && Afetic(s, kVenus) > 90 && Karmic(s, kMars) > 2 && Afetic(s, kPluto) > 45 &&
              Karmic(s, kSun) > 5 && Afetic(s, kSun) > 80 && Afetic(s, kUranus) > 55 && Dob(s, kJupiter);
     },
     Doc0,
     "Вы будете очень квалифицированы в своей профессии, будете наслаждаться огромным успехом и своими достижениями."},
    {7, After(6), NoTest, Doc0,
     "Вы амбициозны, будете стремиться стать руководителем. Вас будет привлекать военная область, спорт, механика или какая-либо техническая область, такая как черчение, инженерная работа, компьютеры и т.д."},
    {8, After(6), NoTest, Doc0, "Достижение личного успеха. Вы будете очень уважаемы и могущественны."},
    {9, After(6), NoTest, Doc0,
     "Вы будете совершать хорошие дела для своего коллектива, будете руководствоваться не только личной выгодой."},
    {10, Always,
     [](S s) {
       return Sign(s, kSaturn) == HS(s, 11) && Karmic(s, kPluto) > 4 && Afetic(s, kVenus) > 90 &&
              Karmic(s, kMars) > 1 && Afetic(s, kPluto) > 45 && Karmic(s, kSun) > 5 && Afetic(s, kSun) > 80 &&
              Afetic(s, kUranus) > 65 && Dob(s, kJupiter);
     },
     Doc0,
     "Вы будете мудрым, зрелым и сильным. У Вас будут лидерские способности, Вы будете обладать огромной властью."},
    {11, After(10), NoTest, Doc0,
     "Вы можете быть связаны с правительством и получить помощь от выдающихся персон и авторитетных личностей."},
    {12, After(10), NoTest, Doc11, "У Вас будет много влиятельных, сильных или духовных друзей."},
    {13, After(10), NoTest, Statist, "", {}, RaiseCount2},
    {14, After(10), [](S s) { return !Pag(s, kJupiter); }, Doc0, "Вы уважаемы и влиятельны."},
    {15, After(10), [](S s) { return Afetic(s, kSaturn) > 60 && Karmic(s, kPluto) > 5; }, Doc0,
     "У Вас далеко идущие планы и высокие амбиции, Вы будете удачливы и стойки в их реализации, однако это потребует времени."},
};
// clang-format on

// clang-format off
// Jupiter by its house.
constexpr RuleRow kJupiterHouse[] = {
    {1, Ru, [](S s) { return JupiterIn(s, 1) && Fav(s, kJupiter) > 9 && Afetic(s, kPluto) > 70; }, Doc9,
     "У Вас могут быть служащие, ученики или последователи."},
    {2, Ru, [](S s) { return JupiterIn(s, 7) && !Pag(s, kJupiter) && Dob(s, kJupiter) && Dob(s, kSun); }, Doc0,
     "Из всех членов своей семьи Вы займете самое высокое положение."},
    {3, Ru& Male,
     [](S s) {
       return JupiterIn(s, 7) && Dob(s, kMercury) && !Pag(s, kJupiter) && Dob(s, kVenus) && Dob(s, kRara) &&
              !Pag(s, kRara);
     },
     Doc0, "Целомудреннaя супругa. Получение денег благодаря браку и посредством перевозки товаров."},
    {4, Ru, [](S s) { return JupiterIn(s, 7) && Dob(s, kSaturn) && !Pag(s, kJupiter) && s.StrongFlag[kJupiter] >= 1; },
     Doc7, "Супруг может быть религиозен, очень духовен или будет любить философию."},
    {5, Ru& Male, [](S s) { return JupiterIn(s, 8) && Afetic(s, kVenus) > 99 && Dob(s, kVenus); }, Doc8,
     "Cексуально силен и очень сексуально привлекателен."},
    {6, Ru& Female,
     [](S s) {
       return JupiterIn(s, 8) && Cosmic(s, kMars) > Cosmic(s, kSaturn) && Afetic(s, kMars) > Afetic(s, kSaturn);
     },
     Doc8, "Cексуально сильна, очень сексуально привлекательна."},
    {7, Ru, [](S s) { return JupiterIn(s, 8) && Pag(s, kJupiter) && Por(s, kRara) && Pag(s, kRara); }, Doc5,
     "Mожет быть мало детей или трудности в отношениях с ними."},
    {8, Ru& After(7),
     [](S s) {
       return Karmic(s, kLilith) > Karmic(s, kSelena) && Karmic(s, kNeptune) < 0 && Cosmic(s, kNeptune) < 0 &&
              Fav(s, kJupiter) < 4 && Afetic(s, kSaturn) < 55;
     },
     Doc9, "Может не быть должного уважения к религии."},
    {9, Ru& After(7), [](S s) { return Afetic(s, kNeptune) > 54 && Afetic(s, kUranus) > 55; }, Doc9,
     "Вы интересуетесь оккультной или метафизической областями."},
    {10, Ru, [](S s) { return JupiterIn(s, 8) && AstrologersPosition(s); }, Doc9,
     "Превосходная позиция планет для астрологов. Однако отсутствие богатства."},
    {11, Ru, [](S s) { return JupiterIn(s, 8) && AstrologersPosition(s); }, Doc3,
     "Вы глубоко знающи и хорошо помните информацию."},
    {12, Ru, [](S s) { return JupiterIn(s, 8) && Por(s, kRara) && Karmic(s, kJupiter) < 0 && Pag(s, kRara); }, Doc2,
     "Заработки своим собственным трудом ( с неба ничего не сыпится )."},
    {13, Ru, [](S s) { return JupiterIn(s, 8) && Por(s, kSun) && Pag(s, kJupiter) && Por(s, kVenus); }, Doc4,
     "Могут быть трудности с отцом, Гуру, или духовным учителем."},
    {14, Ru,
     [](S s) { return JupiterIn(s, 8) && Por(s, kVenus) && Por(s, kRara) && Unfav(s, kSaturn) > Fav(s, kVenus); }, Doc7,
     "В браке отсутствие стабильности."},
    {15, Ru,
     [](S s) {
       return JupiterIn(s, 8) && Karmic(s, kSaturn) < -3 && Por(s, kSaturn) && Pag(s, kJupiter) && Por(s, kJupiter) &&
              Karmic(s, kJupiter) < -4;
     },
     Doc6, "Cклонны к болезням печени, аллергии или недиагностируемым болезням."},
    {16, Ru,
     [](S s) {
       return JupiterIn(s, 9) && Dob(s, kSaturn) && Dob(s, kRara) && !Pag(s, kRara) && !Pag(s, kJupiter) &&
              s.BeneficPoints[kJupiter] > 5 && Dob(s, kSun) && Afetic(s, kJupiter) > 65;
     },
     Doc4, "Отец может быть религиозен или склонен к философии."},
    {17, Ru,
     [](S s) {
       return JupiterIn(s, 10) && Afetic(s, kJupiter) > 65 && Karmic(s, kJupiter) > 5 && !Pag(s, kJupiter) &&
              Dob(s, kJupiter);
     },
     Doc0, "Вы получаете поддержку от какого-либо влиятельного или знаменитого человека."},
    {18, Ru,
     [](S s) {
       return JupiterIn(s, 11) && !Pag(s, kJupiter) && Afetic(s, kJupiter) > 50 && Karmic(s, kNeptune) > 4 &&
              Karmic(s, kUranus) > 2 && Dob(s, kUranus) && Cosmic(s, kUranus) > 4;
     },
     Doc11, "Глубоко знающие, духовные или богатые друзья."},
    {19, Ru& After(18), [](S s) { return Afetic(s, kPluto) > 55; }, Doc11,
     "Амбиции и мечты личности чрезвычайно значительны и поэтому имеют огромное влияние на общество."},
    {20, Ru,
     [](S s) {
       return JupiterIn(s, 11) && Afetic(s, kUranus) > 45 && Cosmic(s, kJupiter) < 0 &&
              Fav(s, kUranus) > Unfav(s, kSaturn);
     },
     Doc11,
     "Главным образом Вы будете дружить с людьми выше по социальному или финансовому положению либо интеллектуальному уровню, шанс слышать достигших самоосознания личностей."},
    {21, Ru,
     [](S s) {
       return JupiterIn(s, 11) && Karmic(s, kUranus) > 2 && Afetic(s, kNeptune) > 27 && Fav(s, kUranus) > 6 &&
              Afetic(s, kUranus) > 45;
     },
     Doc2, "Побочные доходы от астрологии или от смежных дисциплин."},
    {22, Ru& After(21), [](S s) { return Afetic(s, kUranus) > 55 && Karmic(s, kJupiter) > 5 && !Pag(s, kJupiter); },
     Doc2, "Побочные доходы от преподавания и частных инвестиций."},
    {23, Ru,
     [](S s) {
       return JupiterIn(s, 11) && s.ChartHarmoniousTotal.Number() > s.ChartTenseTotal.Number() &&
              Afetic(s, kNeptune) > 25 && Fav(s, kUranus) > 6 && Dob(s, kUranus);
     },
     Doc9,
     "Позиция планет удачна для материальных желаний, однако главные Ваши цели могут относиться к религии, духовности или высшему знанию."},
    {24, Ru, [](S s) { return JupiterIn(s, 11) && Afetic(s, kJupiter) > 50 && Dob(s, kJupiter); }, Doc2,
     "Xранят деньги в банках, достаточно предусмотрительны в финансовых делах."},
    {25, Ru,
     [](S s) {
       return JupiterIn(s, 12) && Por(s, kSaturn) && Karmic(s, kLilith) > Karmic(s, kSelena) && Por(s, kJupiter) &&
              Afetic(s, kNeptune) < 35 && Afetic(s, kMercury) > Afetic(s, kNeptune) && Afetic(s, kUranus) < 40;
     },
     Doc9, "Может быть равнодушие к религии, философии и высшему знанию."},
    {26, Ru, [](S s) { return JupiterIn(s, 12) && Pag(s, kJupiter) && Por(s, kJupiter) && Cosmic(s, kJupiter) < 0; },
     Doc9, "Могут быть перерывы или трудности в учении, если Вы поступите в колледж."},
};
// clang-format on

static_assert(RulesInOrder(kRaraHouse) && RulesInOrder(kLaterRaraHouse) && RulesInOrder(kRaraNakshatra) &&
              RulesInOrder(kLord4) && RulesInOrder(kLord5) && RulesInOrder(kLord6) && RulesInOrder(kLord7) &&
              RulesInOrder(kLord8) && RulesInOrder(kLord12) && RulesInOrder(kLord10) && RulesInOrder(kLord11) &&
              RulesInOrder(kLordsClosing) && RulesInOrder(kJupiterHouse));

// The lords in the order the chapter takes them.
constexpr int kLordOrder[] = {4, 5, 6, 7, 8, 12, 10, 11};

}  // namespace

int RaraHouse(const ChartState& state) { return HouseOfSign(state, sidereal_reads::Sign(state, kRara)); }
int JupiterHouse(const ChartState& state) { return HouseOfSign(state, sidereal_reads::Sign(state, kJupiter)); }

int NakshatraDivision(double longitude) {
  for (int n = 1; n <= 27; ++n) {
    const bool above_lower = n == 1 || DegreesAndMinutes((n - 1) * 800) < longitude;
    if (above_lower && longitude < DegreesAndMinutes(n * 800)) return n;
  }
  return 0;
}

std::span<const RuleRow> RaraHouseRules() { return kRaraHouse; }
std::span<const RuleRow> LaterRaraHouseRules() { return kLaterRaraHouse; }
std::span<const RuleRow> RaraNakshatraRules() { return kRaraNakshatra; }
std::span<const RuleRow> HouseLordClosingRules() { return kLordsClosing; }
std::span<const RuleRow> JupiterHouseRules() { return kJupiterHouse; }

std::span<const RuleRow> HouseLordBySignRules(int lord) {
  switch (lord) {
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

void InterpretRaraHouseRules(ChartState& state, ChapterWriter& chapters) {
  if (!Russian(state)) return;
  RunRules(kRaraHouse, state, chapters);
  // Before the house's rules, whatever they give.
  const int house = RaraHouse(state);
  if (house == 4) RaiseCount2(state);
  if (house == 12) RaiseCount1(state);
  RunRules(kLaterRaraHouse, state, chapters);
  InterpretRaraNakshatra(state, chapters);
}

void InterpretRaraNakshatra(ChartState& state, ChapterWriter& chapters) {
  if (Russian(state)) RunRules(kRaraNakshatra, state, chapters);
  InterpretHouseLordsBySign(state, chapters);
}

void InterpretHouseLordsBySign(ChartState& state, ChapterWriter& chapters) {
  for (int lord : kLordOrder) RunRules(HouseLordBySignRules(lord), state, chapters);
  RunRules(kLordsClosing, state, chapters);
}

void InterpretJupiterHouseRules(ChartState& state, ChapterWriter& chapters) {
  if (!Russian(state)) return;
  if (JupiterHouse(state) == 11) RaiseCount2(state);
  RunRules(kJupiterHouse, state, chapters);
}

void RussianRaraAndJupiterSection(ChartState& state, ChapterWriter& chapters) {
  if (!Russian(state)) return;
  InterpretRaraHouseRules(state, chapters);
  InterpretJupiterHouseRules(state, chapters);
}

}  // namespace zorvic
