#include "interpretation/sidereal/sidereal_chart.h"

#include <array>
#include <cmath>

#include "core/sidereal_frame/sidereal_frame.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/sign_of_longitude.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

constexpr int kPlanets = kSaturn;
constexpr int kLastBody = kKetu;

// By planet 1..7.
constexpr std::array<int, 8> kDebilitationPoint = {0, 190, 213, 345, 177, 118, 275, 20};
// The decanate of each planet's gender: male 1, neutral 2, female 3.
constexpr std::array<int, 8> kOwnDecanate = {0, 1, 3, 2, 3, 1, 1, 2};
constexpr std::array<double, 8> kStrengthMinimum = {0, 165, 133, 165, 133, 96, 165, 96};

bool Pag(const ChartState& s, int body) { return s.PagMarker[body] == "PAG"; }

// The house 1..12 the planet lies in, 0 on a sign start.
int HouseOf(const ChartState& s, int point) {
  for (int house = 1; house <= 12; ++house)
    if (InHouse(s, point, house)) return house;
  return 0;
}

// Part boundary k in degrees.
double NavamsaBound(int k) { return DegreesAndMinutes(k * 200); }

}  // namespace

double DegreesAndMinutes(int minutes) { return minutes / 60 + (minutes % 60) / 60.0; }

double SiderealPosition(const ChartState& state, int point) {
  return LongitudeInCircle(state.SiderealLongitude[point]);
}

int SiderealSignOf(const ChartState& state, int point) { return SignOfLongitude(state.SiderealLongitude[point]); }

bool InHouse(const ChartState& state, int point, int house) {
  const double x = SiderealPosition(state, point);
  const int start = state.HouseStart[house];
  return start < x && x < start + 30;
}

void RefreshSignValuesAndHouseStarts(ChartState& s) {
  const auto sign = [&](int body) { return Cell(static_cast<int16_t>(SiderealSignOf(s, body))); };
  s.RaraSiderealSign = sign(kRara);
  s.MercurySiderealSign = sign(kMercury);
  s.SunSiderealSign = sign(kSun);
  s.SaturnSiderealSign = sign(kSaturn);
  s.MarsSiderealSign = sign(kMars);
  s.RahuSiderealSign = sign(kRahu);
  s.KetuSiderealSign = sign(kKetu);
  s.VenusSiderealSign = sign(kVenus);
  s.JupiterSiderealSign = sign(kJupiter);
  WholeSignHouseStarts(s);
}

void ClearPerChartValues(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p) {
    s.MaleficPoints[p] = 0;
    s.BeneficPoints[p] = 0;
    s.StrongFlag[p] = 0;
    s.Virupa[p] = 0;
    s.HouseClassStrength[p] = 0;
    s.StrengthPartE[p] = 0;
    s.StrengthPartF[p] = 0;
    s.DrekkanaPoints[p] = 0;
  }
  s.SiderealCount1 = 0;
  s.SiderealCount2 = 0;
  s.SiderealWork3 = 0;
}

void ComputeLordsAndFunctionalPoints(ChartState& s) {
  for (int k = 1; k <= 12; ++k) {
    const int lord = s.ClassicalSignRuler[SignOfLongitude(s.HouseStart[k])];
    s.HouseLord[k] = static_cast<int16_t>(lord);
    if (OneOf(k, {6, 8, 12})) s.MaleficPoints[lord] -= 5;
    if (OneOf(k, {1, 4, 5, 7, 9, 10})) s.BeneficPoints[lord] += 5;
    if (OneOf(k, {2, 5, 6, 8, 11})) s.BeneficPoints[lord] += 1;
    if (OneOf(k, {2, 9, 11})) s.MaleficPoints[lord] -= 1;
    if (OneOf(k, {3, 6, 10, 11})) s.BeneficPoints[lord] += 1;
  }
  // The natural character, once for every house the planet rules.
  for (int k = 1; k <= 12; ++k) {
    const int lord = s.HouseLord[k];
    if (lord == kVenus || lord == kJupiter) s.BeneficPoints[lord] += 1;
    if (OneOf(lord, {kSun, kMars, kSaturn}) || ((lord == kRara || lord == kMercury) && Pag(s, lord)))
      s.MaleficPoints[lord] -= 1;
  }
  for (int k = 1; k <= 12; ++k) s.HouseLordSign[k] = static_cast<int16_t>(SiderealSignOf(s, s.HouseLord[k]));
  for (int i = kSun; i <= kLastBody; ++i)
    if (s.MaleficPoints[i] + s.BeneficPoints[i] < 0) s.PagMarker[i] = "PAG";
}

double ExaltationComponent(int planet, double sidereal_longitude) {
  double d = RoundHalfEven(LongitudeInCircle(sidereal_longitude) - kDebilitationPoint.at(planet));
  if (d < 0) d += 360;
  if (d > 180) d = 360 - d;
  return d / 3;
}

void ComputeHouseStrengths(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p) {
    s.ExaltationStrength[p] = ExaltationComponent(p, s.SiderealLongitude[p]);
    const int house = HouseOf(s, p);
    int points = 0;
    if (OneOf(house, {1, 4, 7, 10})) points += 60;
    if (OneOf(house, {1, 5, 9})) points += 60;
    if (OneOf(house, {2, 5, 8, 11})) points += 30;
    if (OneOf(house, {3, 6, 9, 12})) points += 15;
    s.HouseClassStrength[p] = static_cast<int16_t>(s.HouseClassStrength[p] + points);
  }
  for (int p = kSun; p <= kPlanets; ++p) {
    if (OneOf(HouseOf(s, p), {1, 5, 9})) {
      s.Virupa[p] += 45;
      s.StrengthPartF[p] = static_cast<int16_t>(s.StrengthPartF[p] + 45);
    }
    if (SiderealSignOf(s, p) == s.BodyRuledSign[p]) s.Virupa[p] += 30;
  }
}

void ComputeDrekkanaStrength(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p) {
    const double x = SiderealPosition(s, p);
    const double within_sign = x - 30 * std::floor(x / 30);
    const int decanate = within_sign < 10 ? 1 : within_sign < 20 ? 2 : 3;
    if (decanate != kOwnDecanate[p]) continue;
    s.DrekkanaPoints[p] = static_cast<int16_t>(s.DrekkanaPoints[p] + 15);
    s.Virupa[p] += 15;
  }
}

int NavamsaStartDegree(double sidereal_longitude) {
  const double x = LongitudeInCircle(sidereal_longitude);
  int k = static_cast<int>(x * 3 / 10);
  if (k > 107) k = 107;
  while (k < 107 && NavamsaBound(k + 1) <= x) ++k;
  while (k > 0 && NavamsaBound(k) > x) --k;
  return 30 * (k % 12);
}

void ComputeNavamsaChart(ChartState& s) {
  for (int i = 0; i <= kLastBody; ++i)
    s.NavamsaPos[i] = static_cast<int16_t>(NavamsaStartDegree(s.SiderealLongitude[i]));
}

void AddOddEvenStrength(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p) {
    const bool odd_sign = SiderealSignOf(s, p) % 2 == 1;
    const bool odd_navamsa = (s.NavamsaPos[p] / 30) % 2 == 0;  // 0 is Aries, sign 1
    const bool feminine = p == kRara || p == kVenus;
    if (feminine ? (odd_sign || odd_navamsa) : (!odd_sign || !odd_navamsa)) continue;
    s.Virupa[p] += 15;
    s.StrengthPartE[p] = static_cast<int16_t>(s.StrengthPartE[p] + 15);
  }
}

void TotalPositionStrength(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p)
    s.PositionStrength[p] = s.ExaltationStrength[p] + s.StrengthPartF[p] + s.StrengthPartE[p] + s.DrekkanaPoints[p] +
                            s.HouseClassStrength[p];
}

void AddLunarPhaseStrength(ChartState& s) {
  const double phase = ArcBetween(s.BodyLongitude[kRara].Number(), s.BodyLongitude[kSun].Number()) / 3;
  s.Virupa[kVenus] += 60;
  s.Virupa[kJupiter] += 60;
  s.Virupa[kMars] += 60 - phase;
  s.Virupa[kSaturn] += 60 - phase;
}

void SetStrongFlags(ChartState& s) {
  for (int p = kSun; p <= kPlanets; ++p) {
    const double strength = s.PositionStrength[p];
    const double minimum = kStrengthMinimum[p];
    const bool strong = (p == kMars || p == kJupiter) ? strength > minimum : strength >= minimum;
    if (strong) s.StrongFlag[p] = 1;
  }
}

std::string VirupaLine(const ChartState& s, int planet) {
  return s.BodyName[planet] + "virupa= " + ReportNumber(s.Virupa[planet]);
}

void WriteVirupaLines(const ChartState& s, ChapterWriter& chapters) {
  for (int p = kSun; p <= kPlanets; ++p) chapters.Append(Chapter::Statist, VirupaLine(s, p));
}

}  // namespace zorvic
