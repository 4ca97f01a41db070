#pragma once
// A candidate chart for scoring tests, its log in a fresh folder, and the
// log read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/body_numbers.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"
#include "rectification/scoring/candidate_scoring.h"

namespace zorvic {
using namespace scoring;

// Cusps 1..12. Their signs: cusp 5 Aquarius (day ruler Uranus; its degree 310
// is 2 modulo 14: Venus), cusp 7 Aries (day ruler Mars, night ruler Pluto),
// cusp 8 Gemini (Mercury, Proserpina), cusp 9 Cancer (Rara, Neptune).
inline constexpr double kFixtureCusps[12] = {190.25, 220, 250, 280, 310, 340, 10.25, 62, 95, 100, 130, 160};
inline constexpr int kDayHouse = 10, kNightHouse = 3;  // houses of the Sun

struct CandidateFixture {
  CandidateFixture() {
    SetReportDecimalSeparator(".");
    FillConstantTables(s);
    for (int k = 1; k <= 12; ++k) s.HouseCusp[k] = kFixtureCusps[k - 1];
    s.HourOrHarmonic = 6.5;
    s.HouseOfPoint = static_cast<int16_t>(kDayHouse);
    s.BodyLongitude[kSun] = 100.0;  // in Cancer: the Rara rules its sign
    s.OrbLimit = 1;
    s.Ruler7 = kMars;
  }

  // An event of the kind, with or without a known day.
  void StoreEvent(int kind, bool day_known) {
    s.EventEntered[kind] = true;
    s.EventDirected[kind][10] = 250.0;
    s.EventDirected[kind][11] = 6.0;
    s.EventDirected[kind][12] = day_known ? 14.0 : 0.0;
  }

  // The log as lines, back from cp1251; the last CR LF ends the last line.
  std::vector<std::string> LogLines() const {
    std::string bytes;
    if (!ReadBytes(folder.path() / "variant.doc", bytes, Links::kFollowed).ok()) return {};
    std::vector<std::string> lines;
    const std::string text = FromCp1251(bytes);
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the log ends inside a line";
    return lines;
  }

  std::unique_ptr<ChartState> state_owner = std::make_unique<ChartState>();
  ChartState& s = *state_owner;
  TestFolder folder;
  CandidateScoring scoring{s, folder.path()};
};

class ScoringTest : public ::testing::Test, protected CandidateFixture {};

// The line of an award at the fixture's hour 6.5 and ascendant 190.25.
inline std::string AwardLine(bool english, int score) {
  const std::string points = " " + std::to_string(score) + " ";
  return english ? "TIME  6.5      ASCENDANT 190.25  BALLS= " + points : "Время 6.5 Acцендент 190.25  Баллы= " + points;
}

}  // namespace zorvic
