#include "interpretation/patterns/few_aspect_rules.h"

#include "interpretation/common/rule_call.h"

// Tables laid out by hand.
// clang-format off

// Each routine's rules in the order it runs them. The Rara, Mercury, Venus
// and Saturn routines and the luminaries write only in a Russian full
// report, the others in every Russian report.

namespace zorvic::patterns {
namespace {

using namespace rule_notation;
using namespace rule_terms;

// Both luminaries above the horizon.
constexpr Term kLum2[] = {AfeticStatus(Rara) > AfeticStatus(Sun), AfeticStatus(Ketu) > AfeticStatus(Rahu)};
constexpr RuleRow kLuminariesAbove[] = {
    {1, RuFull, NoTest, Doc1, "Подсознание влияет на Ваше поведение гораздо сильнее, чем Вам кажется: унаследованные от предков установки и неосознанные побуждения определяют Ваши поступки и крепко связывают Вашу жизнь с минувшим."},
    {2, RuFull, NoTest, Doc1, "Зацикленность на прошлом мешает Вам.", kLum2},
};

// The Sun.
constexpr Term kSun3[] = {AfeticStatus(Sun) > 85, KarmicStatus(Jupiter) > 5};
constexpr Term kSun4[] = {KindnessMark(Venus) == "DOB", AfeticStatus(Sun) > 90, KarmicStatus(Jupiter) > 5,
                          AfeticStatus(Uranus) > 50, AfeticStatus(Neptune) > 50, KarmicStatus(Neptune) > 1};
constexpr Term kSun5[] = {KindnessMark(Pluto) == "POR", KindnessMark(Mars) == "POR", KindnessMark(Sun) == "POR",
                          CosmicStatus(Pluto) > CosmicStatus(Venus)};
constexpr Term kSun7[] = {AfeticStatus(Sun) > 90, KarmicStatus(Jupiter) > 5, AfeticStatus(Pluto) > 65,
                          CosmicStatus(Pluto) > 9, KarmicStatus(Neptune) > 5};
constexpr Term kSun8[] = {KindnessMark(Sun) == "POR", KindnessMark(Lilith) == "POR",
                          UnfavAspectTotal(Saturn) > FavAspectTotal(Jupiter), KarmicStatus(Saturn) < 0};
constexpr Term kSun9[] = {UnfavAspectTotal(Venus) > 13, KarmicStatus(Venus) < -3};
constexpr RuleRow kFewAspectsSun[] = {
    {3, Ru, NoTest, Doc1, "Доминирующая личность. Сильное стремление к известности.", kSun3},
    {4, Ru, NoTest, Doc1, "Ярко одаренный талант.", kSun4},
    {5, Ru, NoTest, Doc1, "С детства cтремится к проявлению своей воли, незаметно для себя навязывая ее окружающим, а затем внезапно исчезает из их поля зрения.", kSun5},
    {6, Ru, NoTest, Doc9, "Никто из известных Вам людей не является для Вас бесспорным авторитетом, и уж тем более никто не может стать для Вас идеалом."},
    {7, Ru, NoTest, Doc10, "Вы можете достичь известности и сильного влияния на массы.", kSun7},
    {8, Ru, NoTest, Doc1, "Hедовольство жизнью.", kSun8},
    {9, After(8), NoTest, Doc5, "В жизни не будет радости, творчества, а если они и появятся, то в странных, непривычных формах, хотя сами Вы будете уверены, что ничего не упускаете.", kSun9},
};

// The Rara.
constexpr Term kRara10[] = {AfeticStatus(Rara) < 45, UnfavAspectTotal(Saturn) > FavAspectTotal(Venus),
                            CosmicStatus(Saturn) > CosmicStatus(Venus)};
constexpr Term kRara11[] = {UnfavAspectTotal(Saturn) > 2, CosmicStatus(Saturn) > CosmicStatus(Venus)};
constexpr Term kRara12[] = {UnfavAspectTotal(Saturn) > 5, CosmicStatus(Saturn) > CosmicStatus(Jupiter),
                            UnfavCommonAspects(Saturn) > 3};
constexpr Term kRara13[] = {ElementTallyEarth > ElementTallyFire, AfeticStatus(Saturn) > AfeticStatus(Jupiter),
                            CosmicStatus(Saturn) > CosmicStatus(Mars)};
constexpr Term kRara14[] = {ElementTallyEarth > ElementTallyAir, ElementTallyEarth > ElementTallyWater,
                            AfeticStatus(Lilith) > AfeticStatus(Selena)};
constexpr Term kRara15[] = {KindnessMark(Rara) == "DOB", AfeticStatus(Saturn) > 80,
                            UnfavAspectTotal(Saturn) > FavAspectTotal(Jupiter)};
constexpr Term kRara16[] = {AfeticStatus(Rara) > 85, AfeticStatus(Neptune) > 65};
constexpr Term kRara17[] = {KindnessMark(Rara) == "POR"};
constexpr RuleRow kFewAspectsRara[] = {
    {10, RuFull, NoTest, Doc4, "Нет возможности выражать свои желания и эмоции. Они проявляются спонтанно.", kRara10},
    {11, RuFull, NoTest, Doc4, "Вы отделены от мира невидимой стеной. Даже среди множества людей Вам бывает одиноко, а готовность заботиться обо всех временами сменяется полным безразличием.", kRara11},
    {12, RuFull, NoTest, Doc4, "Вас часто одолевают ложные страхи и безосновательные опасения. При этом настоящую опасность Вы нередко не замечаете.", kRara12},
    {13, RuFull, NoTest, Statist, GateOnly, kRara13},
    {14, After(13), NoTest, Doc2, "Страсть к накопительству.", kRara14},
    {15, After(13), NoTest, Doc2, "Вы трудно расстаетесь с людьми и старыми вещами.", kRara15},
    {16, RuFull, NoTest, Doc4, "Внешняя холодность может сменяться периодами сверхэмоциональности, не поддающейся контролю.", kRara16},
    {17, After(16), NoTest, Doc4, "Oтдаленность от матери.", kRara17},
};

// Mercury.
constexpr Term kMercury18[] = {KindnessMark(Mercury) == "DOB", AfeticStatus(Mercury) > 70, AfeticStatus(Uranus) > 50,
                               FavAspectTotal(Mercury) > 6, FavAspectTotal(Uranus) > 7};
constexpr Term kMercury19[] = {CosmicStatus(Saturn) > CosmicStatus(Mercury), AfeticStatus(Saturn) > AfeticStatus(Jupiter),
                               AfeticStatus(Saturn) > AfeticStatus(Mercury), CosmicStatus(Venus) > CosmicStatus(Mercury),
                               KarmicStatus(Saturn) > KarmicStatus(Mercury), KarmicStatus(Saturn) > KarmicStatus(Venus)};
constexpr Term kMercury20[] = {UnfavAspectTotal(Rara) > 7, UnfavAspectTotal(Neptune) > 6, UnfavAspectTotal(Mercury) > 8,
                               KarmicStatus(Mercury) < 0, CosmicStatus(Mercury) < 0};
constexpr Term kMercury21[] = {KindnessMark(Mercury) == "DOB", FavAspectTotal(Mercury) > 9,
                               CosmicStatus(Mercury) > CosmicStatus(Saturn), AfeticStatus(Mercury) > 99};
constexpr Term kMercury22[] = {ElementTallyEarth > ElementTallyAir, ElementTallyWater > ElementTallyAir};
constexpr RuleRow kFewAspectsMercury[] = {
    {18, RuFull, NoTest, Doc3, "Неординарный интеллект. Обладание всевозможными знаниями и сведениями, которые словно приходят к Вам сами собой, почти без труда.", kMercury18},
    {19, RuFull, NoTest, Doc3, "Вы редко проявляете инициативу в контактах.", kMercury19},
    {20, RuFull, NoTest, Doc3, "Речь собеседника Вы чаcто воспринимаете неадекватно или не воспринимаете вообще.", kMercury20},
    {21, RuFull, NoTest, Doc3, "Прочитанное Вы усваиваете лучше, чем услышаное. Свои мысли Вы предпочитаете излагать письменно.", kMercury21},
    {22, RuFull, NoTest, Doc3, "Привычные связи Вы предпочитаете новым знакомствам. Тем не менее временами Вы способны разом сменить весь круг своего общения.", kMercury22},
    {23, RuFull, NoTest, Doc3, "Вы будете считать, что в сферах взаимосвязей и интеллектуальной жизни у Вас все в порядке."},
};

// Venus.
constexpr Term kVenus24[] = {KindnessMark(Sun) == "DOB", KarmicStatus(Selena) > KarmicStatus(Lilith),
                             KarmicStatus(Neptune) > 4, AfeticStatus(Venus) > 80, AfeticStatus(Sun) > 90};
constexpr Term kVenus25[] = {CosmicStatus(Venus) < 0, AfeticStatus(Venus) > 65};
constexpr Term kVenus26Leo[] = {SignNumber(Sun) == Leo};
constexpr Term kVenus26Strong[] = {AfeticStatus(Pluto) > 55, AfeticStatus(Mars) > 60,
                                   CosmicStatus(Mars) > CosmicStatus(Venus)};
bool SunInLeoOrPlutoAndMarsStrong(const ChartState& s) {
  return TermsHold(kVenus26Leo, s) || TermsHold(kVenus26Strong, s);
}
constexpr Term kVenus27[] = {KarmicStatus(Neptune) > 5, CosmicStatus(Venus) > 8, AfeticStatus(Venus) > 75,
                             CosmicStatus(Neptune) > 9};
constexpr Term kVenus28[] = {KindnessMark(Neptune) == "DOB", AfeticStatus(Neptune) > 65, CosmicStatus(Neptune) > 15,
                             CosmicStatus(Venus) > 15, AfeticStatus(Venus) > 99};
constexpr Term kVenus29[] = {KindnessMark(Rara) == "POR", AfeticStatus(Rara) < 50};
constexpr RuleRow kFewAspectsVenus[] = {
    {24, RuFull, NoTest, Doc7, "В партнерских отношениях более других качеств Вы цените верноcть и чистоту.", kVenus24},
    {25, RuFull, NoTest, Doc5, "Вы часто не отличаете дружеские проявления от любви и не всегда уверены в собственных чувствах.", kVenus25},
    {26, RuFull, SunInLeoOrPlutoAndMarsStrong, Doc7, "Если Вы решаетесь на разрыв отношений, то это решение, как правило, бесповоротно."},
    {27, RuFull, NoTest, Doc5, "Вы любите и цените красивые вещи, произведения искусства.", kVenus27},
    {28, RuFull, NoTest, Doc5, "Возможность для самовыражения в живописи.", kVenus28},
    {29, RuFull, NoTest, Doc5, "Вы не можете любить, в сфере чувств ничего не получается: мало счастья и в любви, и в денежных делах, хотя Вы и убеждены, что Ваша жизнь вполне благополучна.", kVenus29},
};

// Mars.
constexpr Term kMars30[] = {KindnessMark(Pluto) == "DOB", KindnessMark(Mercury) == "DOB", CosmicStatus(Mars) > 6,
                            CosmicStatus(Pluto) > 7, CosmicStatus(Venus) > CosmicStatus(Saturn)};
constexpr Term kMars31[] = {KindnessMark(Saturn) == "POR", AfeticStatus(Mars) < 40, CosmicStatus(Mars) < 0,
                            AfeticStatus(Pluto) < 45, CosmicStatus(Pluto) < 0};
constexpr Term kMars32[] = {AfeticStatus(Mars) > 70, UnfavAspectTotal(Saturn) > 8, CosmicStatus(Pluto) > 9,
                            UnfavAspectTotal(Pluto) > 13};
constexpr Term kMars33[] = {KarmicStatus(Mars) < 0, AfeticStatus(Mars) > 50, UnfavAspectTotal(Pluto) > 9};
constexpr Term kMars34[] = {KindnessMark(Saturn) == "POR", KindnessMark(Mercury) == "POR",
                            KindnessMark(Jupiter) == "POR", SignNumber(Mars) == Taurus,
                            ElementTallyFire > ElementTallyEarth, CosmicStatus(Mars) < 0,
                            KarmicStatus(Saturn) < 0, KarmicStatus(Mars) < 0};
constexpr Term kMars35[] = {SignNumber(Mars) == Leo, KarmicStatus(Pluto) < 0};
constexpr RuleRow kFewAspectsMars[] = {
    {30, Ru, NoTest, Doc5, "За внешним спокойствием скрывается глубокая, страстная натура.", kMars30},
    {31, Ru, NoTest, Doc1, "Вы можете выглядеть беззащитным, временами Вас хочется пожалеть или побить.", kMars31},
    {32, Ru, NoTest, Doc1, "Обиды Вы не забываете и не прощаете, терпеливо выжидая подходящего момента для мести.", kMars32},
    {33, Ru, NoTest, Doc5, "При необузданных проявлениях гнева страдают одинаково и свои и чужие. Успех вероятен в спортивных играх, но не в состязаниях один на один.", kMars33},
    {34, After(33), NoTest, Doc2, "Ваше утверждение, что в любой момент Вы сможете зарабатывать деньги, не более чем самообман.", kMars34},
    {35, Ru, NoTest, Doc10, "Вы обладаете иллюзией власти и контроля над происходящим, но на то, чтобы действительно руководить людьми, у Вас не хватает сил.", kMars35},
};

// Jupiter.
constexpr Term kJupiter36[] = {AfeticStatus(Jupiter) > 55, AfeticStatus(Mercury) > 60, CosmicStatus(Jupiter) > 9};
constexpr Term kJupiter37[] = {AfeticStatus(Jupiter) < 65, AfeticStatus(Rahu) < 12, CosmicStatus(Jupiter) < 5};
constexpr Term kJupiter38[] = {CosmicStatus(Neptune) > 0, CosmicStatus(Jupiter) > 0, AfeticStatus(Uranus) > 45,
                               AfeticStatus(Neptune) > 45};
constexpr Term kJupiter39[] = {CosmicStatus(Neptune) > 2, CosmicStatus(Jupiter) > 9, AfeticStatus(Uranus) > 45,
                               AfeticStatus(Neptune) > 40};
constexpr Term kJupiter40[] = {CosmicStatus(Neptune) > 3, CosmicStatus(Jupiter) > 9, AfeticStatus(Neptune) > 35,
                               KarmicStatus(Jupiter) > 5};
constexpr RuleRow kFewAspectsJupiter[] = {
    {36, Ru, NoTest, Doc9, "Философский склад ума.", kJupiter36},
    {37, Ru, NoTest, Doc9, "Общественная мораль не властвует над Вами: Вы создаете собственную систему ценностей и убеждений.", kJupiter37},
    {38, Ru, NoTest, Doc9, "Вся жизнь проходит в поисках смысла жизни и цели существования, в стремлении постичь истину; Вас привлекают иные культуры и традиции.", kJupiter38},
    {39, Ru, NoTest, Doc9, "Возможен внезапный отъезд в другую страну.", kJupiter39},
    {40, Ru, NoTest, Doc4, "Конец жизни может быть вдали от Родины.", kJupiter40},
    {40, Always, NoTest, Doc9, "Вы будете считать, что в сфере идеологии у Вас все в порядке."},
};

// Saturn.
constexpr Term kSaturn41[] = {KindnessMark(Mercury) == "POR", KindnessMark(Rara) == "POR",
                              AfeticStatus(Neptune) > AfeticStatus(Saturn), UnfavAspectTotal(Neptune) > 9,
                              KarmicStatus(Neptune) < 0, UnfavAspectTotal(Rara) > FavAspectTotal(Saturn)};
constexpr Term kSaturn42[] = {AfeticStatus(Sun) > AfeticStatus(Saturn), CosmicStatus(Uranus) > CosmicStatus(Saturn),
                              ElementTallyFire > ElementTallyEarth};
constexpr Term kSaturn43[] = {KindnessMark(Mercury) == "POR", KindnessMark(Rara) == "POR", UnfavAspectTotal(Mars) > 13,
                              CosmicStatus(Mars) < 0, AfeticStatus(Mars) > AfeticStatus(Saturn)};
constexpr Term kSaturn44[] = {KindnessMark(Pluto) == "DOB", KarmicStatus(Mercury) > 3, KarmicStatus(Jupiter) > 6,
                              KarmicStatus(Pluto) > 3};
constexpr RuleRow kFewAspectsSaturn[] = {
    {41, RuFull, NoTest, Doc12, "Человек 'не от мира сего'. Вы часто бываете оторваны от житейских реальностей.", kSaturn41},
    {42, RuFull, NoTest, Doc1, "Объяснения типа ' делай так потому, что так надо ' Вас никогда не убеждают.", kSaturn42},
    {42, Always, NoTest, Doc4, "Существующие общественные структуры, системы контроля и ограничений с раннего детства вызывают протест."},
    {43, RuFull, NoTest, Doc1, "Часто отсутствует самоконтроль.", kSaturn43},
    {44, RuFull, NoTest, Doc10, "Умение создавать новые структуры в 'чистом поле' приносит успех в политической карьере.", kSaturn44},
    {44, Always, NoTest, Doc3, "Вы будете считать, что в структурировании логических построений и в наличии твердого внутреннего стержня у Вас все в порядке."},
};

// Uranus.
constexpr Term kUranus45[] = {KindnessMark(Jupiter) == "POR", KarmicStatus(Jupiter) < 0, AfeticStatus(Uranus) < 40,
                              KarmicStatus(Neptune) < 0, ElementTallyEarth > ElementTallyFire};
constexpr Term kUranus46[] = {KindnessMark(Jupiter) == "POR", KarmicStatus(Saturn) > 3,
                              CosmicStatus(Saturn) > CosmicStatus(Mercury), CosmicStatus(Saturn) > CosmicStatus(Jupiter)};
constexpr Term kUranus47[] = {KarmicStatus(Uranus) > 3, KarmicStatus(Jupiter) > 2, AfeticStatus(Uranus) > 55,
                              FavAspectTotal(Mercury) > 8};
// Saturn's karmic score beyond 6 either way.
constexpr Term kUranus48[] = {KindnessMark(Mercury) == "DOB", AfeticStatus(Sun) > 80, FavAspectTotal(Neptune) > 17,
                              FavAspectTotal(Jupiter) > 6, AfeticStatus(Mercury) > 90, FavAspectTotal(Chiron) < 9,
                              Abs(KarmicStatus(Saturn)) > 6, AfeticStatus(Uranus) > 65};
constexpr Term kUranus49[] = {AfeticStatus(Neptune) > AfeticStatus(Saturn), AfeticStatus(Neptune) > 65,
                              KarmicStatus(Uranus) > 2, AfeticStatus(Uranus) > 55, CosmicStatus(Neptune) > 20};
constexpr Term kUranus50[] = {UnfavAspectTotal(Jupiter) > KarmicStatus(Jupiter),
                              AfeticStatus(Uranus) > AfeticStatus(Saturn)};
constexpr RuleRow kFewAspectsUranus[] = {
    {45, Ru, NoTest, Doc9, "Отсутствие духовной связи с окружающим миром.", kUranus45},
    {46, Ru, NoTest, Doc11, "Кажущаяся приземленность людей толкает на поиски абсолютной свободы, вплоть до отчуждения от окружающих и добровольного затворничества.", kUranus46},
    {47, Ru, NoTest, Doc11, "Понимание вселенского порядка, космических законов питает Ваши творческие идеи в науке и технике.", kUranus47},
    {48, Ru, NoTest, Doc11, "Можете совершить открытие века.", kUranus48},
    {49, Ru, NoTest, Doc12, "Способности, позволяющие совершать полеты вне физического тела, видеть будущие или происходящие вдали события.", kUranus49},
    {50, Ru, NoTest, Doc8, "Вы будете считать, что при столкновении с необычными событиями у Вас все в порядке.", kUranus50},
};

// Neptune.
constexpr Term kNeptune51[] = {AfeticStatus(Neptune) > 60, KarmicStatus(Neptune) > 2,
                               KarmicStatus(Selena) > KarmicStatus(Lilith), CosmicStatus(Neptune) > 15};
constexpr Term kNeptune52[] = {UnfavAspectTotal(Venus) > 8, AfeticStatus(Neptune) > 55, KarmicStatus(Neptune) > 2,
                               KarmicStatus(Selena) > KarmicStatus(Lilith), CosmicStatus(Neptune) > 0};
constexpr Term kNeptune53[] = {AfeticStatus(Neptune) > 50, KarmicStatus(Selena) < KarmicStatus(Lilith),
                               UnfavAspectTotal(Venus) > 7};
constexpr Term kNeptune54[] = {UnfavAspectTotal(Saturn) > 8, FavAspectTotal(Venus) < 1, AfeticStatus(Neptune) > 55};
constexpr Term kNeptune55[] = {KindnessMark(Saturn) == "DOB", AfeticStatus(Neptune) > 65, AfeticStatus(Saturn) > 74};
constexpr Term kNeptune56[] = {AspectCountMa(Neptune) < 1};
// Neptune's karmic score beyond 3 either way.
constexpr Term kNeptune57[] = {AfeticStatus(Neptune) > 55, Abs(KarmicStatus(Neptune)) > 3, AfeticStatus(Uranus) > 50};
constexpr Term kNeptune58[] = {AfeticStatus(Neptune) > 60, CosmicStatus(Neptune) > 9, KarmicStatus(Neptune) > 4};
constexpr RuleRow kFewAspectsNeptune[] = {
    {51, Ru, NoTest, Doc12, "Одержимость идеей вселенской любви.", kNeptune51},
    {52, Ru, NoTest, Doc4, "Попытки передать ощущение космической гармонии не находят отклика даже у близких Вам людей.", kNeptune52},
    {53, Ru, NoTest, Doc4, "Проявление собственных чувств по большей части затруднено или оказывается некстати.", kNeptune53},
    {54, Ru, NoTest, Doc12, "Готовность принести себя в жертву, нередко без всякой необходимости и не встречая в ответ даже слов сочувствия.", kNeptune54},
    {55, Ru, NoTest, Doc12, "Замыкаясь в мире фантазий, Вы можете слышать космическую музыку и достигать подлинного мастерства в медитации.", kNeptune55},
    {56, Ru, NoTest, Doc12, "Вы будете считать, что с интуицией и с проявлением сочувствия у Вас все в порядке.", kNeptune56},
    {57, Ru, NoTest, Doc12, "Вы обладаете потенциалом для развития телепатических способностей.", kNeptune57},
    {58, Ru, NoTest, Doc12, "Можетe спонтаннo читать мысли, видитe вещие сны, предвидитe будущее.", kNeptune58},
};

// Pluto.
constexpr Term kPluto59[] = {AfeticStatus(Selena) > AfeticStatus(Lilith), KarmicStatus(Selena) > KarmicStatus(Lilith),
                             KarmicStatus(Neptune) > 5, AfeticStatus(Uranus) > 50, AfeticStatus(Neptune) > 50};
constexpr RuleRow kFewAspectsPluto[] = {
    {59, Ru, NoTest, Doc12, "Подключение к высшим областям сознания.", kPluto59},
};

static_assert(RulesInOrder(kLuminariesAbove) && RulesInOrder(kFewAspectsSun) && RulesInOrder(kFewAspectsRara) &&
              RulesInOrder(kFewAspectsMercury) && RulesInOrder(kFewAspectsVenus) && RulesInOrder(kFewAspectsMars) &&
              RulesInOrder(kFewAspectsJupiter) && RulesInOrder(kFewAspectsSaturn) && RulesInOrder(kFewAspectsUranus) &&
              RulesInOrder(kFewAspectsNeptune) && RulesInOrder(kFewAspectsPluto));

}  // namespace

// clang-format on

void RuleLuminariesAbove(ChartState& s, ChapterWriter& chapters) { RunRules(kLuminariesAbove, s, chapters); }
void RuleFewAspectsSun(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsSun, s, chapters); }
void RuleFewAspectsRara(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsRara, s, chapters); }
void RuleFewAspectsMercury(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsMercury, s, chapters); }
void RuleFewAspectsVenus(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsVenus, s, chapters); }
void RuleFewAspectsMars(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsMars, s, chapters); }
void RuleFewAspectsJupiter(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsJupiter, s, chapters); }
void RuleFewAspectsSaturn(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsSaturn, s, chapters); }
void RuleFewAspectsUranus(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsUranus, s, chapters); }
void RuleFewAspectsNeptune(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsNeptune, s, chapters); }
void RuleFewAspectsPluto(ChartState& s, ChapterWriter& chapters) { RunRules(kFewAspectsPluto, s, chapters); }

std::span<const RuleRow> LuminariesAboveRules() { return kLuminariesAbove; }
std::span<const RuleRow> FewAspectsSunRules() { return kFewAspectsSun; }
std::span<const RuleRow> FewAspectsRaraRules() { return kFewAspectsRara; }
std::span<const RuleRow> FewAspectsMercuryRules() { return kFewAspectsMercury; }
std::span<const RuleRow> FewAspectsVenusRules() { return kFewAspectsVenus; }
std::span<const RuleRow> FewAspectsMarsRules() { return kFewAspectsMars; }
std::span<const RuleRow> FewAspectsJupiterRules() { return kFewAspectsJupiter; }
std::span<const RuleRow> FewAspectsSaturnRules() { return kFewAspectsSaturn; }
std::span<const RuleRow> FewAspectsUranusRules() { return kFewAspectsUranus; }
std::span<const RuleRow> FewAspectsNeptuneRules() { return kFewAspectsNeptune; }
std::span<const RuleRow> FewAspectsPlutoRules() { return kFewAspectsPluto; }

}  // namespace zorvic::patterns
