#include "core/chart/fictitious_points.h"

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

// Proserpina before 1857: an epoch and rates per era, in single precision.
struct ProserpinaEra {
  int first_year;  // the era runs to the next row's first year less one
  float per_year, per_month, per_day, offset;
};
// clang-format off
constexpr ProserpinaEra kProserpinaEras[] = {
    {1600, 0.714f, 0.0595f, 0.00195f, 0},
    {1642, 0.625f, 0.0521f, 0.0017f, 30},
    {1690, 0.566f, 0.047f, 0.0015f, 60},
    {1743, 0.536f, 0.046f, 0.00146f, 90},
    {1799, 0.517f, 0.043f, 0.00141f, 120},
};
// clang-format on

float Selena(int year, int month, int day) {
  const double base = year < 1900 ? (year - 1800) * 51.429 + 31.85 : (year - 1900) * 51.429 + 134.7;
  float s = static_cast<float>(base + month * 4.286 + day * 0.141);
  // Other programs take a sign from it unguarded: keep it inside [0, 360).
  return LongitudeInCircle(s);
}

float Proserpina(int year, int month, int day) {
  float p = 0;
  if (year >= 1857) {
    p = static_cast<float>((year - 1900) * 0.5105 + 168.7 + month * 0.043);
  } else if (year >= kProserpinaEras[0].first_year) {
    const ProserpinaEra* era = kProserpinaEras;
    for (const ProserpinaEra& e : kProserpinaEras)
      if (year >= e.first_year) era = &e;
    p = static_cast<float>(year - era->first_year) * era->per_year;
    p = p + era->offset;
    p = p + static_cast<float>(month) * era->per_month;
    p = p + static_cast<float>(day) * era->per_day;
  }
  return LessOneTurnAbove360(p);
}

}  // namespace

void FictitiousPoints::ComputeFictitiousPoints() {
  ChartState& s = state_;
  s.SelenaLongitude = Selena(s.BirthYear, s.BirthMonth, s.BirthDay);
  s.ProserpinaLongitude = Proserpina(s.BirthYear, s.BirthMonth, s.BirthDay);
}

void FictitiousPoints::StoreFictitiousPoints() {
  state_.BodyLongitude[kSelena] = state_.SelenaLongitude;
  state_.BodyLongitude[kProserpina] = state_.ProserpinaLongitude;
}

}  // namespace zorvic
