// The prenatal-epoch test over the ephemeris library that ships with the
// program, whose answers do not depend on what was asked before: passing
// over the moments that cannot match leaves, bit for bit, what looking at
// every moment leaves, over the windows of many candidates of many births.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "core/chart/testing/chart_fixture.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/body_numbers.h"
#include "rectification/epoch/prenatal_epoch.h"

namespace zorvic {
namespace {

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the test leaves for the rest of the pass.
struct Left {
  double score, hour, jd_et, reference, sun, rara;
  int year, month, day;
  std::string pag;
  double cusps[13];
};

Left LeftIn(const ChartState& s) {
  Left l{s.Candidates.back().Score,
         s.HourOrHarmonic.Number(),
         s.JulianDayEt.Number(),
         s.ModeFlags[87].Number(),
         s.BodyLongitudeCopy[kLibrarySun].Number(),
         s.BodyLongitudeCopy[kLibraryRara].Number(),
         s.BirthYear,
         s.BirthMonth,
         s.BirthDay,
         s.PagMarker[kRara].Text(),
         {}};
  for (int k = 0; k <= 12; ++k) l.cusps[k] = s.HouseCuspRaw[k];
  return l;
}

TEST(EpochOverTheLibrary, PassingOverMomentsLeavesWhatEveryMomentLeavesBitForBit) {
  kvr::Library library(KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); });
  testing::FakeMainView view;
  std::mt19937 random(42);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  int windows = 0, matches = 0;
  // Births over three centuries and at the ends of the library's years, at
  // places from the tropics to the polar circles; the candidates of a stretch
  // of a day, one every 0.033 hour, as a scan takes them.
  for (int birth = 0; birth < 16; ++birth) {
    const int year = birth < 2 ? (birth == 0 ? -990 : 2999) : static_cast<int>(uniform(1800, 2100));
    const int month = 1 + static_cast<int>(uniform(0, 12)), day = 1 + static_cast<int>(uniform(0, 28));
    const double latitude = uniform(-68, 68), longitude = uniform(-180, 180);
    const double first_hour = uniform(0, 22);
    view.ephemeris_time = birth % 5 == 4;
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + " at " +
                 std::to_string(latitude));
    for (int n = 0; n < 45; ++n) {
      auto every = std::make_unique<ChartState>();
      ChartState& s = *every;
      s.CalendarFlag = static_cast<int16_t>(103);
      s.GeoLatitude = latitude;
      s.GeoLongitude = longitude;
      s.BirthYear = static_cast<int16_t>(year);
      s.BirthMonth = static_cast<int16_t>(month);
      s.BirthDay = static_cast<int16_t>(day);
      const double hour = first_hour + 0.033 * n;
      s.HourOrHarmonic = hour;
      double cusps[13] = {}, angles[10] = {};
      library.houses(library.julday(year, month, day, hour, 1), latitude, longitude, 'P', cusps, angles);
      for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = cusps[k];
      s.Candidates = {{1, hour, cusps[1]}};
      auto passing = std::make_unique<ChartState>(s);

      PrenatalEpoch all(s, view, library);
      all.LookAtEveryMoment(true);
      all.rect();
      PrenatalEpoch some(*passing, view, library);
      some.rect();

      const Left a = LeftIn(s), b = LeftIn(*passing);
      SCOPED_TRACE(hour);
      EXPECT_EQ(b.score, a.score);
      EXPECT_TRUE(SameBits(b.hour, a.hour)) << b.hour << " " << a.hour;
      EXPECT_TRUE(SameBits(b.jd_et, a.jd_et)) << b.jd_et << " " << a.jd_et;
      EXPECT_TRUE(SameBits(b.reference, a.reference));
      EXPECT_TRUE(SameBits(b.sun, a.sun));
      EXPECT_TRUE(SameBits(b.rara, a.rara));
      EXPECT_EQ(b.year, a.year);
      EXPECT_EQ(b.month, a.month);
      EXPECT_EQ(b.day, a.day);
      EXPECT_EQ(b.pag, a.pag);
      for (int k = 0; k <= 12; ++k) EXPECT_TRUE(SameBits(b.cusps[k], a.cusps[k])) << k;
      ++windows;
      matches += a.score > 1;
      if (HasFailure()) return;
    }
  }
  EXPECT_EQ(windows, 16 * 45);
  EXPECT_GE(matches, 10) << "too few windows matched to show anything";
}

}  // namespace
}  // namespace zorvic
