#include "interpretation/patterns/status_driver.h"

#include <cmath>
#include <initializer_list>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/patterns/body_rules.h"
#include "interpretation/patterns/pattern_rules.h"
#include "interpretation/patterns/pattern_scores.h"
#include "interpretation/patterns/status_rule_tables.h"
#include "interpretation/patterns/status_texts.h"

namespace zorvic {

using namespace rule_notation;
using namespace status_texts;
using namespace patterns;
using S = const ChartState&;

namespace {

constexpr int kBodies = 16;
constexpr double kFullCircleTolerance = 1e-9;  // a perimeter this close to 360 is the full circle

// clang-format off
constexpr RuleRow kAfflictedDominant[] = {
    {1, Ru, [](S s) {
       return Por(s, static_cast<int>(s.DominantBody.Number())) && Unfav(s, kRara) > 9 && Unfav(s, kSaturn) > 13;
     }, Doc1, kAfflictedDominantText},
    {2, After(1), [](S s) {
       return Unfav(s, kSaturn) > 13 && Unfav(s, kPluto) > 13 && Por(s, kJupiter) &&
              s.UnfavCommonAspects[kMars].Number() > 9;
     }, Doc1, kLifeBlowsText},
};
// clang-format on

// Rule 1 of the search, for a perimeter of 140..150: two sentences on the
// surroundings and the ten-ten-five triangle.
// clang-format off
constexpr RuleRow kPerimeter[] = {
    {1, Full, [](S s) { return A(s, kNeptune) > 55 && A(s, kPluto) > 55; }, Doc12, kCreativeFieldText},
    {1, Full, NoTest, Doc12, kAverageProgramText},
    {2, Full, [](S s) { return A(s, kPluto) > 70 && Fav(s, kPluto) > 9; }, Doc11, kGoWithTheFlowText},
    {3, Full, NoTest, Doc1, kSteerBySurroundingsText},
};
// clang-format on

// Rule 4, a first side near 72 degrees.
// clang-format off
constexpr RuleRow kQuintileSide[] = {
    {4, RuFull, NoTest, Doc12, kRuleElementsText},
    {4, RuFull, NoTest, Doc12, kWastedChancesText},
};
// clang-format on

static_assert(RulesInOrder(kAfflictedDominant) && RulesInOrder(kPerimeter) && RulesInOrder(kQuintileSide));

double Longitude(S s, int body) { return s.BodyLongitude[body].Number(); }

bool OneOf(int n1, int n2, int n3, std::initializer_list<std::initializer_list<int>> shapes) {
  for (auto shape : shapes) {
    auto it = shape.begin();
    if (it[0] == n1 && it[1] == n2 && it[2] == n3) return true;
  }
  return false;
}

// The weight of the consecutive signs first..first+count-1, on from Pisces to Aries.
double Window(S s, int first, int count) {
  double sum = 0;
  for (int k = 0; k < count; ++k) sum += s.SignOccupancy[(first - 1 + k) % 12 + 1].Number();
  return sum;
}

bool AnyWindowBelow(S s, std::initializer_list<int> starts, int count, double bound) {
  for (int first : starts)
    if (Window(s, first, count) < bound) return true;
  return false;
}

constexpr std::initializer_list<int> kAllSigns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

int SideHarmonic(double d, bool nine_at_100) {
  if (d < 19) return 0;
  if (nine_at_100 && d > 99 && d < 101) return 9;
  const int n = static_cast<int>(std::nearbyint(1 / (d / 360)));  // halves to even: 144 degrees is 2
  if (n == 7 || n == 11 || n > 12) return 0;
  const double orb = 12.0 / n;
  return std::fabs(d - 360.0 / n) > orb ? 0 : n;
}

bool IsFullCircle(double perimeter) { return std::fabs(perimeter - 360) <= kFullCircleTolerance; }

StatusPatterns::StatusPatterns(ChartState& state, ChapterWriter& chapters, StatisticsLines& statistics)
    : s_(state), chapters_(chapters), statistics_(statistics) {}

void StatusPatterns::InterpretStatusAndPatterns() {
  marks_ = {};
  FormAspectTotals();
  ScoreCosmicByCounts();
  AssignKindnessMarks();
  ScoreConjunctions();
  SearchTriangles();
  FewAspectsStage(s_, chapters_);
  LuminariesStage(s_, chapters_);
  AfflictedDominantRules();
  DominantBodyStage(s_, chapters_);
  CorrectByDegrees();
  WriteStatisticsTables();
}

void StatusPatterns::FormAspectTotals() {
  for (int i = 1; i <= kBodies; ++i) {
    s_.FavAspectTotal[i] = Cell(s_.FavCommonAspects[i].Number() + s_.FavPhenomenalAspects[i].Number());
    s_.UnfavAspectTotal[i] = Cell(s_.UnfavCommonAspects[i].Number() + s_.UnfavPhenomenalAspects[i].Number());
  }
}

void StatusPatterns::ScoreCosmicByCounts() {
  for (int i = 1; i <= kBodies; ++i) {
    const double major = s_.AspectCountMa[i].Number();
    AddTo(s_.CosmicStatus[i], 2 * major);
    AddTo(s_.CosmicStatus[i], s_.AspectCountMi[i].Number());
    if (major < 1) AddTo(s_.CosmicStatus[i], -3);
    if (major < 2) AddTo(s_.CosmicStatus[i], -2);
  }
}

void StatusPatterns::AssignKindnessMarks() {
  for (int i = 1; i <= kBodies; ++i) s_.KindnessMark[i] = Unfav(s_, i) > Fav(s_, i) ? "POR" : "DOB";
}

void StatusPatterns::ScoreConjunctions() {
  ChartState& s = s_;
  for (s.LoopI = 1; s.LoopI <= kBodies; ++s.LoopI) {
    for (s.LoopJ = s.LoopI + 1; s.LoopJ <= kBodies; ++s.LoopJ) {
      const int i = s.LoopI, j = s.LoopJ;
      const double d = ArcBetween(Longitude(s, i), Longitude(s, j));
      s.AspectAngle = d;
      // The cases are not symmetric in i and j, and the 3-degree cases add to the 6-degree ones.
      for (double bound : {6.0, 3.0}) {
        if (!(d < bound)) continue;
        const bool near = bound == 3.0;
        if (Dob(s, i) && Dob(s, j)) {
          AddTo(s.FavCommonAspects[i], 3);
          AddTo(s.FavCommonAspects[j], 3);
        }
        if (Por(s, i) && Dob(s, j)) {
          AddTo(s.FavAspectTotal[i], 2);
          if (near)
            AddTo(s.UnfavAspectTotal[j], 2);
          else
            AddTo(s.UnfavAspectTotal[i], -2);
        }
        if (Dob(s, i) && Por(s, j)) {
          AddTo(s.UnfavAspectTotal[i], near ? 1 : -1);
          AddTo(s.FavAspectTotal[j], 1);
        }
        if (Por(s, i) && Por(s, j)) {
          AddTo(s.UnfavAspectTotal[i], 3);
          AddTo(s.UnfavAspectTotal[j], 3);
        }
      }
    }
  }
}

void StatusPatterns::SearchTriangles() {
  ChartState& s = s_;
  for (s.LoopI = 1; s.LoopI <= 14; ++s.LoopI) {
    for (s.LoopJ = s.LoopI + 1; s.LoopJ <= 15; ++s.LoopJ) {
      for (s.LoopK = s.LoopJ + 1; s.LoopK <= 16; ++s.LoopK) {
        const double d1 = ArcBetween(Longitude(s, s.LoopI), Longitude(s, s.LoopJ));
        s.AspectAngle = d1;
        const int n1 = SideHarmonic(d1, true);
        if (n1 == 0) continue;
        s.HourOrHarmonic = Cell(static_cast<int16_t>(n1));
        const double d2 = ArcBetween(Longitude(s, s.LoopJ), Longitude(s, s.LoopK));
        const int n2 = SideHarmonic(d2, false);
        if (n2 == 0) continue;
        const double d3 = ArcBetween(Longitude(s, s.LoopK), Longitude(s, s.LoopI));
        const int n3 = SideHarmonic(d3, true);
        if (n3 == 0) continue;
        const double perimeter = (d1 + d2) + d3;
        s.WorkValue = Cell(perimeter);
        ShapeRules(d1, n1, n2, n3, perimeter);
      }
    }
  }
}

void StatusPatterns::ShapeRules(double d1, int n1, int n2, int n3, double p) {
  ChartState& s = s_;
  if (p > 140 && p < 150 && Russian(s) && !marks_.ten_ten_five) PerimeterRules(n1, n2, n3);

  if (IsFullCircle(p)) {
    if (Flag(s.GrandTrineDone) != 1 && n1 == 3 && n2 == 3 && n3 == 3) Call("InterpretGrandTrine", InterpretGrandTrine);
    const auto middle = [](int n) { return n == 2 || n == 3 || n == 6; };
    if (middle(n1) && middle(n2) && n1 != n2) CheckTriangleConjunction();
    if (Flag(s.TSquareDone) == 0 && ((n1 == 4 && n2 == 2) || (n1 == 2 && n2 == 4) || (n1 == 4 && n2 == 4)))
      Call("InterpretTSquare", InterpretTSquare);
  }

  if (Flag(s.LessonTriangleDone) != 1 && OneOf(n1, n2, n3, {{4, 8, 8}, {8, 4, 8}, {8, 8, 4}}))
    Call("InterpretLessonTriangle", InterpretLessonTriangle);

  if (d1 > 70 && d1 < 74 && Flag(s.AspectPatternsDone) != 1 && Admits(RuFull, s)) {
    RunRules(kQuintileSide, s, chapters_);
    Raise(s.AspectPatternsDone);
  }

  SignOccupancyRules();

  if (p > 115 && p < 125 && OneOf(n1, n2, n3, {{12, 6, 12}, {6, 12, 12}, {12, 12, 6}}))
    Call("InterpretSemisextileTriangle", InterpretSemisextileTriangle);
  if (p > 235 && p < 245 && (OneOf(n1, n2, n3, {{6, 6, 3}, {6, 3, 6}}) || (n1 == 3 && n2 == 6)))
    Call("InterpretSmallTrine", InterpretSmallTrine);

  if (Flag(s.GrandTrineDone) == 0)
    Call("InterpretScatteredPattern", InterpretScatteredPattern);
  else if (Flag(s.UpheavalPatternDone) < 1)
    Call("InterpretUpheavalPattern", InterpretUpheavalPattern);
}

// Rules 1.1 and 1.2 give the same outcome for every triangle of one call,
// so each writes where it first fires and not again in that call.
void StatusPatterns::PerimeterRules(int n1, int n2, int n3) {
  RuleCall call(s_, chapters_);
  if (!marks_.creative_field) {
    call.Run(kPerimeter, 1, 1);
    marks_.creative_field = call.Fired(1);
  }
  if (!marks_.go_with_the_flow) {
    call.Run(kPerimeter, 2, 2);
    marks_.go_with_the_flow = call.Fired(2);
  }
  if (OneOf(n1, n2, n3, {{10, 10, 5}, {10, 5, 10}, {5, 10, 10}})) {
    marks_.ten_ten_five = true;
    call.Run(kPerimeter, 3, 3);
  }
}

void StatusPatterns::SignOccupancyRules() {
  ChartState& s = s_;
  if (Flag(s.HoldingPatternDone) != 1 && AnyWindowBelow(s, kAllSigns, 3, 1.1))
    Call("InterpretHoldingPattern", InterpretHoldingPattern);
  if (Flag(s.PioneerPatternDone) != 1 && AnyWindowBelow(s, {8, 9, 10, 11, 12}, 4, 1))
    Call("InterpretPioneerPattern", InterpretPioneerPattern);
  for (s.WorkIndex = 1; s.WorkIndex <= 12; ++s.WorkIndex) {
    if (s.SignOccupancy[s.WorkIndex].Number() > 2) {
      if (Flag(s.ModeFlags[29]) != 1) Call("RuleConcentratedChart", RuleConcentratedChart);
    } else if (s.WorkIndex == 12 && Flag(s.ModeFlags[30]) < 1 && Flag(s.ModeFlags[29]) < 1) {
      Call("RuleScatteredChart", RuleScatteredChart);
    }
  }
  if (Flag(s.PolarityPatternDone) != 1 && AnyWindowBelow(s, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 6, 1))
    Call("InterpretPolarityPattern", InterpretPolarityPattern);
  // The same outcome for every triangle of the call: written once, where it first writes.
  if (AnyWindowBelow(s, kAllSigns, 8, 1)) {
    Record("InterpretSingleDirectionPattern");
    if (!marks_.single_direction) marks_.single_direction = InterpretSingleDirectionPattern(s, chapters_);
  }
  // Two opposite four-sign sectors above 7 each would need more than the
  // 13 that one pass's weights add up to: that rule never runs.
}

void StatusPatterns::CheckTriangleConjunction() {
  ChartState& s = s_;
  const int i = s.LoopI;
  const double x = Longitude(s, s.LoopJ);
  for (s.LoopI = 1; s.LoopI <= 15; ++s.LoopI)
    if (ArcBetween(Longitude(s, s.LoopI), x) < 3)
      Call("InterpretTriangleWithConjunction", InterpretTriangleWithConjunction);
  Raise(s.TriangleConjunctionChecked);
  s.LoopI = i;
}

void StatusPatterns::Call(std::string_view name, void (*routine)(ChartState&, ChapterWriter&)) {
  Record(name);
  routine(s_, chapters_);
}

void StatusPatterns::Record(std::string_view name) {
  if (calls_) calls_->push_back({name, s_.LoopI, s_.LoopJ, s_.LoopK, s_.HourOrHarmonic.Number()});
}

void StatusPatterns::AfflictedDominantRules() { RunRules(kAfflictedDominant, s_, chapters_); }

void StatusPatterns::CorrectByDegrees() {
  ChartState& s = s_;
  for (s.WorkIndex = 1; s.WorkIndex <= kBodies; ++s.WorkIndex) {
    const double w = std::floor(Longitude(s, s.WorkIndex));
    AddTo(s.CosmicStatus[s.WorkIndex], std::fmod(w, 2) == 0 ? 1 : -1);
  }
  for (s.WorkIndex = 1; s.WorkIndex <= kBodies; ++s.WorkIndex) {
    double l = Longitude(s, s.WorkIndex);
    if (l == 360) l = 0;
    bool first = l < 1, last = false;
    for (int k = 1; k <= 12; ++k) {
      first = first || (k <= 11 && l > 30 * k && l < 30 * k + 1);
      last = last || (l > 30 * k - 1 && l < 30 * k);
    }
    if (first) AddTo(s.CosmicStatus[s.WorkIndex], 1);
    if (last) AddTo(s.CosmicStatus[s.WorkIndex], -1);
  }
  double fortune = (Longitude(s, kRara) - Longitude(s, kSun)) + s.HouseCusp[1];
  if (fortune < 0) fortune += 360;
  if (fortune >= 360) fortune -= 360;
  s.BodyLongitude[kFortune] = Cell(fortune);
  // Ketu as the body step derived it; the search may not leave it otherwise.
  s.BodyLongitude[kKetu] = s.BodyLongitudeCopy[19];
}

void StatusPatterns::WriteStatisticsTables() {
  ChartState& s = s_;
  const bool russian = Russian(s);
  auto line = [&](std::string_view text) {
    statistics_ << text;
    statistics_.EndLine();
  };
  for (s.WorkIndex = 1; s.WorkIndex <= 17; ++s.WorkIndex) {
    statistics_ << s.BodyName[s.WorkIndex];
    statistics_.Zone() << "  " << s.BodyLongitude[s.WorkIndex];
    statistics_.EndLine();
  }
  line(russian ? kAspectHeadingRu : kAspectHeadingEn);
  line(kAspectSignsLine);
  for (s.WorkIndex = 1; s.WorkIndex <= kBodies; ++s.WorkIndex) {
    const int b = s.WorkIndex;
    statistics_ << s.BodyName[b] << s.FavCommonAspects[b] << " " << s.UnfavCommonAspects[b] << " "
                << s.FavPhenomenalAspects[b] << " " << s.UnfavPhenomenalAspects[b];
    statistics_.EndLine();
  }
  line(russian ? kStatusHeadingRu : kStatusHeadingEn);
  line(russian ? kColumnHeadingRu : kColumnHeadingEn);
  for (s.WorkIndex = 1; s.WorkIndex <= kBodies; ++s.WorkIndex) {
    const int b = s.WorkIndex;
    statistics_ << s.BodyName[b];
    statistics_.Zone() << "" << s.KarmicStatus[b];
    statistics_.Zone() << s.CosmicStatus[b];
    statistics_.Zone() << s.AfeticStatus[b];
    statistics_.Zone() << s.KindnessScore[b];
    statistics_.EndLine();
  }
}

std::span<const RuleRow> AfflictedDominantRuleTable() { return kAfflictedDominant; }
std::span<const RuleRow> PerimeterRuleTable() { return kPerimeter; }
std::span<const RuleRow> QuintileSideRuleTable() { return kQuintileSide; }

}  // namespace zorvic
