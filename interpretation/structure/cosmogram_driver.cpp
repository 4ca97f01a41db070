#include "interpretation/structure/cosmogram_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/state/table_domains.h"
#include "core/state/whole_code.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/common/status_moments.h"
#include "interpretation/structure/cosmogram_sentences.h"
#include "interpretation/structure/structure_rules.h"
#include "interpretation/structure/structure_scores.h"
#include "interpretation/structure/structure_texts.h"
#include "platform/clock/present_year.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/freeformat.h"
#include "platform/textfile/shipped_data.h"

namespace zorvic {

using namespace structure;
using namespace structure_texts;
using namespace rule_notation;

namespace {

constexpr int kBodies = kProserpina;  // Sun .. Proserpina
constexpr int kSigns = kPisces;
constexpr double kTotalWeight = 17.1;

// The distance of the doriphory behind the Sun, [0, 360), held to 9
// decimals so that a doriphory 0.3 degrees behind is exactly 0.3.
double SunLead(const ChartState& s) { return Held(LongitudeInCircle(Longitude(s, kSun) - Longitude(s, s.WorkIndex))); }

// clang-format off
constexpr RuleRow kDriverRules[] = {
    {1, Ru, [](const ChartState& s) {
       return A(s, kMars) < 40 && s.ZoneTally2.Number() > s.ZoneTally1.Number() && A(s, kPluto) < 50 &&
              C(s, kMars) < -4 && K(s, kSaturn) > K(s, kMars) && A(s, kSaturn) > A(s, kMars);
     }, Doc1, kWeakFireText},
    {2, Ru, [](const ChartState& s) { return Por(s, kVenus) && A(s, kRara) < A(s, kSaturn) && Por(s, kRara); },
     Doc4, kWeakWaterText},
    {3, Ru, [](const ChartState& s) { return A(s, kMercury) < 50 && A(s, kSaturn) > A(s, kMercury); }, Doc3,
     kWeakAirText},
    {4, Ru, [](const ChartState& s) { return A(s, kSaturn) < 45 && Por(s, kSaturn) && K(s, kSaturn) < -4; }, Doc1,
     kWeakEarthText},
    {5, RuFull, [](const ChartState& s) { return Outweighs(s.YangSum.Number(), s.YinSum.Number()); }, Doc11,
     kSouthText},
    {6, RuFull, [](const ChartState& s) { return s.LoopJ > 2 && Fav(s, kSaturn) > 9; }, Doc1, kConcentrationText},
    {7, RuFull, [](const ChartState& s) { return SunLead(s) < 0.3 && K(s, kMercury) > 4; }, Doc5,
     kCloseDoriphoryText},
    {8, Ru, [](const ChartState& s) {
       const double d = SunLead(s);
       return d > 0.3 && d < 3 && Por(s, kSun) && K(s, kPluto) < 10 && Por(s, kSaturn) && s.WorkIndex == kMercury &&
              Por(s, kMercury) && K(s, kMercury) < -4;
     }, Doc3, kSpeechText},
    {9, Ru, [](const ChartState& s) {
       return A(s, kSaturn) > A(s, kVenus) && A(s, kSaturn) > A(s, kMercury) && s.ElementTallyWater.Number() < 1 &&
              SunLead(s) > 60;
     }, Doc5, kLateCreativityText},
    {10, Ru, [](const ChartState& s) { return Unfav(s, kNeptune) > 13 && SunLead(s) > 170; }, Doc5,
     kFalseSearchText},
    {11, Ru, [](const ChartState& s) { return A(s, kVenus) > 99 && SunLead(s) > 3 && SunLead(s) < 28; }, Doc5,
     kEarlyCreativityText},
    {12, Ru, [](const ChartState& s) { return A(s, kUranus) > 50 && SunLead(s) > 90; }, Doc9, kLifelongSearchText},
    {13, After(12), [](const ChartState& s) {
       return Unfav(s, kPluto) > 13 && Por(s, kRara) && Unfav(s, kNeptune) > 18;
     }, Doc12, kSevereErrorsText},
    {14, RuFull, [](const ChartState& s) {
       return A(s, kMercury) > 90 && Distance(s, s.LoopI, s.WorkIndex) < 1 && BodySign(s, s.WorkIndex) != BodySign(s, kSun);
     }, Doc1, kDualityText},
    {15, After(14), [](const ChartState& s) {
       return s.BodyElement[s.LoopI].Number() != s.BodyElement[s.WorkIndex].Number() && K(s, kNeptune) < -5;
     }, Doc5, kCreativeBreakText},
    {16, Ru, [](const ChartState& s) {
       return Unfav(s, s.WorkIndex) > 13 && Unfav(s, kSaturn) > 13 && C(s, kSun) < -3 && K(s, kVenus) < 0;
     }, Doc5, kBlockedEnergyText},
    {17, After(16), [](const ChartState& s) {
       return K(s, kLilith) > K(s, kSelena) && C(s, kLilith) > 9 && A(s, kLilith) > A(s, kSelena) &&
              Unfav(s, kSun) > 9 && A(s, kLilith) > 26;
     }, Doc5, kLowPathText},
};
// clang-format on
static_assert(RulesInOrder(kDriverRules));

struct Notice {
  const char* russian;
  const char* english;
};
constexpr Notice kMissingTable = {"Не найден файл данных \"%\": его значения приняты равными 0.",
                                  "The data file \"%\" was not found: its values are taken as 0."};
constexpr Notice kIncompleteTable = {"Файл данных \"%\" неполон: недостающие значения приняты равными 0.",
                                     "The data file \"%\" is incomplete: the missing values are taken as 0."};

// Exact degrees: a body in (plus, plus + 1) gains 1, in (minus, minus + 1)
// loses 1.
struct ExactDegree {
  int body;
  double plus;
  std::optional<double> minus;
};
// clang-format off
constexpr ExactDegree kExactDegrees[] = {
    {kSun, 19, 199},     {kRara, 33, 213},   {kMercury, 165, 345}, {kVenus, 357, 177},
    {kMars, 298, 118},   {kJupiter, 105, 285}, {kSaturn, 200, 20}, {kUranus, 232, 52},
    {kNeptune, 319, 139}, {kPluto, 142, 322}, {kChiron, 247, 67},  {kRahu, 243, 63},
    {kKetu, 63, 243},    {kSelena, 44, 224}, {kLilith, 226, 46},  {kProserpina, 64, 244},
    {kJupiter, 244, std::nullopt},
};
// clang-format on

struct Change {
  int body;
  int points;
};
using Changes = std::initializer_list<Change>;
// CosmicStatus changes by the sign of the Sun and of the Rara.
// clang-format off
const std::array<Changes, kSigns> kSunSignChanges = {{
    {{5, 7}, {10, 7}, {4, -7}, {11, -6}},  // Aries
    {{4, 7}, {11, 6}, {5, -7}, {10, -7}},  // Taurus
    {{3, 7}, {16, 7}, {6, -7}, {9, -6}},   // Gemini
    {{2, 7}, {7, -7}},                     // Cancer
    {{1, 7}, {8, -7}},                     // Leo
    {{3, 7}, {16, 7}, {6, -7}, {9, -6}},   // Virgo
    {{4, 7}, {11, 6}, {5, -7}, {10, -7}},  // Libra
    {},                                    // Scorpio
    {{6, 7}, {9, 7}, {3, -7}, {16, -7}},   // Sagittarius
    {{7, 7}, {2, -7}},                     // Capricorn
    {{8, 7}, {1, -7}},                     // Aquarius
    {{6, 7}, {9, 7}, {3, -7}, {16, -7}},   // Pisces
}};
// clang-format on
// clang-format off
const std::array<Changes, kSigns> kRaraSignChanges = {{
    {{5, 7}, {10, 7}, {4, -7}, {11, -6}},  // Aries
    {{5, -7}, {10, -7}, {4, 7}, {16, 6}},  // Taurus
    {{3, 7}, {6, -7}, {9, -6}},            // Gemini
    {{1, 7}, {6, -7}},                     // Cancer
    {{1, 7}, {8, -7}},                     // Leo
    {{3, 7}, {6, -7}, {9, -7}, {16, 7}},   // Virgo
    {{4, 7}, {5, -7}, {10, -7}},           // Libra
    {{5, 7}, {10, 7}, {4, -7}, {11, -6}},  // Scorpio
    {{6, 7}, {9, 7}, {3, -7}, {16, -7}},   // Sagittarius
    {{7, 7}, {8, 6}, {2, -7}},             // Capricorn
    {{8, 7}, {7, 6}, {1, -7}},             // Aquarius
    {{6, 7}, {9, 7}, {3, -7}, {16, -7}},   // Pisces
}};
// clang-format on

bool In(double l, double from, double below) { return from <= l && l < below; }

// Inside the shorter arc between a and b, closer than 5 degrees to each.
bool Besieged(double l, double a, double b) {
  const double da = ArcBetween(l, a), db = ArcBetween(l, b);
  return da > 0 && db > 0 && da < 5 && db < 5 && std::abs(da + db - ArcBetween(a, b)) < 1e-9;
}

double Floored(Cell& cell, double floor) {
  if (cell.Number() == 0) cell = Cell(floor);
  return cell.Number();
}

double ElementTallyOfCode(const ChartState& s, int code) {
  switch (code) {
    case 1: return s.ElementTallyFire.Number();
    case 2: return s.ElementTallyWater.Number();
    case 3: return s.ElementTallyAir.Number();
    case 4: return s.ElementTallyEarth.Number();
    default: return -1;
  }
}

bool KnownElement(double code) { return code == 1 || code == 2 || code == 3 || code == 4; }

}  // namespace

std::span<const RuleRow> CosmogramDriverRules() { return kDriverRules; }

CosmogramStructure::CosmogramStructure(ChartState& state, MainView& view, ChapterWriter& chapters,
                                       StatisticsLines& statistics)
    : s_(state), view_(view), chapters_(chapters), statistics_(statistics) {}

void CosmogramStructure::AnalyzeCosmogramStructure() {
  CorrectBesiegedBodies();
  CorrectExactDegrees();
  s_.EventAge = PresentYear();
  ReadTables();
  TallyBodies();
  ReadSignElements();
  FormComplements();
  ScoreDignityBySign();
  AnalyzeGroups();
  ScoreNodesAndLunarPoints();
  if (!FullPassDone(s_)) SetCosmicValuesBySign();
  CorrectByLuminarySigns();
  CountBodiesPerSign();
  FindSolarLeaders();
  NoteStatusMoment(StatusMoment::kAfterCosmogram, s_);
}

std::vector<double> CosmogramStructure::ReadTable(const char* name, int count, const ValueDomain& domain) {
  FreeFormatReader reader(ShippedDataPath(name));
  bool complete = true;
  std::vector<double> values = ReadNumbers(reader, static_cast<size_t>(count), domain, complete);
  if (!complete) {
    const Notice& notice = reader.status().ok() ? kIncompleteTable : kMissingTable;
    std::string line = English(s_) ? notice.english : notice.russian;
    line.replace(line.find('%'), 1, name);
    view_.PrintOut(line);
  }
  return values;
}

void CosmogramStructure::CorrectBesiegedBodies() {
  const double venus = Longitude(s_, kVenus), jupiter = Longitude(s_, kJupiter);
  const double saturn = Longitude(s_, kSaturn), mars = Longitude(s_, kMars);
  for (int i = 1; i <= 12; ++i) {
    const double l = Longitude(s_, i);
    if (i != kMars && i != kSaturn && Besieged(l, venus, jupiter)) AddTo(s_.AfeticStatus[i], 5);
    if (i != kVenus && i != kJupiter && Besieged(l, saturn, mars)) AddTo(s_.AfeticStatus[i], -5);
  }
}

void CosmogramStructure::CorrectExactDegrees() {
  for (const ExactDegree& row : kExactDegrees) {
    const double l = Longitude(s_, row.body);
    if (row.plus < l && l < row.plus + 1) AddTo(s_.CosmicStatus[row.body], 1);
    if (row.minus && *row.minus < l && l < *row.minus + 1) AddTo(s_.CosmicStatus[row.body], -1);
  }
}

void CosmogramStructure::ReadTables() {
  const std::vector<double> weights = ReadTable("datks.txt", kBodies, kTallyWeights);
  const std::vector<double> linked = ReadTable("datvvl.txt", kBodies, kSignNumbers);
  const std::vector<double> dignity = ReadTable("ekz.txt", kBodies * kSigns, kTableScores);
  const std::vector<double> elements = ReadTable("datstih.txt", kBodies, kElementCodes);
  for (int body = 1; body <= kBodies; ++body) {
    s_.TallyWeight[body] = Cell(weights[body - 1]);
    s_.BodyLinkedSign[body] = Cell(linked[body - 1]);
    s_.BodyElement[body] = Cell(elements[body - 1]);
    for (int sign = 1; sign <= kSigns; ++sign)
      s_.DignityTable[body][sign] = Cell(dignity[(body - 1) * kSigns + sign - 1]);
  }
}

void CosmogramStructure::TallyBodies() {
  double fire = 0, earth = 0, air = 0, cardinal = 0, fixed = 0;
  std::array<double, 3> zone{};
  std::array<double, 4> quadrant{};
  double north = 0, east = 0;
  for (int i = 1; i <= kBodies; ++i) {
    const double l = Longitude(s_, i);
    const double w = s_.TallyWeight[i].Number();
    if (l < 30 || In(l, 120, 150) || In(l, 240, 270)) fire += w;
    if (In(l, 30, 60) || In(l, 150, 180) || In(l, 270, 300)) earth += w;
    if (In(l, 60, 90) || In(l, 180, 210) || In(l, 300, 330)) air += w;
    if (l < 30 || In(l, 90, 120) || In(l, 180, 210) || In(l, 270, 300)) cardinal += w;
    if (In(l, 30, 60) || In(l, 120, 150) || In(l, 210, 240) || In(l, 300, 330)) fixed += w;
    zone[l < 120 ? 0 : l < 240 ? 1 : 2] += w;
    quadrant[l < 90 ? 0 : l < 180 ? 1 : l < 270 ? 2 : 3] += w;
    if (l < 180) north += w;
    if (l < 90 || l >= 270) east += w;
  }
  s_.ElementTallyFire = Cell(Held(fire));
  s_.ElementTallyEarth = Cell(Held(earth));
  s_.ElementTallyAir = Cell(Held(air));
  s_.CrossTallyCardinal = Cell(Held(cardinal));
  s_.CrossTallyFixed = Cell(Held(fixed));
  s_.ZoneSum1 = Cell(Held(zone[0]));
  s_.ZoneSum2 = Cell(Held(zone[1]));
  s_.ZoneSum3 = Cell(Held(zone[2]));
  s_.QuadrantSum1 = Cell(Held(quadrant[0]));
  s_.QuadrantSum2 = Cell(Held(quadrant[1]));
  s_.QuadrantSum3 = Cell(Held(quadrant[2]));
  s_.QuadrantSum4 = Cell(Held(quadrant[3]));
  s_.NorthSum = Cell(Held(north));
  s_.EastSum = Cell(Held(east));
}

void CosmogramStructure::ReadSignElements() {
  const std::vector<double> elements = ReadTable("datzns.txt", kSigns, kElementCodes);
  for (int sign = 1; sign <= kSigns; ++sign) s_.SignElement[sign] = Cell(elements[sign - 1]);
}

void CosmogramStructure::FormComplements() {
  s_.CrossTallyMutable = Cell(Held(kTotalWeight - s_.CrossTallyCardinal.Number() - s_.CrossTallyFixed.Number()));
  s_.SouthSum = Cell(Held(kTotalWeight - s_.NorthSum.Number()));
  s_.WestSum = Cell(Held(kTotalWeight - s_.EastSum.Number()));
  s_.ElementTallyWater = Cell(
      Held(kTotalWeight - s_.ElementTallyFire.Number() - s_.ElementTallyAir.Number() - s_.ElementTallyEarth.Number()));
}

void CosmogramStructure::ScoreDignityBySign() {
  for (int i = 1; i <= kBodies; ++i) AddTo(s_.KarmicStatus[i], s_.DignityTable[i][BodySign(s_, i)].Number());
}

void CosmogramStructure::AnalyzeGroups() {
  s_.ZoneTally1 = Cell(0.0);
  s_.ZoneTally2 = Cell(0.0);
  s_.ZoneTally3 = Cell(0.0);
  AnalyzeElements();
  AnalyzeCrosses();
  AnalyzeZones();
  AnalyzeQuadrants();
  AnalyzeSouthNorth();
  AnalyzeEastWest();
  AnalyzeCore();
}

void CosmogramStructure::RussianHeading(std::string_view text) {
  if (!Russian(s_)) return;
  statistics_ << text;
  statistics_.EndLine();
}

void CosmogramStructure::DriverRules(int first, int last) {
  RuleNumber from, to;
  from.number = static_cast<int16_t>(first);
  to.number = static_cast<int16_t>(last);
  RuleCall call(s_, chapters_);
  call.Run(kDriverRules, from, to);
}

void CosmogramStructure::AnalyzeElements() {
  Floored(s_.CrossTallyCardinal, 0.01);
  Floored(s_.CrossTallyFixed, 0.01);
  Floored(s_.CrossTallyMutable, 0.01);
  const bool russian = Russian(s_);
  if (russian) {
    statistics_ << kElementsLabel << kFireLabel << s_.ElementTallyFire << kEarthLabel << s_.ElementTallyEarth
                << kAirLabel << s_.ElementTallyAir << kWaterLabel << s_.ElementTallyWater;
    statistics_.EndLine();
  }

  s_.YangSum = Cell(Held(s_.ElementTallyFire.Number() + s_.ElementTallyAir.Number()));
  s_.YinSum = Cell(Held(s_.ElementTallyEarth.Number() + s_.ElementTallyWater.Number()));
  const double yang = Floored(s_.YangSum, 0.1), yin = Floored(s_.YinSum, 0.1);
  if (Outweighs(yang, yin)) {
    AddTo(s_.ZoneTally1, 1);
    ScoreYangElements(s_);
  } else if (Outweighs(yin, yang)) {
    ScoreYinElements(s_);
    AddTo(s_.ZoneTally2, 1);
  } else {
    RussianHeading(kElementsNeutralHeading);
    AddTo(s_.ZoneTally3, 1);
  }

  // Fire, earth, air, water: the order of the dominance chain.
  struct Element {
    Cell* tally;
    int code;
    std::string_view heading;
    void (*rule)(ChartState&, ChapterWriter&);
    std::initializer_list<int> group;
  };
  // clang-format off
  const Element elements[] = {
      {&s_.ElementTallyFire, 1, kFireDominantHeading, RuleFireDominant, kFireGroup},
      {&s_.ElementTallyEarth, 4, kEarthDominantHeading, RuleEarthDominant, kEarthGroup},
      {&s_.ElementTallyAir, 3, kAirDominantHeading, RuleAirDominant, kAirGroup},
      {&s_.ElementTallyWater, 2, kWaterDominantHeading, RuleWaterDominant, kWaterGroup},
  };
  // clang-format on
  for (const Element& e : elements) Floored(*e.tally, 0.1);
  auto dominates = [&](const Element& x) {
    for (const Element& y : elements)
      if (&y != &x && !Outweighs(x.tally->Number(), y.tally->Number())) return false;
    return true;
  };
  auto weakest = [&](const Element& x) {
    for (const Element& y : elements)
      if (&y != &x && !Outweighs(y.tally->Number(), x.tally->Number())) return false;
    return true;
  };
  for (const Element& e : elements) {
    if (!dominates(e)) continue;
    RussianHeading(e.heading);
    s_.KarmicStatus[21] = Cell(static_cast<int16_t>(e.code));
    s_.WorkIndex = e.code;
    for (int body : {kSelena, kLilith}) {
      s_.WorkIndex2 = body;
      ScoreBodyInElement(s_);
    }
    e.rule(s_, chapters_);
    break;
  }

  const Element& fire = elements[0];
  const Element& earth = elements[1];
  const Element& air = elements[2];
  const Element& water = elements[3];
  if (weakest(fire)) {
    RussianHeading(kFireWeakestHeading);
    AddEach(s_.KarmicStatus, kFireGroup, -2);
    DriverRules(1, 1);
  }
  if (weakest(water)) {
    AddEach(s_.KarmicStatus, kWaterGroup, -2);
    DriverRules(2, 2);
  }
  if (weakest(air)) {
    AddEach(s_.KarmicStatus, kAirGroup, -2);
    DriverRules(3, 3);
  }
  if (weakest(earth)) {
    view_.PrintMain(std::string(kEarthWeakestLine));
    AddEach(s_.KarmicStatus, kEarthGroup, -2);
    DriverRules(4, 4);
  }
}

void CosmogramStructure::AnalyzeCrosses() {
  const bool russian = Russian(s_);
  const double cardinal = s_.CrossTallyCardinal.Number(), fixed = s_.CrossTallyFixed.Number(),
               mutable_ = s_.CrossTallyMutable.Number();
  if (Outweighs(cardinal, fixed) && Outweighs(cardinal, mutable_)) {
    s_.KarmicStatus[22] = Cell(int16_t{1});
    if (russian) {
      RuleCardinalCross(s_);
      AddTo(s_.ZoneTally1, 1);
      statistics_ << kCardinalCrossHeading;
      statistics_.Zone().KeepOpen();
    }
  }
  // The fixed and the mutable cross count in every language.
  auto dominant = [&](int code, Cell& counter, std::string_view heading, void (*rule)(ChartState&, ChapterWriter&)) {
    s_.KarmicStatus[22] = Cell(static_cast<int16_t>(code));
    AddTo(counter, 1);
    RussianHeading(heading);
    rule(s_, chapters_);
  };
  if (Outweighs(fixed, cardinal) && Outweighs(fixed, mutable_))
    dominant(2, s_.ZoneTally2, kFixedCrossHeading, RuleFixedCross);
  if (Outweighs(mutable_, cardinal) && Outweighs(mutable_, fixed))
    dominant(3, s_.ZoneTally3, kMutableCrossHeading, RuleMutableCross);
  if (Outweighs(fixed, cardinal) && Outweighs(mutable_, cardinal)) PenalizeYangBodies(s_);
  if (Outweighs(cardinal, fixed) && Outweighs(mutable_, fixed)) PenalizeYinBodies(s_);
  if (Outweighs(cardinal, mutable_) && Outweighs(fixed, mutable_)) PenalizeDenBodies(s_);
}

void CosmogramStructure::AnalyzeZones() {
  const bool russian = Russian(s_);
  const double z1 = Floored(s_.ZoneSum1, 0.1), z2 = Floored(s_.ZoneSum2, 0.1), z3 = Floored(s_.ZoneSum3, 0.1);
  if (Outweighs(z1, z2) && Outweighs(z1, z3)) {
    s_.KarmicStatus[23] = Cell(int16_t{1});
    AddTo(s_.ZoneTally1, 1);
    ScoreYangZone(s_);
    ScoreBodiesInZoneYang(s_);
  }
  if (Outweighs(z2, z1) && Outweighs(z2, z3)) {
    s_.KarmicStatus[23] = Cell(int16_t{2});
    if (russian) view_.PrintMain(std::string(kZoneYinLine));
    AddTo(s_.ZoneTally2, 1);
    ScoreYinZone(s_);
    ScoreBodiesInZoneYin(s_);
  }
  if (Outweighs(z3, z1) && Outweighs(z3, z2)) {
    s_.KarmicStatus[23] = Cell(int16_t{3});
    view_.PrintMain(std::string(kZoneDenLine));
    AddTo(s_.ZoneTally3, 1);
    AddTo(s_.KarmicStatus[kMercury], 1);
    ScoreBodiesInZoneDen(s_);
    AddTo(s_.KarmicStatus[kUranus], 1);
    AddTo(s_.KarmicStatus[kChiron], 1);
  }
  if (Outweighs(z2, z1) && Outweighs(z3, z1)) {
    if (russian) view_.PrintMain(std::string(kWeakestZoneYangLine));
    PenalizeYangBodies(s_);
  }
  if (Outweighs(z1, z2) && Outweighs(z3, z2)) {
    if (russian) view_.PrintMain(std::string(kWeakestZoneYinLine));
    PenalizeYinBodies(s_);
  }
  if (Outweighs(z1, z3) && Outweighs(z2, z3)) {
    if (russian) view_.PrintMain(std::string(kWeakestZoneDenLine));
    PenalizeDenBodies(s_);
  }
}

void CosmogramStructure::AnalyzeQuadrants() {
  const bool russian = Russian(s_);
  ReportLineItems line;
  line << kQuadrantsLabel << kQuadrant1Label << s_.QuadrantSum1 << kQuadrant2Label << s_.QuadrantSum2 << kQuadrant3Label
       << s_.QuadrantSum3 << kQuadrant4Label << s_.QuadrantSum4;
  view_.PrintMain(line.Text());

  s_.YangSum = Cell(Held(s_.QuadrantSum1.Number() + s_.QuadrantSum3.Number()));
  s_.YinSum = Cell(Held(s_.QuadrantSum2.Number() + s_.QuadrantSum4.Number()));
  const double yang = Floored(s_.YangSum, 0.1), yin = Floored(s_.YinSum, 0.1);
  if (Outweighs(yang, yin)) {
    if (russian) view_.PrintMain(std::string(kQuadrantsYangLine));
    ScoreQuadrantsYang(s_);
    AddTo(s_.ZoneTally1, 1);
  } else if (Outweighs(yin, yang)) {
    view_.PrintMain(std::string(kQuadrantsYinLine));
    ScoreQuadrantsYin(s_);
    AddTo(s_.ZoneTally2, 1);
  } else {
    AddTo(s_.ZoneTally3, 1);
  }

  struct Quadrant {
    Cell* sum;
    std::initializer_list<int> group;
    void (*rule)(ChartState&, ChapterWriter&);
  };
  // clang-format off
  const Quadrant quadrants[] = {
      {&s_.QuadrantSum1, kFireGroup, RuleQuadrantChildhood},
      {&s_.QuadrantSum2, kWaterGroup, RuleQuadrantYouth},
      {&s_.QuadrantSum3, kAirGroup, RuleQuadrantMaturity},
      {&s_.QuadrantSum4, kEarthGroup, RuleQuadrantOldAge},
  };
  // clang-format on
  for (const Quadrant& q : quadrants) Floored(*q.sum, 0.1);
  auto beats = [&](const Quadrant& x, bool weakest) {
    for (const Quadrant& y : quadrants) {
      if (&y == &x) continue;
      const bool holds =
          weakest ? Outweighs(y.sum->Number(), x.sum->Number()) : Outweighs(x.sum->Number(), y.sum->Number());
      if (!holds) return false;
    }
    return true;
  };
  for (const Quadrant& q : quadrants) {
    if (!beats(q, false)) continue;
    AddEach(s_.KarmicStatus, q.group, 1);
    q.rule(s_, chapters_);
    break;
  }
  for (const Quadrant& q : quadrants) {
    if (!beats(q, true)) continue;
    if (&q == &quadrants[0]) view_.PrintMain(std::string(kQuadrant1WeakestLine));
    AddEach(s_.KarmicStatus, q.group, -1);
  }
}

void CosmogramStructure::AnalyzeSouthNorth() {
  ReportLineItems line;
  line << kSouthLabel << s_.SouthSum << kNorthLabel << s_.NorthSum;
  view_.PrintMain(line.Text());

  s_.YangSum = s_.SouthSum;
  s_.YinSum = s_.NorthSum;
  const double south = Floored(s_.YangSum, 0.1), north = Floored(s_.YinSum, 0.1);
  if (Outweighs(north, south)) {
    RussianHeading(kNorthDominantHeading);
    AddTo(s_.ZoneTally2, 1);
    AddEach(s_.KarmicStatus, {kRara, kSaturn, kNeptune, kProserpina}, 0.5);
    AddTo(s_.KarmicStatus[kMercury], -0.5);
    RuleNorthernHemisphere(s_, chapters_);
  } else if (Outweighs(south, north)) {
    RussianHeading(kSouthDominantHeading);
    AddTo(s_.ZoneTally1, 1);
    RuleSouthernHemisphere(s_, chapters_);
  } else {
    AddTo(s_.ZoneTally3, 1);
    AddEach(s_.KarmicStatus, kNeutralBodies, 1);
  }
  DriverRules(5, 5);
}

void CosmogramStructure::AnalyzeEastWest() {
  s_.YangSum = s_.EastSum;
  s_.YinSum = s_.WestSum;
  const double east = Floored(s_.YangSum, 0.1), west = Floored(s_.YinSum, 0.1);
  if (Outweighs(east, west)) {
    RuleEasternHemisphere(s_, chapters_);
    AddTo(s_.ZoneTally1, 1);
  } else if (Outweighs(west, east)) {
    RuleWesternHemisphere(s_);
    AddTo(s_.ZoneTally2, 1);
  } else {
    AddTo(s_.ZoneTally3, 1);
  }
}

void CosmogramStructure::AnalyzeCore() {
  const bool russian = Russian(s_);
  const double t1 = Floored(s_.ZoneTally1, 0.1), t2 = Floored(s_.ZoneTally2, 0.1), t3 = Floored(s_.ZoneTally3, 0.1);
  auto score = [&](int polarity, double change) {
    for (int i = 1; i <= 12; ++i)
      if (s_.BodyPolarity[i] == polarity) AddTo(s_.KarmicStatus[i], change);
  };
  if (Outweighs(t1, t2) && Outweighs(t1, t3)) {
    RussianHeading(kCoreYangHeading);
    score(1, 1);
  }
  if (Outweighs(t2, t1) && Outweighs(t2, t3)) {
    RussianHeading(kCoreYinHeading);
    score(2, 1);
  }
  if (Outweighs(t3, t1) && Outweighs(t3, t2)) {
    if (russian) view_.PrintMain(std::string(kCoreDenLine));
    score(3, 1);
  }
  if (Outweighs(t1, t2) && Outweighs(t3, t2)) {
    RussianHeading(kWeakestYinHeading);
    score(2, -1);
  }
  if (Outweighs(t2, t1) && Outweighs(t3, t1)) {
    RussianHeading(kWeakestYangHeading);
    score(1, -1);
  }
  if (Outweighs(t1, t3) && Outweighs(t2, t3)) {
    RussianHeading(kWeakestDenHeading);
    score(3, -1);
  }
}

void CosmogramStructure::ScoreNodesAndLunarPoints() {
  auto& k = s_.KarmicStatus;
  auto luminary = [](int i) { return i == kSun || i == kRara ? 1 : 0; };
  for (int first : {kRahu, kSelena}) {
    const int second = first + 1;  // Ketu, Lilith
    const double second_sign_points = first == kRahu ? 2 : 1;
    for (int i = 1; i <= kBodies; ++i) {
      if (i != first && Distance(s_, first, i) < 3) AddTo(k[first], 3 + luminary(i));
      if (i != second && Distance(s_, second, i) < 3) {
        AddTo(k[second], 3 + luminary(i));
        AddTo(s_.AfeticStatus[i], -3);
      }
      if (i != second && BodySign(s_, i) == BodySign(s_, second) && Distance(s_, second, i) > 3)
        AddTo(k[second], second_sign_points + luminary(i));
      if (i != first && BodySign(s_, i) == BodySign(s_, first) && Distance(s_, first, i) > 3)
        AddTo(k[first], 2 + luminary(i));
    }
    if (first == kRahu) {
      const double a = ElementTallyOfCode(s_, WholeCode(s_.SignElement[BodySign(s_, kRahu)].Number()));
      const double b = ElementTallyOfCode(s_, WholeCode(s_.SignElement[BodySign(s_, kKetu)].Number()));
      if (a >= 0 && b >= 0) {
        if (Outweighs(a, b)) AddTo(k[kRahu], 2);
        if (Outweighs(b, a)) AddTo(k[kKetu], 2);
      }
      const double north = s_.NorthSum.Number(), south = s_.SouthSum.Number();
      const double east = s_.EastSum.Number(), west = s_.WestSum.Number();
      for (int node : {kRahu, kKetu}) {
        const double l = Longitude(s_, node);
        if (Outweighs(south, north) && l >= 180) AddTo(k[node], 1);
        if (Outweighs(north, south) && l < 180) AddTo(k[node], 1);
        if (Outweighs(east, west) && (l < 90 || l >= 270)) AddTo(k[node], 1);
        if (Outweighs(west, east) && l >= 90 && l < 270) AddTo(k[node], 1);
      }
    }
  }
  const double e14 = s_.SignElement[BodySign(s_, kSelena)].Number();
  const double e15 = s_.SignElement[BodySign(s_, kLilith)].Number();
  if (KnownElement(e14) && KnownElement(e15)) {
    if (Outweighs(e14, e15)) AddTo(k[kSelena], 1);
    if (Outweighs(e15, e14)) AddTo(k[kLilith], 1);
  }
  const double north = s_.NorthSum.Number(), south = s_.SouthSum.Number();
  for (int p : {kSelena, kLilith}) {
    const double l = Longitude(s_, p);
    if ((Outweighs(south, north) && l >= 180) || (Outweighs(north, south) && l < 180)) AddTo(k[p], 1);
  }
  for (int p : {kSelena, kLilith}) {
    const double e = p == kSelena ? e14 : e15;
    if (KnownElement(e) && k[21].Number() == e) AddTo(k[p], 1);
  }
  for (int p : {kSelena, kLilith}) {
    const int sign = BodySign(s_, p);
    if (k[22].Number() == (sign - 1) % 3 + 1) AddTo(k[p], 1);
  }
  for (int p : {kSelena, kLilith}) {
    const int sign = BodySign(s_, p);
    if (k[23].Number() == (sign - 1) / 4 + 1) AddTo(k[p], 1);
  }
  const int selena_sign = BodySign(s_, kSelena), lilith_sign = BodySign(s_, kLilith);
  if (selena_sign == 2 || selena_sign == 4) AddTo(k[kSelena], 1);
  if (lilith_sign == 8 || lilith_sign == 10 || lilith_sign == 12) AddTo(k[kLilith], 1);
}

void CosmogramStructure::SetCosmicValuesBySign() {
  const std::vector<double> cosmic = ReadTable("datkos.txt", kBodies * kSigns, kTableScores);
  for (int body = 1; body <= kBodies; ++body)
    for (int sign = 1; sign <= kSigns; ++sign)
      s_.CosmicTable[body][sign] = Cell(cosmic[(body - 1) * kSigns + sign - 1]);
  for (int i = 1; i <= kBodies; ++i) s_.CosmicStatus[i] = s_.CosmicTable[i][BodySign(s_, i)];
  s_.CosmicStatusBase = s_.CosmicStatus;
}

void CosmogramStructure::CorrectByLuminarySigns() {
  for (const Change& c : kSunSignChanges[BodySign(s_, kSun) - 1]) AddTo(s_.CosmicStatus[c.body], c.points);
  for (const Change& c : kRaraSignChanges[BodySign(s_, kRara) - 1]) AddTo(s_.CosmicStatus[c.body], c.points);
}

void CosmogramStructure::CountBodiesPerSign() {
  s_.SignOccupancy.Fill(Cell());
  for (int i = 1; i <= kBodies; ++i) {
    s_.LoopI = i;
    s_.LoopJ = BodySign(s_, i);
    Cell& count = s_.SignOccupancy[s_.LoopJ];
    AddTo(count, i <= 10 ? 1 : 0.5);
    if (count.Number() == 3 && s_.CosmogramFlag1.Number() != 1) RuleSignConcentration(s_, chapters_);
    if (count.Number() > 3 && s_.CosmogramFlag2.Number() != 7) RuleSignConcentrationLarge(s_, chapters_);
  }
  s_.LoopI = kBodies + 1;
  DriverRules(6, 6);
}

void CosmogramStructure::FindSolarLeaders() {
  const double sun = Longitude(s_, kSun);
  double behind = 360, ahead = 360;
  for (int i = 2; i <= 10; ++i) {
    behind = std::min(behind, LongitudeInCircle(sun - Longitude(s_, i)));
    ahead = std::min(ahead, LongitudeInCircle(Longitude(s_, i) - sun));
  }
  for (int i = 2; i <= 10; ++i) {
    if (LongitudeInCircle(sun - Longitude(s_, i)) == behind) {
      AddTo(s_.CosmicStatus[i], 6);
      s_.WorkIndex = i;
    }
    if (LongitudeInCircle(Longitude(s_, i) - sun) == ahead) {
      AddTo(s_.CosmicStatus[i], -6);
      s_.WorkIndex2 = i;
    }
  }
  if (Russian(s_)) {
    statistics_ << kDoriphoryLabel << Cell(s_.BodyName[s_.WorkIndex]) << kCharioteerLabel
                << Cell(s_.BodyName[s_.WorkIndex2]);
    statistics_.EndLine();
    DriverRules(7, 13);
  }
  for (int i = 1; i <= 10 && s_.CosmogramFlag2.Number() != 2; ++i) {
    if (i == s_.WorkIndex) continue;
    s_.LoopI = i;
    RuleCall call(s_, chapters_);
    call.Run(kDriverRules, 14, 15);
    if (call.Fired(14)) s_.CosmogramFlag2 = Cell(int16_t{2});
  }
  DriverRules(16, 17);
}

}  // namespace zorvic
