#include "core/ephemeris/kelvora_binding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
void Throw(const std::string& message) { throw LibraryFailure(message); }

std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const LibraryFailure& e) {
    return e.what();
  }
  return "";
}

TEST(KelvoraBinding, CallsTheRealLibrary) {
  zorvic::kvr::Library lib(KELVORA_LIBRARY, Throw);
  EXPECT_EQ(lib.julday(2000, 1, 1, 12.0, 1), 2451545.0);
  double jd = 0.0;
  EXPECT_EQ(lib.date_conversion(2000, 2, 30, 0.0, 'g', &jd), -1);
  int y, m, d;
  double h;
  lib.revjul(2451545.25, 1, &y, &m, &d, &h);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
  EXPECT_DOUBLE_EQ(h, 18.0);
  EXPECT_NEAR(lib.deltat(2451544.5) * 86400.0, 63.83, 0.01);
  double cusp[13], ascmc[10];
  EXPECT_EQ(lib.houses(2451545.0, 55.75, 37.62, 'P', cusp, ascmc), 0);
  EXPECT_EQ(cusp[1], ascmc[0]);
  double xx[6];
  char serr[256] = {};
  EXPECT_GE(lib.calc(2451545.0, 0, 258, xx, serr), 0) << serr;
  EXPECT_NEAR(xx[0], 280.37, 0.01);  // the apparent Sun at J2000.0
  char name[20];
  EXPECT_STREQ(lib.get_planet_name(1, name), "Moon");
}

TEST(KelvoraBinding, MissingLibraryIsReportedByPathAtTheFirstCall) {
  const std::string path = "/nonexistent-folder/libkvrdll32.so";
  zorvic::kvr::Library lib(path, Throw);
  const std::string message = FailureOf([&] { lib.deltat(2451545.0); });
  EXPECT_NE(message.find(path), std::string::npos) << message;
}

TEST(KelvoraBinding, MissingEntryPointIsReportedByNameWhenFirstCalled) {
  zorvic::kvr::Library lib(KELVORA_PARTIAL_LIBRARY, Throw);
  EXPECT_EQ(lib.julday(2000, 1, 1, 0.0, 1), 42.0);
  EXPECT_EQ(lib.deltat(0.0), 0.5);
  double cusp[13], ascmc[10];
  const std::string message = FailureOf([&] { lib.houses(0.0, 0.0, 0.0, 'P', cusp, ascmc); });
  EXPECT_NE(message.find("kvr_houses"), std::string::npos) << message;
  EXPECT_NE(message.find(KELVORA_PARTIAL_LIBRARY), std::string::npos) << message;
  EXPECT_EQ(lib.julday(2000, 1, 1, 0.0, 1), 42.0);
}

TEST(KelvoraBindingDeathTest, DefaultHandlerPrintsAndExitsWithStatusOne) {
  EXPECT_EXIT(
      {
        zorvic::kvr::Library lib("/nonexistent-folder/libkvrdll32.so", nullptr);
        lib.julday(2000, 1, 1, 0.0, 1);
      },
      testing::ExitedWithCode(1), "nonexistent-folder/libkvrdll32.so");
  EXPECT_EXIT(
      {
        zorvic::kvr::SetFailureHandler([](const std::string& m) { std::fprintf(stderr, "shown: %s\n", m.c_str()); });
        zorvic::kvr::deltat(2451545.0);  // no library beside the test program
      },
      testing::ExitedWithCode(1), "shown: .*libkvrdll32.so");
}

TEST(KelvoraBinding, DefaultPathIsBesideTheRunningProgram) {
  const std::string path = zorvic::kvr::DefaultLibraryPath();
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  EXPECT_EQ(path.substr(folder.size()), "libkvrdll32.so");
  EXPECT_EQ(folder, std::string(TEST_PROGRAM_FOLDER) + "/");
}

}  // namespace
