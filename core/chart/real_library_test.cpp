// The chart steps over the ephemeris library that ships with the program.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/chart/body_positions.h"
#include "core/chart/date_time_steps.h"
#include "core/chart/testing/chart_fixture.h"
#include "core/ephemeris/kelvora_binding.h"

namespace zorvic {
namespace {

using testing::ChartFixture;

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class RealLibrary : public ::testing::Test, public ChartFixture {
 protected:
  kvr::Library real{KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); }};
};

TEST_F(RealLibrary, RejectsImpossibleDatesFirstAndNamesTheWeekday) {
  struct Case {
    int year, month, day;
    const char* tm;
    const char* outcome;  // the message, or the weekday line
    // clang-format off
  } cases[] = {
      {1990, 13, 5, "12", "Illegal Date1"}, {1990, 5, 0, "12", "Illegal Date1"},
      {1990, 5, 32, "12", "Illegal Date1"}, {1900, 2, 29, "12", "Illegal Date1"},
      {3001, 5, 5, "12", "Illegal Date3"},  {2000, 2, 29, "12", "dned 2 "},
      {1949, 4, 15, "23", "dned 5 "},       {1685, 3, 31, "12", "dned 6 "},
      {2000, 1, 1, "18", "dned 6 "},
  };
  // clang-format on
  for (const Case& c : cases) {
    ChartFixture f;
    f.SetBirthDate(c.year, c.month, c.day);
    f.view.fields[MainField::tm] = c.tm;
    f.view.fields[MainField::dif] = "0";
    const bool passed = DateTimeSteps(f.state, f.view, real).CheckBirthDate();
    const auto& lines = passed ? f.view.main_lines : f.view.messages;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.outcome) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(RealLibrary, EveryLibraryBodyOfAPlainPassAnswers) {
  const int dates[][3] = {{1685, 3, 31}, {1879, 3, 14}, {1949, 4, 15}, {2040, 12, 31}};
  for (const auto& d : dates) {
    ChartFixture f;
    f.SetBirthDate(d[0], d[1], d[2]);
    f.state.HourOrHarmonic = 9.5;
    BodyPositions(f.state, f.view, real).ComputeLibraryBodies();
    EXPECT_TRUE(f.view.out_lines.empty()) << d[0] << ": " << f.view.out_lines.front();
    for (int k = 1; k <= 17; ++k) {
      EXPECT_FALSE(f.state.BodyName[k].empty());
      EXPECT_LE(f.state.BodyName[k].size(), 9u);
      EXPECT_GE(f.state.BodyLongitude[k].Number(), 0);
      EXPECT_LT(f.state.BodyLongitude[k].Number(), 360);
    }
  }
}

}  // namespace
}  // namespace zorvic
