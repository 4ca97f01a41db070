#pragma once
// An ephemeris library for tests: Gregorian day numbers by the standard
// formulas, a fixed delta T, and positions, cusps, names and results chosen
// by the test. Every call is recorded with the Julian day it was given.

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/ephemeris/ephemeris_library.h"

namespace zorvic::testing {

class FakeEphemerisLibrary : public EphemerisLibrary {
 public:
  struct Call {
    std::string entry;  // "julday", "date_conversion", "deltat", "calc", "houses", "get_planet_name"
    double jd = 0;      // the Julian day given (calc, houses, deltat) or returned (julday)
    int body = -1;
    int flags = 0;
  };

  double delta_t = 0.0008;                // days
  bool reject_every_date = false;         // date_conversion says no to every date
  bool accept_every_date = false;         // date_conversion says yes to every date
  std::map<int, double> longitude;        // xx[0] by body; unset: 10 * body + 0.5
  std::map<int, int> result;              // return of calc by body; unset: 0
  std::map<int, std::string> error_text;  // serr by body
  std::map<int, std::string> name;        // unset: "Body<k>"
  double cusp[13] = {};
  std::vector<Call> calls;

  double julday(int year, int month, int day, double hour, int) override {
    const double jd = DayNumber(year, month, day) + hour / 24;
    calls.push_back({"julday", jd});
    return jd;
  }
  int date_conversion(int year, int month, int day, double hour, char calendar, double* jd) override {
    *jd = DayNumber(year, month, day) + hour / 24;
    calls.push_back({"date_conversion", *jd});
    last_calendar = calendar;
    if (reject_every_date) return -1;
    if (accept_every_date) return 0;
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) ? 0 : -1;
  }
  void revjul(double jd, int, int* year, int* month, int* day, double* hour) override {
    // Meeus, Astronomical Algorithms, chapter 7.
    const double z = std::floor(jd + 0.5), f = jd + 0.5 - z;
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1 + alpha - std::floor(alpha / 4), b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25), d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    *day = static_cast<int>(b - d - std::floor(30.6001 * e));
    *month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    *year = static_cast<int>(*month > 2 ? c - 4716 : c - 4715);
    *hour = f * 24;
  }
  double deltat(double jd_ut) override {
    calls.push_back({"deltat", jd_ut});
    return delta_t;
  }
  int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) override {
    calls.push_back({"calc", jd_et, body, flags});
    for (int i = 0; i < 6; ++i) xx[i] = 0;
    const auto lon = longitude.find(body);
    xx[0] = lon == longitude.end() ? 10.0 * body + 0.5 : lon->second;
    const auto text = error_text.find(body);
    if (text != error_text.end()) std::strncpy(serr, text->second.c_str(), 255);
    const auto r = result.find(body);
    return r == result.end() ? 0 : r->second;
  }
  int houses(double jd_ut, double, double, int hsys, double cusps[13], double ascmc[10]) override {
    calls.push_back({"houses", jd_ut, -1, hsys});
    for (int i = 0; i < 13; ++i) cusps[i] = cusp[i];
    for (int i = 0; i < 10; ++i) ascmc[i] = 0;
    return 0;
  }
  char* get_planet_name(int body, char buffer[20]) override {
    calls.push_back({"get_planet_name", 0, body});
    const auto it = name.find(body);
    const std::string text = it == name.end() ? "Body" + std::to_string(body) : it->second;
    std::memcpy(buffer, text.data(), text.size() < 20 ? text.size() : 20);
    return buffer;
  }

  std::vector<Call> CallsOf(const std::string& entry) const {
    std::vector<Call> found;
    for (const Call& c : calls)
      if (c.entry == entry) found.push_back(c);
    return found;
  }

  char last_calendar = 0;

  // Julian day number at 0 h of a proleptic Gregorian date (Meeus, chapter
  // 7); day 0 and other days outside the month count on arithmetically.
  static double DayNumber(int year, int month, int day) {
    if (month <= 2) {
      year -= 1;
      month += 12;
    }
    const int a = static_cast<int>(std::floor(year / 100.0));
    const int b = 2 - a + static_cast<int>(std::floor(a / 4.0));
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
  }

 private:
  static int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
  }
};

}  // namespace zorvic::testing
