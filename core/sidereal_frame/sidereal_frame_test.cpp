#include "core/sidereal_frame/sidereal_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zorvic {
namespace {

struct SiderealTest : ::testing::Test {
  std::unique_ptr<ChartState> owned = std::make_unique<ChartState>();
  ChartState& state = *owned;
  SiderealFrame frame{state};
};

TEST_F(SiderealTest, AyanamsaGrowsBy50Point33333SecondsAYearFromTheYear300) {
  const struct {
    int year;
    double ayanamsa;
    // clang-format off
  } cases[] = {
      {1950, 1650 * 50.33333 / 3600},  // 23.0694429166...
      {300, 0},
      {2000, 1700 * 50.33333 / 3600},
      {1750, 1450 * 50.33333 / 3600},
      {200, -100 * 50.33333 / 3600},
  };
  // clang-format on
  for (const auto& c : cases) {
    state.BirthYear = static_cast<int16_t>(c.year);
    frame.ComputeAyanamsa();
    EXPECT_DOUBLE_EQ(state.Ayanamsa, c.ayanamsa) << c.year;
  }
  state.BirthYear = 1950;
  frame.ComputeAyanamsa();
  EXPECT_NEAR(state.Ayanamsa, 23.0694429166667, 1e-12);
}

TEST_F(SiderealTest, WholeSignHousesFromTheSiderealAscendant) {
  const struct {
    double ascendant, ayanamsa;
    int first_sign;
    // clang-format off
  } cases[] = {
      {10, 23.07, 12},   // 346.93: Pisces
      {23.07, 23.07, 1}, // exactly 0 Aries
      {53.0, 23.07, 1},  // 29.93
      {53.07, 23.07, 2},
      {100, 0, 4},
      {359.5, -1, 1},    // 360.5 before the year 300: Aries, not a thirteenth sign
  };
  // clang-format on
  for (const auto& c : cases) {
    state.HouseCusp[1] = c.ascendant;
    state.Ayanamsa = c.ayanamsa;
    frame.ComputeHouseSigns();
    for (int house = 1; house <= 12; ++house)
      EXPECT_EQ(state.HouseSign[house], (c.first_sign + house - 2) % 12 + 1) << c.ascendant << " house " << house;
  }
}

TEST_F(SiderealTest, HouseStartsFollowHouseStartOneOnlyWhereAsked) {
  state.HouseCusp[1] = 10;
  state.Ayanamsa = 23.07;
  const struct {
    int first_start;
    std::vector<int> starts;  // houses 1..12
    // clang-format off
  } cases[] = {
      {0, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}},
      {300, {300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
  };
  // clang-format on
  for (const auto& c : cases) {
    state.HouseStart[1] = static_cast<int16_t>(c.first_start);
    frame.ComputeHouseSignsAndStarts();
    for (int house = 1; house <= 12; ++house) EXPECT_EQ(state.HouseStart[house], c.starts[house - 1]) << house;
    EXPECT_EQ(state.HouseStart[13], 0);  // only MarkPagBodies repeats house 1 there
  }
  state.HouseStart[1] = 90;
  frame.ComputeHouseSigns();
  EXPECT_EQ(state.HouseStart[2], 330);  // as the step with starts left it
  EXPECT_EQ(state.HouseSign[1], 12);
}

TEST_F(SiderealTest, WholeSignHouseStartsBeginAtTheSignOfHouseOneAndThirteenRepeatsIt) {
  const struct {
    int first_sign;
    std::vector<int> starts;  // houses 1..13
    // clang-format off
  } cases[] = {
      {1, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0}},
      {11, {300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
      {12, {330, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}},
  };
  // clang-format on
  for (const auto& c : cases) {
    state.HouseSign[1] = static_cast<int16_t>(c.first_sign);
    WholeSignHouseStarts(state);
    for (int house = 1; house <= 13; ++house)
      EXPECT_EQ(state.HouseStart[house], c.starts[house - 1]) << "sign " << c.first_sign << " house " << house;
  }
}

TEST_F(SiderealTest, SiderealLongitudesOfBodiesOneToThirteen) {
  state.Ayanamsa = 23.07;
  const std::pair<int, double> cases[] = {{1, 10.0}, {2, 100.0}, {12, 23.07}, {13, 360.0}, {7, 0.0}};
  for (const auto& [body, longitude] : cases) state.BodyLongitude[body] = longitude;
  state.BodyLongitude[14] = 50.0;
  state.SiderealLongitude[14] = -1;
  state.HouseCusp[1] = 20;
  state.HouseStart[1] = 60;
  frame.ComputeSiderealFrame();
  EXPECT_NEAR(state.SiderealLongitude[1], 346.93, 1e-9);
  EXPECT_NEAR(state.SiderealLongitude[2], 76.93, 1e-9);
  EXPECT_EQ(state.SiderealLongitude[12], 0.0);
  EXPECT_NEAR(state.SiderealLongitude[13], 336.93, 1e-9);
  EXPECT_NEAR(state.SiderealLongitude[7], 336.93, 1e-9);
  EXPECT_EQ(state.SiderealLongitude[14], -1);  // beyond the thirteen
  EXPECT_EQ(state.HouseSign[1], 12);           // then the house signs
  EXPECT_EQ(state.HouseStart[2], 0);           // without the starts
}

// Bodies 1..13 each in a sign of their own but Ketu (with Saturn in Libra),
// none within 9 degrees of the Sun; the ayanamsa 0, so the signs are the
// tropical ones: Sun Ar, Rara Ta, Mercury Ge, Venus Ca, Mars Le, Jupiter Vi,
// Saturn Li, Uranus Sc, Neptune Sa, Pluto Cp, Chiron Aq, Rahu Pi, Ketu Li.
struct MarkCase {
  const char* what;
  std::vector<std::pair<int, double>> moved;                                            // body, longitude
  int mercury_sign = 0, venus_sign = 0, jupiter_sign = 0, rara_sign = 0, sun_sign = 0;  // 0: unset
  bool rara_pag = false;
  bool rara_dob = false;
  std::set<int> marked;
};

TEST_F(SiderealTest, MarkPagBodiesInItsSixPasses) {
  // clang-format off
  const MarkCase cases[] = {
      {"nothing stored, nothing near the Sun", {}, 0, 0, 0, 0, 0, false, false, {}},
      {"8.99 degrees from the Sun", {{2, 23.99}, {8, 6.01}}, 0, 0, 0, 0, 0, false, false, {2, 8}},
      {"exactly 9 degrees", {{2, 24.0}, {8, 6.0}}, 0, 0, 0, 0, 0, false, false, {}},
      {"the Sun on the other side of 0 Aries", {{1, 359.0}, {3, 2.0}, {4, 352.5}}, 0, 0, 0, 0, 0, false, false,
       {3, 4}},
      {"Mercury by Mars", {}, 5, 0, 0, 0, 0, false, false, {3}},
      {"Mercury by Saturn and Ketu", {}, 7, 0, 0, 0, 0, false, false, {3}},
      {"Mercury by the Sun", {}, 1, 0, 0, 0, 0, false, false, {3}},
      {"Mercury not by Uranus", {}, 8, 0, 0, 0, 0, false, false, {}},
      {"Mercury not by itself", {}, 3, 0, 0, 0, 0, false, false, {}},
      {"Mercury by a combust kind Rara", {}, 2, 0, 0, 0, 0, true, true, {2, 3}},
      {"Mercury not by a combust Rara that is not kind", {}, 2, 0, 0, 0, 0, true, false, {2}},
      {"Mercury not by a kind Rara that is not combust", {}, 2, 0, 0, 0, 0, false, true, {}},
      {"Mercury by a kind Rara made combust in the same pass", {{1, 25.0}, {2, 31.0}}, 2, 0, 0, 0, 0, false,
       true, {2, 3}},
      {"Mercury not by a Rara marked only by its own sign rule later", {}, 2, 0, 0, 5, 0, false, true, {2}},
      {"Venus by Saturn", {}, 0, 7, 0, 0, 0, false, false, {4}},
      {"Venus not by the Rara", {}, 0, 2, 0, 0, 0, true, true, {2}},
      {"Venus not by Chiron", {}, 0, 11, 0, 0, 0, false, false, {}},
      {"Jupiter by Rahu", {}, 0, 0, 12, 0, 0, false, false, {6}},
      {"Jupiter not by Pluto", {}, 0, 0, 10, 0, 0, false, false, {}},
      {"the Rara by the Sun", {}, 0, 0, 0, 1, 0, false, false, {2}},
      {"the Rara not by Neptune", {}, 0, 0, 0, 9, 0, false, false, {}},
      {"the Sun by Mars", {}, 0, 0, 0, 0, 5, false, false, {1}},
      {"the Sun not by itself", {}, 0, 0, 0, 0, 1, false, false, {}},
      {"the Sun by a combust Rara", {}, 0, 0, 0, 0, 2, true, false, {1, 2}},
      {"the Sun by a Rara marked in the pass before", {}, 0, 0, 0, 5, 2, false, false, {1, 2}},
      {"the Sun not by Venus", {}, 0, 0, 0, 0, 4, false, false, {}},
  };
  // clang-format on
  for (const MarkCase& c : cases) {
    auto fresh = std::make_unique<ChartState>();
    ChartState& s = *fresh;
    for (int body = 1; body <= 12; ++body) s.BodyLongitude[body] = 30.0 * (body - 1) + 15;
    s.BodyLongitude[13] = 200.0;
    for (const auto& [body, longitude] : c.moved) s.BodyLongitude[body] = longitude;
    const std::pair<Cell*, int> stored[] = {{&s.MercurySiderealSign, c.mercury_sign},
                                            {&s.VenusSiderealSign, c.venus_sign},
                                            {&s.JupiterSiderealSign, c.jupiter_sign},
                                            {&s.RaraSiderealSign, c.rara_sign},
                                            {&s.SunSiderealSign, c.sun_sign}};
    for (const auto& [cell, sign] : stored)
      if (sign) *cell = static_cast<int16_t>(sign);
    if (c.rara_pag) s.PagMarker[2] = "PAG";
    if (c.rara_dob) s.KindnessMark[2] = "DOB";
    SiderealFrame marks(s);
    marks.ComputeSiderealLongitudes();
    marks.MarkPagBodies();
    std::set<int> marked;
    for (int body = 0; body <= 20; ++body) {
      if (s.PagMarker[body] == "PAG")
        marked.insert(body);
      else
        EXPECT_TRUE(s.PagMarker[body].IsNothing()) << c.what << " body " << body;
    }
    EXPECT_EQ(marked, c.marked) << c.what;
  }
}

TEST_F(SiderealTest, MarksStayAndTheAscendantAndHouseThirteenAreSet) {
  state.PagMarker[8] = "PAG";  // from an earlier pass
  for (int body = 1; body <= 13; ++body) state.BodyLongitude[body] = 100.0 + 20 * body;
  state.BodyLongitude[1] = 100.0;
  state.Ayanamsa = 23.07;
  state.HouseCusp[1] = 10;
  state.HouseStart[1] = 330;
  frame.ComputeSiderealLongitudes();
  frame.MarkPagBodies();
  EXPECT_EQ(state.PagMarker[8], "PAG");
  EXPECT_EQ(state.HouseStart[13], 330);
  EXPECT_NEAR(state.SiderealLongitude[0], 346.93, 1e-9);
  state.HouseCusp[1] = 200;
  frame.MarkPagBodies();
  EXPECT_NEAR(state.SiderealLongitude[0], 176.93, 1e-9);
}

}  // namespace
}  // namespace zorvic
