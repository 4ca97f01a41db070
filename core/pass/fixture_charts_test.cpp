// Charts computed by a pass over the real ephemeris library agree with what
// the library itself gives for their Greenwich birth moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/chart/library_text.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/pass/chart_listing.h"
#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FixtureChart {
  const char* name;
  // As typed.
  const char* year;
  const char* month;
  const char* day;
  const char* local_time;
  const char* minutes;
  const char* zone;
  const char* lat;
  const char* lat_min;
  const char* lon;
  const char* lon_min;
  // The Greenwich moment the chart must be computed at.
  int g_year, g_month, g_day;
  double g_hour;
  double latitude, longitude;
};

// clang-format off
const FixtureChart kCharts[] = {
    {"before 1885", "1850", "7", "14", "14", "20", "2", "59", "57", "30", "19",
     1850, 7, 14, 12 + 20 / 60.0, 59 + 57 / 60.0, 30 + 19 / 60.0},
    {"southern hemisphere", "1975", "1", "20", "19", "45", "10", "-33", "-52", "151", "12",
     1975, 1, 20, 9.75, -(33 + 52 / 60.0), 151.2},
    {"negative Greenwich hour", "1990", "3", "1", "2", "15", "5", "41", "18", "69", "16",
     1990, 2, 28, 21.25, 41.3, 69 + 16 / 60.0},
};
// clang-format on

struct RealLibraryPass : PassFixture {
  explicit RealLibraryPass(const FixtureChart& c) : PassFixture(&real) {
    TypeBirthData(c.year, c.month, c.day, c.local_time, c.minutes, c.zone);
    TypePlace(c.lat, c.lat_min, c.lon, c.lon_min);
  }
  static void Throw(const std::string& message) { throw LibraryFailure(message); }
  kvr::Library real{KELVORA_LIBRARY, Throw};
};

// The library's longitude of a body at a Greenwich moment.
double LibraryLongitude(kvr::Library& library, int body, double jd_ut) {
  double xx[6] = {};
  char serr[256] = {};
  EXPECT_GE(library.calc(jd_ut + library.deltat(jd_ut), body, 274, xx, serr), 0) << serr;
  return xx[0];
}

void ExpectPlainChartAt(RealLibraryPass& f, double jd_ut) {
  const ChartState& s = f.state;
  for (int body = 0; body <= 11; ++body) {
    SCOPED_TRACE(body);
    EXPECT_EQ(s.BodyLongitude[body + 1].Number(), LibraryLongitude(f.real, body, jd_ut));
  }
  double ketu = LibraryLongitude(f.real, 11, jd_ut) + 180;
  if (ketu > 360) ketu -= 360;
  EXPECT_EQ(s.BodyLongitude[13].Number(), ketu);
  EXPECT_EQ(s.BodyLongitude[15].Number(), LibraryLongitude(f.real, 12, jd_ut));  // Lilith
  EXPECT_EQ(s.BodyLongitude[17].Number(), LibraryLongitude(f.real, 13, jd_ut));  // Druj
  for (int body : {14, 16}) {
    const double point = s.BodyLongitude[body].Number();
    EXPECT_TRUE(point >= 0 && point < 360) << body << ": " << point;
  }

  const std::vector<std::string>& out = f.view.out_lines;
  ASSERT_EQ(out.size(), 17u);
  EXPECT_EQ(out, ChartListing(s));
  const double sun = LibraryLongitude(f.real, 0, jd_ut);
  EXPECT_EQ(out[0], "Sun " + FormatDegMinSec(sun) + " " + SignAbbreviation(SignOfLongitude(sun)));
}

TEST(FixtureCharts, APlainPassStoresTheLibrarysChartOfTheGreenwichMoment) {
  for (const FixtureChart& c : kCharts) {
    SCOPED_TRACE(c.name);
    RealLibraryPass f(c);
    f.Run();
    ASSERT_TRUE(f.view.messages.empty());
    ExpectPlainChartAt(f, f.real.julday(c.g_year, c.g_month, c.g_day, c.g_hour, 1));
  }
}

// The interpretation that follows works on these bodies and adds the houses
// of the birth moment at the typed place.
TEST(FixtureCharts, TheInterpretationThatFollowsHasTheHousesOfTheBirthPlace) {
  for (const FixtureChart& c : kCharts) {
    SCOPED_TRACE(c.name);
    RealLibraryPass f(c);
    f.Run();
    const double sun = f.state.BodyLongitude[1].Number();
    f.SetMode(1);
    f.Run();
    EXPECT_EQ(f.state.BodyLongitude[1].Number(), sun);
    double cusp[13] = {};
    double ascmc[10] = {};
    f.real.houses(f.real.julday(c.g_year, c.g_month, c.g_day, c.g_hour, 1), c.latitude, c.longitude, 'P', cusp, ascmc);
    for (int house = 1; house <= 12; ++house) {
      SCOPED_TRACE(house);
      EXPECT_NEAR(f.state.HouseCusp[house], cusp[house], 1e-9);
    }
  }
}

// Beyond the polar circles Placidus has no solution: the interpretation's
// houses are Porphyry's, running forward from the ascendant, and the main
// window says so in one line, in the language of the run; elsewhere it says
// nothing of the houses.
TEST(FixtureCharts, BeyondThePolarCirclesTheWindowSaysThePorphyryHousesAreShown) {
  const std::string russian = "Дома Плацидуса на этой широте не строятся: показаны дома Порфирия.";
  const std::string english = "No Placidus houses at this latitude: Porphyry houses are shown.";
  const struct {
    const char* lat;
    const char* lat_min;
    bool polar;
  } kPlaces[] = {{"89", "45", true}, {"-89", "-45", true}, {"-67", "-30", true}, {"64", "34", false}};
  for (const auto& place : kPlaces)
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::string(place.lat) + " " + place.lat_min + " language " + std::to_string(language));
      RealLibraryPass f(kCharts[0]);
      f.TypePlace(place.lat, place.lat_min, "30", "19");
      f.state.Language = static_cast<int16_t>(language);
      f.Run();
      f.SetMode(1);
      f.Run();
      const std::vector<std::string>& lines = f.view.main_lines;
      const std::string& notice = language == 1 ? english : russian;
      EXPECT_EQ(std::count(lines.begin(), lines.end(), notice), place.polar ? 1 : 0);
      EXPECT_EQ(std::count(lines.begin(), lines.end(), language == 1 ? russian : english), 0);
      double turn = 0;
      for (int house = 1; house <= 12; ++house) {
        const double arc = std::fmod(f.state.HouseCusp[house % 12 + 1] - f.state.HouseCusp[house] + 360, 360);
        EXPECT_GT(arc, 0) << house;
        EXPECT_LT(arc, 180) << house;
        turn += arc;
      }
      EXPECT_NEAR(turn, 360, 1e-9);
    }
}

TEST(FixtureCharts, AChartWithNoTimeTypedIsANoonChart) {
  RealLibraryPass f(kCharts[0]);
  f.view.fields[MainField::tm] = "";
  f.view.fields[MainField::minm] = "";
  f.Run();
  ExpectPlainChartAt(f, f.real.julday(1850, 7, 14, 12.0, 1));
}

}  // namespace
}  // namespace zorvic::testing
