#include "platform/kelvora/earth/delta_t.h"

#include <cmath>
#include <iterator>

namespace kelvora {
namespace {

// Biennial values 1620, 1622, ... 1972, in seconds.
constexpr int kBiennialFirstYear = 1620;
// clang-format off
constexpr double kBiennial[] = {
    121,  112,  103,  95,   88,   82,   77,   72,   68,   63,    // 1620
    60,   56,   53,   51,   48,   46,   44,   42,   40,   38,    // 1640
    35,   33,   31,   29,   26,   24,   22,   20,   18,   16,    // 1660
    14,   12,   11,   10,   9,    8,    7,    7,    7,    7,     // 1680
    7,    7,    8,    8,    9,    9,    9,    9,    9,    10,    // 1700
    10,   10,   10,   10,   10,   10,   10,   11,   11,   11,    // 1720
    11,   11,   12,   12,   12,   12,   13,   13,   13,   14,    // 1740
    14,   14,   14,   15,   15,   15,   15,   15,   16,   16,    // 1760
    16,   16,   16,   16,   16,   16,   15,   15,   14,   13,    // 1780
    13.1, 12.5, 12.2, 12,   12,   12,   12,   12,   12,   11.9,  // 1800
    11.6, 11,   10.2, 9.2,  8.2,  7.1,  6.2,  5.6,  5.4,  5.3,   // 1820
    5.4,  5.6,  5.9,  6.2,  6.5,  6.8,  7.1,  7.3,  7.5,  7.6,   // 1840
    7.7,  7.3,  6.2,  5.2,  2.7,  1.4,  -1.2, -2.8, -3.8, -4.8,  // 1860
    -5.5, -5.3, -5.6, -5.7, -5.9, -6,   -6.3, -6.5, -6.2, -4.7,  // 1880
    -2.8, -0.1, 2.6,  5.3,  7.7,  10.4, 13.3, 16,   18.2, 20.2,  // 1900
    21.1, 22.4, 23.5, 23.8, 24.3, 24,   23.9, 23.9, 23.7, 24,    // 1920
    24.3, 25.3, 26.2, 27.3, 28.2, 29.1, 30,   30.7, 31.4, 32.2,  // 1940
    33.1, 34,   35,   36.5, 38.3, 40.2, 42.2,                    // 1960
};
// clang-format on
constexpr int kBiennialLastYear = kBiennialFirstYear + 2 * (static_cast<int>(std::size(kBiennial)) - 1);

// Yearly values on 1 January 1974, 1975, ... 2026, in seconds.
constexpr int kYearlyFirstYear = 1974;
// clang-format off
constexpr double kYearly[] = {
    44.4840, 45.4761, 46.4567, 47.5214, 48.5344, 49.5861,  // 1974
    50.5387, 51.3808, 52.1668, 52.9565, 53.7882,           // 1980
    54.3427, 54.8712, 55.3222, 55.8197, 56.3000,           // 1985
    56.8553, 57.5653, 58.3092, 59.1218, 59.9844,           // 1990
    60.7853, 61.6287, 62.2950, 62.9659, 63.4673,           // 1995
    63.8285, 64.0908, 64.2998, 64.4734, 64.5736,           // 2000
    64.6876, 64.8452, 65.1464, 65.4574, 65.7768,           // 2005
    66.0699, 66.3246, 66.6030, 66.9069, 67.2810,           // 2010
    67.6439, 68.1024, 68.5927, 68.9676, 69.2202,           // 2015
    69.3612, 69.3594, 69.2945, 69.2039, 69.1752,           // 2020
    69.1377, 69.1099,                                      // 2025
};
// clang-format on
constexpr int kYearlyLastYear = kYearlyFirstYear + static_cast<int>(std::size(kYearly)) - 1;

static_assert(kBiennialLastYear == 1972 && kYearlyLastYear == 2026);

constexpr double kPolynomialEnd = 1600.0;
constexpr double kFadeEnd = 2050.0;

double Observed(double year) {
  if (year < kBiennialLastYear) {
    const double x = (year - kBiennialFirstYear) / 2.0;
    const int i = static_cast<int>(x);
    return kBiennial[i] + (x - i) * (kBiennial[i + 1] - kBiennial[i]);
  }
  if (year < kYearlyFirstYear) {
    const double f = (year - kBiennialLastYear) / (kYearlyFirstYear - kBiennialLastYear);
    return kBiennial[std::size(kBiennial) - 1] + f * (kYearly[0] - kBiennial[std::size(kBiennial) - 1]);
  }
  const double x = year - kYearlyFirstYear;
  const int i = static_cast<int>(x);
  if (i >= static_cast<int>(std::size(kYearly)) - 1) return kYearly[std::size(kYearly) - 1];
  return kYearly[i] + (x - i) * (kYearly[i + 1] - kYearly[i]);
}

double LongTermParabola(double year) {
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

double Polynomial(double u, const double (&c)[7]) {
  double v = c[6];
  for (int k = 5; k >= 0; --k) v = v * u + c[k];
  return v;
}

// Espenak-Meeus, -500..500 and 500..1600.
double AncientFit(double year) {
  static constexpr double kBefore500[7] = {10583.6,    -1014.41,    33.78311,    -5.952053,
                                           -0.1798452, 0.022174192, 0.0090316521};
  static constexpr double kAfter500[7] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073};
  if (year < 500.0) return Polynomial(year / 100.0, kBefore500);
  return Polynomial((year - 1000.0) / 100.0, kAfter500);
}

// Espenak-Meeus predictions, 2005..2050 and 2050..2150.
double PredictionFit(double year) {
  if (year < kFadeEnd) {
    const double t = year - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  return LongTermParabola(year) - 0.5628 * (2150.0 - year);
}

}  // namespace

double DeltaTSeconds(double jd_ut) {
  const double year = 2000.0 + (jd_ut - 2451544.5) / 365.2425;
  if (year < -500.0) return LongTermParabola(year);
  if (year < kPolynomialEnd) return AncientFit(year);
  if (year < kBiennialFirstYear) {
    const double start = AncientFit(kPolynomialEnd);
    return start + (year - kPolynomialEnd) / (kBiennialFirstYear - kPolynomialEnd) * (kBiennial[0] - start);
  }
  if (year <= kYearlyLastYear) return Observed(year);
  if (year < kFadeEnd) {
    const double gap = Observed(kYearlyLastYear) - PredictionFit(kYearlyLastYear);
    return PredictionFit(year) + gap * (kFadeEnd - year) / (kFadeEnd - kYearlyLastYear);
  }
  if (year < 2150.0) return PredictionFit(year);
  return LongTermParabola(year);
}

}  // namespace kelvora
