#include "tools/chiron_file/chiron_records.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace zorvic::chiron_file {
namespace {

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kSigns[12] = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string RecordLine(int year, int month, int day, double longitude_deg) {
  constexpr long kMinutesPerCircle = 360 * 60;
  long minutes = std::lround(longitude_deg * 60.0) % kMinutesPerCircle;
  if (minutes < 0) minutes += kMinutesPerCircle;
  char text[64];
  std::snprintf(text, sizeof text, "%d,\"%s %04d %02ld%s%02ld\"", day, kMonths[month - 1], year, minutes % 1800 / 60,
                kSigns[minutes / 1800], minutes % 60);
  return text;
}

void NextDay(int& year, int& month, int& day) {
  if (++day <= DaysInMonth(year, month)) return;
  day = 1;
  if (++month <= 12) return;
  month = 1;
  ++year;
}

bool WriteFile(const std::string& path, int year, int month, int day, int count,
               const std::function<bool(int, int, int, double&)>& longitude, std::string& error) {
  std::string text;
  for (int i = 0; i < count; ++i, NextDay(year, month, day)) {
    double lon = 0.0;
    if (!longitude(year, month, day, lon)) {
      char date[32];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
      error = std::string("no position of Chiron for ") + date;
      return false;
    }
    text += RecordLine(year, month, day, lon) + "\r\n";
  }
  // Written beside the target and renamed over it: never seen half written.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = "cannot replace " + path;
    return false;
  }
  return true;
}

}  // namespace zorvic::chiron_file
