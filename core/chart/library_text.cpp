#include "core/chart/library_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/numtext/numtext.h"

namespace zorvic {

std::string TrimAtNul(std::string& text) {
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.erase(nul);
  return text;
}

std::string LibraryBodyName(EphemerisLibrary& library, int body) {
  char buffer[20] = {};
  library.get_planet_name(body, buffer);
  std::string name(buffer, sizeof buffer);
  return TrimAtNul(name);
}

std::string FormatDegMinSec(double angle) {
  // Whole ten-thousandths of an arc second, so that rounding the seconds
  // carries into the minutes and degrees.
  constexpr int64_t kPerSecond = 10000;
  constexpr int64_t kPerMinute = 60 * kPerSecond;
  constexpr int64_t kPerDegree = 60 * kPerMinute;
  const int64_t total = std::llround(std::fabs(angle) * 3600.0 * kPerSecond);
  const int64_t degrees = total / kPerDegree;
  const int64_t minutes = total % kPerDegree / kPerMinute;
  const int64_t fraction = total % kPerMinute;

  char text[64];
  std::snprintf(text, sizeof text, "%s%lld°%02lld'%02lld%s%04lld", std::signbit(angle) && total > 0 ? "-" : "",
                static_cast<long long>(degrees), static_cast<long long>(minutes),
                static_cast<long long>(fraction / kPerSecond), ReportDecimalSeparator().c_str(),
                static_cast<long long>(fraction % kPerSecond));
  return text;
}

}  // namespace zorvic
