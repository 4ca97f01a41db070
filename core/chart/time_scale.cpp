#include "core/chart/time_scale.h"

namespace zorvic {

double TimeScale::ChartJulianDay(const BirthMoment& moment) const {
  return library_.julday(moment.year, moment.month, moment.day, moment.hour, 1);
}

double TimeScale::PositionJulianDay(double chart_jd) const {
  if (view_.EphemerisTime()) return chart_jd;
  return chart_jd + library_.deltat(chart_jd);
}

double TimeScale::HouseJulianDay(double chart_jd) const {
  if (view_.EphemerisTime()) return chart_jd - library_.deltat(chart_jd);
  return chart_jd;
}

}  // namespace zorvic
