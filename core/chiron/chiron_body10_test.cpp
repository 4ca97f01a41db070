// The Chiron step over the shipped "chiron.txt" against the library's own
// Chiron (library body 10) at the birth moment.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/chart/testing/chart_fixture.h"
#include "core/chiron/chiron_correction.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

void Throw(const std::string& message) { throw std::runtime_error(message); }

TEST(ShippedChironFile, AgreesWithTheLibrarysChironWithinOneDaysMotion) {
  TestFolder folder;
  fs::copy_file(SHIPPED_CHIRON_FILE, folder / "chiron.txt");
  const fs::path saved = fs::current_path();
  fs::current_path(folder.path());

  kvr::Library library(KELVORA_LIBRARY, Throw);
  testing::ChartFixture f;
  ChironCorrection step(f.state, f.view, library);
  const struct {
    int year, month, day;
    double hour;
    // clang-format off
  } births[] = {
      {1750, 1, 1, 0.0},   {1750, 3, 31, 23.9}, {1751, 4, 20, 6.5},  {1753, 5, 31, 12.0},
      {1756, 2, 29, 18.25}, {1759, 12, 31, 21.0}, {1762, 7, 15, 3.0}, {1765, 10, 1, 9.75},
      {1768, 6, 30, 16.0}, {1770, 7, 11, 23.5},
  };
  // clang-format on
  for (const auto& b : births) {
    f.SetBirthDate(b.year, b.month, b.day);
    f.state.HourOrHarmonic = b.hour;
    f.state.BodyLongitude[11] = -1.0;
    step.CorrectChiron();
    const double corrected = f.state.BodyLongitude[11].Number();
    ASSERT_GE(corrected, 0) << b.year << "-" << b.month << "-" << b.day << ": no record matched";

    const double jd = library.julday(b.year, b.month, b.day, b.hour, 1);
    double xx[6] = {};
    char error[256] = {};
    ASSERT_GE(library.calc(jd + library.deltat(jd), 10, 258, xx, error), 0) << error;
    const double difference = std::fabs(std::remainder(corrected - xx[0], 360.0));
    const double allowed = std::fabs(xx[3]) + 0.5 / 60;
    EXPECT_LE(difference, allowed) << b.year << "-" << b.month << "-" << b.day << " " << b.hour << " h: " << corrected
                                   << " against " << xx[0];
    std::printf("%04d-%02d-%02d %5.2f h: table %.4f, library %.4f: %.2f' apart, one day's motion %.2f'\n", b.year,
                b.month, b.day, b.hour, corrected, xx[0], difference * 60, std::fabs(xx[3]) * 60);
  }
  fs::current_path(saved);
}

}  // namespace
}  // namespace zorvic
