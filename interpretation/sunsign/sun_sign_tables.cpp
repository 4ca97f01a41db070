#include "interpretation/sunsign/sun_sign_tables.h"

#include "interpretation/sunsign/sun_sign_steps.h"

// Tables laid out by hand.
// clang-format off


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

// Libra
namespace libra {

constexpr Term k1[] = {
    KindnessMark(Venus) == "DOB",
    KindnessMark(Mercury) == "DOB",
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Venus) > AfeticStatus(Pluto),
    CosmicStatus(Venus) > CosmicStatus(Mars),
    AfeticStatus(Neptune) > 30,
};
constexpr Term k2[] = {
    AfeticStatus(Chiron) > 25,
    KindnessMark(Venus) == "DOB",
    KindnessMark(Mercury) == "DOB",
    CosmicStatus(Chiron) > 13,
};
constexpr Term k3[] = {
    KindnessMark(Pluto) == "POR",
    AfeticStatus(Pluto) < 40,
    AfeticStatus(Mars) < 45,
    KarmicStatus(Saturn) < -3,
    KarmicStatus(Pluto) < 0,
    AfeticStatus(Saturn) < 45,
};
constexpr Term k4[] = {
    FavAspectTotal(Neptune) > 4,
    AfeticStatus(Neptune) > 45,
    AfeticStatus(Pluto) > 40,
    KarmicStatus(Pluto) > 0,
    KarmicStatus(Jupiter) > 3,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Uranus) > 50,
    AfeticStatus(Jupiter) > 65,
    AfeticStatus(Venus) > AfeticStatus(Saturn),
};
constexpr Term k5[] = {
    AfeticStatus(Cusp7Ruler) > 77,
    KindnessMark(Venus) == "DOB",
    CosmicStatus(Cusp7Ruler) > 7,
    AfeticStatus(Mars) > 60,
    AfeticStatus(Rara) > 70,
    AfeticStatus(Mercury) > 70,
};
constexpr Term k6[] = {
    AfeticStatus(Venus) > 65,
    AfeticStatus(Jupiter) > 75,
    ElementTallyAir > ElementTallyWater,
    CosmicStatus(Jupiter) > 9,
    FavAspectTotal(Jupiter) > 6,
    AfeticStatus(Cusp7Ruler) > 65,
};
constexpr Term k7[] = {
    KindnessMark(Venus) == "DOB",
    FavAspectTotal(Venus) > 8,
    AfeticStatus(Rara) > 75,
    KarmicStatus(Sun) > 1,
    AfeticStatus(Neptune) > 45,
    CosmicStatus(Neptune) > 9,
    AfeticStatus(Venus) > 85,
    ElementTallyWater > ElementTallyEarth,
};
constexpr Term k8[] = {
    KindnessMark(Mars) == "DOB",
    CosmicStatus(Sun) > 9,
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Sun) > 85,
    CosmicStatus(Venus) > 9,
    UnfavAspectTotal(Jupiter) < 3,
    KindnessMark(Mercury) == "DOB",
    KarmicStatus(Selena) > KarmicStatus(Lilith),
};
constexpr Term k9[] = {
    AfeticStatus(Neptune) > 50,
    AfeticStatus(Jupiter) > 60,
    AfeticStatus(Pluto) > 65,
    AfeticStatus(Rara) > 85,
    KindnessMark(Saturn) == "DOB",
    AfeticStatus(Venus) > 85,
    ZoneTally3 > 3,
};
constexpr Term k10[] = {
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Rara) == "DOB",
    AfeticStatus(Mars) < 50,
    UnfavAspectTotal(Mars) < 3,
    KindnessMark(Venus) == "DOB",
    KindnessMark(Mercury) == "DOB",
};
constexpr Term k11[] = {
    UnfavAspectTotal(Saturn) > 8,
    AfeticStatus(Saturn) > 85,
    KarmicStatus(Saturn) < -4,
};
constexpr Term k12[] = {
    KarmicStatus(Neptune) > 3,
    FavAspectTotal(Neptune) > 6,
    AfeticStatus(Venus) > AfeticStatus(Mars),
};
constexpr Term k13[] = {
    AfeticStatus(Mars) < 50,
    AfeticStatus(Venus) < 65,
    ZoneTally2 > ZoneTally1,
    AfeticStatus(Saturn) > 75,
    CosmicStatus(Saturn) > CosmicStatus(Venus),
};
constexpr Term k14[] = {
    KindnessMark(Neptune) == "DOB",
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Venus) > 99,
    AfeticStatus(Neptune) > 50,
    Abs(KarmicStatus(Neptune)) > 3,
};
constexpr Term k15[] = {
    AfeticStatus(Venus) > 99,
    KindnessMark(Venus) == "DOB",
    CosmicStatus(Venus) > CosmicStatus(Saturn),
    FavAspectTotal(Venus) > 7,
};
constexpr Term k16[] = {
    KindnessMark(Neptune) == "DOB",
    AfeticStatus(Neptune) > 45,
};
constexpr Term k17[] = {
    AfeticStatus(Mercury) > 99,
    KarmicStatus(Venus) > 5,
    KarmicStatus(Neptune) > 0,
    KindnessMark(Mercury) == "DOB",
    KindnessMark(Venus) == "DOB",
    CosmicStatus(Venus) > 25,
    KarmicStatus(Jupiter) > 0,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "      СОЛНЦЕ в ВЕСАХ"},
    {"B1", Full, NoTest, Doc14, "УДАЧНЫЙ ДЕНЬ - пятница"},
    {"B2", Full, NoTest, Doc14, "НЕУДАЧНЫЕ ДНИ - вторник, суббота"},
    {"B3", Full, NoTest, Doc14, "ВРЕМЯ ГОДА    - начало осени, лето"},
    {"B4", Full, NoTest, Doc14, "БЛАГОПРИЯТНЫЕ МЕСТА - театры, банкетные залы, увеселительные заведения, парки, выставки, фонтаны, среди произведений искусства, цветущие поляны."},
    {"B5", Full, NoTest, Doc14, "ЦВЕТА  - синий, все оттенки синего, зеленый, пуpпуpный, цвет моpской волны, пастельные тона"},
    {"B6", Full, NoTest, Doc14, "ЧИСЛА  - 6,8,9,16"},
    {"B7", Full, NoTest, Doc14, "КАМНИ  - хризоберилл, сердолик, аметист (в  серебре), лазурит, малахит, циркон, агат, светлый сапфир, шпинель, хризолит, обсидиан, жадеит, родонит, гессонит, белый нефрит, уваровит, ( чароит )."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны  - оникс, гагат, гиацинт, топаз, хрусталь, меланит."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "КАМЕНЬ-ТАЛИСМАН - аметист, носить на безымянном пальце счастливой руки."},
    {"B11", Full, NoTest, Doc14, "МЕТАЛЛ   - медь, бpонза."},
    {"B12", Full, NoTest, Doc14, "ЦВЕТЫ    - роза, календула (ноготки),  pозы, фиалки."},
    {"B13", Full, NoTest, Doc14, "СИМВОЛЫ  - чашка чаю, роза, книга, весы."},
    {"B14", Full, NoTest, Doc14, "ТАЛИСМАН - сеpдце, книга."},
    {"B15", Full, NoTest, Doc14, "ВКУС     - сладкий"},
    {"B16", Full, NoTest, Doc14, "HОТА     - pе"},
    {"B17", Full, NoTest, Doc14, "СЧАСТЛИВЫЕ ЧИСЛА - 5, 25, 35, 6, 16 и их комбинации  51616, 16256..."},
    {"B18", Full, NoTest, Doc14, "Стpаны: Австpия, Кавказ, Китай, Tайланд, Аргентина, Скандинавия, Сибиpь, Канада"},
    {"B19", Full, NoTest, Doc14, "Город    - Лондон"},
    {"B20", Full, NoTest, Doc14, " ЗНАМЕНИТОСТИ:"},
    {"B21", Full, NoTest, Doc14, "Михаил Лермонтов, Камиль Сен-Санс, Оскар Уайльд, Махатма Ганди, Марина Цветаева, Сергей Есенин."},
    {"C1", Full, NoTest, Doc1, " Солнце в Bашем гороскопе находится в знаке Весы."},
    {"R1", Full, NoTest, Doc7,
     "Душевность, умение приспособляться, уравновешенность, дипломатичность, умение устанавливать контакты на личной основе.",
     k1},
    {"R2", Full, NoTest, Doc1,
     "Умение обходить углы, противоречия. Неуловимая жизненная позиция, неустойчивость. Умение выкручиваться из жестких житейских ситуаций. Любовь к сравнениям.",
     k2},
    {"R3", Always, NoTest, Doc1,
     "Отсутствие силы воли.",
     k3},
    {"R4", Always, NoTest, Doc11,
     "В Вашей жизни большую роль играют духовные интересы, проявляется тяга к новым идеям, знаниям, интерес к музыке, искусству, человеческим взаимоотношениям.",
     k4},
    {"R4s", Always, NoTest, Statist, "", {}, KeepCusp7Ruler},
    {"R5", Always, NoTest, Doc7,
     "Брак и сотрудничество, а также общественные контакты очень важны.",
     k5},
    {"R6", Always, NoTest, Doc10,
     "Вы любите выбирать юридические профессии.",
     k6},
    {"R7", Always, NoTest, Doc5,
     "Любитe заниматься изобразительным искусством, музыкой.",
     k7},
    {"R8", Always, NoTest, Doc7,
     "Сильно развито чувство справедливости и дозволенных средств игры.",
     k8},
    {"R9", Always, NoTest, Doc9,
     "Интересуетесь психологией, человеческими отношениями, умеетe советовать, помогаете людям в решении личных вопросов, часто выступаете в роли мирового судьи.",
     k9},
    {"R10", Always, NoTest, Doc8,
     "Вы редко раздражаетесь, но если вдруг потеряето самообладание, то выскажете все. Однако гнев быстро улетучивается, остается подавленность.",
     k10},
    {"R11", Always, NoTest, Doc12,
     "Наибольшая опасность - одиночество, из-за этого может развиться ярый эгоцентризм.",
     k11},
    {"R12", Full, NoTest, Doc5,
     "При обилии чувств Вы не позволяете страстям одержать верх, стараетесь сохранить равновесие. При всей своей чувствительности следите за культурой ее проявления, для Вас очень важна форма отношений.",
     k12},
    {"R13", Full & After("R12"), NoTest, Doc5,
     "Страстность незнакома.",
     k13},
    {"R14", Always, NoTest, Doc10,
     "Искусство, музыка, все, что украшает жизнь и требует хорошего вкуса, - Ваше дело, от парикмахера до руководителя культурного заведения.",
     k14},
    {"R15", Full, NoTest, Doc7,
     "Вы становитесь серьезным, заботливым другом или возлюбленным и получаете большое удовольствие от традиционных атрибутов любви - ухаживания, цветов и т.д.",
     k15},
    {"R16", Full & After("R15"), NoTest, Doc7,
     "Отношения этого типа представляются Bам искусством, на которое не жалко времени, внимания и творческих усилий. Вы цените в партнере тонкость, изысканность. Он не должен быть скучным, грубым, резким.",
     k16},
    {"R17", Always, NoTest, Doc10,
     "Вы получаете удовлетворение, работая с людьми в качестве адвоката, советника, консультанта, специалиста по ведению переговоров, а также в мире искусства, каковым может быть дизайн или фотография.",
     k17},
};
static_assert(RulesInOrder(kRows));

}  // namespace libra

// Scorpio
namespace scorpio {

constexpr Term k1[] = {
    AfeticStatus(Pluto) > 75,
    AfeticStatus(Uranus) > 55,
    KindnessMark(Sun) == "DOB",
};
constexpr Term k2[] = {
    UnfavAspectTotal(Pluto) > 9,
    Abs(KarmicStatus(Pluto)) > 5,
    UnfavAspectTotal(Pluto) > FavAspectTotal(Venus),
    KindnessMark(Mars) == "POR",
    AfeticStatus(Pluto) > 60,
    CosmicStatus(Venus) > 8,
    Abs(KarmicStatus(Saturn)) > KarmicStatus(Rara),
};
constexpr Term k3[] = {
    KarmicStatus(Venus) > 0,
    KarmicStatus(Mars) > 0,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Venus) > 85,
    KarmicStatus(Venus) > 3,
    AfeticStatus(Mars) > 75,
    CosmicStatus(Venus) > 7,
    AfeticStatus(Pluto) > 60,
    AfeticStatus(Rara) > 70,
};
constexpr Term k4[] = {
    KindnessMark(Pluto) == "POR",
    KindnessMark(Venus) == "POR",
    AfeticStatus(Venus) > 85,
    CosmicStatus(Mars) < CosmicStatus(Saturn),
    AfeticStatus(Pluto) > 40,
    UnfavAspectTotal(Pluto) > 9,
    UnfavAspectTotal(Mars) > 13,
};
constexpr Term k5[] = {
    AfeticStatus(Saturn) > AfeticStatus(Uranus),
    AfeticStatus(Saturn) > 65,
    KarmicStatus(Saturn) > 5,
    KindnessMark(Saturn) == "DOB",
    ElementTallyEarth > ElementTallyAir,
    CosmicStatus(Saturn) > 9,
};
constexpr Term k6[] = {
    KindnessMark(Mars) == "POR",
    AfeticStatus(Pluto) > AfeticStatus(Venus),
    KindnessMark(Venus) == "POR",
    AfeticStatus(Mars) > AfeticStatus(Venus),
    CosmicStatus(Venus) < Abs(CosmicStatus(Mars)),
};
constexpr Term k7[] = {
    AfeticStatus(Mercury) < 60,
    KindnessMark(Mars) == "POR",
    AfeticStatus(Mars) > 70,
    AfeticStatus(Saturn) > 90,
    Abs(KarmicStatus(Pluto)) > 5,
    UnfavAspectTotal(Pluto) > 13,
    UnfavAspectTotal(Mars) > 13,
};
constexpr Term k8[] = {
    FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn),
    CosmicStatus(Pluto) > 6,
    KarmicStatus(Mars) > 3,
    AfeticStatus(Mars) > 65,
    ElementTallyEarth > ElementTallyAir,
    AfeticStatus(Pluto) > 65,
    KindnessMark(Mars) == "DOB",
    CosmicStatus(Mars) > 9,
};
constexpr Term k9[] = {
    KarmicStatus(Pluto) > 2,
    AfeticStatus(Neptune) > 55,
    ElementTallyWater > ElementTallyFire,
    AfeticStatus(Pluto) > 65,
};
constexpr Term k10[] = {
    FavAspectTotal(Venus) > 65,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Venus) > 120,
    AfeticStatus(Neptune) > 55,
    Abs(CosmicStatus(Neptune)) > 9,
    Abs(KarmicStatus(Neptune)) > 5,
    UnfavAspectTotal(Mars) > 8,
    UnfavAspectTotal(Pluto) > 19,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "      СОЛНЦЕ в СКОРПИОНЕ"},
    {"B1", Full, NoTest, Doc14, "УДАЧНЫЙ ДЕНЬ  - вторник"},
    {"B2", Full, NoTest, Doc14, "НЕУДАЧНЫЕ ДНИ - ПОНЕДЕЛЬНИК, ПЯТНИЦА"},
    {"B3", Full, NoTest, Doc14, "ВРЕМЯ ГОДА   -  середина осени"},
    {"B4", Full, NoTest, Doc14, "БЛАГОПРИЯТНЫЕ МЕСТА - фонтаны, стадионы, заводы, лес, тайга, термальные воды, коммунальные здания"},
    {"B5", Full, NoTest, Doc14, "ЦВЕТА - кpоваво-кpасный, алый, малиновый, все огненные  цвета, красный, все оттенки красного"},
    {"B6", Full, NoTest, Doc14, "ЧИСЛА - 3,4,8,9,21,100"},
    {"B7", Full, NoTest, Doc14, "КАМНИ - кровавик ( в серебре на указательном пальце ), альмандин,( аквамарин ), карбункул, коралл, обсидиан, желтый нефрит, лабрадор, топаз, гагат, александрит, турмалин ( в золоте ), белая бирюза, гиацинт, пирит, беломорит, меланит, жадеит, сатдер, гашенит, ( франклинит, ганит)."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - рубин, амазонит, гелиотроп, изумруд, малахит, цитрин, авантюрин, горный хрусталь, жадеит, кахолонг, карнеол."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "КАМЕНЬ - ТАЛИСМАН - аквамарин."},
    {"B11", Full, NoTest, Doc14, "МЕТАЛЛ - железо, сталь"},
    {"B12", Full, NoTest, Doc14, "ЦВЕТЫ  - хризантема, гвоздика, пион"},
    {"B13", Full, NoTest, Doc14, "СИМВОЛЫ  - скорпион, орел, змееносец,  светильник, пиpамида."},
    {"B14", Full, NoTest, Doc14, "ТАЛИСМАН - жук, скорпион"},
    {"B15", Full, NoTest, Doc14, "ВКУС   - остpый"},
    {"B16", Full, NoTest, Doc14, "HОТА   - до"},
    {"B17", Full, NoTest, Doc14, "СЧАСТЛИВЫЕ ЧИСЛА - 7,47,87,9,14,19 и их комбинации 4714, 87199..."},
    {"B18", Full, NoTest, Doc14, "ДЕВИЗ  - Я ВОЖДЕЛЕЮ."},
    {"B19", Full, NoTest, Doc14, "СТРАНЫ - Баваpия, Саксония, Ноpвегия, Алжиp, Маpокко, Турция, Япония"},
    {"B20", Full, NoTest, Doc14, "Цейлон."},
    {"B21", Full, NoTest, Doc14, "ГОРОД  - Берлин."},
    {"B22", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B23", Full, NoTest, Doc14, "Никколо Паганини, Иван Тургенев, Фёдор Достоевский, Огюст Роден."},
    {"B24", Full, NoTest, Doc14, "Клод Моне, Роберт Льюис Стивенсон, Мария Склодовская-Кюри, Альбер Камю."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Скорпиона."},
    {"R1", Full, NoTest, Doc1,
     "Вы наделены стремлением к самосовершенствованию, возможно, часто себя перестраиваете, развивая в жизненной борьбе волю, находчивость, выносливость и стойкость. Скорпионов можно сравнить с бегунами на длинные дистанции.",
     k1},
    {"R2", Full, NoTest, Doc1,
     "Вы можете быть великодушны, помогать слабым, но в гневе - опасны, мстительны и порой беспощадны.",
     k2},
    {"R3", Full, NoTest, Doc5,
     "Страстно любит и ненавидит, страстный любовник.",
     k3},
    {"R4", Full, NoTest, Doc5,
     "Если страсть потеряет контроль, это приведет к фанатизму, чувственности, жажде обладания, ревности, насилию.",
     k4},
    {"R5", Full, NoTest, Doc1,
     "К жизни Вы никогда не относитесь легкомысленно, все, что Вы делаете, делаете серьезно.",
     k5},
    {"R6", Full, NoTest, Doc1,
     "Дипломатия не Ваша стихия, свои взгляды и чувства Вы высказываете открыто, не приукрашивая истины, лучше промолчите, чем слукавите.",
     k6},
    {"R7", Full, NoTest, Doc1,
     "Не болтлив, свои секреты хранит хорошо, в борьбе не знает жалости и сам не ждет ее.",
     k7},
    {"R8", Full, NoTest, Doc1,
     "Kрепкое телосложение, пронизывающий взгляд, распространяет вокруг себя нечто мистическое и излучает магнетизм.",
     k8},
    {"R9", Full, NoTest, Doc9,
     "Хорошая интуиция, Вы умеетe угадывать мысли людей, заставляете их пробалтываться.",
     k9},
    {"R10", Full, NoTest, Doc8,
     "Творчество может перейти границы разумного ( с точки зрения среднего человека, порой желание выразить свою натуру балансирует на грани самоуничтожения.",
     k10},
};
static_assert(RulesInOrder(kRows));

}  // namespace scorpio

// Sagittarius
namespace sagittarius {

constexpr Term k1[] = {
    AfeticStatus(Mercury) > AfeticStatus(Saturn),
    CosmicStatus(Mercury) > CosmicStatus(Saturn),
    AfeticStatus(Rara) > 80,
    CosmicStatus(Rara) > CosmicStatus(Venus),
    UnfavAspectTotal(Mars) > FavAspectTotal(Saturn),
    ElementTallyAir > ElementTallyEarth,
};
constexpr Term k2[] = {
    KindnessMark(Mars) == "DOB",
    KindnessMark(Sun) == "DOB",
    KarmicStatus(Jupiter) > 3,
    AfeticStatus(Venus) > 80,
    ElementTallyFire > 2,
    AfeticStatus(Selena) > AfeticStatus(Lilith),
    CosmicStatus(Sun) > 9,
    CosmicStatus(Jupiter) > 9,
    UnfavAspectTotal(Sun) < 3,
    UnfavAspectTotal(Mars) < 3,
};
constexpr Term k3[] = {
    KindnessMark(Mars) == "DOB",
    CosmicStatus(Neptune) > 9,
    ElementTallyFire > ElementTallyEarth,
    AfeticStatus(Neptune) > 50,
    KarmicStatus(Neptune) > 4,
};
constexpr Term k4[] = {
    AfeticStatus(Mars) > 65,
    FavAspectTotal(Jupiter) > 4,
    UnfavAspectTotal(Neptune) > 7,
    KindnessMark(Mars) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    ZoneTally2 < ZoneTally1,
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Venus) > AfeticStatus(Saturn),
    CosmicStatus(Sun) > CosmicStatus(Saturn),
};
constexpr Term k5[] = {
    AfeticStatus(Uranus) > 55,
    FavAspectTotal(Mercury) > 5,
    FavAspectTotal(Uranus) > 8,
    FavAspectTotal(Neptune) > 7,
    AfeticStatus(Jupiter) > 65,
};
constexpr Term k6[] = {
    AfeticStatus(Mercury) > 99,
};
constexpr Term k7[] = {
    KindnessMark(Venus) == "DOB",
    FavAspectTotal(Venus) > 6,
    AfeticStatus(Jupiter) > 65,
    FavAspectTotal(Neptune) > 4,
    KindnessMark(Jupiter) == "DOB",
    FavAspectTotal(Sun) > 8,
};
constexpr Term k8[] = {
    AfeticStatus(Neptune) > 50,
};
constexpr Term k9[] = {
    FavAspectTotal(Jupiter) > 5,
};
constexpr Term k10[] = {
    FavAspectTotal(Jupiter) > 7,
    AfeticStatus(Saturn) > 85,
};
constexpr Term k11[] = {
    FavAspectTotal(Neptune) > 7,
    FavAspectTotal(Jupiter) > 4,
    AfeticStatus(Jupiter) > 70,
    FavAspectTotal(Venus) > 8,
    KarmicStatus(Selena) > KarmicStatus(Lilith),
};
constexpr Term k12[] = {
    FavAspectTotal(Venus) > 4,
    FavAspectTotal(Jupiter) > 4,
    AfeticStatus(Jupiter) > 60,
    KarmicStatus(Selena) > KarmicStatus(Lilith),
    AfeticStatus(Saturn) > 75,
};
constexpr Term k13[] = {
    AfeticStatus(Neptune) > 50,
    FavAspectTotal(Uranus) > 7,
    KarmicStatus(Pluto) > 5,
};
constexpr Term k14[] = {
    KarmicStatus(Saturn) < 0,
    UnfavAspectTotal(Saturn) > 13,
    UnfavAspectTotal(Jupiter) > 19,
    KindnessMark(Venus) == "POR",
    UnfavAspectTotal(Pluto) > 13,
    UnfavAspectTotal(Rara) > 8,
};
constexpr Term k15[] = {
    KarmicStatus(Uranus) < -3,
    UnfavAspectTotal(Mars) > 13,
    UnfavAspectTotal(Neptune) > 19,
    KindnessMark(Rara) == "POR",
};
constexpr Term k16[] = {
    AfeticStatus(Uranus) > 60,
    AfeticStatus(Neptune) > 50,
};
constexpr Term k17[] = {
    KarmicStatus(Pluto) < -5,
    AfeticStatus(Neptune) > 50,
    AfeticStatus(Mars) > 75,
    UnfavAspectTotal(Mars) > 9,
    KindnessMark(Venus) == "DOB",
    ZoneTally2 < ZoneTally1,
    Abs(CosmicStatus(Rara)) > 8,
    AfeticStatus(Rara) > AfeticStatus(Saturn),
    UnfavAspectTotal(Pluto) > 19,
};
constexpr Term k18[] = {
    AfeticStatus(Mars) > 65,
    UnfavAspectTotal(Venus) > 4,
    CosmicStatus(Uranus) > 9,
    AfeticStatus(Mercury) > AfeticStatus(Saturn),
    KarmicStatus(Jupiter) > KarmicStatus(Saturn),
    AfeticStatus(Uranus) > AfeticStatus(Saturn),
    CosmicStatus(Mercury) > CosmicStatus(Saturn),
};
constexpr Term k19[] = {
    DominantBody == Jupiter,
    KindnessMark(Jupiter) == "DOB",
    FavAspectTotal(Jupiter) > 9,
    KindnessMark(Pluto) == "DOB",
    FavAspectTotal(Pluto) > 7,
    AfeticStatus(Jupiter) > 65,
    AfeticStatus(Saturn) > 85,
};
constexpr Term k20[] = {
    KarmicStatus(Selena) > KarmicStatus(Lilith),
    KindnessMark(Sun) == "DOB",
    AfeticStatus(Uranus) > 55,
    CosmicStatus(Uranus) > 7,
    AfeticStatus(Neptune) > 50,
    KindnessMark(Mars) == "DOB",
    KarmicStatus(Mercury) > 3,
    CosmicStatus(Mercury) > 9,
};
constexpr Term k21[] = {
    CosmicStatus(Neptune) > 13,
};
constexpr Term k22[] = {
    AfeticStatus(Neptune) > 50,
    AfeticStatus(Uranus) > 50,
    KarmicStatus(Uranus) > 3,
    CosmicStatus(Neptune) > 7,
};
constexpr Term k23[] = {
    CosmicStatus(Uranus) > 7,
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Mercury) > 75,
    ElementTallyFire > 2,
    AfeticStatus(Uranus) > 50,
};
constexpr Term k24[] = {
    AfeticStatus(Mars) > 55,
    AfeticStatus(Mercury) > 85,
    ElementTallyFire > 2,
    ElementTallyAir > ElementTallyEarth,
    ElementTallyEarth < ElementTallyFire,
    CosmicStatus(Mars) > CosmicStatus(Saturn),
};
constexpr Term k25[] = {
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Sun) > 70,
    KarmicStatus(Sun) > 3,
    KindnessMark(Sun) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    AfeticStatus(Venus) > 70,
    KarmicStatus(Jupiter) > 3,
    ElementTallyFire > ElementTallyWater,
    ZoneTally1 > ZoneTally2,
    UnfavAspectTotal(Saturn) < 3,
    AfeticStatus(Selena) > AfeticStatus(Lilith),
};
constexpr Term k26[] = {
    AfeticStatus(Mars) > 75,
    AfeticStatus(Pluto) > 75,
    UnfavAspectTotal(Neptune) > 9,
    UnfavAspectTotal(Mars) > 13,
    UnfavAspectTotal(Saturn) > 19,
    KarmicStatus(Saturn) < -4,
};
constexpr Term k27[] = {
    FavAspectTotal(Uranus) > 7,
    CosmicStatus(Uranus) > 7,
    AfeticStatus(Uranus) > 70,
    AfeticStatus(Neptune) > 50,
    AfeticStatus(Chiron) > 15,
};
constexpr Term k28[] = {
    KarmicStatus(Venus) < 0,
    KindnessMark(Jupiter) == "POR",
    KindnessMark(Venus) == "POR",
    KarmicStatus(Jupiter) < -5,
};
constexpr Term k29[] = {
    AfeticStatus(Neptune) > 55,
    AfeticStatus(Uranus) > 65,
    FavAspectTotal(Sun) > 8,
    AfeticStatus(Mars) > 65,
    FavAspectTotal(Venus) > 9,
};
constexpr Term k31[] = {
    AfeticStatus(Uranus) > 70,
    KindnessMark(Mars) == "DOB",
    AfeticStatus(Mercury) > 99,
    FavAspectTotal(Sun) > 5,
    FavAspectTotal(Mars) > 3,
    KarmicStatus(Jupiter) > 0,
    CosmicStatus(Uranus) > 9,
    AfeticStatus(Neptune) > 55,
};
constexpr Term k32[] = {
    AfeticStatus(Chiron) > 17,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "       СОЛНЦЕ в Стрельце"},
    {"B1", Full, NoTest, Doc14, "Удачные дни  - четверг."},
    {"B2", Full, NoTest, Doc14, "Неудачные дни - среда."},
    {"B3", Full, NoTest, Doc14, "Время года   - конец осени."},
    {"B4", Full, NoTest, Doc14, "Удачные места - тихие зеленые города, церкви, дворцы, равнины, другие страны."},
    {"B5", Full, NoTest, Doc14, "Планета       - Юпитер"},
    {"B6", Full, NoTest, Doc14, "Необходимы жесткие методы воспитания, родители должны быть авторитетом для юпитерианца."},
    {"B7", Full, NoTest, Doc14, "Числа         - 5, ( все, делящиеся на 5 ), 3, 9, 23"},
    {"B8", Full, NoTest, Doc14, "Цветовая гамма - синий, голубой, фиолетовый, багровый."},
    {"B9", Full, NoTest, Doc14, "Камни  - хризолит, пироп или голубая бирюза только в золоте, сапфир, гелиотроп, красный гранат, пирит, рубин, яшма, обсидиан, сардоникс, александрит, гессонит, меланит, альмандин."},
    {"B10", Full, NoTest, Doc14, "Противопоказаны - нефрит, агат, карнеол, радонит, гашенит ( топаз )."},
    {"B11", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B12", Full, NoTest, Doc14, "ТАЛИСМАН - голубая бирюза."},
    {"B13", Full, NoTest, Doc14, "Металл   - олово, цинк, жесть."},
    {"B14", Full, NoTest, Doc14, "Цветы    - анис, репейник, аспарагус, смородина, жасмин, одуванчик, земляника, гвоздики, нарциссы, вaсилек, пальма."},
    {"B15", Full, NoTest, Doc14, "Символы  - кентавр-стрелок, звезды, жезлы, поднятый указательный палец"},
    {"B16", Full, NoTest, Doc14, "Талисман - Саламандра, подкова."},
    {"B17", Full, NoTest, Doc14, "Счастливые числа в лотерее - 4,14,24,8,13,18 и их комбинации  81318, 813..."},
    {"B18", Full, NoTest, Doc14, "Элемент  - огонь."},
    {"B19", Full, NoTest, Doc14, "Девиз    -  ' Я ВИЖУ '."},
    {"B20", Full, NoTest, Doc14, "Цвета: фиолетовый, синий, пурпур."},
    {"B21", Full, NoTest, Doc14, "Преимущественное влияние на годы жизни: длительность - 12 лет, возрастной период  - 46-57."},
    {"B22", Full, NoTest, Doc14, "Годы проявления: 19-20, 26-27, 31-32, 38-39, 43-44, 50-51, 56-57, 63-64."},
    {"B23", Full, NoTest, Doc14, "Страны  - Поpтугалия, Венгpия, Испания, Италия, стpаны Латинской Амеpики ( кpоме Мексики и Бpазилии ), Бельгия, Аpабские стpаны, ЮАР."},
    {"B24", Full, NoTest, Doc14, "Город   - Вашингтон"},
    {"B25", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B26", Full, NoTest, Doc14, "Фёдор Тютчев, Гектор Берлиоз, Николай Некрасов, Марк Твен, Александр Блок, Уинстон Черчилль."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Стрельца."},
    {"R1", Full, NoTest, Doc1,
     "Быстрая смена настроений, легко ссорится и мирится.",
     k1},
    {"R2", Full, NoTest, Doc1,
     "Открыт, справедлив, честен, великодушен, нуждается в признании и гармонии.",
     k2},
    {"R3", Full, NoTest, Doc9,
     "Вы независимы, склонны к религии и философии, идеальные устремления.",
     k3},
    {"R4", Full, NoTest, Doc1,
     "Вы честолюбивы и энергичны, свободолюбивы, справедливы и великодушны, честны и откровенны, нетерпеливы ( как бы предвидите и торопите события ), и при этом неосторожны и доверчивы.",
     k4},
    {"R5", Full, NoTest, Doc3,
     "Вы Любите проникать в новые сферы знаний, путешествовать, обладаете абстрактным мышлением.",
     k5},
    {"R6", Full & After("R5"), NoTest, Doc3,
     "Сильное стремление узнать как можно больше об окружающем нас мире, понять связи в нем, но полученную информацию, не переработав, сразу же передают дальше.",
     k6},
    {"R7", Full & After("R5"), NoTest, Doc1,
     "Вам свойственен идеализм. Внешне очень предупредительны, приветливы, любите покровительствовать.",
     k7},
    {"R8", Full & After("R7"), NoTest, Doc1,
     "Умеют слушать, любят идти навстречу желаниям других людей, любят и умеют воспитывать, служат примером.Любят давать советы.",
     k8},
    {"R9", Full & After("R5"), NoTest, Doc1,
     "Вы можете найти общий язык с любым человеком, от дворника до министра. Можете казаться наивными и чистосердечными, но себя обмануть не дадите.",
     k9},
    {"R10", Full & After("R5"), NoTest, Doc10,
     "У Bас всегда перед глазами есть цель, которую Вы преследуете с честолюбием, стремясь наверх, что Вам удается.",
     k10},
    {"R11", Full & After("R10"), NoTest, Doc9,
     "Интерес к религии, литературе, новым формам искусства.",
     k11},
    {"R12", Full, NoTest, Doc10,
     "Если какое-то дело им интересно и кажется важным, могут работать и бесплатно.",
     k12},
    {"R13", Full & After("R12"), NoTest, Doc8,
     "Умеют поддержать терпящего крушение, вернуть ему веру в жизнь.",
     k13},
    {"R14", Always, NoTest, Doc6,
     "Переедание может явиться причиной остеохондроза, артрита, ревматизма, отложения солей, поражения пояснично-крестцового отдела позвоночника.",
     k14},
    {"R15", After("R14"), NoTest, Doc6,
     "Излишнее употребление алкоголя.",
     k15},
    {"R16", Always, NoTest, Doc7,
     "Человеком, с которым вы захотите проводить большую часть своего времени, будет только тот, кто разделит ваши идеи, ваш аппетит к жизни и будет обладать чувством юмора.",
     k16},
    {"R17", Always, NoTest, Doc7,
     "Возможно Вы идеалистичны и фанатически преданы какой-то абстрактной идее и любите 'резать правду в глаза', наживая врагов. Вместе с тем, Вам очень важно признание и комплименты.",
     k17},
    {"R18", Always, NoTest, Doc9,
     "Большие любители путешествий, приключений, а бывает, и авантюр.",
     k18},
    {"R19", Always, NoTest, Doc10,
     "Хорошая приспособляемость к общественным нормам. Успех ожидает на поприще политики, воспитательной и религиозной деятельности.",
     k19},
    {"R20", Always, NoTest, Doc9,
     "Интеллектуальность, находчивость, остроумие. Прирождённый миссионер, символизирующий стремление к идеальным представлениям, познанию",
     k20},
    {"R21", After("R20"), NoTest, Doc9,
     "готовность к глубокой вере.",
     k21},
    {"R22", Always, NoTest, Doc12,
     "Больше обычного готовность жить, следуя лишь внутреннему голосу.",
     k22},
    {"R23", Always, NoTest, Doc9,
     "Даже если Вы не получили высшего образования, Вам все равно свойственны жажда знаний, абстрактное мышление.",
     k23},
    {"R24", Always, NoTest, Doc1,
     "Вы склонны принимать поспешные решения.",
     k24},
    {"R25", Always, NoTest, Doc1,
     "Не способный на ложь, сам прямой и откровенный, часто режет правду-матку.",
     k25},
    {"R26", Always, NoTest, Doc8,
     "По отношению к врагам можетe быть беспощадным. Но если на Bac найдет страх,то это может привести к тяжелой депрессии.",
     k26},
    {"R27", Always, NoTest, Doc9,
     "Хорошая способность предвидеть развитие в будущем, Ваши прогнозы весьма точны.",
     k27},
    {"R28", Always, NoTest, Doc6,
     "Надо обратить особое внимание на кровь, рекомендуются упражнения на свежем воздухе.",
     k28},
    {"R29", Always, NoTest, Doc5,
     "Любовь горяча, но сдержанна. Пока найдут себе партнера, долго выбирают, колеблются, испытывают массу приключений, но выбрав, высоко несут знамя союза.",
     k29},
    {"R30", After("R29"), NoTest, Doc5, "Если же встретят нового партнера, сразу же признаются, так как не могут долго обманывать. Партнера не хотят делить ни с кем, стараются вместе работать, путешествовать, спорить."},
    {"R31", Always, NoTest, Doc9,
     "Aктивность, веселым нрав, предприимчивость, самоуверенность, чувство независимости, также склонность к занятиям религией, философией или науками.",
     k31},
    {"R32", After("R31"), NoTest, Doc9,
     "Интеллектуальность, находчивость, тонкое остроумие.",
     k32},
};
static_assert(RulesInOrder(kRows));

}  // namespace sagittarius

// Capricorn
namespace capricorn {

constexpr Term k1[] = {
    UnfavAspectTotal(Saturn) > 9,
    UnfavAspectTotal(Sun) > 8,
    Abs(AfeticStatus(Saturn)) > AfeticStatus(Jupiter),
    ElementTallyEarth > ElementTallyFire,
    ElementTallyEarth > ElementTallyWater,
    CosmicStatus(Saturn) > CosmicStatus(Jupiter),
    Abs(KarmicStatus(Saturn)) > KarmicStatus(Sun),
};
constexpr Term k2[] = {
    AfeticStatus(Saturn) > AfeticStatus(Venus),
    CrossTallyMutable > 4,
    CosmicStatus(Saturn) > CosmicStatus(Sun),
    KarmicStatus(Jupiter) < 0,
    CrossTallyMutable > CrossTallyCardinal,
    CosmicStatus(Saturn) > CosmicStatus(Uranus),
    Abs(KarmicStatus(Saturn)) > KarmicStatus(Uranus),
    KarmicStatus(Rahu) > KarmicStatus(Venus),
};
constexpr Term k3[] = {
    AfeticStatus(Jupiter) > 70,
    CosmicStatus(Jupiter) > CosmicStatus(Rara),
    KarmicStatus(Jupiter) > 5,
    CosmicStatus(Jupiter) > CosmicStatus(Mars),
    KarmicStatus(Saturn) > 4,
    KindnessMark(Mercury) == "DOB",
    KarmicStatus(Rahu) > 0,
};
constexpr Term k4[] = {
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    KindnessMark(Mars) == "DOB",
    KindnessMark(Mercury) == "DOB",
    FavAspectTotal(Pluto) > UnfavAspectTotal(Jupiter),
};
constexpr Term k5[] = {
    ElementTallyEarth > ElementTallyFire,
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Mercury) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    CosmicStatus(Jupiter) > 8,
    CosmicStatus(Saturn) > CosmicStatus(Uranus),
};
constexpr Term k6[] = {
    ElementTallyEarth > ElementTallyFire,
    CosmicStatus(Jupiter) > 5,
    CosmicStatus(Saturn) > 8,
};
constexpr Term k7[] = {
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Rahu) > 15,
    AfeticStatus(Pluto) > 55,
    ElementTallyFire > ElementTallyWater,
    ElementTallyEarth > ElementTallyWater,
};
constexpr Term k8[] = {
    KindnessMark(Pluto) == "DOB",
    KindnessMark(Mars) == "DOB",
    UnfavAspectTotal(Mars) < 5,
    KindnessMark(Rara) == "DOB",
};
constexpr Term k9[] = {
    CosmicStatus(Uranus) > 9,
    CosmicStatus(Saturn) > 9,
    AfeticStatus(Sun) > 95,
    KarmicStatus(Sun) > 5,
    AfeticStatus(Rara) > 90,
    KarmicStatus(Mercury) > 3,
    AfeticStatus(Jupiter) > 70,
    KarmicStatus(Jupiter) > 4,
    KarmicStatus(Saturn) > 0,
    ElementTallyEarth > 2,
    ZoneTally1 > 2,
};
constexpr Term k10[] = {
    KindnessMark(Saturn) == "DOB",
    KarmicStatus(Saturn) > 5,
    AfeticStatus(Saturn) > 95,
    CosmicStatus(Saturn) > 15,
    ElementTallyEarth > 2,
};
constexpr Term k11[] = {
    AfeticStatus(Mercury) > 70,
    AfeticStatus(Jupiter) > 65,
    KarmicStatus(Jupiter) > 4,
    AfeticStatus(Saturn) > 85,
    AfeticStatus(Pluto) > 60,
    KindnessMark(Saturn) == "DOB",
    KindnessMark(Mars) == "DOB",
    AfeticStatus(Rahu) > 9,
    ElementTallyFire > 2,
    ElementTallyEarth > 3,
};
constexpr Term k12[] = {
    AfeticStatus(Saturn) > 70,
    AfeticStatus(Pluto) > 45,
    KarmicStatus(Pluto) > 4,
    ElementTallyFire > 2,
    ElementTallyEarth > ElementTallyWater,
};
constexpr Term k13[] = {
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Jupiter) > 60,
    KarmicStatus(Saturn) > 2,
    AfeticStatus(Rahu) > 15,
    CosmicStatus(Saturn) > 9,
    ElementTallyFire > 1,
    ElementTallyEarth > 2,
    ZoneTally1 > ZoneTally2,
};
constexpr Term k14[] = {
    KindnessMark(Saturn) == "DOB",
    UnfavAspectTotal(Rara) > 18,
    CosmicStatus(Rara) < 0,
    CosmicStatus(Saturn) > 13,
    UnfavAspectTotal(Saturn) < 2,
    AfeticStatus(Cusp6Ruler) > 55,
    CosmicStatus(Cusp6Ruler) > 7,
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "        СОЛНЦЕ в КОЗЕРОГЕ"},
    {"B1", Full, NoTest, Doc14, "Удачный день  - суббота."},
    {"B2", Full, NoTest, Doc14, "Неудачные дни - понедельник, четверг."},
    {"B3", Full, NoTest, Doc14, "Время года    - начало зимы."},
    {"B4", Full, NoTest, Doc14, "Удачные места - руины, горы, шахты, скалы, пустыни, камни, пруды."},
    {"B5", Full, NoTest, Doc14, "Числа         -  7, 8 ( все числа, делящиеся на 7),18,25."},
    {"B6", Full, NoTest, Doc14, "Цветовая гамма - зеленый, пепельно-серый, синий, бледно-желтый, темно-коричневый и все темные тона."},
    {"B7", Full, NoTest, Doc14, "Камни   -  белый оникс, яблочно-зеленый хризопраз ( в серебре на среднем пальце, овальный кабошон ), меланит, сердолик, альмандин, морион, соколиный глаз, циркон, хризоберилл, зеленый нефрит, раухтопаз, змеевик, ( рубин, жадеит )."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - авантюрин, лазурит, аметист, турмалин, сапфир, оливин-хризолит, лабрадор, красный гранат, коралл, цитрин, спецсардин, все бериллы, гессонит, карнеол, беломорит, ( изумруд ), гелиодор, демантоит-рубелит."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "Талисман - желто-зеленый опал ( наследственный, носить периодически) или ярко-красный рубин."},
    {"B11", Full, NoTest, Doc14, "Металл   - свинец."},
    {"B12", Full, NoTest, Doc14, "Цветы    - черные маки, белая гвоздика, плющ."},
    {"B13", Full, NoTest, Doc14, "Символы  - козел, лестница, башенные часы."},
    {"B14", Full, NoTest, Doc14, "Талисман - черная кошка."},
    {"B15", Full, NoTest, Doc14, "Счастливые числа в лотерее - 7, 12, 17 и их комбинации: 71217, 1217..."},
    {"B16", Full, NoTest, Doc14, "Элемент  - земля."},
    {"B17", Full, NoTest, Doc14, "Девиз    - 'Я ИСПОЛЬЗУЮ '."},
    {"B18", Full, NoTest, Doc14, "Стpаны, благоприятные для проживания или путешествий  - Индия, Австрия,Македония, Греция, Биpма, Мексика, Испания,Финляндия, Пpибалтика, Япония, Австралия."},
    {"B19", Full, NoTest, Doc14, "Города   - Париж, Брюссель."},
    {"B20", Full, NoTest, Doc14, "Знаменитости: Исаак Ньютон, Луи Пастер, Редьярд Киплинг, Анри Матисс, Альберт Швейцер, Сергей Королёв."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем Гороскопе находится в знаке Козерога."},
    {"R1", Full, NoTest, Doc12,
     "Недоверчив, эгоцентричен.",
     k1},
    {"R2", Full, NoTest, Doc10,
     "Исполнитель, хороший слуга, формалист, борется за свои цели.",
     k2},
    {"R3", Full, NoTest, Doc9,
     "Стремление к солидному образованию.",
     k3},
    {"R4", Full, NoTest, Doc1,
     "Вы независимы и честолюбивы, выносливы и упорны, практичны и осторожны, чтите закон.",
     k4},
    {"R5", Full, NoTest, Doc10,
     "Вы можете быть хорошим руководителем, наделенным способностью к организации своего труда и работы подчиненных, к планированию своих и чужих действий и самой своей жизни.",
     k5},
    {"R6", Full, NoTest, Doc10,
     "По жизненной лестнице Вы поднимаетесь постепенно, ступень за ступенью.",
     k6},
    {"R7", Full, NoTest, Doc10,
     "Честолюбивые  зaмыслы. Способность выдерживать большие жизненные и карьерные перегрузки.",
     k7},
    {"R8", Full, NoTest, Doc3,
     "Спокойствие к критике в свой адрес.",
     k8},
    {"R9", Always, NoTest, Doc11,
     "Чувство, будто бы Вас ждет великое будущее, хочется свершить что-то особенное, назвать своим какое-либо владение, заботиться о нем, взять на себя обязанности в профессии, в политике или в интеллектуальной области.",
     k9},
    {"R10", Always, NoTest, Doc6,
     "Способны к крайне тяжелой работе.",
     k10},
    {"R11", Always, NoTest, Doc10,
     "Годится для руководящих должностей, на подчиненных долго не задерживается.",
     k11},
    {"R12", Always, NoTest, Doc10,
     "Cтарается произвести впечатление кротости, но умеет хватать быка за рога и садятся в кресло шефа, не моргнув глазом.",
     k12},
    {"R13", Always, NoTest, Doc10,
     "Карабкается по лестнице успеха, руководствуясь честолюбием и стремлением к надежности, добровольно никогда не отступит.",
     k13},
    {"R13s", Always, NoTest, Statist, "", {}, KeepCusp6Ruler},
    {"R14", Always, NoTest, Doc6,
     "В детстве болеете, но справившись с болезнями, можете надеяться на долгую жизнь.",
     k14},
};
static_assert(RulesInOrder(kRows));

}  // namespace capricorn

// Aquarius
namespace aquarius {

constexpr Term k1[] = {
    AfeticStatus(Uranus) > AfeticStatus(Saturn),
    CosmicStatus(Uranus) > CosmicStatus(Saturn),
    KindnessMark(Mercury) == "DOB",
    CosmicStatus(Mercury) > CosmicStatus(Mars),
    AfeticStatus(Mercury) > 75,
};
constexpr Term k2[] = {
    AfeticStatus(Uranus) > AfeticStatus(Rara),
    KindnessMark(Jupiter) == "DOB",
    CosmicStatus(Mercury) > CosmicStatus(Saturn),
    AfeticStatus(Mercury) > 75,
};
constexpr Term k3[] = {
    KarmicStatus(Mercury) < 0,
    KarmicStatus(Uranus) < 0,
    KindnessMark(Uranus) == "POR",
    UnfavAspectTotal(Uranus) > 9,
    UnfavAspectTotal(Mercury) > 9,
    AfeticStatus(Mercury) > 80,
};
constexpr Term k4[] = {
    UnfavAspectTotal(Uranus) > 3,
    CosmicStatus(Mars) < 0,
    UnfavAspectTotal(Mars) > 9,
    ElementTallyFire > ElementTallyWater,
    UnfavAspectTotal(Pluto) > 7,
};
constexpr Term k5[] = {
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Venus) > 90,
    KarmicStatus(Mars) > 6,
    KindnessMark(Uranus) == "DOB",
    KindnessMark(Sun) == "DOB",
};
constexpr Term k6[] = {
    KarmicStatus(Jupiter) > 0,
    KindnessMark(Jupiter) == "DOB",
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Saturn) < AfeticStatus(Mercury),
    ZoneTally3 > ZoneTally2,
    CosmicStatus(Uranus) > 9,
    CosmicStatus(Mercury) > 9,
    AfeticStatus(Mercury) > 75,
};
constexpr Term k7[] = {
    AfeticStatus(Saturn) < 65,
    CosmicStatus(Uranus) > 9,
    CosmicStatus(Mercury) > 9,
    AfeticStatus(Venus) > 85,
    AfeticStatus(Mercury) > 75,
};
constexpr Term k8[] = {
    AfeticStatus(Saturn) < 60,
    AfeticStatus(Jupiter) > AfeticStatus(Saturn),
    KindnessMark(Saturn) == "DOB",
    CosmicStatus(Mars) > 8,
    AfeticStatus(Mars) > 60,
    KindnessMark(Jupiter) == "DOB",
};
constexpr Term k9[] = {
    UnfavAspectTotal(Neptune) > 9,
    KindnessMark(Jupiter) == "DOB",
    FavAspectTotal(Neptune) > 6,
    AfeticStatus(Neptune) > 65,
    AfeticStatus(Jupiter) > 65,
    KarmicStatus(Jupiter) > 7,
    AfeticStatus(Selena) > AfeticStatus(Lilith),
    CosmicStatus(Uranus) > 9,
};
constexpr Term k10[] = {
    AfeticStatus(Uranus) > 55,
    CosmicStatus(Mercury) > CosmicStatus(Rara),
    AfeticStatus(Neptune) > 50,
    CosmicStatus(Uranus) > CosmicStatus(Saturn),
    KindnessMark(Jupiter) == "DOB",
    AfeticStatus(Mercury) > 75,
    KarmicStatus(Pluto) > 1,
    AfeticStatus(Selena) > AfeticStatus(Lilith),
    CosmicStatus(Uranus) > 7,
};
constexpr Term k11[] = {
    FavAspectTotal(Jupiter) < 5,
    AfeticStatus(Neptune) > 45,
    AfeticStatus(Rara) > 95,
    CosmicStatus(Rara) > 9,
    AfeticStatus(Chiron) > 12,
    KindnessMark(Venus) == "DOB",
};
constexpr Term k12[] = {
    UnfavAspectTotal(Chiron) > 9,
    KindnessMark(Saturn) == "POR",
    UnfavAspectTotal(Rara) > 9,
    AfeticStatus(Neptune) > 50,
    AfeticStatus(Rara) > 99,
    CosmicStatus(Mercury) > 9,
    AfeticStatus(Chiron) > 25,
    KindnessMark(Mercury) == "POR",
};
constexpr Term k13[] = {
    KindnessMark(Jupiter) == "DOB",
    AfeticStatus(Neptune) > 45,
    AfeticStatus(Uranus) > 50,
    KarmicStatus(Uranus) > 2,
    CosmicStatus(Neptune) > 8,
    AfeticStatus(Selena) > AfeticStatus(Lilith),
    FavAspectTotal(Neptune) > UnfavAspectTotal(Saturn),
};
constexpr Term k14[] = {
    KindnessMark(Mercury) == "DOB",
    AfeticStatus(Uranus) > 55,
    KarmicStatus(Uranus) > 3,
    CosmicStatus(Uranus) > 13,
    AfeticStatus(Mercury) > 95,
};
constexpr Term k15[] = {
    KindnessMark(Mars) == "DOB",
    AfeticStatus(Cusp5Ruler) > 50,
    CosmicStatus(Cusp5Ruler) > 7,
    KarmicStatus(Cusp5Ruler) > 3,
    KindnessMark(Cusp5Ruler) == "DOB",
};
constexpr Term k16[] = {
    PagMarker(Jupiter) != "PAG",
    KindnessMark(Sun) == "DOB",
    KindnessMark(Jupiter) == "DOB",
    FavAspectTotal(Jupiter) > 8,
    AfeticStatus(Venus) > 80,
    AfeticStatus(Jupiter) > 65,
    KarmicStatus(Jupiter) > 2,
    KarmicStatus(Rara) > 5,
    CosmicStatus(Rara) > 9,
};
constexpr Term k17[] = {
    KindnessMark(Pluto) == "POR",
    UnfavAspectTotal(Uranus) > 7,
    AfeticStatus(Mars) > 65,
    AfeticStatus(Uranus) > 55,
    KindnessMark(Mars) == "POR",
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "             СОЛНЦЕ в ВОДОЛЕЕ"},
    {"B1", Full, NoTest, Doc14, "Удачные дни   -  среда, суббота."},
    {"B2", Full, NoTest, Doc14, "Неудачные дни - воскресенье."},
    {"B3", Full, NoTest, Doc14, "Время года    - середина зимы."},
    {"B4", Full, NoTest, Doc14, "Удачные места - цирк, вокзалы, кинотеатры, космодромы, горы, скалы."},
    {"B5", Full, NoTest, Doc14, "Числа         - 4 ( все делящиеся на 4 ),7,17."},
    {"B6", Full, NoTest, Doc14, "Камни     -  хризопраз голубого оттенка ( в  серебре, носить на среднем пальце ), светлая бирюза, цитрин, сапфир, сардоникс, обсидиан, перламутр, голубой нефрит, гиацинт, уваровит, агат."},
    {"B7", Full, NoTest, Doc14, "Противопоказаны - хризоберилл, шпинель, плазма, лабрадор, горный хрусталь, меланит, все бериллы."},
    {"B8", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B9", Full, NoTest, Doc14, "ТАЛИСМАН   - циркон."},
    {"B10", Full, NoTest, Doc14, "Металлы    - алюминий, титан, свинец, олово, платина."},
    {"B11", Full, NoTest, Doc14, "Цветы      - мирт, фиалки, нарцисс."},
    {"B12", Full, NoTest, Doc14, "Символы    - Водолей, серебряные руки, крылья, полет птиц и самолетов, зигзаг, юность, икона, мудpец."},
    {"B13", Full, NoTest, Doc14, "Талисман   - ключ, икона."},
    {"B14", Full, NoTest, Doc14, "Счастливые числа в лотерее - 9, 14, 19, 39, 49 и их комбинации  91419, 39149..."},
    {"B15", Full, NoTest, Doc14, "Элемент   - Воздух."},
    {"B16", Full, NoTest, Doc14, "Девиз     -  ' Я  ЗНАЮ '."},
    {"B17", Full, NoTest, Doc14, "Страны - Голландия, Россия, США, Швейцария, Дания, Канада, Югославия, Зеландия."},
    {"B18", Full, NoTest, Doc14, "Город  - Москва."},
    {"B19", Full, NoTest, Doc14, "ЗНАМЕНИТОСТИ:"},
    {"B20", Full, NoTest, Doc14, "Вольфганг Амадей Моцарт, Франц Шуберт, Жюль Верн, Чарльз Дарвин, Дмитрий Менделеев, Антон Чехов."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Водолея."},
    {"R1", Full, NoTest, Doc1,
     "Вы независимы, обладаете оригинальным, эксцентричным темпераментом, развитым интеллектом, ориентированным в значительной мере на духовную сферу.",
     k1},
    {"R2", Full, NoTest, Doc6,
     "Предпочитаете работать в коллективе.",
     k2},
    {"R3", Full, NoTest, Doc6,
     "Вы можете быть подвержены нервным срывам.",
     k3},
    {"R4", Full, NoTest, Doc8,
     "Когда Вам кажется, что люди не понимают Ваших идей, чувствуете себя обиженным, в результате ссоритесь и ведете себя вызывающе.",
     k4},
    {"R5", Full, NoTest, Doc1,
     "Hе вычурный и не сноб, но ненавидит дешевое подражание и лесть.",
     k5},
    {"R6", Full, NoTest, Doc3,
     "Hикогда не бывает одинок, много знакомств с другими людьми, обменов мыслями.",
     k6},
    {"R7", Full, NoTest, Doc3,
     "Заводит дружеские отношения с людьми обоего пола и не прекращает их даже после свадьбы.",
     k7},
    {"R8", Full, NoTest, Doc1,
     "Любит материальные  блага, но не жаден.",
     k8},
    {"R9", Always, NoTest, Doc11,
     "Порой проявляется стремление воплотить идеал человечности на Земле, что приводит к глубоким разочарованиям.",
     k9},
    {"R10", Always, NoTest, Doc11,
     "Идеалист, реформатор, склонен к научным занятиям.",
     k10},
    {"R11", Always, NoTest, Doc1,
     "Неформальный лидер, признанный окружением, душа общества;",
     k11},
    {"R12", After("R11"), NoTest, Doc1,
     "может быть авантюрист.",
     k12},
    {"R13", Always, NoTest, Doc9,
     "Духовные запросы выше окружения.",
     k13},
    {"R14", Always, NoTest, Doc11,
     "0ригинальные способности.",
     k14},
    {"R14s", Always, NoTest, Statist, "", {}, KeepCusp5Ruler},
    {"R15", Always, NoTest, Doc5,
     "У детей  неожиданно проявится талант, сыновья  принесут радость.",
     k15},
    {"R16", Always, NoTest, Doc2,
     "Хорошее материальное положение, долгожитель.",
     k16},
    {"R17", Always, NoTest, Doc11,
     "Cклонность к шутовству, задиристость, неожиданность и непредсказуемость поступков.",
     k17},
};
static_assert(RulesInOrder(kRows));

}  // namespace aquarius

// Pisces
namespace pisces {

constexpr Term k1[] = {
    AfeticStatus(Pluto) < 45,
    AfeticStatus(Mars) < 50,
    KindnessMark(Mars) == "POR",
    UnfavAspectTotal(Pluto) > 7,
    AfeticStatus(Rara) > AfeticStatus(Mars),
};
constexpr Term k2[] = {
    AfeticStatus(Uranus) > 55,
    KindnessMark(Uranus) == "DOB",
    KindnessMark(Mercury) == "DOB",
    FavAspectTotal(Rara) > 6,
    AfeticStatus(Rara) > AfeticStatus(Venus),
};
constexpr Term k3[] = {
    AfeticStatus(Pluto) < 35,
    AfeticStatus(Mars) < 35,
    CosmicStatus(Jupiter) < -3,
    ElementTallyWater > ElementTallyEarth,
    KindnessMark(Neptune) == "POR",
};
constexpr Term k4[] = {
    UnfavCommonSum > FavCommonSum,
    AfeticStatus(Pluto) < 45,
    FavAspectTotal(Pluto) < 3,
    AfeticStatus(Neptune) < 30,
    AfeticStatus(Sun) < 60,
    KarmicStatus(Pluto) < 0,
    AfeticStatus(Rara) > AfeticStatus(Mars),
};
constexpr Term k5[] = {
    AfeticStatus(Venus) > AfeticStatus(Mars),
    AfeticStatus(Mars) < 40,
    AfeticStatus(Pluto) < 35,
    AfeticStatus(Rara) > AfeticStatus(Mars),
    ElementTallyFire < 3,
};
constexpr Term k6[] = {
    KarmicStatus(Pluto) < 0,
    AfeticStatus(Venus) > AfeticStatus(Pluto),
    AfeticStatus(Mars) < 40,
    AfeticStatus(Pluto) < 40,
    CosmicStatus(Rara) > CosmicStatus(Mars),
    UnfavAspectTotal(Saturn) > 6,
};
constexpr Term k7[] = {
    KindnessMark(Jupiter) == "DOB",
    AfeticStatus(Jupiter) > 65,
    AfeticStatus(Venus) > 75,
    AfeticStatus(Chiron) > 15,
    AfeticStatus(Rara) > 80,
    KarmicStatus(Venus) > 2,
    KindnessMark(Venus) == "DOB",
    UnfavAspectTotal(Saturn) < 4,
};
constexpr Term k8[] = {
    UnfavAspectTotal(Rara) > 9,
    AfeticStatus(Saturn) > 75,
    AfeticStatus(Mars) > 55,
    UnfavAspectTotal(Saturn) > 8,
    FavAspectTotal(Rara) > 8,
    FavAspectTotal(Jupiter) > 4,
};
constexpr Term k9[] = {
    AfeticStatus(Venus) > 90,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Neptune) > 55,
    AfeticStatus(Mercury) > 80,
    Abs(KarmicStatus(Neptune)) > 5,
    Abs(KarmicStatus(Venus)) > 3,
    CosmicStatus(Neptune) > 7,
    CosmicStatus(Venus) > 9,
};
constexpr Term k10[] = {
    FavAspectTotal(Saturn) > 7,
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Neptune) > 55,
    AfeticStatus(Sun) > 67,
    KarmicStatus(Uranus) > 3,
    KarmicStatus(Mercury) > 5,
    CosmicStatus(Uranus) > 9,
    CosmicStatus(Sun) > 9,
    FavAspectTotal(Neptune) > 8,
};
constexpr Term k11[] = {
    AfeticStatus(Neptune) > 35,
    AfeticStatus(Rara) > 90,
    Abs(KarmicStatus(Neptune)) > 2,
    CosmicStatus(Rara) > CosmicStatus(Saturn),
};
constexpr Term k12[] = {
    Abs(CosmicStatus(Neptune)) > 6,
    AfeticStatus(Pluto) < 35,
    AfeticStatus(Rara) > AfeticStatus(Mars),
};
constexpr Term k13[] = {
    KindnessMark(Venus) == "DOB",
    AfeticStatus(Neptune) > 65,
    CosmicStatus(Venus) > 9,
    CosmicStatus(Neptune) > 7,
    AfeticStatus(Venus) > 90,
    ElementTallyWater > ElementTallyEarth,
    AfeticStatus(Mars) > AfeticStatus(Saturn),
    AfeticStatus(Neptune) > AfeticStatus(Saturn),
};

constexpr RuleRow kRows[] = {
    {"A1", Always, NoTest, Statist, "             СОЛНЦЕ в РЫБАХ"},
    {"B1", Full, NoTest, Doc14, "УДАЧНЫЕ ДНИ - пятница, четверг."},
    {"B2", Full, NoTest, Doc14, "НЕУДАЧНЫЙ ДЕНЬ - среда."},
    {"B3", Full, NoTest, Doc14, "ВРЕМЯ ГОДА - весна."},
    {"B4", Full, NoTest, Doc14, "БЛАГОПРИЯТНЫЕ МЕСТА - реки, море, берега, лес, острова, мельницы."},
    {"B5", Full, NoTest, Doc14, "ЧИСЛА - 9,5,7,18."},
    {"B6", Full, NoTest, Doc14, "ЦВЕТА - цвет моpской волны, лиловый, синий, стальной и фиолетовый."},
    {"B7", Full, NoTest, Doc14, "КАМНИ - хризолит (на безымянном пальце), хрусталь, жемчуг, лунный камень, шпинель, сапфир, кораллы, аквамарин, изумруд, оливин-хризолит, желтый флюорит, нефрит, карнеол, беломорит, гагат, франклинит, ганит."},
    {"B8", Full, NoTest, Doc14, "Противопоказаны - аметист, александрит, циркон, красный гранат."},
    {"B9", Full, NoTest, Doc14, "Мужчинам камни носить на правой руке, женщинам - на левой"},
    {"B10", Full, NoTest, Doc14, "КАМЕНЬ-ТАЛИСМАН - желто- зеленый хризолит или жемчуг."},
    {"B11", Full, NoTest, Doc14, "МЕТАЛЛ - олово, цинк."},
    {"B12", Full, NoTest, Doc14, "ЦВЕТЫ  - наpцисс, кpокус, жасмин, фиалка, незабудка."},
    {"B13", Full, NoTest, Doc14, "СИМВОЛЫ - 2 рыбы, плывующие в пpотивоположные стоpоны, pаковина, волна."},
    {"B14", Full, NoTest, Doc14, "ТАЛИСМАН - узел, нарцисс."},
    {"B15", Full, NoTest, Doc14, "СЧАСТЛИВЫЕ ЧИСЛА - 4, 11, 24, 8, 18 и их комбинации 14818, 2418..."},
    {"B16", Full, NoTest, Doc14, "Девиз  - 'Я ВЕРЮ '."},
    {"B17", Full, NoTest, Doc14, "Cтраны - Германия, Ирландия, стpаны Малой Азии, Италия, Франция."},
    {"B18", Full, NoTest, Doc14, "Город  - Санкт-Петербург."},
    {"B19", Full, NoTest, Doc14, " ЗНАМЕНИТОСТИ:"},
    {"B20", Full, NoTest, Doc14, "Антонио Вивальди, Виктор Гюго, Огюст Ренуар, Морис Равель, Альберт Эйнштейн, Юрий Гагарин."},
    {"C1", Full, NoTest, Doc1, "Солнце в Bашем гороскопе находится в знаке Рыб."},
    {"R1", Full, NoTest, Doc12,
     "Нет уверенности и воли, зависит от окружения, стремится самоустраниться.",
     k1},
    {"R2", Full, NoTest, Doc12,
     "Вы обладаете повышенной чувствительностью, а иногда и сверхчувствительностью, способностью бессознательно воспринимать мысли и чувства других людей, интуицией, богатым воображением и фантазией.",
     k2},
    {"R3", Full, NoTest, Doc1,
     "В жизни труднее всего - определиться, выразить своё жизненное ядро.",
     k3},
    {"R3s", Full, NoTest, Statist, "", {}, KeepCommonAspectSums},
    {"R4", Full, NoTest, Doc1,
     "Старается делать то, что надо, но воля не очень сильна, очень зависит от обстоятельств.",
     k4},
    {"R5", Full, NoTest, Doc1,
     "Hе борец, отвращение к спорам делает Вас робким.",
     k5},
    {"R6", Full, NoTest, Doc1,
     "Лучше несправедливость, чем борьба за свои права, но если терпение лопается, то может так разозлиться, что его не успокоишь, упрется и не будет разговаривать.",
     k6},
    {"R7", Full, NoTest, Doc1,
     "Ваше очарование, юмор и участие открывает перед Вами все двери.",
     k7},
    {"R8", Full, NoTest, Doc1,
     "Настроение колеблется от большого оптимизма до черной меланхолии.",
     k8},
    {"R9", Always, NoTest, Doc10,
     "Может быть поэтом, музыкантом, скульптором. Музыкальность - врожденное качество.",
     k9},
    {"R10", Always, NoTest, Doc12,
     "Более чем богатое воображение, сочувствие горю и несчастью, поэтому Вы часто работаете, помогая больным и несчастным.",
     k10},
    {"R11", Male, NoTest, Doc5,
     "Чувства нежны и задушевны, закрывает глаза на недостатки любимых.",
     k11},
    {"R12", Always, NoTest, Doc12,
     "Вы не собираетесь решать жизненные загадки, Вы их притягиваете, давая возможность в себе поплавать.",
     k12},
    {"R13", Always, NoTest, Doc5,
     "Артистичность, сентиментальность, музыкальность. Ярко выражены самоотверженность, стремление к взаимопониманию и любви.",
     k13},
};
static_assert(RulesInOrder(kRows));

}  // namespace pisces

}  // namespace

std::span<const RuleRow> SunSignRows(int sign) {
  switch (sign) {
    case 1: return aries::kRows;
    case 2: return taurus::kRows;
    case 3: return gemini::kRows;
    case 4: return cancer::kRows;
    case 5: return leo::kRows;
    case 6: return virgo::kRows;
    case 7: return libra::kRows;
    case 8: return scorpio::kRows;
    case 9: return sagittarius::kRows;
    case 10: return capricorn::kRows;
    case 11: return aquarius::kRows;
    case 12: return pisces::kRows;
  }
  return {};
}

}  // namespace zorvic
// clang-format on
