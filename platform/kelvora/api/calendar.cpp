// Calendar and time entry points.
#include "platform/kelvora/earth/calendar.h"

#include "platform/kelvora/api/kelvora.h"
#include "platform/kelvora/earth/delta_t.h"

namespace {

kelvora::Calendar CalendarOfFlag(int gregflag) {
  return gregflag != 0 ? kelvora::Calendar::kGregorian : kelvora::Calendar::kJulian;
}

}  // namespace

// gregflag 0 = Julian calendar, anything else Gregorian.
double kvr_julday(int year, int month, int day, double hour, int gregflag) {
  return kelvora::JulianDay(year, month, day, hour, CalendarOfFlag(gregflag));
}

// Calendar 'g' Gregorian, 'j' Julian; any other letter is rejected (the
// Julian day is then the Gregorian one). *jd is written for every date, real
// or not, as kvr_julday gives it.
int kvr_date_conversion(int year, int month, int day, double hour, char calendar, double* jd) {
  const bool known = calendar == 'g' || calendar == 'j';
  const kelvora::Calendar c = calendar == 'j' ? kelvora::Calendar::kJulian : kelvora::Calendar::kGregorian;
  if (jd) *jd = kelvora::JulianDay(year, month, day, hour, c);
  return known && kelvora::IsRealDate(year, month, day, c) ? 0 : -1;
}

// A day that is not finite or lies beyond about two hundred million years
// gives 0, 0, 0 and a NaN hour.
void kvr_revjul(double jd, int gregflag, int* year, int* month, int* day, double* hour) {
  const kelvora::CalendarDate date = kelvora::CalendarDateOf(jd, CalendarOfFlag(gregflag));
  if (year) *year = date.year;
  if (month) *month = date.month;
  if (day) *day = date.day;
  if (hour) *hour = date.hour;
}

double kvr_deltat(double jd_ut) { return kelvora::DeltaTSeconds(jd_ut) / 86400.0; }
