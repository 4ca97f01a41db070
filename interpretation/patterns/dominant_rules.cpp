#include "interpretation/patterns/dominant_rules.h"

#include "interpretation/common/rule_call.h"

// Tables laid out by hand.
// clang-format off

// Each routine's rules in the order it runs them. Every rule writes only in
// Russian; the Sun's and the first three of Pluto's only in the full report.

namespace zorvic::patterns {
namespace {

using namespace rule_notation;
using namespace rule_terms;

// Mars. Rules 6 to 9 stay open in an express report.
constexpr Term kMars1[] = {ZoneTally1 > ZoneTally2, KarmicStatus(Pluto) > KarmicStatus(Saturn)};
constexpr Term kMars2[] = {AfeticStatus(Mars) > 80, KarmicStatus(Pluto) > KarmicStatus(Saturn), ZoneTally1 > ZoneTally2,
                           CosmicStatus(Mars) > CosmicStatus(Saturn)};
constexpr Term kMars3[] = {KindnessMark(Mars) == "DOB", ZoneTally1 > ZoneTally2,
                           FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn),
                           FavAspectTotal(Pluto) > UnfavAspectTotal(Mars)};
constexpr Term kMars4[] = {AnaretaBody == DominantBody, KindnessMark(Uranus) == "POR", KarmicStatus(Mars) < -4,
                           AfeticStatus(Pluto) > 65, UnfavAspectTotal(Mars) > 13, UnfavAspectTotal(Pluto) > 15,
                           UnfavAspectTotal(Saturn) > 18};
constexpr Term kMars5[] = {PagMarker(Jupiter) == "PAG", AfeticStatus(Pluto) > AfeticStatus(Rara)};
constexpr Term kMars6[] = {UnfavAspectTotal(Mars) > 13, ZoneTally1 > ZoneTally2, UnfavAspectTotal(Saturn) > 13,
                           KindnessMark(Pluto) == "POR"};
constexpr Term kMarsStepA[] = {AnaretaBody == DominantBody, UnfavAspectTotal(Mars) > 18,
                               AfeticStatus(Mars) > AfeticStatus(Rara)};
constexpr Term kMars7[] = {AfeticStatus(Pluto) > AfeticStatus(Rara), UnfavAspectTotal(Saturn) > 8,
                           UnfavAspectTotal(Mercury) > 13};
constexpr Term kMars8[] = {UnfavAspectTotal(Rara) > 9, KindnessMark(Mercury) == "POR", UnfavAspectTotal(Saturn) > 13,
                           KindnessMark(Uranus) == "POR", KarmicStatus(Mercury) < 0};
constexpr Term kMars9[] = {UnfavAspectTotal(Venus) > 13, UnfavAspectTotal(Pluto) > 13};
constexpr RuleRow kDominantMars[] = {
    {1, RuFull, NoTest, Doc1, "Острое восприятие всех жизненных ситуаций, даже самых мелких, и мгновенная реакция на них.", kMars1},
    {2, RuFull, NoTest, Doc1, "Постоянная активность, переход от обороны в наступление, стремление всегда наносить упреждающий удар.", kMars2},
    {3, RuFull, NoTest, Doc1, "Cпособность энергичного наступления на жизнь. При этом Ваши усилия встречают поддержку и приносят ощутимые результаты.", kMars3},
    {4, Ru, NoTest, Doc1, "Cтрашная жизнь с резкими переломами, с неожиданными переворотами.", kMars4},
    {5, Ru & After(4), NoTest, Doc1, "Жизнь будет наполнена катастрофами, ужасающими трагедийными ситуациями.", kMars5},
    {6, Ru, NoTest, Doc8, "На 'Вашу голову' падают трудности и лишения. Вы живете в постоянной борьбе, и Вам все время приходится защищаться.", kMars6},
    {"6a", Always, NoTest, Statist, GateOnly, kMarsStepA},  // step A
    {7, Ru & Male & After("6a"), NoTest, Doc1, "Вы будете вынуждены постоянно участвовать в драках, которые нередко заканчиваются травмами.", kMars7},
    {8, Ru & After(7), NoTest, Doc1, "Отрицательное воздействие на формирование психики, злая, разрушительная воля и упрямство.", kMars8},
    {9, Ru & After(8), NoTest, Doc1, " Hенависть, порочные страсти и злобность.", kMars9},
};

// The Sun.
constexpr Term kSun1[] = {AfeticStatus(Sun) > 90, CosmicStatus(Jupiter) > 9};
constexpr Term kSun2[] = {ChartHarmoniousTotal > ChartTenseTotal, PagMarker(Jupiter) != "PAG",
                          KindnessMark(Mars) == "DOB", KindnessMark(Sun) == "DOB", AfeticStatus(Jupiter) > 65};
constexpr Term kSun3[] = {AnaretaBody == Sun, KarmicStatus(Saturn) < 0, PagMarker(Jupiter) == "PAG",
                          UnfavAspectTotal(Saturn) > 19, UnfavAspectTotal(Pluto) > 13};
constexpr Term kSun4[] = {AfeticStatus(Pluto) > 55, UnfavAspectTotal(Pluto) > 18, DominantBody == AnaretaBody,
                          KindnessMark(Mars) == "POR", KindnessMark(Sun) == "POR"};
constexpr Term kSun5[] = {AfeticStatus(Mercury) > AfeticStatus(Saturn), KindnessMark(Sun) == "POR",
                          KindnessMark(Mercury) == "POR", CrossTallyMutable > CrossTallyCardinal};
constexpr RuleRow kDominantSun[] = {
    {1, RuFull, NoTest, Doc1, "Яркие в жизни события.", kSun1},
    {2, RuFull, NoTest, Doc1, "Жизнь будет насыщена добрыми событиями, наполнена интересам к своему делу, на которое у Вас постоянно хватает сил и энергии.", kSun2},
    {3, RuFull, NoTest, Doc1, "Hежелательный эгоцентризм, осмеяние и оплевывание со стороны окружающих, дурная репутация и проблемы со здоровьем.", kSun3},
    {4, RuFull, NoTest, Doc8, "Вы становитесь центром жизненных ситуаций, работающих против Вас.", kSun4},
    {5, RuFull, NoTest, Doc8, "Растрата жизненных сил впустую, на всякие мелочи, энергия рассеивается, так и не принося плодов.", kSun5},
};

// The Rara.
constexpr Term kRara1[] = {AfeticStatus(Mercury) > AfeticStatus(Saturn), AfeticStatus(Mercury) > 99,
                           CrossTallyMutable > CrossTallyCardinal, CrossTallyMutable > CrossTallyFixed,
                           KarmicStatus(Rara) > KarmicStatus(Saturn), CosmicStatus(Rara) > CosmicStatus(Saturn),
                           ElementTallyAir > ElementTallyEarth, CosmicStatus(Mercury) > CosmicStatus(Saturn),
                           AfeticStatus(Saturn) < 45};
constexpr Term kRara2Third[] = {FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn), KindnessMark(Rara) == "DOB",
                                KindnessMark(Mercury) == "DOB", CrossTallyMutable > CrossTallyCardinal,
                                InHouse(Rara, 3)};
constexpr Term kRara2Ninth[] = {KindnessMark(Mercury) == "DOB", KindnessMark(Rara) == "DOB",
                                CrossTallyMutable > CrossTallyCardinal, InHouse(Rara, 9)};
bool RaraTravels(const ChartState& s) { return TermsHold(kRara2Third, s) || TermsHold(kRara2Ninth, s); }
constexpr Term kRara3[] = {AfeticStatus(Neptune) < 40, CosmicStatus(Mercury) > CosmicStatus(Saturn),
                           AfeticStatus(Mercury) > AfeticStatus(Saturn), KindnessMark(Rara) == "DOB",
                           KindnessMark(Mercury) == "DOB", CrossTallyMutable > CrossTallyCardinal};
constexpr Term kRara4[] = {KindnessMark(Rara) == "POR", KindnessMark(Pluto) == "POR", KindnessMark(Mars) == "POR",
                           KindnessMark(Saturn) == "POR"};
constexpr Term kRara5[] = {CosmicStatus(Mercury) > Abs(CosmicStatus(Saturn)), KarmicStatus(Cusp4Ruler) < -4,
                           Abs(KarmicStatus(Mercury)) > KarmicStatus(Saturn), CrossTallyMutable > CrossTallyCardinal,
                           UnfavAspectTotal(Mercury) > 13, KindnessMark(Rara) == "POR",
                           UnfavAspectTotal(Cusp4Ruler) > 18, KindnessMark(Pluto) == "POR",
                           KindnessMark(Saturn) == "POR"};
constexpr RuleRow kDominantRara[] = {
    {1, Ru, NoTest, Doc1, "События Вашей жизни будут мелькать, как в калейдоскопе. Вас ждет переменчивая судьба, полная мелких происшествий.", kRara1},
    {2, Ru, RaraTravels, Doc9, "Вы будете много ездить, путешествовать."},
    {3, Ru, NoTest, Doc10, "Умелое использование изменчивых жизненных ситуаций может дать успех в профессиях, связанных с быстрым движением и перемещениями.", kRara3},
    {4, RuFull, NoTest, Doc8, "Ненужная зависимость, попадание в затруднительные ситуации.", kRara4},
    {5, Ru, NoTest, Doc9, "Дурные скитания - 'блудный сын'.", kRara5},
};

// Mercury.
constexpr Term kMercury1[] = {KarmicStatus(Mercury) > 7, KarmicStatus(Jupiter) > 6, FavAspectTotal(Mercury) > 9,
                              KindnessMark(Sun) == "DOB", KindnessMark(Rara) == "DOB"};
constexpr Term kMercury2[] = {AfeticStatus(Mercury) > 90, KarmicStatus(Mercury) > KarmicStatus(Saturn),
                              KindnessMark(Mercury) == "DOB", KarmicStatus(Jupiter) > KarmicStatus(Saturn),
                              FavAspectTotal(Mercury) > 8, KindnessMark(Saturn) == "DOB", CosmicStatus(Mercury) > 25};
constexpr Term kMercury3[] = {KindnessMark(Mercury) == "DOB", KarmicStatus(Mercury) > 6, KarmicStatus(Saturn) > 6,
                              FavAspectTotal(Mercury) > 8, KindnessMark(Saturn) == "DOB", AfeticStatus(Uranus) > 45};
constexpr Term kMercury4[] = {UnfavAspectTotal(Pluto) > 7, KindnessMark(Neptune) == "POR",
                              KindnessMark(Mercury) == "POR", KarmicStatus(Mercury) < 0, KarmicStatus(Uranus) < 0,
                              UnfavAspectTotal(Mercury) > 13, KindnessMark(Saturn) == "POR",
                              CrossTallyMutable > CrossTallyFixed};
constexpr Term kMercury5[] = {CosmicStatus(Mercury) > CosmicStatus(Saturn), UnfavAspectTotal(Neptune) > 8,
                              KindnessMark(Mercury) == "POR", KarmicStatus(Mercury) < -2, KarmicStatus(Neptune) < 0,
                              UnfavAspectTotal(Mercury) > 9, KindnessMark(Saturn) == "POR",
                              CrossTallyMutable > CrossTallyCardinal};
constexpr RuleRow kDominantMercury[] = {
    {1, Ru, NoTest, Doc10, "Если Вы писатель или артист - популярность Вам обеспечена.", kMercury1},
    {2, Ru, NoTest, Doc1, "Вокруг Вас всегда будет масса людей, Вы никогда не будете в одиночестве.", kMercury2},
    {3, Ru, NoTest, Doc1, "Хороший гороскоп для ученого и для тех, кто пользуется услугами других людей.", kMercury3},
    {4, Ru, NoTest, Doc1, "Постоянные обманы, ненадежность окружающих Вас людей, дурные знакомства и сомнительные партнеры.", kMercury4},
    {5, Ru, NoTest, Doc1, "В течение всей жизни - пребывание в разничных кругах, где Вас окружают сплетни и клевета, а все Ваши дела постоянно выставлены напоказ.", kMercury5},
};

// Venus.
constexpr Term kVenus1[] = {UnfavAspectTotal(Pluto) < 4, KindnessMark(Saturn) == "DOB", UnfavAspectTotal(Saturn) < 4,
                            KarmicStatus(Jupiter) > 3, KarmicStatus(Rara) > KarmicStatus(Pluto),
                            FavAspectTotal(Venus) > UnfavAspectTotal(Pluto), CosmicStatus(Venus) > CosmicStatus(Pluto),
                            FavAspectTotal(Rara) > UnfavAspectTotal(Saturn), CosmicStatus(Venus) > CosmicStatus(Mars),
                            KindnessMark(Venus) == "DOB", FavAspectTotal(Venus) > 9, KindnessMark(Jupiter) == "DOB",
                            FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn), UnfavAspectTotal(Saturn) < 3};
constexpr Term kVenus2[] = {AfeticStatus(Venus) > 99, KarmicStatus(Neptune) > 5, CosmicStatus(Venus) > 20,
                            CosmicStatus(Venus) > CosmicStatus(Saturn), FavAspectTotal(Venus) > 9,
                            KindnessMark(Neptune) == "DOB", FavAspectTotal(Neptune) > UnfavAspectTotal(Saturn)};
constexpr Term kVenus3[] = {UnfavAspectTotal(Rara) > 18, KindnessMark(Mercury) == "POR", UnfavAspectTotal(Saturn) > 16,
                            UnfavAspectTotal(Pluto) > 13};
constexpr Term kVenus4[] = {KindnessMark(Pluto) == "POR", KindnessMark(Rara) == "POR", UnfavAspectTotal(Venus) > 9,
                            KarmicStatus(Mars) > KarmicStatus(Saturn), KindnessMark(Venus) == "POR",
                            CosmicStatus(Venus) > 8, AfeticStatus(Mars) > 75};
constexpr Term kVenus5[] = {KindnessMark(Cusp7Ruler) == "POR", CosmicStatus(Saturn) > CosmicStatus(Venus),
                            KindnessMark(Mars) == "POR", UnfavAspectTotal(Venus) > 7, KarmicStatus(Venus) < 0,
                            KindnessMark(Venus) == "POR", KindnessMark(Rara) == "POR"};
constexpr RuleRow kDominantVenus[] = {
    {1, Ru, NoTest, Doc1, "Мягкое прохождение всех жизненных ситуаций, комфорт и удобство, однако слишком легкая жизнь грозит расслабленностью и ленью.", kVenus1},
    {2, Ru, NoTest, Doc5, "Стимуляция всего, что связано с искусством. В Вашей жизни много места займут красота и творчество.", kVenus2},
    {3, RuFull, NoTest, Doc1, "Лень, неприязнь окружающих людей.", kVenus3},
    {4, Ru, NoTest, Doc5, "Подверженность бурным страстям.", kVenus4},
    {5, Ru, NoTest, Doc5, "Любовные страдания, сексуальные или эмоциональные трудности.", kVenus5},
};

// Jupiter.
constexpr Term kJupiter1[] = {KarmicStatus(Pluto) > 5, FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn),
                              KindnessMark(Jupiter) == "DOB", CosmicStatus(Jupiter) > 30, KarmicStatus(Jupiter) > 6};
constexpr Term kJupiter2[] = {ZoneTally1 > ZoneTally2, AfeticStatus(Jupiter) > 75, FavAspectTotal(Jupiter) > 5,
                              KarmicStatus(Jupiter) > KarmicStatus(Saturn), CosmicStatus(Jupiter) > 35,
                              KarmicStatus(Jupiter) > 6};
constexpr Term kJupiter3[] = {KarmicStatus(Saturn) > 5, KarmicStatus(Jupiter) > 7};
constexpr Term kJupiter4[] = {AfeticStatus(Mars) > AfeticStatus(Venus), AfeticStatus(Saturn) > 74,
                              KindnessMark(Jupiter) == "DOB", FavAspectTotal(Jupiter) > 8, InHouse(Jupiter, 6),
                              KindnessMark(Saturn) == "DOB"};
constexpr Term kJupiter5[] = {KindnessMark(Jupiter) == "POR", UnfavAspectTotal(Jupiter) > 8, CosmicStatus(Saturn) > 45};
constexpr Term kJupiter6[] = {InHouse(Jupiter, 10), KarmicStatus(Jupiter) < 0, KindnessMark(Jupiter) == "POR",
                              UnfavAspectTotal(Pluto) > 9, UnfavAspectTotal(Saturn) > 9};
constexpr Term kJupiter7[] = {KarmicStatus(Jupiter) < -3, FavAspectTotal(Jupiter) < 2, InHouse(Jupiter, 12),
                              KindnessMark(Pluto) == "POR", UnfavAspectTotal(Jupiter) > 13, UnfavAspectTotal(Saturn) > 7};
constexpr RuleRow kDominantJupiter[] = {
    {1, Ru, NoTest, Doc10, "Жизнь будет нацелена на социальную сферу, можете стать наставником, лидером или идеологом для многих людей.", kJupiter1},
    {2, RuFull, NoTest, Doc10, "Активная социальная жизнь, расширение возможностей, жажда построить карьеру.", kJupiter2},
    {3, After(2), NoTest, Doc10, "(При этом Вы используете начальников, подчиненных и социальные связи для расширения своего влияния, и Ваше слово становится законом.)", kJupiter3},
    {4, Ru, NoTest, Doc10, "Вы можете стать врачем или ученым.", kJupiter4},
    {5, RuFull, NoTest, Doc10, "Формируется службизм, карьеризм может дать недовольство ачальников.", kJupiter5},
    {6, Ru, NoTest, Doc1, "Жизнь пройдет в негативных социальных условиях, они поселяют в Вас постоянное чувство неудовлетворенности.", kJupiter6},
    {7, Ru, NoTest, Doc8, "Вас могут шельмовать, у Вас могут развиться антисоциальные убеждения.", kJupiter7},
};

// Saturn.
constexpr Term kSaturn1[] = {CosmicStatus(Saturn) > CosmicStatus(Jupiter), CosmicStatus(Pluto) > CosmicStatus(Venus),
                             UnfavAspectTotal(Saturn) > 13};
constexpr Term kSaturn2[] = {DominantBody == AlcocodenBody, FavAspectTotal(Venus) < FavAspectTotal(Saturn),
                             FavAspectTotal(Saturn) > 8, KindnessMark(Saturn) == "DOB", CosmicStatus(Saturn) > 35};
constexpr Term kSaturn3[] = {KindnessMark(Pluto) == "POR", UnfavAspectTotal(Saturn) > 19, KarmicStatus(Pluto) < 0,
                             UnfavAspectTotal(Anareta) > 9};
constexpr Term kSaturn4[] = {KindnessMark(Saturn) == "POR"};
constexpr Term kSaturn5[] = {KarmicStatus(Saturn) < 0, KindnessMark(Saturn) == "POR",
                             CosmicStatus(Saturn) > CosmicStatus(Venus)};
constexpr Term kSaturn6[] = {KarmicStatus(Pluto) < 0, UnfavAspectTotal(Pluto) > 19, AnaretaBody == DominantBody,
                             UnfavAspectTotal(Saturn) > 16, KarmicStatus(Saturn) < 0};
constexpr RuleRow kDominantSaturn[] = {
    {1, Ru, NoTest, Doc1, "Замкнутость, ограничения, одиночество.", kSaturn1},
    {2, Ru, NoTest, Doc1, "Аскетизм и монашество.", kSaturn2},
    {3, Ru, NoTest, Doc1, "Вас будут всячески ущемлять, на Вашу голову будут сыпаться запреты и ограничения на протяжении всей жизни.", kSaturn3},
    {4, Ru, NoTest, Doc1, "Избегайте ситуаций одиночества, угрюмости, нелюдимости.", kSaturn4},
    {5, Ru, NoTest, Doc1, "Контакты с людьми будут затруднены. Развиваются внутренние комплексы и тяга к уединению.", kSaturn5},
    {6, Ru, NoTest, Doc1, "Тяжелая жизнь.", kSaturn6},
};

// Uranus.
constexpr Term kUranus1[] = {KindnessMark(Uranus) == "POR", KindnessMark(Venus) == "POR"};
constexpr Term kUranus2[] = {UnfavAspectTotal(Pluto) > 13, AfeticStatus(Uranus) > AfeticStatus(Saturn),
                             CosmicStatus(Uranus) > 35, AfeticStatus(Mars) > AfeticStatus(Saturn)};
constexpr Term kUranus3[] = {KindnessMark(Pluto) == "POR", UnfavAspectTotal(Uranus) > 18, UnfavAspectTotal(Saturn) > 18};
constexpr RuleRow kDominantUranus[] = {
    {1, Ru, NoTest, Doc11, "Множество незапланированных ситуаций. Вам не рекомендуется строить долгосрочные планы: они рушатся в последний момент, хотя порой и к лучшему.", kUranus1},
    {2, Ru, NoTest, Doc1, "Жизнь будет насыщена невероятными стечениями обстоятельств, Вы будете балансировать среди бесконечных приключений.", kUranus2},
    {3, Ru, NoTest, Doc1, "Жизнь будет потрясать непланируемыми событиями, неожиданными изменениями жизненных условий и резкими поворотами к худшему.", kUranus3},
};

// Neptune.
constexpr Term kNeptune1[] = {CosmicStatus(Neptune) < 0, UnfavAspectTotal(Neptune) > 15, KindnessMark(Rara) == "POR",
                              UnfavAspectTotal(Saturn) > 7};
constexpr Term kNeptune2[] = {AfeticStatus(Neptune) > 65, FavAspectTotal(Neptune) > 8, UnfavAspectTotal(Neptune) > 13,
                              KindnessMark(Rara) == "POR"};
constexpr Term kNeptune3[] = {AfeticStatus(Neptune) > 60, UnfavAspectTotal(Neptune) > 13, UnfavAspectTotal(Rara) > 13};
constexpr Term kNeptune4[] = {KindnessMark(Neptune) == "POR", AfeticStatus(Mars) > 75, FavAspectTotal(Neptune) > 8,
                              FavAspectTotal(Jupiter) > 8};
constexpr Term kNeptune5[] = {KarmicStatus(Neptune) > KarmicStatus(Saturn), KindnessMark(Neptune) == "POR",
                              AfeticStatus(Venus) > 90, CosmicStatus(Neptune) > CosmicStatus(Saturn)};
constexpr Term kNeptune6[] = {KarmicStatus(Neptune) > 3, KindnessMark(Jupiter) == "DOB",
                              KarmicStatus(Selena) > KarmicStatus(Lilith), CosmicStatus(Neptune) > 25,
                              FavAspectTotal(Neptune) > 8, KindnessMark(Neptune) == "DOB", FavAspectTotal(Uranus) > 4};
constexpr Term kNeptune7[] = {KarmicStatus(Saturn) < 0, KarmicStatus(Neptune) < -4, CosmicStatus(Neptune) < 0,
                              KindnessMark(Pluto) == "POR", UnfavAspectTotal(Saturn) > 9};
constexpr Term kNeptune8[] = {KindnessMark(Mercury) == "POR", KarmicStatus(Neptune) < -4, KindnessMark(Rara) == "POR",
                              KindnessMark(Mars) == "POR", UnfavAspectTotal(Neptune) > 13, CosmicStatus(Neptune) < -5,
                              KindnessMark(Chiron) == "POR", UnfavAspectTotal(Saturn) > 9};
constexpr RuleRow kDominantNeptune[] = {
    {1, Ru, NoTest, Doc1, "Тягостные, хаотические, смутные ситуации. Много иллюзий, и Ваш жизненный путь словно окутан туманом и полон фантастических событий.", kNeptune1},
    {2, Ru, NoTest, Doc1, "У музыкантов жизнь в искуственном, выдуманном мире. Художникам и путешественникам свойственно искаженное восприятие реальности.", kNeptune2},
    {3, Ru, NoTest, Doc1, "Некоторая отрешенность от реальной действительности.", kNeptune3},
    {4, Ru, NoTest, Doc1, "Донкихотство.", kNeptune4},
    {5, Ru, NoTest, Doc1, "Вы будете лишены способности замечать тяжелые стороны действительности, словно смотрите на мир сквозь розовые очки.", kNeptune5},
    {6, Ru, NoTest, Doc9, "Укрепление религиозности. Под влиянием жизненных ситуаций для Вас может открыться духовный путь.", kNeptune6},
    {7, Ru, NoTest, Doc1, "Тягостные, ложные иллюзии, они будут мучить Ваше сознание, порождая преувеличения и необоснованные страхи.", kNeptune7},
    {8, Ru, NoTest, Doc1, "Могут возникнуть психические отклонения, меланхолия, Вас могут обманывать и оговаривать; есть опасность безумия или пристрастия к алкоголю.", kNeptune8},
};

// Pluto. Rules 4 and 5 stay open in an express report.
constexpr Term kPluto1[] = {UnfavPhenomenalAspects(Pluto) > 6, AfeticStatus(Rahu) > 20};
constexpr Term kPluto2[] = {FavAspectTotal(Neptune) > 6, AfeticStatus(Uranus) > 55};
constexpr Term kPluto3[] = {AfeticStatus(Pluto) > 65, KindnessMark(Pluto) == "DOB", FavAspectTotal(Neptune) > 7,
                            AfeticStatus(Uranus) > 55};
constexpr Term kPluto4[] = {AfeticStatus(Jupiter) > 65, KindnessMark(Pluto) == "DOB", FavAspectTotal(Pluto) > 9,
                            CosmicStatus(Pluto) > 35, KarmicStatus(Pluto) > 5};
constexpr Term kPluto5[] = {UnfavAspectTotal(Pluto) > 9, Abs(KarmicStatus(Pluto)) > 6};
constexpr RuleRow kDominantPluto[] = {
    {1, RuFull, NoTest, Doc1, "Бессознательное использование оккультной энергии. Mожет возникнуть напряженная ситуация, в которой Вы станете частью толпы.", kPluto1},
    {2, RuFull, NoTest, Doc9, "Способность к сознательному или бессознательному ощущению событий и перемен глобального масштаба.", kPluto2},
    {3, RuFull, NoTest, Doc1, "Энергия из неведомых источников. В Вашу жизнь вмешиваются странные факторы, и немалую роль в ней играет толпа.", kPluto3},
    {4, Ru, NoTest, Doc10, "В определенный момент Вы можете выдвинуться как лидер, проявив дар вести за собой людей и командовать ими.", kPluto4},
    {5, Ru & After(4), NoTest, Doc8, "Но Вы можете переоценить свои возможности и взять на себя слишком много, а это грозит столкновением с жестокостью и насилием.", kPluto5},
};

// Chiron.
constexpr Term kChiron1[] = {AfeticStatus(Pluto) > AfeticStatus(Rara), KindnessMark(Chiron) == "DOB",
                             KindnessMark(Pluto) == "DOB", UnfavPhenomenalAspects(Saturn) < 1,
                             UnfavPhenomenalAspects(Rahu) < 1};
constexpr Term kChiron2[] = {AfeticStatus(Pluto) > 65, KindnessMark(Rahu) == "DOB", KindnessMark(Chiron) == "DOB",
                             KindnessMark(Pluto) == "DOB", UnfavPhenomenalAspects(Saturn) < 2,
                             UnfavPhenomenalAspects(Rahu) < 2};
constexpr Term kChiron3[] = {AfeticStatus(Neptune) > 65, KindnessMark(Chiron) == "DOB", AfeticStatus(Uranus) > 55,
                             CosmicStatus(Neptune) > 25};
constexpr Term kChiron4[] = {AfeticStatus(Rara) > 85, KindnessMark(Chiron) == "POR", UnfavAspectTotal(Saturn) > 6,
                             AfeticStatus(Chiron) > 20};
constexpr Term kChiron5[] = {AfeticStatus(Venus) > 90, KindnessMark(Chiron) == "POR", KindnessMark(Venus) == "POR"};
constexpr RuleRow kDominantChiron[] = {
    {1, Ru, NoTest, Doc1, "Умение владеть своей судьбой, онтролировать ее ход.", kChiron1},
    {2, Ru, NoTest, Doc1, "Возможность самому решать, самому выбирать, самому контролировать, а при необходимости и самостоятельно исправлять свои жизненные ситуации.", kChiron2},
    {3, Ru, NoTest, Doc9, "Большая способность предчувствовать, провидец.", kChiron3},
    {4, Ru, NoTest, Doc1, "Перед Вами возникают необычные проблемы, носящие двойственный характер.", kChiron4},
    {5, Ru, NoTest, Doc1, "В определенный момент жизнь круто и резко ставит Вас перед вынужденным выбором между двумя одинаково плохими путями.", kChiron5},
};

static_assert(RulesInOrder(kDominantMars) && RulesInOrder(kDominantSun) && RulesInOrder(kDominantRara) &&
              RulesInOrder(kDominantMercury) && RulesInOrder(kDominantVenus) && RulesInOrder(kDominantJupiter) &&
              RulesInOrder(kDominantSaturn) && RulesInOrder(kDominantUranus) && RulesInOrder(kDominantNeptune) &&
              RulesInOrder(kDominantPluto) && RulesInOrder(kDominantChiron));

}  // namespace

// clang-format on

void RuleDominantSun(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantSun, s, chapters); }
void RuleDominantRara(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantRara, s, chapters); }
void RuleDominantMercury(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantMercury, s, chapters); }
void RuleDominantVenus(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantVenus, s, chapters); }
void RuleDominantMars(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantMars, s, chapters); }
void RuleDominantJupiter(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantJupiter, s, chapters); }
void RuleDominantSaturn(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantSaturn, s, chapters); }
void RuleDominantUranus(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantUranus, s, chapters); }
void RuleDominantNeptune(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantNeptune, s, chapters); }
void RuleDominantPluto(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantPluto, s, chapters); }
void RuleDominantChiron(ChartState& s, ChapterWriter& chapters) { RunRules(kDominantChiron, s, chapters); }

std::span<const RuleRow> DominantMarsRules() { return kDominantMars; }
std::span<const RuleRow> DominantSunRules() { return kDominantSun; }
std::span<const RuleRow> DominantRaraRules() { return kDominantRara; }
std::span<const RuleRow> DominantMercuryRules() { return kDominantMercury; }
std::span<const RuleRow> DominantVenusRules() { return kDominantVenus; }
std::span<const RuleRow> DominantJupiterRules() { return kDominantJupiter; }
std::span<const RuleRow> DominantSaturnRules() { return kDominantSaturn; }
std::span<const RuleRow> DominantUranusRules() { return kDominantUranus; }
std::span<const RuleRow> DominantNeptuneRules() { return kDominantNeptune; }
std::span<const RuleRow> DominantPlutoRules() { return kDominantPluto; }
std::span<const RuleRow> DominantChironRules() { return kDominantChiron; }

}  // namespace zorvic::patterns
