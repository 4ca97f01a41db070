#include "interpretation/strength/strength_driver.h"

#include <cmath>

#include "core/chart/house_lookup.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "core/state/whole_code.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/common/status_moments.h"
#include "interpretation/strength/aspect_stage.h"
#include "interpretation/strength/strength_rules.h"
#include "interpretation/strength/strength_tables.h"
#include "interpretation/strength/strength_texts.h"
#include "interpretation/structure/structure_scores.h"

namespace zorvic {

using namespace strength;
using structure::AddTo;
using structure::Longitude;

namespace {

constexpr int kBodies = kProserpina;  // Sun .. Proserpina
constexpr double kCloseToSun = 17.0 / 60;

int SignOf(const ChartState& s, int body) { return SignOfLongitude(s.BodyLongitude[body].Number()); }

// The ruler of the degree scores the body's cosmic status: up where the
// ruler's number equals the remainder, down elsewhere; the ruler gains 3.
void ScoreDegreeRuler(ChartState& s, int body, int ruler) {
  AddTo(s.CosmicStatus[body], ruler == DegreeRemainder(s.BodyLongitude[body].Number()) ? 0.5 : -0.5);
  AddTo(s.AfeticStatus[ruler], 3);
}

void AddKindness(ChartState& s, int ruler, RulerKind kind, int sign) {
  const KindnessShare share = KindnessPartner(ruler, kind);
  if (share.partner != 0) AddTo(s.KindnessScore[share.partner], sign * share.amount);
}
void AddKindnessBonus(ChartState& s, int ruler, RulerKind kind) { AddKindness(s, ruler, kind, +1); }
void SubKindnessPenalty(ChartState& s, int ruler, RulerKind kind) { AddKindness(s, ruler, kind, -1); }

struct FixedStarWindow {
  int after_year, before_year;
  double point;
};
constexpr FixedStarWindow kFixedStarWindows[] = {{1940, 1960, 55.5}, {1960, 1980, 55.75}, {1968, 2002, 56}};
constexpr double kFixedStarOrb = 0.3;  // compared held to 9 decimals: 55.8 is 0.3 from 55.5

}  // namespace

PlanetStrength::PlanetStrength(ChartState& state, MainView& view, ChapterWriter& chapters, StatisticsLines& statistics)
    : s_(state), view_(view), chapters_(chapters), statistics_(statistics) {}

void PlanetStrength::EvaluatePlanetStrength() {
  s_.KindnessScore.Fill(Cell(0.0));
  ScoreDegreeRulers();
  FindDominantBody();
  ScoreElementGroups();
  ScoreHouseRulers();
  ScoreSignRulers();
  ScoreClosenessToAngles();
  ScoreCuspSignRulers();
  ScoreBodiesOnCusps();
  ScoreDecanRulers();
  ScoreFiveDegreeRulers();
  ScoreKindnessOfMarsSaturn();
  FindAlcocodenAndAnareta();
  NoteStatusMoment(StatusMoment::kAfterStrengthStep12, s_);
  WriteFirstBlock();
  ScoreElementAgreement();
  ScoreSect();
  ScoreFixedStarAndReceptions();
  EvaluateAspects();
  NoteStatusMoment(StatusMoment::kAfterAspectStage, s_);
  WriteSecondBlock();
}

void PlanetStrength::ScoreDegreeRulers() {
  for (int i = kSun; i <= kBodies; ++i) ScoreDegreeRuler(s_, i, FindDegreeRuler(s_.BodyLongitude[i].Number()));
}

void PlanetStrength::FindDominantBody() {
  const Extremes e = FindExtremes(s_.AfeticStatus);
  AddTo(s_.AfeticStatus[e.lowest], -10);
  AddTo(s_.AfeticStatus[e.highest], 10);
  s_.DominantBody = Cell(static_cast<int16_t>(e.highest));
}

void PlanetStrength::ScoreElementGroups() {
  for (int i = kSun; i <= kBodies; ++i) {
    const int sign = SignOf(s_, i);
    for (int b : ElementBodyGroup(sign)) {
      AddTo(s_.KindnessScore[b], 1);
      AddTo(s_.AfeticStatus[b], 3);
    }
    AddTo(s_.KindnessScore[s_.SignRuler[sign]], 1);
    AddTo(s_.KindnessScore[s_.ClassicalSignRuler[sign]], 1);
    AddTo(s_.AfeticStatus[s_.SignRuler[sign]], 6);
  }
}

// The ruler of the sign whose number the house has, whatever sign is on its cusp.
void PlanetStrength::ScoreHouseRulers() {
  HouseLookup houses(s_);
  for (int i = kSun; i <= kBodies; ++i) {
    s_.HouseOfPoint.Clear();
    s_.WorkAngle = Cell(Longitude(s_, i));
    houses.FindHouseOfPoint();
    if (s_.HouseOfPoint.IsNothing()) continue;
    AddTo(s_.AfeticStatus[s_.SignRuler[static_cast<int>(s_.HouseOfPoint.Number())]], 7);
  }
}

void PlanetStrength::ScoreSignRulers() {
  for (int i = kSun; i <= kBodies; ++i) {
    const int sign = SignOf(s_, i);
    AddTo(s_.AfeticStatus[s_.SignRuler[sign]], 6);
    AddTo(s_.AfeticStatus[static_cast<int>(s_.ModeFlags[sign].Number())], 5);
  }
}

void PlanetStrength::ScoreClosenessToAngles() {
  const double sun = s_.BodyLongitude[kSun].Number();
  for (int i = kRara; i <= kBodies; ++i) {
    const double l = s_.BodyLongitude[i].Number();
    const double d = ArcBetween(l, sun);
    if (d < kCloseToSun) AddTo(s_.AfeticStatus[i], 3);
    if (d > kCloseToSun && d < 3) AddTo(s_.AfeticStatus[i], -5);
    if (ArcBetween(l, s_.HouseCusp[10]) < 2) AddTo(s_.AfeticStatus[i], 3);
    const double asc = ArcBetween(l, s_.HouseCusp[1]);
    if (asc < 5) AddTo(s_.AfeticStatus[i], asc < 1.5 ? 6 : 4);
  }
}

void PlanetStrength::ScoreCuspSignRulers() {
  for (int k = 1; k <= 12; ++k) {
    const int ruler = s_.SignRuler[SignOfLongitude(s_.HouseCusp[k])];
    AddTo(s_.AfeticStatus[ruler], k == 10 ? 5 : k == 1 ? 6 : 3);
  }
}

void PlanetStrength::ScoreBodiesOnCusps() {
  for (int i = kSun; i <= kBodies; ++i)
    for (int k = 1; k <= 12; ++k)
      if (ArcBetween(s_.HouseCusp[k], s_.BodyLongitude[i].Number()) < 1) AddTo(s_.AfeticStatus[i], 2);
}

void PlanetStrength::ScoreDecanRulers() {
  for (int i = kSun; i <= kBodies; ++i) AddTo(s_.AfeticStatus[FindDecanRuler(s_.BodyLongitude[i].Number())], 1);
}

void PlanetStrength::ScoreFiveDegreeRulers() {
  for (int i = kSun; i <= kBodies; ++i) AddTo(s_.AfeticStatus[FindFiveDegreeRuler(s_.BodyLongitude[i].Number())], 2);
}

void PlanetStrength::ScoreKindnessOfMarsSaturn() {
  for (int body : {kMars, kSaturn}) {
    const double x = s_.BodyLongitude[body].Number();
    AddTo(s_.KindnessScore[static_cast<int>(s_.ModeFlags[SignOfLongitude(x)].Number())], 2);
    const int decan = FindDecanRuler(x);
    AddTo(s_.KindnessScore[decan], 4);
    AddKindnessBonus(s_, decan, RulerKind::Decan);
    AddTo(s_.KindnessScore[FindFiveDegreeRuler(x)], 10);
    const int degree = FindSectDegreeRuler(x);
    AddTo(s_.KindnessScore[degree], 12);
    SubKindnessPenalty(s_, degree, RulerKind::Degree);
  }
}

void PlanetStrength::FindAlcocodenAndAnareta() {
  const Extremes e = FindExtremes(s_.KindnessScore);
  s_.AlcocodenBody = Cell(static_cast<int16_t>(e.highest));
  s_.AnaretaBody = Cell(static_cast<int16_t>(e.lowest));
  if (e.highest < kRahu && Russian(s_))
    view_.PrintMain(std::string(strength_texts::kAlcocodenLabel) + s_.BodyName[e.highest], PrintEnd::KeepOpen);
}

void PlanetStrength::WriteFirstBlock() {
  RuleCall call(s_, chapters_);
  call.Run(FirstBlockRules(), 1, 3);
  double karmic = 0;
  for (int i = kSun; i <= kRahu; ++i) karmic += s_.KarmicStatus[i].Number();
  s_.KarmicTotal12 = Cell(karmic);
  auto among12 = [](const Cell& body) {
    const double b = body.Number();
    return Cell(static_cast<int16_t>(b >= int{kSun} && b <= int{kRahu} ? b : 0));
  };
  s_.DominantAmong12 = among12(s_.DominantBody);
  s_.AlcocodenAmong12 = among12(s_.AlcocodenBody);
  s_.AnaretaAmong12 = among12(s_.AnaretaBody);
  call.Run(FirstBlockRules(), 4, 9);
}

void PlanetStrength::ScoreElementAgreement() {
  for (int i = kSun; i <= kBodies; ++i) {
    const int e = WholeCode(s_.BodyElement[i].Number());
    const int sign_element = WholeCode(s_.SignElement[SignOf(s_, i)].Number());
    if (e < 1 || e > 4 || sign_element < 1 || sign_element > 4) continue;
    // Codes 1 fire, 2 water, 3 air, 4 earth: fire and water, air and earth
    // oppose; fire and air, water and earth agree.
    const int pair = e * 10 + sign_element;
    if (e == sign_element)
      AddTo(s_.CosmicStatus[i], 4);
    else if (pair == 12 || pair == 21 || pair == 34 || pair == 43)
      AddTo(s_.CosmicStatus[i], -4);
    else if (pair == 13 || pair == 24 || pair == 31 || pair == 42)
      AddTo(s_.CosmicStatus[i], 3);
  }
}

void PlanetStrength::ScoreSect() {
  for (int i = kSun; i <= kBodies; ++i) {
    const int ruler = FindSectDegreeRuler(s_.BodyLongitude[i].Number());
    ScoreDegreeRuler(s_, i, ruler);
    s_.LoopI = i;
    s_.LoopJ = ruler;
    ScoreSectByGroup(s_);
  }
}

void PlanetStrength::ScoreFixedStarAndReceptions() {
  for (int i = kSun; i <= kBodies; ++i) {
    s_.LoopI = i;
    const double l = s_.BodyLongitude[i].Number();
    bool on_star = false;
    for (const FixedStarWindow& w : kFixedStarWindows)
      on_star = on_star || (s_.BirthYear > w.after_year && s_.BirthYear < w.before_year &&
                            structure::Held(std::abs(l - w.point)) < kFixedStarOrb);
    if (on_star) AddTo(s_.AfeticStatus[i], -5);
    const int sign = SignOf(s_, i);
    s_.LoopJ = sign;
    for (const Reception& r : Receptions()) {
      const int ruler = r.ruler(s_, sign);
      s_.WorkIndex2 = ruler;
      if (ruler < kSun) continue;  // the table names no body for this sign
      if (r.body_sign(s_, i) == SignOf(s_, ruler)) AddTo(s_.CosmicStatus[i], r.change);
    }
  }
}

void PlanetStrength::EvaluateAspects() { strength::EvaluateAspects(s_); }

void PlanetStrength::WriteSecondBlock() {
  RuleCall call(s_, chapters_);
  call.Run(SecondBlockRules(), 1, 5);
  WriteStatusLines();
  s_.WorkLord = s_.SignRuler[SignOfLongitude(s_.HouseCusp[8])];
  call.Run(SecondBlockRules(), 6, 21);
}

// The marks are put into words for the line only; KindnessMark keeps them.
void PlanetStrength::WriteStatusLines() {
  const bool russian = Russian(s_);
  for (int i = kSun; i <= kBodies; ++i) {
    std::string_view mark = s_.KindnessMark[i];
    if (russian && mark == "DOB") mark = strength_texts::kKindWords;
    if (russian && mark == "POR") mark = strength_texts::kAfflictedWords;
    statistics_ << s_.BodyName[i] << mark;
    statistics_.EndLine();
    if (russian && std::abs(s_.KarmicStatus[i].Number()) >= 7) {
      statistics_ << strength_texts::kRoyalStatus;
      statistics_.Zone() << s_.KarmicStatus[i];
      statistics_.EndLine();
    }
  }
}

}  // namespace zorvic
