#include "interpretation/patterns/chart_type.h"

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/common/rule_terms.h"

namespace zorvic::patterns {

int AriesCount(const ChartState& s) {
  int count = 0;
  for (int body = kSun; body <= kProserpina; ++body)
    if (SignOfLongitude(s.BodyLongitude[body].Number()) == kAries && s.KindnessMark[body] == "POR") ++count;
  return count;
}

int TaurusCount(const ChartState& s) {
  int count = 0;
  for (int body = kSun; body <= kProserpina; ++body) {
    const double longitude = s.BodyLongitude[body].Number();
    if (longitude > 30 && longitude < 60 && s.KindnessMark[body] == "DOB") ++count;
  }
  return count;
}

namespace {

using namespace rule_notation;
using namespace rule_terms;

constexpr Term NotEqual(Quantity a, Quantity b) { return Compared(a, Compare::NotEqual, b); }

// A block row: writes nothing; the rules within it follow it.
constexpr RuleRow Block(RuleNumber number, std::span<const Term> terms, RuleTest test = NoTest) {
  return {number, Always, test, Doc0, GateOnly, terms};
}

// --- Centred type: the Sun and the Rara in one sign ----------------------------

constexpr Term kC1[] = {CrossTallyFixed > CrossTallyMutable, AfeticStatus(Saturn) > 85,
                        AfeticStatus(Saturn) > AfeticStatus(Mercury)};
constexpr Term kC2[] = {AfeticStatus(Saturn) > 75, AfeticStatus(Mercury) < 70};
constexpr Term kC3[] = {AfeticStatus(Uranus) > 55, AfeticStatus(Saturn) > 86, AfeticStatus(Jupiter) > 65,
                        KindnessMark(Saturn) == "DOB", AfeticStatus(Mercury) > 90};
constexpr Term kC4[] = {AfeticStatus(Pluto) > 65, ElementTallyWater > ElementTallyAir, AfeticStatus(Saturn) > 86};
constexpr Term kC5[] = {AfeticStatus(Mercury) > 90};

// C1..C3 run when no other sign is a rival, C4 with one busy sign, C5 with two.
// clang-format off
constexpr RuleRow kCentred[] = {
    {"C1", Always, NoTest, Doc1, "В жизни Вы решаете одну какую-то задачу, постоянно возвращаясь к ней; характер у Вас накопительный: Вы бережете силы и постепенно собираете опыт и знания.", kC1},
    {"C2", Always, NoTest, Doc1, "Вас трудно сбить с толку, а если это кому-то и удается, Вы быстро выправляете курс и, подобно айсбергу, остаетесь на плаву.", kC2},
    {"C3", Always, NoTest, Doc1, "Ученый, одержимость в одной определенной области, Вы способны посвятить любимому предмету всю жизнь и достичь в нем глубины, недоступной другим.", kC3},
    {"C4", Always, NoTest, Doc1, "Все Ваши силы и устремления подчинены общей цели.", kC4},
    {"C5", Full, NoTest, Doc1, "Вы подчиняете свою жизнь нескольким целям.", kC5},
};
// clang-format on

// --- Solar type: the Sun's sign holds two more bodies ---------------------------

constexpr Term kS1[] = {AfeticStatus(Sun) > 90, ElementTallyFire > 2, AfeticStatus(Venus) > 80};
constexpr Term kS2[] = {KindnessMark(Venus) == "DOB", Abs(KarmicStatus(Neptune)) > 2};
constexpr Term kS3[] = {ElementTallyEarth > ElementTallyFire, NotEqual(AlcocodenBody, Rara)};
constexpr Term kS4[] = {UnfavAspectTotal(Jupiter) > 7};

// clang-format off
constexpr RuleRow kSolar[] = {
    {"S1", Full, NoTest, Doc1, "Вы ощущаете свою непохожесть на других, желаете блистать и выделяться, а признание окружающих придает Вам силы.", kS1},
    {"S2", After("S1"), NoTest, Doc5, "В лучшем случае - oбладание ярким самосознанием, тяга к творчеству и способность выразить себя в искусстве или любимом деле.", kS2},
    {"S3", After("S1"), NoTest, Doc1, "Вас тянет к внешнему проявлению. Внутренний мир для Вас менее важен, чем то, каким Вы выглядите в глазах других людей.", kS3},
    {"S4", After("S3"), NoTest, Doc1, "Для окружающих Вы можете казаться кем-то большим, чем являетесь на самом деле, и постоянно требовать к себе особого внимания.", kS4},
};
// clang-format on

// --- Planetary type and its sum with the solar type -----------------------------

constexpr Term kP2[] = {ZoneTally1 > 3, ElementTallyFire > 3};

// clang-format off
constexpr RuleRow kPlanetary[] = {
    {"P1", Always, NoTest, Doc1, "В жизни Вы проявляете свою суть неожиданно как для других, так и для себя: Вы скрытны, непредсказуемы и раскрываетесь поздно, с годами."},
    {"P2", Always, NoTest, Doc5, "Повышенная творческая активность может быть направлена в любое русло, и от Вас зависит, принесет ли она плоды или пропадет даром.", kP2},
};
// clang-format on

// --- Lunar type ------------------------------------------------------------------

constexpr Term kL1[] = {AfeticStatus(Rara) > 75, ElementTallyWater > 3};
constexpr Term kL2[] = {KarmicStatus(Pluto) < -3, AfeticStatus(Mars) < 35, KarmicStatus(Mars) < -6};
constexpr Term kL3[] = {AfeticStatus(Rara) > AfeticStatus(Mars), UnfavAspectTotal(Pluto) > 19, CosmicStatus(Mars) < -8,
                        CosmicStatus(Pluto) < -5, UnfavAspectTotal(Saturn) > 17};

// clang-format off
constexpr RuleRow kLunar[] = {
    {"L1", Full, NoTest, Doc1, "Выражены подсознательные, скрытые, эмоциональные реакции на происходящее; жизнь души значит для Вас больше внешних событий, Вы тонко чувствуете людей и обстановку.", kL1},
    {"L2", Always, NoTest, Doc1, "Вам хочется быть активным(ой), а сил на это нет.", kL2},
    {"L3", After("L2"), NoTest, Doc1, "Хочется, чтобы Вас видели сильным, волевым, решительным. Эта мысль становится навязчивой, и Вы тратите много сил, чтобы производить такое впечатление на окружающих.", kL3},
};
// clang-format on

// --- Solar-lunar type: both luminaries with two companions each ------------------

constexpr Term kSL2[] = {AfeticStatus(Venus) > 75, KindnessMark(Rara) == "POR"};
constexpr Term kSL3[] = {KindnessMark(Uranus) == "POR", KindnessMark(Mercury) == "POR", AfeticStatus(Mercury) > 99};
constexpr Term kSL4[] = {KarmicStatus(Rara) < -3, KindnessMark(Jupiter) == "POR", UnfavAspectTotal(Saturn) > 9,
                         UnfavAspectTotal(Mercury) > 13};
// Mercury's functional malefic points are never above 0, so rule 4 keeps
// its stated test and stays silent.
bool MercuryMaleficAboveOne(const ChartState& s) { return s.MaleficPoints[kMercury] > 1; }

// clang-format off
constexpr RuleRow kSolarLunar[] = {
    {1, Full, NoTest, Doc3, "Bнутреннее смятение. Порывы, колеблется, побеждает то чувство, то разум, и Вам нелегко прийти к согласию с собой."},
    {2, After(1), NoTest, Doc1, "Hеуравновешенность. Вы колеблетесь в принятии решений, разрываясь между несколькими возможностями, и нередко упускаете время.", kSL2},
    {3, After(2), NoTest, Doc6, "Психологическая неустойчивость, со склонностью к раздвоенности.", kSL3},
    {4, After(3), MercuryMaleficAboveOne, Doc6, "(Mогут быть шизоидами).", kSL4},
};
// clang-format on

// --- Dispersed chart: neither luminary shares its sign ---------------------------

constexpr Term kD1[] = {AfeticStatus(Jupiter) > 65, ElementTallyFire > 3};
constexpr Term kD2[] = {AfeticStatus(Mercury) > AfeticStatus(Saturn)};

// clang-format off
constexpr RuleRow kDispersed[] = {
    {"D1", Full, NoTest, Doc1, "В лучшем случае - разносторонние способности. Пройдя путь упорного самообразования, Вы можете раскрыть в себе даже гениальность.", kD1},
    {"D2", After("D1"), NoTest, Doc1, "В худшем случае - полная рассредоточенность. В итоге Вы распыляетесь на многое сразу и так и не узнаете себя по-настоящему.", kD2},
};
// clang-format on

// --- Outcome rules -----------------------------------------------------------------

constexpr Term k1[] = {AfeticStatus(Mars) > 55, CosmicStatus(Mars) < 3, KarmicStatus(Mars) < 0,
                       CosmicStatus(Pluto) < 0};
constexpr Term k2[] = {FavAspectTotal(Uranus) + UnfavAspectTotal(Uranus) < 2, KarmicStatus(Uranus) < 1,
                       CosmicStatus(Uranus) < 0, AfeticStatus(Uranus) < 40};
constexpr Term k3[] = {FavAspectTotal(Uranus) + UnfavAspectTotal(Uranus) < 2, KarmicStatus(Uranus) < 0,
                       CosmicStatus(Uranus) < 0, AfeticStatus(Uranus) < 35};
constexpr Term k4[] = {KarmicStatus(Saturn) < -3, CosmicStatus(Saturn) < 0, AfeticStatus(Saturn) < 45,
                       KarmicStatus(Sun) < 0};
constexpr Term k5[] = {KindnessMark(Mercury) == "POR", UnfavAspectTotal(Saturn) > FavAspectTotal(Mercury),
                       KarmicStatus(Mercury) < -3, AfeticStatus(Uranus) < 35};
constexpr Term k6[] = {KindnessMark(Sun) == "DOB", FavAspectTotal(Jupiter) > 8, KindnessMark(Jupiter) == "DOB",
                       KarmicStatus(Jupiter) < 4, KarmicStatus(Jupiter) > 0};
constexpr Term k7[] = {AlcocodenBody == Sun};
constexpr Term k8[] = {AfeticStatus(Sun) > 90, FavAspectTotal(Jupiter) > UnfavAspectTotal(Saturn),
                       FavAspectTotal(Venus) > UnfavCommonAspects(Saturn), AfeticStatus(Uranus) > 55};
constexpr Term k9[] = {FavAspectTotal(Sun) > 7, KindnessMark(Jupiter) == "DOB", PagMarker(Jupiter) != "PAG"};
constexpr Term k10[] = {KarmicStatus(Jupiter) > 0, UnfavAspectTotal(Rara) < 4, FavAspectTotal(Jupiter) > 9};
constexpr Term k11[] = {AnaretaBody == Sun, UnfavAspectTotal(Mars) > 13, KindnessMark(Rara) == "POR",
                        KarmicStatus(Mars) < -5};
constexpr Term k12[] = {KarmicStatus(Saturn) < 0,   AfeticStatus(Mars) < 45,       AfeticStatus(Jupiter) < 45,
                        KindnessMark(Sun) == "POR", UnfavAspectTotal(Saturn) > 16, UnfavAspectTotal(Pluto) > 16,
                        UnfavAspectTotal(Mars) > 16};
constexpr Term k13[] = {AlcocodenBody == Rara, KindnessMark(Venus) == "DOB", AfeticStatus(Venus) > 99,
                        KindnessMark(Saturn) == "DOB", KarmicStatus(Rara) > 3};
constexpr Term k14[] = {KindnessMark(Jupiter) == "DOB"};
constexpr Term k15[] = {AnaretaBody == Rara, UnfavAspectTotal(Rara) > 13, KindnessMark(Saturn) == "POR",
                        PagMarker(Mercury) == "PAG"};
constexpr Term k16[] = {UnfavAspectTotal(Saturn) > 18, UnfavAspectTotal(Rara) > 13};
constexpr Term k17[] = {KarmicStatus(Rara) < 0, UnfavAspectTotal(Saturn) > 15, KindnessMark(Jupiter) == "POR",
                        UnfavAspectTotal(Rara) > 13};
constexpr Term k18[] = {PagMarker(Rara) == "PAG", KindnessMark(Rara) == "POR", KarmicStatus(Jupiter) < -4,
                        KindnessMark(Jupiter) == "POR", KindnessMark(Venus) == "POR"};
bool Block19(const ChartState& s) {
  const double anareta = s.AnaretaBody.Number();
  return anareta == int{kNeptune} || anareta == int{kRara} ||
         (anareta == int{kMercury} && s.KindnessMark[kRara] == "POR" && s.KindnessMark[kNeptune] == "POR" &&
          s.UnfavAspectTotal[kUranus].Number() > 16);
}
constexpr Term k20[] = {UnfavAspectTotal(Rara) > 19, UnfavAspectTotal(Mercury) > 9, UnfavAspectTotal(Neptune) > 7};
constexpr Term k21[] = {AnaretaBody == Mercury};
constexpr Term k22[] = {UnfavAspectTotal(Uranus) > 9, KindnessMark(Lilith) == "POR", AfeticStatus(Lilith) > 19,
                        PagMarker(Mercury) == "PAG"};
constexpr Term k23[] = {PagMarker(Jupiter) != "PAG", KindnessMark(Rara) == "DOB", AlcocodenBody == Venus,
                        KindnessMark(Jupiter) == "DOB"};
constexpr Term k24[] = {KindnessMark(Pluto) == "DOB", KindnessMark(Saturn) == "DOB"};
constexpr Term k25[] = {FavAspectTotal(Venus) > 9, CosmicStatus(Venus) > Abs(CosmicStatus(Mercury)),
                        ElementTallyEarth > ElementTallyFire, AfeticStatus(Mars) > AfeticStatus(Saturn)};
constexpr Term k26[] = {UnfavAspectTotal(Saturn) > 16,
                        KindnessMark(Rara) == "POR",
                        AnaretaBody == Venus,
                        KindnessMark(Venus) == "POR",
                        AfeticStatus(Mars) > AfeticStatus(Saturn),
                        AfeticStatus(Mars) > 70};
constexpr Term k27[] = {AlcocodenBody == Mars, AfeticStatus(Pluto) > 65, KindnessMark(Pluto) == "DOB",
                        AfeticStatus(Mars) > AfeticStatus(Rara)};
constexpr Term k28[] = {AfeticStatus(Mars) > 75, KarmicStatus(Selena) > KarmicStatus(Lilith)};
constexpr Term k29[] = {KindnessMark(Uranus) == "DOB"};
constexpr Term k30[] = {AnaretaBody == Mars, KindnessMark(Uranus) == "POR", UnfavAspectTotal(Pluto) > 19};
constexpr Term k31[] = {AnaretaBody == Jupiter, UnfavAspectTotal(Jupiter) > 19};
constexpr Term k32[] = {AnaretaBody == Saturn, UnfavAspectTotal(Pluto) > 17, KarmicStatus(Saturn) < -5};
constexpr Term k33[] = {AlcocodenBody == Uranus, AfeticStatus(Pluto) > 55, CosmicStatus(Uranus) > CosmicStatus(Rara),
                        AfeticStatus(Uranus) > 65, FavAspectTotal(Neptune) > UnfavAspectTotal(Saturn)};
constexpr Term k34[] = {AnaretaBody == Uranus, UnfavAspectTotal(Pluto) > 19, KindnessMark(Mars) == "POR"};
constexpr Term k35[] = {AlcocodenBody == Neptune, KindnessMark(Neptune) == "DOB", KindnessMark(Mars) == "DOB",
                        KindnessMark(Mercury) == "DOB"};
constexpr Term k36[] = {UnfavAspectTotal(Neptune) > 18, KindnessMark(Rara) == "POR", AnaretaBody == Neptune};
constexpr Term k37[] = {AlcocodenBody == Pluto, KindnessMark(Pluto) == "DOB", KindnessMark(Mars) == "DOB"};
constexpr Term k38[] = {AnaretaBody == Pluto};
constexpr Term k39[] = {KindnessMark(Jupiter) == "POR", PagMarker(Jupiter) == "PAG",
                        KindnessMark(Rara) == "POR",    UnfavAspectTotal(Pluto) > 25,
                        UnfavAspectTotal(Lilith) > 19,  UnfavAspectTotal(Saturn) > FavAspectTotal(Jupiter),
                        UnfavAspectTotal(Sun) > 9,      UnfavAspectTotal(Mars) > FavAspectTotal(Jupiter)};
constexpr Term k40[] = {AnaretaBody == Chiron};
constexpr Term k41[] = {UnfavAspectTotal(Chiron) > 13, UnfavAspectTotal(Neptune) > 18, UnfavAspectTotal(Mercury) > 9};
// The Aries and Taurus counts read only longitudes and marks, which no rule
// changes: counted here, they are the counts between rules 41 and 42 and
// between 42 and 43.
constexpr Term k42[] = {UnfavAspectTotal(Rara) > 13, UnfavAspectTotal(Mercury) > 9, KindnessMark(Uranus) == "POR",
                        KindnessMark(Mars) == "POR"};
bool AriesCountAboveThree(const ChartState& s) { return AriesCount(s) > 3; }
constexpr Term k43[] = {AfeticStatus(Saturn) > 85, ElementTallyEarth > ElementTallyAir,
                        ElementTallyEarth > ElementTallyFire, KindnessMark(Saturn) == "DOB"};
bool TaurusCountAboveThree(const ChartState& s) { return TaurusCount(s) > 3; }
constexpr Term k44[] = {SignOccupancy(Leo) >= 4, UnfavAspectTotal(Sun) > 18, KindnessMark(Jupiter) == "POR",
                        UnfavAspectTotal(Jupiter) > 15};
constexpr Term k45[] = {SignOccupancy(Aquarius) > 4, FavAspectTotal(Mercury) > 9};

// Block rows (7, 19, 21, 23, 38, 40) write nothing; the rules within a block
// follow it. The female and male rules carry their sex in the gate.
// clang-format off
constexpr RuleRow kOutcome[] = {
    {1, Always, NoTest, Doc1, "Судьба Вас будет загонять в напряженные, экстремальные ситуации, которые углубляют Ваши внутренние комплексы и страхи.", k1},
    {2, Always, NoTest, Doc1, "Вы можете совершенно не понимать оригинальных людей, теряясь рядом с теми, чьи поступки невозможно предугадать.", k2},
    {3, Always, NoTest, Doc11, "Тpудно использовать выпавшие Вам в жизни счастливые случаи: Вы упускаете их из страха перед неизвестным и скрытым.", k3},
    {4, Always, NoTest, Doc1, "Вы не обладаете способностью концентрироваться, тяготитесь однообразной работой; Вам недостает внутренней опоры, и цели достигаются нелегко.", k4},
    {5, Full, NoTest, Doc3, "С мышлением, общительностью, контакностью, способностями схватывать новое у Вас могут возникать небольшие трудности.", k5},
    {6, Always, NoTest, Doc3, "С Вашим мнением будут считаться, к Вам будут прислушиваться и обращаться за советом.", k6},
    Block(7, k7),
    {8, After(7), NoTest, Doc5, "Продлению жизни и укреплению жизнестойкости способствует творческое, насыщенное событиями существование.", k8},
    {9, After(7), NoTest, Doc4, "В итоге жизни - творческий успех.", k9},
    {10, After(9), NoTest, Doc4, "Много детей (правда, иногда это могут быть только произведения).", k10},
    {11, Always, NoTest, Doc8, "Подстерегают большие опасности от огня и пожара, бензина и спичек.", k11},
    {11, Always, NoTest, Doc10, "Итог жизни - пустая трата сил. Творческие замыслы терпят неудачу, а заслуженная известность обходит Вас стороной."},
    {12, Always, NoTest, Doc4, " Физическое бессилие, истощение. Опасность огня, пожаров, самоубийства.", k12},
    {13, Always, NoTest, Doc4, "Очень важно жить на одном месте.", k13},
    {14, After(13), NoTest, Doc4, "Итог жизни - хороший дом, очаг. Уют, поддержка семьи и матери, удачные путешествия по воде.", k14},
    {15, Always, NoTest, Doc4, "Oпасность от дома, от перемен, от бродяжничества; напряженные отношения с матерью, риск несчастных случаев на воде.", k15},
    {16, After(15), NoTest, Doc4, "Разочарование в конце жизни. Пессимизм. Неустроенный быт и неприятности с женщинами в доме.", k16},
    {17, After(16), NoTest, Doc4, "Oтсутствие прописки и вообще места жительства.", k17},
    {18, After(15) & Female, NoTest, Doc5, "Уменьшение плодовитости и неудачи с детьми.", k18},
    Block(19, {}, Block19),
    {20, After(19) & Full, NoTest, Doc8, "Опасность от воды и нервных кризов", k20},
    Block(21, k21),
    {22, After(21), NoTest, Doc3, "Kлеветa, сплетни, разногласия и дурные запутанные связи; избегайте плохих компаний и по возможности не летайте самолетами.", k22},
    Block(23, k23),
    {24, After(23), NoTest, Doc5, "Счастье придет через любовь, гармонию, красоту, уют и помощь молодых женщин.", k24},
    {25, After(23) & Male, NoTest, Doc5, "Вам нужна гармония, побольше денег, красивых женщин, удобств и комфорта в повседневной жизни.", k25},
    {26, Male, NoTest, Doc5, "Mожет быть огромная сексуальная сила, которую Вы не всегда сдерживаете; отсюда несчастья через женщин, разрушенная любовь и потерянные деньги.", k26},
    {26, Always, NoTest, Doc5, "Необходима умеренность в сексуальных притязаниях,с умеренной в желаниях и близкой Вам по духу супругой."},
    {27, Always, NoTest, Doc10, "Борьба и работа до победного конца, остросюжетные события.", k27},
    {28, After(27), NoTest, Doc8, "Энергия благотворнaя, созидающая и помогающая, победa в любой борьбе, которую Вы ведете.", k28},
    {29, After(28), NoTest, Doc8, "Mожетe спокойно рисковать, быть впереди, в авангарде, - даже войны и конфликты Вам помогают.", k29},
    {30, Always, NoTest, Doc8, "Hесчастье на войне и в борьбе, опасность ранений холодным и огнестрельным оружием.", k30},
    {31, Always, NoTest, Doc10, "Hапряженные отношения с властями.", k31},
    {32, Always, NoTest, Doc6, "Катастрофы, связанные с переломами костей и позвоночника.", k32},
    {33, Always, NoTest, Doc9, "Коррекция собственной судьбы через оккультизм и астрологию.", k33},
    {34, Always, NoTest, Doc8, "Опасность неожиданных перемен, переворотов и крушений планов, а также риск поражения электрическим током и молнией.", k34},
    {35, Full, NoTest, Doc6, "Нужно больше есть и спать. Сон, отдых, медитация должны стать для Вас образом жизни.", k35},
    {36, Always, NoTest, Doc6, "Постоянные обманы, хаос,иллюзия,смятение, опасность отравления, быстро возникающие паника и страхи, дурное окружение.", k36},
    {37, Always, NoTest, Doc8, "Вам необходимо больше быть среди людей, в коллективе, а умеренные нагрузки продлят Вашу жизнь.", k37},
    Block(38, k38),
    {39, After(38), NoTest, Doc8, "Крах популярности, массовая огласка негативных сторон Вашей жизни, раскрытие тайных преступлений.", k39},
    Block(40, k40),
    {41, After(40), NoTest, Doc1, "Bсе время обворовывают и обманывают. Не успевает пройти одна беда, как приходит другая.", k41},
    {42, Always, AriesCountAboveThree, Doc1, "Неконтролируемость эмоций и поведения, склонность к поспешным и необдуманным решениям.", k42},
    {43, Always, TaurusCountAboveThree, Doc10, "Вы - спокойный и надежный; четко видите свою цель и методично, шаг за шагом, идете к ней.", k43},
    {44, Always, NoTest, Doc1, "Возможна надменность и высокомерие. Страсть к показной пышности и самолюбованию.", k44},
    {45, Always, NoTest, Doc3, "Постоянный интерес к обучению и науке. Вы инстинктивно понимаете людей и остаетесь идеалистом.", k45},
};
// clang-format on

static_assert(RulesInOrder(kCentred) && RulesInOrder(kSolar) && RulesInOrder(kPlanetary) && RulesInOrder(kLunar) &&
              RulesInOrder(kSolarLunar) && RulesInOrder(kDispersed) && RulesInOrder(kOutcome));

int SignOf(const ChartState& s, int body) { return SignOfLongitude(s.BodyLongitude[body].Number()); }

int BodiesInSign(const ChartState& s, int sign, int first_body) {
  int count = 0;
  for (int body = first_body; body <= kProserpina; ++body)
    if (SignOf(s, body) == sign) ++count;
  return count;
}

// The headings of one call on the main window. A single type keeps the line
// open for the next heading; the line a call leaves open is ended when the
// call is done, so that what the program prints later on the window (its
// notices on the interpreter programs) starts a line of its own.
class Headings {
 public:
  explicit Headings(MainView& view) : view_(view) {}
  ~Headings() {
    if (open_) view_.PrintMain("", PrintEnd::EndLine);
  }
  void Print(std::string_view heading, PrintEnd end) {
    view_.PrintMain(std::string(heading), end);
    open_ = end == PrintEnd::KeepOpen;
  }

 private:
  MainView& view_;
  bool open_ = false;
};

// Step 2: no other sign above 2.5 makes the centred type; the busy signs
// (above 1) choose the further rule.
void CentredBlock(ChartState& s, Headings& headings, ChapterWriter& chapters, int sun_sign) {
  int busy = 0;
  bool rival = false;
  for (int sign = kAries; sign <= kPisces; ++sign) {
    if (sign == sun_sign) continue;
    const double occupancy = s.SignOccupancy[sign].Number();
    if (occupancy > 1) ++busy;
    if (occupancy > 2.5) rival = true;
  }
  RuleCall call(s, chapters);
  if (!rival) {
    headings.Print(kCentredHeading, PrintEnd::KeepOpen);
    call.Run(kCentred, "C1", "C3");
  }
  if (busy == 1) call.Run(kCentred, "C4", "C4");
  if (busy == 2) call.Run(kCentred, "C5", "C5");
}

// Step 5: the walk ends at the first body in the Sun's sign, the Rara too.
void LunarBlock(ChartState& s, Headings& headings, ChapterWriter& chapters, int sun_sign, int rara_sign) {
  int lunar = 0;
  for (int body = kRara; body <= kProserpina; ++body) {
    const int sign = SignOf(s, body);
    if (sign == sun_sign) return;
    if (sign == rara_sign) ++lunar;
  }
  RuleCall call(s, chapters);
  if (lunar >= 2) {
    headings.Print(kLunarHeading, PrintEnd::KeepOpen);
    call.Run(kLunar, "L1", "L1");
    headings.Print(kLunarPlanetaryHeading, PrintEnd::EndLine);
  }
  call.Run(kLunar, "L2", "L3");
}

}  // namespace

std::span<const RuleRow> CentredTypeRules() { return kCentred; }
std::span<const RuleRow> SolarTypeRules() { return kSolar; }
std::span<const RuleRow> PlanetaryTypeRules() { return kPlanetary; }
std::span<const RuleRow> LunarTypeRules() { return kLunar; }
std::span<const RuleRow> SolarLunarTypeRules() { return kSolarLunar; }
std::span<const RuleRow> DispersedTypeRules() { return kDispersed; }
std::span<const RuleRow> ChartOutcomeRules() { return kOutcome; }

void InterpretChartType(ChartState& s, MainView& view, ChapterWriter& chapters) {
  if (!Russian(s) || s.ChartTypeDone.Number() == 1) return;
  s.ChartTypeDone = Cell(int16_t{1});
  const int sun_sign = SignOf(s, kSun);
  const int rara_sign = SignOf(s, kRara);
  const bool apart = rara_sign != sun_sign;
  Headings headings(view);

  if (!apart) CentredBlock(s, headings, chapters, sun_sign);

  const int solar = BodiesInSign(s, sun_sign, kRara);
  if (solar >= 2 && apart) {
    headings.Print(kSolarHeading, PrintEnd::KeepOpen);
    RunRules(kSolar, s, chapters);
  }

  int crowded = 0;
  for (int sign = kAries; sign <= kPisces; ++sign)
    if (s.SignOccupancy[sign].Number() >= 3) ++crowded;
  const bool rara_shared = BodiesInSign(s, rara_sign, kMercury) > 0;
  const bool sun_shared = BodiesInSign(s, sun_sign, kMercury) > 0;
  RuleCall planetary(s, chapters);
  if (apart && crowded == 1 && !rara_shared && !sun_shared) {
    headings.Print(kPlanetaryHeading, PrintEnd::KeepOpen);
    planetary.Run(kPlanetary, "P1", "P1");
  }
  if (crowded == 1 && solar >= 2 && apart && !rara_shared) {
    headings.Print(kSolarPlanetaryHeading, PrintEnd::EndLine);
    planetary.Run(kPlanetary, "P2", "P2");
  }

  LunarBlock(s, headings, chapters, sun_sign, rara_sign);

  if (apart) {
    const int with_sun = BodiesInSign(s, sun_sign, kMercury);
    const int with_rara = BodiesInSign(s, rara_sign, kMercury);
    if (with_sun >= 2 && with_rara >= 2) {
      headings.Print(kSolarLunarHeading, PrintEnd::EndLine);
      RunRules(kSolarLunar, s, chapters);
    }
    if (with_sun == 0 && with_rara == 0) RunRules(kDispersed, s, chapters);
  }

  RunRules(kOutcome, s, chapters);
}

}  // namespace zorvic::patterns
