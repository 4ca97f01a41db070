#include "interpretation/sunsign/sun_sign_tables.h"

#include "interpretation/sunsign/sun_sign_steps.h"

// Each sign's rows in the order its block runs them: A1 the heading, B the
// lucky list, C1 the opening, R the rules (R16s and the like: steps between
// rules); D the lines of a list that go on after the opening.

namespace zorvic {
namespace {

using namespace rule_notation;
using namespace rule_terms;

// Aries
namespace aries {

constexpr Term k1[] = {
    Abs(KarmicStatus(Mars)) > KarmicStatus(Venus),
    Abs(CosmicStatus(Mars)) > CosmicStatus(Rara),
    KindnessMark(Mars) == "POR",
    AfeticStatus(Sun) > 75,
    AfeticStatus(Mars) > 55,
    UnfavAspectTotal(Pluto) > 5,
    KarmicStatus(Pluto) > KarmicStatus(Rara),
    UnfavAspectTotal(Mars) > 7,
    KarmicStatus(Mars) > KarmicStatus(Saturn),
};
constexpr Term k2[] = {
    KindnessMark(Sun) == "POR",
    AfeticStatus(Sun) > 75,
    AfeticStatus(Mars) > 65,
    UnfavAspectTotal(Mars) > 9,
    UnfavAspectTotal(Sun) > 5,
};
constexpr Term k3[] = {
    KarmicStatus(Pluto) > 6,
    KindnessMark(Mars) == "DOB",
    KarmicStatus(Mars) > KarmicStatus(Rara),
    AfeticStatus(Mars) > 65,
    AfeticStatus(Pluto) > 50,
    AfeticStatus(Sun) > 75,
    CosmicStatus(Mars) > 15,
    CosmicStatus(Pluto) > 15,
};
constexpr Term k4[] = {
    KindnessMark(Saturn) == "POR",
    KindnessMark(Venus) == "POR",
    AfeticStatus(Mars) > 55,
    UnfavAspectTotal(Mars) > 13,
    ElementTallyFire > ElementTallyWater,
    UnfavAspectTotal(Pluto) > 9,
    CrossTallyCardinal > CrossTallyFixed,
};
constexpr Term k5[] = {
    AfeticStatus(Mars) > 55,
    AfeticStatus(Pluto) > 55,
    ElementTallyFire > ElementTallyWater,
    ZoneTally1 > ZoneTally2,
};
constexpr Term k6[] = {
    AfeticStatus(Mars) > AfeticStatus(Saturn),
    KarmicStatus(Mars) > KarmicStatus(Rara),
    CosmicStatus(Uranus) > CosmicStatus(Saturn),
    AfeticStatus(Uranus) > 55,
    AfeticStatus(Mercury) > 65,
};
constexpr Term k7[] = {
    KindnessMark(Mercury) == "POR",
    AfeticStatus(Mercury) < 50,
    KarmicStatus(Mercury) < 0,
    CosmicStatus(Mercury) < 0,
    KindnessMark(Saturn) == "POR",
};
constexpr Term k8[] = {
    KindnessMark(Mars) == "POR",
    AfeticStatus(Pluto) > 50,
    UnfavAspectTotal(Pluto) > 9,
    UnfavAspectTotal(Mars) > 13,
    AfeticStatus(Mars) > 65,
};
constexpr Term k9[] = {
    ElementTallyAir > ElementTallyEarth,
    KindnessMark(Mars) == "POR",
    AfeticStatus(Saturn) < 55,
    AfeticStatus(Mars) > 45,
    CosmicStatus(Saturn) < 5,
    UnfavAspectTotal(Mars) > 7,
};
constexpr Term k10[] = {
    AfeticStatus(Venus) > 75,
    KindnessMark(Mars) == "POR",
    AfeticStatus(Sun) > 80,
    AfeticStatus(Mars) > 60,
    KarmicStatus(Jupiter) < 0,
    UnfavAspectTotal(Sun) > 9,
    KindnessMark(Pluto) == "POR",
};
constexpr Term k11[] = {
    FavAspectTotal(Jupiter) > 8,
    AfeticStatus(Sun) > 90,
    AfeticStatus(Mars) > 80,
    KarmicStatus(Sun) > 3,
    AfeticStatus(Pluto) > 60,
    CosmicStatus(Saturn) > 19,
    CosmicStatus(Pluto) > 9,
};
constexpr Term k12[] = {
    ElementTallyFire > ElementTallyEarth,
    AfeticStatus(Sun) > 99,
    AfeticStatus(Jupiter) > 70,
    CosmicStatus(Jupiter) > 9,
    AfeticStatus(Rara) > 99,
    CosmicStatus(Sun) > 6,
    KarmicStatus(Sun) > 7,
};
constexpr Term k13[] = {
    KindnessMark(Mars) == "POR",
    CosmicStatus(Mars) < CosmicStatus(Venus),
    UnfavAspectTotal(Mars) > 13,
    UnfavAspectTotal(Saturn) > 8,
    AfeticStatus(Pluto) > 60,
    UnfavAspectTotal(Pluto) > 13,
    UnfavAspectTotal(Lilith) > 13,
};
constexpr Term k14[] = {
    KarmicStatus(Mercury) < 0,
    AfeticStatus(Mercury) < 55,
    UnfavAspectTotal(Saturn) > 9,
    AfeticStatus(Saturn) < 55,
    CosmicStatus(Rara) < 0,
    UnfavAspectTotal(Mercury) > 9,
};
constexpr Term k15[] = {
    KarmicStatus(Pluto) > 7,
    AfeticStatus(Pluto) > 65,
    AfeticStatus(Mars) > 70,
    AfeticStatus(Saturn) > 85,
    CosmicStatus(Pluto) > 17,
};
constexpr Term k16[] = {
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Neptune) > 60,
    CosmicStatus(Uranus) > 15,
    AfeticStatus(Saturn) > 65,
    UnfavPhenomenalAspects(Saturn) > 9,
    KindnessMark(Sun) == "DOB",
    KarmicStatus(Jupiter) > 6,
};
constexpr Term k17[] = {
    AfeticStatus(Mars) > AfeticStatus(Rara),
    AfeticStatus(Mars) > AfeticStatus(Venus),
    AfeticStatus(Mars) > 65,
    AfeticStatus(Pluto) > 55,
    CosmicStatus(Mars) > 13,
    CosmicStatus(Pluto) > 19,
};
constexpr Term k18[] = {
    KarmicStatus(Lilith) > KarmicStatus(Selena),
    AfeticStatus(Pluto) > 65,
    KindnessMark(Pluto) == "POR",
    KindnessMark(Mars) == "POR",
    KindnessMark(Saturn) == "POR",
    CosmicStatus(Mars) > CosmicStatus(Venus),
};
constexpr Term k19[] = {
    AfeticStatus(Mars) > 65,
    UnfavAspectTotal(Mars) > 7,
    FavAspectTotal(Mars) > 6,
};
constexpr Term k20[] = {
    AfeticStatus(Rara) < 40,
    CosmicStatus(Mars) > 9,
    UnfavAspectTotal(Mars) > 13,
    AfeticStatus(Mars) > 85,
    AfeticStatus(Pluto) > 65,
    UnfavAspectTotal(Pluto) > 9,
    CosmicStatus(Venus) < CosmicStatus(Mars),
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в ОВНЕ"},
    {"B1", Full, NoTest, Doc14, "Удачный день - вторник."},
    {"B2", Full, NoTest, Doc14, "Неудачные дни  - пятница и понедельник."},
    {"B3", Full, NoTest, Doc14, "Время года     - Начало весны, летo"},
    {"B4", Full, NoTest, Doc14, "Удачные места  - фабрики, леса, стадионы, коммунальные здания, тайга"},
    {"B5", Full, NoTest, Doc14, "Числа  - 3 ( все, делящиеся на 3 ), 11,12"},
    {"B6", Full, NoTest, Doc14, "Цветовая гамма - ярко-красный, малиновый, оранжевый и все оттенки красного"},
    {"B7", Full, NoTest, Doc14, "Фиолетовый цвет - неудачный."},
    {"B8", Full, NoTest, Doc14, "Камни  - рубин, алмаз ( доставшийся по наследству ), пирит, бирюза, красный нефрит, агатовый оникс, гроссуляр."},
    {"B9", Full, NoTest, Doc14, "Противопоказан  - агат, яшма, хризоберилл, хризолит, авантюрин, эвклаз, беломорит, родонит, карнеол, кахалонг, гашенит,( обсидиан, красный  гранат)"},
    {"B10", Full, NoTest, Doc14, "Цветы = Василек, анемон, фиалка."},
    {"B11", Full, NoTest, Doc14, "Символы - агнец, красно-желтые квадраты"},
    {"B12", Full, NoTest, Doc14, "Талисман - золотое руно, молот"},
    {"B13", Full, NoTest, Doc14, "ВКУС     - остpый"},
    {"B14", Full, NoTest, Doc14, "HОТА     - до"},
    {"B15", Full, NoTest, Doc14, "Девиз    - 'Я  ЕСМЬ'."},
    {"B16", Full, NoTest, Doc14, "Стpаны: Индия, Румыния, Геpмания, Швейцария, ЮАР"},
    {"B17", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B18", Full, NoTest, Doc14, "Рене Декарт, Ганс Христиан Андерсен, Николай Гоголь, Эмиль Золя, Винсент Ван Гог, Сергей Рахманинов."},
    {"C1", Full, NoTest, Doc1, "Солнце в Вашем гороскопе находится в знаке Овна."},
    {"R1", Full, NoTest, Doc1,
     "Вы инициативны ( не любитe рассуждать, сразу включаeтeсь в действие и обычно берeте на себя роль лидера ), но прямолинейны, а подчас самоуверенны и агрессивны.",
     k1},
    {"R2", Full, NoTest, Doc1,
     "Вы честолюбивы, полны желанием быть первым везде и во всем, заслужить комплименты и признание.",
     k2},
    {"R3", Full, NoTest, Doc8,
     "Вы не уклоняетесь от опасностей.",
     k3},
    {"R4", Always, NoTest, Doc1,
     "Агрессивность, прямолинейность, нетерпеливость, гнев.",
     k4},
    {"R5", Always, NoTest, Doc1,
     "Энтузиазм, избыток энергии.",
     k5},
    {"R6", Always, NoTest, Doc11,
     "Вы ставите перед собой все новые задачи, которые Вас интересуют, пока не пропала прелесть новизны.",
     k6},
    {"R7", Always, NoTest, Doc3,
     "Вы достигнете многого, если научитесь рассуждать.",
     k7},
    {"R8", Always, NoTest, Doc1,
     "Импульсивность и неспособность слушаться советов приводит к трудным ситуациям.",
     k8},
    {"R9", Always, NoTest, Doc1,
     "Из-за нетерпеливости Вы не доводите дело до конца, предоставляя делать это другим.",
     k9},
    {"R10", Always, NoTest, Doc1,
     "Будучи честолюбивым, Вы везде хотите быть первым и лучшим.",
     k10},
    {"R11", Always, NoTest, Doc1,
     "Прирожденный вождь.",
     k11},
    {"R12", Always, NoTest, Doc10,
     "Слава и признание для Вас важнее, чем деньги и удобства.",
     k12},
    {"R13", Full, NoTest, Doc10,
     "Стремясь к авторитету и господству, Вы становитесь агрессивным, прибегаете к насилию вместо дипломатии и разума.",
     k13},
    {"R14", Full, NoTest, Doc3,
     "Если не хватает ума и опыта, получается глупость.",
     k14},
    {"R15", Always, NoTest, Doc1,
     "Силу черпаете в своей несгибаемости, неудачи не обескураживают.",
     k15},
    {"R16", Always, NoTest, Doc9,
     "Высокоразвитые типы имеют большую силу воли, уверены в себе, духовные способности, способность восстанавливать свои силы.",
     k16},
    {"R17", Always, NoTest, Doc8,
     "Готовность к жертве, препятствия преодолеваются в лобовом столкновении, чему способствует решительность и безоглядность.",
     k17},
    {"R18", Always, NoTest, Doc1,
     "Вы придаёте значение лишь собственной воле.",
     k18},
    {"R19", Always, NoTest, Doc6,
     "Очень быстро растрачиваетe свои силы, но также быстро и восстанавливаетe.",
     k19},
    {"R20", Always, NoTest, Doc1,
     "Мужество порой доходит до безрассудства, что сказывается на взаимоотношениях как с внешним миром, так и на внутреннем состоянии.",
     k20},
};
static_assert(RulesInOrder(kRows));

}  // namespace aries

// Taurus
namespace taurus {

constexpr Term k1[] = {
    AfeticStatus(Saturn) > 85,
    KindnessMark(Saturn) == "DOB",
    ElementTallyEarth > ElementTallyAir,
    ElementTallyEarth > ElementTallyWater,
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Saturn) > AfeticStatus(Mars),
    AfeticStatus(Venus) > AfeticStatus(Mars),
    AfeticStatus(Jupiter) > 65,
    AfeticStatus(Mercury) > 80,
    KindnessMark(Venus) == "DOB",
    FavAspectTotal(Venus) > UnfavAspectTotal(Mars),
    KindnessMark(Jupiter) == "DOB",
};
constexpr Term k3[] = {
    CosmicStatus(Pluto) > CosmicStatus(Mars),
    CosmicStatus(Saturn) > CosmicStatus(Jupiter),
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Pluto) > 70,
};
constexpr Term k4[] = {
    ElementTallyEarth > ElementTallyAir,
    AfeticStatus(Mars) > 65,
    AfeticStatus(Venus) > 85,
    UnfavAspectTotal(Venus) > 5,
};
constexpr Term k5[] = {
    ElementTallyWater > 2,
    ElementTallyEarth > 4,
    AfeticStatus(Jupiter) > 65,
    KindnessMark(Venus) == "DOB",
    FavAspectTotal(Rara) > 9,
};
constexpr Term k6[] = {
    KindnessMark(Saturn) == "POR",
    ElementTallyEarth > 4,
    AfeticStatus(Pluto) > 55,
    UnfavAspectTotal(Mars) > 13,
    UnfavAspectTotal(Pluto) > 7,
};
constexpr Term k7[] = {
    AfeticStatus(Venus) > 60,
    AfeticStatus(Rara) > 85,
    CosmicStatus(Mars) < CosmicStatus(Venus),
    KindnessMark(Venus) == "DOB",
    UnfavAspectTotal(Mars) < 4,
};
constexpr Term k8[] = {
    ElementTallyEarth > ElementTallyFire,
    ElementTallyEarth > ElementTallyAir,
    AfeticStatus(Saturn) > 85,
    AfeticStatus(Jupiter) > 70,
    CosmicStatus(Jupiter) > 9,
    AfeticStatus(Chiron) > 15,
};
constexpr Term k9[] = {
    KarmicStatus(Uranus) < 3,
    AfeticStatus(Uranus) < 25,
};
constexpr Term k10[] = {
    AfeticStatus(Rahu) > 15,
    AfeticStatus(Jupiter) > 75,
    KindnessMark(Jupiter) == "DOB",
    AfeticStatus(Pluto) < 45,
    FavAspectTotal(Pluto) < 2,
};
constexpr Term k11[] = {
    CosmicStatus(Venus) > CosmicStatus(Saturn),
    AfeticStatus(Venus) > AfeticStatus(Saturn),
    ElementTallyEarth > ElementTallyAir,
};
constexpr Term k12[] = {
    AfeticStatus(Saturn) > 85,
    CosmicStatus(Saturn) > CosmicStatus(Mars),
    KarmicStatus(Saturn) > KarmicStatus(Mars),
};
constexpr Term k13[] = {
    Abs(KarmicStatus(Neptune)) > KarmicStatus(Saturn),
    AfeticStatus(Neptune) > 50,
    KindnessMark(Uranus) == "DOB",
    FavAspectTotal(Venus) > 8,
    AfeticStatus(Neptune) > 55,
    AfeticStatus(Venus) > AfeticStatus(Mars),
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в ТЕЛЬЦЕ"},
    {"B1", Full, NoTest, Doc14, "Удачные дни - понедельник и пятница. Неудачные дни  - вторник"},
    {"B2", Full, NoTest, Doc14, "Время года     - середина весны"},
    {"B3", Full, NoTest, Doc14, "Удачные места  - поляны, сады, луга, фонтаны, долины рек, театры, залы."},
    {"B4", Full, NoTest, Doc14, "Числа          - 6 ( все, делящиеся на 6 ), 15,16."},
    {"B5", Full, NoTest, Doc14, "Цветовая гамма - ярко-голубой, белый, зеленый, сиpеневый, лимонно -"},
    {"B6", Full, NoTest, Doc14, "зеленый, оранжевый и все весенние. Красный цвет - неудачный."},
    {"B7", Full, NoTest, Doc14, "Камни   -  (белый) агат, изумруд, зеленый мрамор, сердолик, кахолонг, карнеол, яшма, оникс, жадеит, амазонит, плазма, шпинель, крокодилит, циркон, оливин, хризолит, меланит, ( красный гранат, малахит, александрит)."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - янтарь, спецсардин, гелиотроп, топаз, рубин, бирюза, гиацинт, нефрит, гагат, (сапфир), альмандин, демантоит-рубелит."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "Камень - талисман - агат голубого цвета."},
    {"B11", Full, NoTest, Doc14, "Металл   - медь"},
    {"B12", Full, NoTest, Doc14, "Цветы   - сирень, ландыш"},
    {"B13", Full, NoTest, Doc14, "Символы - бык (золотой телец) - крылатый. Корова крылатая."},
    {"B14", Full, NoTest, Doc14, "Талисман - сова, золотой телец"},
    {"B15", Full, NoTest, Doc14, "Счастливые числа в лотерее - 5,25,75,6,11,16"},
    {"B16", Full, NoTest, Doc14, "Вкус     - сладкий"},
    {"B17", Full, NoTest, Doc14, "Hота     - pе"},
    {"B18", Full, NoTest, Doc14, "Элемент  - земля."},
    {"B19", Full, NoTest, Doc14, "Девиз    -  'Я  ИМЕЮ '"},
    {"B20", Full, NoTest, Doc14, "Стpаны  - Польша, Украина, Великобритания, Китай, Канада."},
    {"B21", Full, NoTest, Doc14, "Город    - Рим."},
    {"B22", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B23", Full, NoTest, Doc14, "Екатерина Великая, Иоганнес Брамс, Пётр Чайковский, Зигмунд Фрейд, Михаил Булгаков, Сальвадор Дали."},
    {"R1", Full, NoTest, Doc1,
     "Самоуверенность до упрямства, но и доброта, человек влечений, верен, медлителен, удобен, любит порядок, есть чувство долга.",
     k1},
    {"R2", Full, NoTest, Doc1, " Солнце в Вашем гороскопе находится в знаке Тельца."},
    {"R3", Full, NoTest, Doc10,
     "Самостоятельны в делах и подчас склонны к индивидуализму и скрытности, нелегко раскрываетесь и неохотно посвящаете других в свои дела.",
     k3},
    {"R4", Full, NoTest, Doc5,
     "Вам нужны деньги не ради самих денег, а чтобы иметь наслаждения за них.",
     k4},
    {"R5", Full, NoTest, Doc3,
     "Вы не пускаетесь на связь, не узнав, что этот человек Вам полезен, но, имея лояльное отношение к людям, часто занимаетесь их проблемами.",
     k5},
    {"R6", Full, NoTest, Doc5,
     "Необыкновенно ревнив, партнера считает своей собственностью ( это все от потребности в надежности ).",
     k6},
    {"R7", Full, NoTest, Doc1,
     "Лишь откровенная враждебность может разжечь откровенную ярость.",
     k7},
    {"R8", Full, NoTest, Doc10,
     "Ярко выражена консервативность;",
     k8},
    {"R9", Full & After("R8"), NoTest, Doc10,
     " поэтому с трудом идётe на реформы.",
     k9},
    {"R10", Full, NoTest, Doc10,
     "В политике не любитe коренных преобразований, неосуществимые планы отбрасываетe, как мечты и шарлатанство, очень ценитe традиции и консерватизм, как и практический смысл. Некоторые могут считать это упрямством, а другие - верностью идеалам.",
     k10},
    {"R11", Full, NoTest, Doc5,
     "Вы предпочитаете реальную любовь со всеми ее радостями платонической. Редко пишете письма, предпочитаете покрепче обнять любимого (любимую), воспринимать его(ее) всеми органами чувств. Вы любите чистые и чистоплотные отношения, гармония начинается с внешнего вида, не любите небритого партнера или партнершу в бигудях. Главное - радость, удовольствие, партнер должен быть досягаем, принцы и феи не нужны. В брак, как правило, вступают, уже зная достоинства и недостатки партнера.",
     k11},
    {"R12", Full, NoTest, Doc8,
     "Долгие раздумья могут привести к потере шансов, ведь абсолютную надежность трудно найти. Плохо, когда не могут сдержать свой гнев, потому что совершенно теряют контроль над собой.",
     k12},
    {"R13", Always, NoTest, Doc10,
     "Профессии - самые разнообразные, могут быть связаны с искусством и вообще со всем, что делает жизнь красивой, приятной и удобной.",
     k13},
};
static_assert(RulesInOrder(kRows));

}  // namespace taurus

// Gemini
namespace gemini {

constexpr Term k1[] = {
    CosmicStatus(Mercury) > CosmicStatus(Saturn),
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Mercury) == "DOB",
    FavAspectTotal(Mercury) > UnfavAspectTotal(Saturn),
    KindnessMark(Venus) == "DOB",
};
constexpr Term k2[] = {
    AfeticStatus(Uranus) > 60,
    CosmicStatus(Saturn) > CosmicStatus(Jupiter),
    ElementTallyAir > ElementTallyEarth,
    CosmicStatus(Mercury) > CosmicStatus(Rara),
    FavAspectTotal(Rara) > 8,
    AfeticStatus(Neptune) > 60,
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Uranus) == "DOB",
    KindnessMark(Rara) == "DOB",
    FavAspectTotal(Rara) > UnfavAspectTotal(Jupiter),
    FavAspectTotal(Jupiter) > UnfavAspectTotal(Rara),
};
constexpr Term k3[] = {
    ElementTallyAir > ElementTallyEarth,
    CosmicStatus(Mercury) > CosmicStatus(Saturn),
    FavAspectTotal(Mercury) > 7,
    AfeticStatus(Mercury) > 80,
    KindnessMark(Uranus) == "DOB",
    FavAspectTotal(Rara) > UnfavAspectTotal(Saturn),
};
constexpr Term k4[] = {
    CosmicStatus(Mercury) > 9,
    FavAspectTotal(Mercury) > 7,
    AfeticStatus(Mercury) > 80,
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Rara) == "DOB",
    FavAspectTotal(Mercury) > UnfavAspectTotal(Saturn),
};
constexpr Term k5[] = {
    KindnessMark(Uranus) == "POR",
    KindnessMark(Rara) == "POR",
    UnfavAspectTotal(Rara) > 9,
    AfeticStatus(Mercury) > 75,
    KindnessMark(Venus) == "POR",
    UnfavAspectTotal(Mercury) > 13,
    KarmicStatus(Mercury) < 0,
};
constexpr Term k6[] = {
    CosmicStatus(Mercury) > 9,
    FavAspectTotal(Mercury) > 5,
    AfeticStatus(Mercury) > 75,
    AfeticStatus(Venus) > 80,
    SignOccupancy(Gemini) > 2,
};
constexpr Term k7[] = {
    AfeticStatus(Sun) > 80,
    AfeticStatus(Mercury) > 85,
    KarmicStatus(Mercury) > KarmicStatus(Saturn),
    AfeticStatus(Uranus) > 55,
};
constexpr Term k8[] = {
    FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn),
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Mercury) > 75,
    AfeticStatus(Venus) > 85,
    KarmicStatus(Mars) > 0,
    CosmicStatus(Venus) > 9,
    CosmicStatus(Jupiter) > 9,
};
constexpr Term k9[] = {
    AnaretaBody == Saturn,
    KarmicStatus(Saturn) < 0,
    UnfavAspectTotal(Saturn) > 9,
    AfeticStatus(Saturn) > 60,
    KindnessMark(Mercury) == "POR",
    CosmicStatus(Saturn) < 9,
};
constexpr Term k10[] = {
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Uranus) > 50,
    AfeticStatus(Pluto) > 50,
    CosmicStatus(Uranus) > 15,
};
constexpr Term k11[] = {
    CosmicStatus(Venus) > CosmicStatus(Saturn),
    KindnessMark(Mercury) == "DOB",
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Mercury) > 90,
    AfeticStatus(Sun) > 90,
    AfeticStatus(Venus) > 90,
    CosmicStatus(Mercury) > 15,
};
constexpr Term k12[] = {
    AfeticStatus(Rara) < 45,
    KarmicStatus(Rara) < -3,
    CosmicStatus(Rara) < 0,
    AfeticStatus(Saturn) < 50,
    ElementTallyEarth < ElementTallyWater,
    CosmicStatus(Saturn) < 0,
};
constexpr Term k13[] = {
    CosmicStatus(Chiron) > 9,
    AfeticStatus(Mercury) > 90,
    KarmicStatus(Mercury) > 5,
    CosmicStatus(Mercury) > 6,
};
constexpr Term k14[] = {
    AfeticStatus(Chiron) > 9,
    AfeticStatus(Uranus) > 50,
    AfeticStatus(Mars) > 65,
    KindnessMark(Venus) == "POR",
    KindnessMark(Mars) == "POR",
    KindnessMark(Chiron) == "POR",
};
constexpr Term k15[] = {
    UnfavAspectTotal(Mercury) > 13,
    UnfavAspectTotal(Mars) > 7,
    ElementTallyAir > ElementTallyWater,
    KindnessMark(Rara) == "POR",
    KindnessMark(Venus) == "POR",
    KarmicStatus(Saturn) < 0,
    CosmicStatus(Saturn) < 0,
    UnfavAspectTotal(Rara) > 9,
    CosmicStatus(Rara) < 0,
    CrossTallyMutable > CrossTallyCardinal,
};
constexpr Term k16[] = {
    AfeticStatus(Pluto) > 55,
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Mercury) > 99,
    KarmicStatus(Mercury) > 5,
    AfeticStatus(Uranus) > 55,
    AfeticStatus(Saturn) > 85,
    FavAspectTotal(Rara) > 14,
};
constexpr Term k17[] = {
    AfeticStatus(Saturn) > 65,
    CosmicStatus(Mercury) > CosmicStatus(Neptune),
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    KindnessMark(Mercury) == "DOB",
    FavAspectTotal(Mercury) > UnfavAspectTotal(Saturn),
    AfeticStatus(Saturn) > 80,
};
constexpr Term k18[] = {
    KarmicStatus(Rara) < 0,
    CosmicStatus(Mercury) > Abs(CosmicStatus(Neptune)),
    ElementTallyEarth < ElementTallyAir,
    AfeticStatus(Mercury) > 99,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в БЛИЗНЕЦАХ"},
    {"B1", Full, NoTest, Doc14, " УДАЧНЫЕ ДНИ  -  среда и воскресенье"},
    {"B2", Full, NoTest, Doc14, " НЕУДАЧНЫЙ ДЕНЬ  -  четверг"},
    {"B3", Full, NoTest, Doc14, " ВРЕМЯ ГОДА     -  ЛЕТО"},
    {"B4", Full, NoTest, Doc14, " БЛАГОПРИЯТНЫЕ МЕСТА - школы, ярмарки, фабрики, луга, поля, пограничные территории, горы, доpоги, тpопинки"},
    {"B5", Full, NoTest, Doc14, " ЦВЕТА  -  желтый, солнечно - оранжевый, сизый, зеленый, переливчатый, пегий, многоцветный и неопределенный"},
    {"B6", Full, NoTest, Doc14, " ЧИСЛА  -  4,5,12,13,18"},
    {"B7", Full, NoTest, Doc14, " КАМНИ  -  горный хрусталь, красный сердолик, берилл, все камни цветной расцветки, золотистый топаз ( топаз Империал ), сардоникс, обсидиан, голубой нефрит, цитрин, родонит, уваровит, все пестрые"},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - кровавик, аквамарин, оникс, хризолит, яшма, перламутр, меланит, гессанит"},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, " КАМЕНЬ-ТАЛИСМАН - берилл"},
    {"B11", Full, NoTest, Doc14, " МЕТАЛЛ  - ртуть, серебрянная амальгама"},
    {"B12", Full, NoTest, Doc14, " ЦВЕТЫ  -  маргаритки, жасмин, нарцисс, мак, лютик"},
    {"B13", Full, NoTest, Doc14, " СИМВОЛЫ - близнецы, звезда, рука, маска"},
    {"B14", Full, NoTest, Doc14, " ТАЛИСМАН - змея, маска"},
    {"B15", Full, NoTest, Doc14, " ВКУС   -  теpпкий"},
    {"B16", Full, NoTest, Doc14, " Hота   -  ля"},
    {"B17", Full, NoTest, Doc14, " Погода - яркая, ясная и сухая с лёгким, но переменчивым ветерком."},
    {"B18", Full, NoTest, Doc14, " СЧАСТЛИВЫЕ  ЧИСЛА  -  5,3,13,33,10,15 и их комбинации 31510, 3310..."},
    {"B19", Full, NoTest, Doc14, " ДЕВИЗ  -  ' Я  ДУМАЮ '."},
    {"B20", Full, NoTest, Doc14, " СТРАНЫ -  Англия, Аpмения, Польша, США, Новая Зеландия, Бельгия"},
    {"B21", Full, NoTest, Doc14, " ГОРОД  -  Брюссель."},
    {"B22", Full, NoTest, Doc14, " ЗНАМЕНИТОСТИ:"},
    {"B23", Full, NoTest, Doc14, "Пётр Первый, Александр Пушкин, Михаил Глинка, Роберт Шуман, Игорь Стравинский, Мэрилин Монро."},
    {"C1", Full, NoTest, Doc1, " Солнце в Bашем гороскопе находится в знаке Близнецов."},
    {"R1", Full, NoTest, Doc3,
     "Вы наделены тягой к контактам, общению.",
     k1},
    {"R2", Full, NoTest, Doc3,
     "Для Вас характерно стремление к знаниям, оригинальность, проницательность.",
     k2},
    {"R3", Full, NoTest, Doc3,
     "Для Вас очень важно разнообразие, Вы любите поездки и перемены.",
     k3},
    {"R4", Full, NoTest, Doc3,
     "У Вас может быть несколько различных интересов, занятий.",
     k4},
    {"R5", Full, NoTest, Doc4,
     "Внутренне Bы очень чувствительны, настроение может быстро меняться, а порой Вам трудно расслабиться, так что нужно остерегаться нервных срывов.",
     k5},
    {"R6", Full, NoTest, Doc3,
     "Легко заводит знакомства, но поверхностные.",
     k6},
    {"R7", Full, NoTest, Doc5,
     "Воспринимает мир как подмостки, на которых надо либо разыгрывать спектакль, либо вещать об этом миру. Скука незнакома.",
     k7},
    {"R8", Full, NoTest, Doc9,
     "Для Bac всегда важно образование, а если образование недостаточное, мучаетe других, при хорошем образовании - приятен и культурен в общении.",
     k8},
    {"R9", Full, NoTest, Doc3,
     "При неудачах Вы испытываете депрессию. Лучше всего, когда у Вас есть несколько интересов.",
     k9},
    {"R10", Full, NoTest, Doc8,
     "В трудных ситуациях Вы редко теряете обзор, изобретательность открывает новые возможности решения.",
     k10},
    {"R11", Full, NoTest, Doc3,
     "Вы пользуетесь популярностью, можете с блеском вести беседу, быть предупредительным, общительным.",
     k11},
    {"R12", Full, NoTest, Doc4,
     "Хозяйственность и домовитость почти равны нулю.",
     k12},
    {"R13", Full, NoTest, Doc3,
     "Ненасытное любопытство, поиск личной духовной надежности, поездки и перемены.",
     k13},
    {"R14", Full, NoTest, Doc3,
     "Вы не признаетe условностей.",
     k14},
    {"R15", Full, NoTest, Doc1,
     "Нервозность, болтливость, раздражительность.",
     k15},
    {"R16", Always, NoTest, Doc3,
     "Изобретательность и сила воображения дает писательский талант, можетe быть экспериментатором и критиком.",
     k16},
    {"R17", Always, NoTest, Doc3,
     "Cпособности в сфере речи, письма, языков, хорошая память; умение анализировать и обобщать.",
     k17},
    {"R18", Always, NoTest, Doc5,
     "Вы не любите быть привязанным к одному человеку или месту.",
     k18},
};
static_assert(RulesInOrder(kRows));

}  // namespace gemini

// Cancer
namespace cancer {

constexpr Term k1[] = {
    CosmicStatus(Jupiter) > CosmicStatus(Saturn),
    AfeticStatus(Rara) > 70,
    KindnessMark(Rara) == "DOB",
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Neptune) > 55,
};
constexpr Term k2[] = {
    AfeticStatus(Jupiter) > AfeticStatus(Saturn),
    KindnessMark(Rahu) == "POR",
    KarmicStatus(Lilith) > KarmicStatus(Selena),
    AfeticStatus(Lilith) > AfeticStatus(Selena),
    KindnessMark(Sun) == "POR",
    KindnessMark(Mars) == "POR",
    UnfavAspectTotal(Mars) > 9,
    UnfavAspectTotal(Sun) > FavAspectTotal(Neptune),
};
constexpr Term k3[] = {
    KindnessMark(Proserpina) == "POR",
    KindnessMark(Rara) == "POR",
    AfeticStatus(Mercury) > 80,
    CosmicStatus(Mercury) > CosmicStatus(Venus),
    KindnessMark(Mercury) == "POR",
    UnfavAspectTotal(Saturn) > FavAspectTotal(Sun),
    AfeticStatus(Proserpina) > 9,
};
constexpr Term k4[] = {
    FavAspectTotal(Saturn) + UnfavAspectTotal(Saturn) < 2,
    AfeticStatus(Saturn) > 85,
    AfeticStatus(Neptune) > 40,
    ElementTallyWater > ElementTallyAir,
};
constexpr Term k5[] = {
    AfeticStatus(Saturn) > AfeticStatus(Uranus),
    AfeticStatus(Saturn) > AfeticStatus(Rara),
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Saturn) > 85,
    KindnessMark(Sun) == "DOB",
    KindnessMark(Mercury) == "DOB",
    CosmicStatus(Saturn) > 13,
    ElementTallyEarth > ElementTallyAir,
};
constexpr Term k6[] = {
    AfeticStatus(Uranus) > 50,
    AfeticStatus(Rara) > 99,
    CosmicStatus(Sun) > 9,
    FavAspectTotal(Jupiter) + UnfavAspectTotal(Jupiter) < 2,
};
constexpr Term k7[] = {
    AfeticStatus(Rara) > 95,
    AfeticStatus(Saturn) > 70,
    ElementTallyWater > 2,
    CosmicStatus(Saturn) < 0,
    KarmicStatus(Rara) < 0,
};
constexpr Term k8[] = {
    AfeticStatus(Chiron) > 19,
    KarmicStatus(Chiron) > 3,
    AfeticStatus(Venus) > 90,
    CosmicStatus(Venus) > 13,
};
constexpr Term k9[] = {
    UnfavAspectTotal(Rara) > 9,
    UnfavPhenomenalAspects(Rara) > 7,
    UnfavAspectTotal(Saturn) > 8,
    SignOccupancy(Cancer) > 3,
    AfeticStatus(Neptune) > 40,
    AfeticStatus(Venus) > AfeticStatus(Mars),
    CosmicStatus(Saturn) < 0,
};
constexpr Term k10[] = {
    KindnessMark(Mars) == "POR",
    UnfavAspectTotal(Saturn) > 9,
    UnfavAspectTotal(Pluto) > 13,
};
constexpr Term k11[] = {
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Rara) > AfeticStatus(Saturn),
    KarmicStatus(Neptune) > 3,
    CosmicStatus(Neptune) > 5,
    ElementTallyWater > ElementTallyAir,
};
constexpr Term k12[] = {
    KarmicStatus(Selena) > KarmicStatus(Lilith),
    AfeticStatus(Neptune) > 65,
    KarmicStatus(Neptune) > 3,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Venus) > 95,
    CosmicStatus(Neptune) > 9,
};
constexpr Term k13[] = {
    AfeticStatus(Neptune) > 40,
    CosmicStatus(Rara) > 5,
    KarmicStatus(Neptune) > 1,
    ZoneTally2 > ZoneTally1,
};
constexpr Term k14[] = {
    UnfavAspectTotal(Rara) > 13,
    AfeticStatus(Rara) > 85,
    KindnessMark(Rara) == "POR",
    KindnessMark(Venus) == "POR",
    UnfavAspectTotal(Venus) > 6,
};
constexpr Term k15[] = {
    KindnessMark(Neptune) == "POR",
    AfeticStatus(Rara) > 99,
    UnfavAspectTotal(Neptune) > 13,
    AfeticStatus(Neptune) > 45,
    UnfavAspectTotal(Rara) > 9,
    UnfavAspectTotal(Saturn) > 6,
    KarmicStatus(Rara) < 0,
};
constexpr Term k16[] = {
    AfeticStatus(Rara) > 85,
    AfeticStatus(Rara) > AfeticStatus(Saturn),
    KarmicStatus(Rara) < 0,
    UnfavAspectTotal(Rara) > 13,
    CosmicStatus(Rara) < 0,
};
constexpr Term k17[] = {
    ElementTallyEarth > ElementTallyAir,
    ElementTallyEarth > ElementTallyFire,
    Abs(KarmicStatus(Saturn)) > 3,
    AfeticStatus(Saturn) > 75,
};
constexpr Term k18[] = {
    KarmicStatus(Rara) < -4,
    UnfavAspectTotal(Mercury) > 13,
    UnfavAspectTotal(Rara) > 13,
    KarmicStatus(Saturn) < 0,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в РАКЕ"},
    {"B1", Full, NoTest, Doc14, "Удачные дни - понедельник и четверг."},
    {"B2", Full, NoTest, Doc14, "Неудачные дни - вторник и суббота."},
    {"B3", Full, NoTest, Doc14, "Время года   - начало лета."},
    {"B4", Full, NoTest, Doc14, "Удачные места - реки, ручьи, озера, моря, морские берега, леса."},
    {"B5", Full, NoTest, Doc14, "Числа         - 2,12,20,72 ( все числа, делящиеся на 2 )."},
    {"B6", Full, NoTest, Doc14, "Цветовая гамма - зеленый, синий, бледно-голубой, белый, серебряный, бледно-лиловый, цвет зеленого гоpошка. Серый цвет - неудачный."},
    {"B7", Full, NoTest, Doc14, "Камни    - гелиотроп, лунный камень, жемчуг, аквамарин, коралл, оливин, опал, хризолит, карнеол, кровавик ( ограненный в серебре), турмалин,"},
    {"B8", Full, NoTest, Doc14, "желтый  нефрит, изумруд ( для одухотворенных ), сапфир, эвклаз, топаз, аквамарин, агат, гашенит, франклинит, ганит, гагат"},
    {"B9", Full, NoTest, Doc14, "Противопоказан - гранат, оникс, пирит, хризопраз, обсидиан, сердолик, раухтопаз, шпинель, циркон, лабрадор, жадеит, александрит, малахит, рубин,"},
    {"B10", Full, NoTest, Doc14, "сардоникс, змеевик, пироп, альмандин, гессанит"},
    {"B11", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B12", Full, NoTest, Doc14, "ТАЛИСМАН - ярко-зеленый изумруд"},
    {"B13", Full, NoTest, Doc14, "Металл   - серебро."},
    {"B14", Full, NoTest, Doc14, "Цветы    - водяные лилии, все белые цветы, жасмин, жимолость"},
    {"B15", Full, NoTest, Doc14, "Символы  - рак, розовое сердце, краб."},
    {"B16", Full, NoTest, Doc14, "Талисман - клевеp, розовое сердце"},
    {"B17", Full, NoTest, Doc14, "Вкус     - пpесный"},
    {"B18", Full, NoTest, Doc14, "Hота     - ми"},
    {"B19", Full, NoTest, Doc14, "Счастливые числа в лотерее - 4, 9, 14 и их комбинации: 4914, 914..."},
    {"B20", Full, NoTest, Doc14, "Элемент  - вода."},
    {"B21", Full, NoTest, Doc14, "Девиз: ' Я  ЧУВСТВУЮ '"},
    {"B22", Full, NoTest, Doc14, "Стpаны: Аргентина, Туpция, Шотландия, Скандинавия, Голландия, Афpика,"},
    {"B23", Full, NoTest, Doc14, "Остpова Тихого океана."},
    {"B24", Full, NoTest, Doc14, "Город  - Вашингтон"},
    {"B25", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B26", Full, NoTest, Doc14, "Жан-Жак Руссо, Никола Тесла, Густав Малер, Марсель Пруст, Франц Кафка, Антуан де Сент-Экзюпери."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Рака."},
    {"R1", Full, NoTest, Doc4,
     "Полон любви, семьянин.",
     k1},
    {"R2", Full, NoTest, Doc1,
     "Характерно большое самолюбие, порой граничащее с тщеславием и самодовольством.",
     k2},
    {"R3", Full, NoTest, Doc1,
     "Cклонность придавать значение тому, что для других кажется мелочами, иногда делает Вас по-детски беспомощными, упрямыми, нелогичными.",
     k3},
    {"R4", Always, NoTest, Doc4,
     "Защищаясь от душевных травм, Вы ищете надежности и безопасности в одиночестве, а это тем более обидно, так как имеете сильную потребность в доме и семье.",
     k4},
    {"R5", Always, NoTest, Doc1,
     "Ради безопасности Вы пойдете на все. Редко ставите на карту деньги, всегда платите долги и ждете того же от других.",
     k5},
    {"R6", Always, NoTest, Doc9,
     "У Вас сложные духовные переживания; Вы то производите впечатление человека, обладающего душевной силой, то беспомощны, как ребенок.",
     k6},
    {"R7", Always, NoTest, Doc4,
     "Вы доброжелательны, но делаетесь то любезным и откровенным, то меланхоличным, замкнутым.",
     k7},
    {"R8", Full, NoTest, Doc10,
     "Дипломатический талант, поэтому, как правило, достигаете своей цели.",
     k8},
    {"R9", Full, NoTest, Doc4,
     "Иногда ведетe себя по-детски упрямо - это один из существенных недостатков. Производитe кроткое и спокойное впечатление,но Ваши мысли и чувства трудно разгадать, это доступно немногим, поэтому, как правило, остаетесь непонятым.",
     k9},
    {"R10", Full, NoTest, Doc7,
     "Негодование и злость могут сделать опасным врагом.",
     k10},
    {"R11", Female, NoTest, Doc4,
     "Раки-родители излучают тепло, любовь, но хотят иметь того, кого любят, только для себя. Их родительский инстинкт настолько силен, что мать продолжает любить своих детей, даже когда они плохо с ней обращаются.",
     k11},
    {"R12", Always, NoTest, Doc1,
     "Вы предпочитаете утонченную атмосферу.",
     k12},
    {"R13", Always, NoTest, Doc6,
     "У Вас сильное воображение, поэтому не следует думать о болезнях.",
     k13},
    {"R14", Full, NoTest, Doc1,
     "Капризы.",
     k14},
    {"R15", Always, NoTest, Doc4,
     "Прекрасное воображение, страхи, тревоги, тяга к наркотизации с целью защититься от страхов.",
     k15},
    {"R16", Always, NoTest, Doc1,
     "Характер капризный, переменчивый, трудно осознать, что повлияло на перемену настроения, на Вас сильно влияют настроения других людей.",
     k16},
    {"R17", Always, NoTest, Doc2,
     "Острое чувство своего куска и потребность его сохранить.",
     k17},
    {"R18", Full, NoTest, Doc6,
     "Болезни желудка и всей пищеварительной системы.",
     k18},
};
static_assert(RulesInOrder(kRows));

}  // namespace cancer

// Leo
namespace leo {

constexpr Term k1[] = {
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Venus) > 80,
    KindnessMark(Sun) == "DOB",
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Jupiter) > AfeticStatus(Saturn),
    CosmicStatus(Jupiter) > CosmicStatus(Saturn),
    KindnessMark(Jupiter) == "DOB",
    FavAspectTotal(Jupiter) > 6,
};
constexpr Term k2[] = {
    AfeticStatus(Rara) > 99,
    AfeticStatus(Saturn) > 80,
};
constexpr Term k3[] = {
    KarmicStatus(Pluto) < 8,
};
constexpr Term k4[] = {
    FavAspectTotal(Jupiter) > 9,
    AfeticStatus(Pluto) > 65,
    KarmicStatus(Pluto) > 5,
    KarmicStatus(Sun) > 6,
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Jupiter) > 80,
    CrossTallyCardinal > CrossTallyMutable,
};
constexpr Term k5[] = {
    KindnessMark(Mercury) == "DOB",
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Sun) > AfeticStatus(Saturn),
    KarmicStatus(Sun) > 4,
    CosmicStatus(Sun) > CosmicStatus(Saturn),
    KindnessMark(Rara) == "DOB",
    ElementTallyFire > ElementTallyEarth,
    ZoneTally1 > ZoneTally3,
};
constexpr Term k6[] = {
    KindnessMark(Jupiter) == "POR",
    KindnessMark(Mercury) == "POR",
    UnfavAspectTotal(Sun) > 9,
    UnfavAspectTotal(Mars) > 7,
    KarmicStatus(Lilith) > KarmicStatus(Selena),
};
constexpr Term k7[] = {
    KarmicStatus(Pluto) > 5,
    AfeticStatus(Sun) > 90,
    AfeticStatus(Pluto) > 55,
    AfeticStatus(Jupiter) > 65,
    CosmicStatus(Jupiter) > 9,
    KindnessMark(Jupiter) == "DOB",
    KindnessMark(Pluto) == "DOB",
};
constexpr Term k8[] = {
    KindnessMark(Rara) == "POR",
    UnfavAspectTotal(Mars) > 5,
    KindnessMark(Jupiter) == "POR",
    KindnessMark(Chiron) == "POR",
    UnfavAspectTotal(Rara) > 9,
    AfeticStatus(Rara) > 75,
};
constexpr Term k9[] = {
    KarmicStatus(Selena) > KarmicStatus(Lilith),
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Mars) > 75,
    AfeticStatus(Pluto) > 65,
    KarmicStatus(Mars) > 6,
    KarmicStatus(Sun) > 5,
    KarmicStatus(Pluto) > 6,
};
constexpr Term k10[] = {
    AfeticStatus(Sun) > 80,
    KindnessMark(Sun) == "DOB",
    KarmicStatus(Sun) > 4,
    CosmicStatus(Sun) > 9,
    AfeticStatus(Mars) > AfeticStatus(Rara),
    ElementTallyFire > ElementTallyAir,
    CosmicStatus(Mars) > 7,
};
constexpr Term k11[] = {
    AfeticStatus(Sun) > 75,
    AfeticStatus(Mars) > 75,
    UnfavAspectTotal(Sun) < 7,
    UnfavAspectTotal(Jupiter) < 5,
    AfeticStatus(Jupiter) > 65,
    AfeticStatus(Mars) > AfeticStatus(Rara),
    KarmicStatus(Sun) > KarmicStatus(Neptune),
};
constexpr Term k12[] = {
    AfeticStatus(Sun) > 85,
    KarmicStatus(Jupiter) > 5,
    AfeticStatus(Jupiter) > 65,
    ElementTallyEarth > ElementTallyAir,
    AfeticStatus(Pluto) > 60,
};
constexpr Term k13[] = {
    AfeticStatus(Neptune) > 80,
    KarmicStatus(Pluto) > 5,
};
constexpr Term k14[] = {
    AfeticStatus(Uranus) > 55,
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Sun) > 85,
    AfeticStatus(Jupiter) > 55,
    KarmicStatus(Sun) > 5,
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Venus) > 80,
};
constexpr Term k15[] = {
    AfeticStatus(Mercury) > 90,
    CosmicStatus(Mercury) > 9,
    AfeticStatus(Jupiter) > 65,
    KindnessMark(Jupiter) == "DOB",
    KarmicStatus(Mercury) > 5,
    KindnessMark(Mercury) == "DOB",
    ElementTallyEarth > ElementTallyFire,
};
constexpr Term k16[] = {
    FavAspectTotal(Venus) > 9,
    KarmicStatus(Sun) > 5,
    AfeticStatus(Neptune) > 55,
    AfeticStatus(Venus) > 90,
    CosmicStatus(Neptune) > 9,
};
constexpr Term k17[] = {
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Sun) > 80,
    AfeticStatus(Cusp5Ruler) > 75,
    CosmicStatus(Venus) > 9,
    AfeticStatus(Venus) > 95,
    AfeticStatus(Mars) > 85,
    CosmicStatus(Cusp5Ruler) > 6,
    UnfavAspectTotal(Cusp5Ruler) < 5,
};
constexpr Term k18[] = {
    KarmicStatus(Cusp5Ruler) < 0,
    KindnessMark(Jupiter) == "POR",
    UnfavCommonAspects(Cusp5Ruler) >= 8,
    UnfavAspectTotal(Cusp5Ruler) > 13,
    KindnessMark(Rara) == "POR",
};
constexpr Term k19[] = {
    FavAspectTotal(Cusp7Ruler) > 8,
    AfeticStatus(Cusp7Ruler) > 50,
    AfeticStatus(Venus) > 90,
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Jupiter) > 60,
    UnfavAspectTotal(Cusp7Ruler) < 3,
    CosmicStatus(Rara) > 9,
    CosmicStatus(Venus) > 9,
    KindnessMark(Venus) == "DOB",
};
constexpr Term k20[] = {
    KindnessMark(Pluto) == "POR",
    KindnessMark(Saturn) == "POR",
    KindnessMark(Sun) == "POR",
    UnfavAspectTotal(Pluto) > 9,
    UnfavAspectTotal(Mars) > 9,
    UnfavAspectTotal(Saturn) > 8,
    AfeticStatus(Sun) > 90,
};
constexpr Term k21[] = {
    SignNumber(Venus) == Libra,
    CosmicStatus(Venus) > 0,
    AfeticStatus(Sun) > 80,
    AfeticStatus(Mars) > 55,
};
constexpr Term k22[] = {
    KarmicStatus(Jupiter) > 0,
    KindnessMark(Sun) == "DOB",
    KindnessMark(Rara) == "DOB",
    KindnessMark(Saturn) == "DOB",
    AfeticStatus(Rara) > 90,
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Sun) > 75,
};
constexpr Term k23[] = {
    AfeticStatus(Jupiter) > 65,
    KindnessMark(Pluto) == "DOB",
    AfeticStatus(Sun) > 90,
    AfeticStatus(Pluto) > 75,
    CosmicStatus(Pluto) > 9,
    KarmicStatus(Mars) > 6,
};
constexpr Term k24[] = {
    AfeticStatus(Jupiter) > 65,
    KindnessMark(Pluto) == "DOB",
    AfeticStatus(Sun) > 85,
    AfeticStatus(Pluto) > 65,
    CosmicStatus(Pluto) > 9,
    KarmicStatus(Jupiter) > 5,
};
constexpr Term k25[] = {
    AfeticStatus(Uranus) > 55,
    AfeticStatus(Jupiter) > 60,
    KindnessMark(Pluto) == "DOB",
    AfeticStatus(Sun) > 95,
    AfeticStatus(Venus) > 95,
    CosmicStatus(Neptune) > CosmicStatus(Saturn),
    KarmicStatus(Jupiter) > 5,
};
constexpr Term k27[] = {
    AfeticStatus(Selena) > AfeticStatus(Lilith),
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Venus) > 85,
    KarmicStatus(Venus) > 2,
    KarmicStatus(Jupiter) > 3,
    CosmicStatus(Sun) > 7,
    CosmicStatus(Jupiter) > 7,
    KindnessMark(Jupiter) == "DOB",
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "       СОЛНЦЕ во ЛЬВЕ"},
    {"B1", Full, NoTest, Doc14, "Удачный день - воскресенье"},
    {"B2", Full, NoTest, Doc14, "Неудачный день - суббота"},
    {"B3", Full, NoTest, Doc14, "Время года     - середина лета"},
    {"B4", Full, NoTest, Doc14, "Удачные места  - церкви, дворцы, театры, собрания, пляжи, пустыни"},
    {"B5", Full, NoTest, Doc14, "Органы и части тела - сердце, спина"},
    {"B6", Full, NoTest, Doc14, "Числа          - 1,5,9,11,19."},
    {"B7", Full, NoTest, Doc14, "Цветовая гамма - алый, оранжевый, пурпурный, золотой, черный, синий. Белый цвет - неудачный"},
    {"B8", Full, NoTest, Doc14, "Знак огня, фиксированный, горячий, сухой, дневной"},
    {"B9", Full, NoTest, Doc14, "Камни - янтарь, рубин, алмаз, бриллиант ( по наследству ), красный гранат и пироп ( на груди ), жадеит, красный нефрит, лабрадор, обсидиан, гелиодор, сапфир, кошачий глаз, малахит, желтые камни, карнеол ( для женщин )"},
    {"B10", Full, NoTest, Doc14, "Противопоказаны  - аметист, гелиотроп, гиацинт, бесцветный корунд, хризопраз, гашенит, ( родонит )"},
    {"B11", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B12", Full, NoTest, Doc14, "ТАЛИСМАН - голубой топаз"},
    {"B13", Full, NoTest, Doc14, "Металл   - золото"},
    {"B14", Full, NoTest, Doc14, "Растения - дуб, омела, анис, фенхель, петрушка, мята"},
    {"B15", Full, NoTest, Doc14, "Цветы   - хризантемы, ромашка, ноготки, пионы, гладиолусы"},
    {"B16", Full, NoTest, Doc14, "Символы  - лев, колонны, шпалера, лебедь, фаллос, сперматозоид. Cимвол животворящей энергии, силы и удачи"},
    {"B17", Full, NoTest, Doc14, "Талисман - Божья коpовка, лев, орел"},
    {"B18", Full, NoTest, Doc14, "Вкус     - соленый"},
    {"B19", Full, NoTest, Doc14, "Hота     - соль"},
    {"B20", Full, NoTest, Doc14, "Погода: мягкие дожди весной, жара летом, осенью туманы, зимой снегопады, дожди и восточные ветры"},
    {"B21", Full, NoTest, Doc14, "Счастливые числа в лотерее - 3, 8, 13, 81, 91 и их комбинации 3813, 81391..."},
    {"B22", Full, NoTest, Doc14, "Элемент  - огонь"},
    {"B23", Full, NoTest, Doc14, "Девиз    - Я  ХОЧУ"},
    {"B24", Full, NoTest, Doc14, "Стpаны   - Бразилия, Фpанция, Центральная Афpика, Италия, Чехословакия, Россия, Румыния, Антаpктида, Сицилия"},
    {"B25", Full, NoTest, Doc14, "Города   -  Лондон, Берлин, Рим"},
    {"B26", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B27", Full, NoTest, Doc14, "Наполеон Бонапарт, Вальтер Скотт, Бернард Шоу, Ги де Мопассан, Коко Шанель, Альфред Хичкок."},
    {"C1", Full, NoTest, Doc1, "Солнце в Вашем гороскопе  находится в знаке Льва."},
    {"D28", Full, NoTest, Doc14, "Ключевые слова: честолюбие, слава любой ценой, своеволие, блестящая карьера, азартность, влюбчивость."},
    {"D29", Full, NoTest, Doc14, "Управитель - Солнце."},
    {"D30", Full, NoTest, Doc14, "Дух знака  - Верхель."},
    {"D31", Full, NoTest, Doc14, "Карта Таро - Пустынник."},
    {"D32", Full, NoTest, Doc14, "Минерал хризолит."},
    {"R1", Always, NoTest, Doc1,
     "Вы наделены жизненной и творческой силой, великодушием, щедростью, любвеобильны.",
     k1},
    {"R2", After("R1"), NoTest, Doc1,
     "Для Вас очень важно представление о чести, благородстве в борьбе, чувство ответственности, стремление пользоваться авторитетом и оправдывать доверие.Эти качества сочетаются с честолюбием и порой властностью.",
     k2},
    {"R3", After("R2"), NoTest, Doc1,
     "Вы доверчивы.",
     k3},
    {"R4", Always, NoTest, Doc10,
     "Жизненная сила, авторитет, власть.",
     k4},
    {"R5", Full, NoTest, Doc1,
     "Вы думаете, что другие имеют те же представления о честности, и поэтому слишком доверчивы.",
     k5},
    {"R6", Always, NoTest, Doc1,
     "О себе высокого мнения ( это может даже заменять совесть ), делает все, что сам считает правильным, даже вопреки общественному мнению, а если его притеснить, забросит работу.",
     k6},
    {"R7", Always, NoTest, Doc10,
     "На руководящем посту проявит себя, сделает все, чтобы о нем заговорили.",
     k7},
    {"R8", Always, NoTest, Doc10,
     "Eсли потребность в авторитете не удовлетворена, может развиться инертность, суетность, непостоянство.",
     k8},
    {"R9", Always, NoTest, Doc1,
     "Храбр и бесстрашен, никогда не бьет ниже пояса, даже когда все козыри на руках.",
     k9},
    {"R10", Always, NoTest, Doc7,
     "Победив, великодушен к врагам, побежденный, никогда не откажется от борьбы.",
     k10},
    {"R11", Always, NoTest, Doc1,
     "Уверенность в себе, гордость, чувство собственного достоинства.",
     k11},
    {"R12", Full, NoTest, Doc1,
     "Поведение уверенное и авторитетное",
     k12},
    {"R13", Full & After("R12"), NoTest, Doc1,
     "гипнотизирует окружающих.",
     k13},
    {"R14", Always, NoTest, Doc11,
     "Солнечный, счастливый нрав, много друзей.",
     k14},
    {"R15", Always, NoTest, Doc2,
     "Успех в спекуляциях.",
     k15},
    {"R16", Always, NoTest, Doc5,
     "Увлечение театром, музыкой.",
     k16},
    {"R16s", Always, NoTest, Statist, "", {}, KeepCusp5Ruler},
    {"R17", Always, NoTest, Doc5,
     "Глубоко наслаждается романами с противоположным полом. Горячий любовник.",
     k17},
    {"R18", Female, NoTest, Doc5,
     "Bозможны трудные роды.",
     k18},
    {"R19", Male, NoTest, Doc5,
     "Cчастье в любви.",
     k19},
    {"R20", Always, NoTest, Doc1,
     "Упрям, тираничен.",
     k20},
    {"R20s", Always, NoTest, Statist, "", {}, KeepVenusSign},
    {"R21", Always, NoTest, Doc5,
     "У партнера (партнерши) обязательно должна быть красивая внешность.",
     k21},
    {"R22", Always, NoTest, Doc6,
     "Слишком доверчивы. У Вас крепкое телосложение, стойкость к заболеваниям.",
     k22},
    {"R23", Always, NoTest, Doc10,
     "Вам нужно оставить печать своей личности на всем, что Вы делаете, идти в жизни своей дорогой, блистать, проявлять себя творчески, быть на капитанском мостике.",
     k23},
    {"R24", Always, NoTest, Doc10,
     "Ваши мечты масштабны, и Вам не занимать решительности, твердости характера, энергии и энтузиазма для осуществления больших замыслов.",
     k24},
    {"R25", Always, NoTest, Doc5,
     "У Вас благородное, романтичное сердце и любовь к драматическому, яркому, экстравагантному.",
     k25},
    {"R26", After("R25"), NoTest, Doc5, "Вы полностью согласны с тем, что мир - это сцена, и тайно (а может быть, и не так уж тайно)Вам хотелось быть выдающимся актером, главным действующим лицом пьесы."},
    {"R27", Always, NoTest, Doc1,
     "Способность оценить верность, преданность, порядочность.",
     k27},
};
static_assert(RulesInOrder(kRows));

}  // namespace leo

// Virgo
namespace virgo {

constexpr Term k1[] = {
    AfeticStatus(Saturn) > 85,
    KindnessMark(Saturn) == "DOB",
    AfeticStatus(Mercury) > 90,
    CosmicStatus(Mercury) > 20,
    KarmicStatus(Mercury) > 4,
    FavAspectTotal(Mercury) > 8,
    KindnessMark(Sun) == "DOB",
};
constexpr Term k2[] = {
    AfeticStatus(Mars) > AfeticStatus(Neptune),
    AfeticStatus(Rara) > AfeticStatus(Neptune),
    CrossTallyMutable > CrossTallyCardinal,
    ElementTallyEarth > ElementTallyFire,
    SignOccupancy(Virgo) > 3.5,
    AfeticStatus(Rara) > AfeticStatus(Venus),
};
constexpr Term k3[] = {
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Neptune) > 60,
    KindnessMark(Saturn) == "POR",
    AfeticStatus(Pluto) > 45,
    UnfavAspectTotal(Saturn) < 7,
    UnfavAspectTotal(Rara) < 9,
    KindnessMark(Jupiter) == "DOB",
    KindnessMark(Mercury) == "DOB",
};
constexpr Term k4[] = {
    KarmicStatus(Venus) < 0,
    AfeticStatus(Rara) < 55,
    AfeticStatus(Venus) < AfeticStatus(Saturn),
    AfeticStatus(Venus) < 55,
    CosmicStatus(Saturn) > CosmicStatus(Venus),
};
constexpr Term k5[] = {
    AlcocodenBody == Rara,
    InHouse(Mars, 7),
    AfeticStatus(Venus) > 60,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в ДЕВЕ"},
    {"B1", Full, NoTest, Doc14, "Удачный день   - среда"},
    {"B2", Full, NoTest, Doc14, "Неудачные дни  - четверг, пятница."},
    {"B3", Full, NoTest, Doc14, "Время года - конец лета."},
    {"B4", Full, NoTest, Doc14, "Удачные места  - рынки, биржи, школы, рестораны, луга, поля, перелески."},
    {"B5", Full, NoTest, Doc14, "Числа          - 3, 23, 33, 5 ( все, делящиеся на 5),12,14,27."},
    {"B6", Full, NoTest, Doc14, "Цветовая гамма - сизый, зеленый, переливчатый, пегий, многоцветный и неопределенный, фиолетовый, белый, желтый, оранжевый."},
    {"B7", Full, NoTest, Doc14, "Камни -  оникс, жадеит, хрусталь, феррошпинель, плеонаст,( сердолик ), красный или красно-коричневый нефрит, карнеол, сургучная яшма, ( цитрин )."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - красный гранат, кровавик, малахит, обсидиан, рубин, сардоникс,  беломорит, александрит, турмалин, спецсардин, ( гагат), демантоит-рубелит."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "Камень-талисман - зеленая или желто-красная яшма или нефрит."},
    {"B11", Full, NoTest, Doc14, "Металл   - ртуть, медь, олово"},
    {"B12", Full, NoTest, Doc14, "Цветы    - мать-и-мачеха, красные маки, астры"},
    {"B13", Full, NoTest, Doc14, "Символы  - Дева, куб, чан"},
    {"B14", Full, NoTest, Doc14, "Талисман - кузнечик, астра"},
    {"B15", Full, NoTest, Doc14, "Вкус     - теpпкий"},
    {"B16", Full, NoTest, Doc14, "Hота     - ля"},
    {"B17", Full, NoTest, Doc14, "Погода   - яркая, ясная и сухая с лёгким, но переменчивым ветерком."},
    {"B18", Full, NoTest, Doc14, "Счастливые числа в лотерее - 2, 7, 12 и их комбинации 2712, 712..."},
    {"B19", Full, NoTest, Doc14, "Элемент  - земля"},
    {"B20", Full, NoTest, Doc14, "Девиз    - Я АНАЛИЗИРУЮ"},
    {"B21", Full, NoTest, Doc14, "Стpаны: Гpеция, Бразилия, Ирландия, Австралия, Палестина, Новая Зеландия."},
    {"B22", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ: кардинал Ришелье, Иоганн Вольфганг Гёте, Лев Толстой, Антонин Дворжак."},
    {"B23", Full, NoTest, Doc14, "Мария Монтессори, Александр Куприн, Агата Кристи, Грета Гарбо."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Девы."},
    {"R1", Always, NoTest, Doc11,
     "Kpупные ученые, конструктивные критики, прекрасные издатели, для Bac совершенство - первая заповедь.",
     k1},
    {"R2", Always, NoTest, Doc10,
     "Cпособности пригодны для профессий, связанных с обслуживанием.",
     k2},
    {"R3", Always, NoTest, Doc6,
     "Никчемные страхи могут привести к заболеваниям, но в целом Вы располагаете завидной физической сопротивляемостью болезням, если ум дисциплинирован.",
     k3},
    {"R4", Full & Male, NoTest, Doc5,
     "Любовные приключения Вам обычно безразличны.",
     k4},
    {"R5", Male, NoTest, Doc4,
     "Жена обычно активнее и может стать главой семьи, берет на себя ответственность за дом и членов семьи.",
     k5},
};
static_assert(RulesInOrder(kRows));

}  // namespace virgo

}  // namespace

std::span<const RuleRow> SunSignRows(int sign) {
  switch (sign) {
    case 1: return aries::kRows;
    case 2: return taurus::kRows;
    case 3: return gemini::kRows;
    case 4: return cancer::kRows;
    case 5: return leo::kRows;
    case 6: return virgo::kRows;
  }
  return {};
}

}  // namespace zorvic
