#include "interpretation/structure/structure_scores.h"

#include <cmath>

#include "core/state/longitude_circle.h"

namespace zorvic::structure {

double Longitude(const ChartState& s, int body) { return LongitudeInCircle(s.BodyLongitude[body].Number()); }

int BodySign(const ChartState& s, int body) { return SignOfLongitude(s.BodyLongitude[body].Number()); }

double Distance(const ChartState& s, int a, int b) { return ArcBetween(Longitude(s, a), Longitude(s, b)); }

double Held(double sum) { return std::round(sum * 1e9) / 1e9; }

}  // namespace zorvic::structure
