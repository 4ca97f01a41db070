#pragma once
// A fresh chart state with a fake main window and a fake library, for tests
// of the calculation steps.

#include <memory>
#include <string>

#include "core/chart/testing/fake_ephemeris_library.h"
#include "core/chart/testing/fake_main_view.h"
#include "core/state/chart_state.h"
#include "platform/numtext/numtext.h"

namespace zorvic::testing {

// Report lines written with "." for as long as it lives, whatever the
// locale of the test run.
class PinnedReportSeparator {
 public:
  explicit PinnedReportSeparator(std::string separator = ".") : saved_(ReportDecimalSeparator()) {
    SetReportDecimalSeparator(std::move(separator));
  }
  ~PinnedReportSeparator() { SetReportDecimalSeparator(saved_); }
  PinnedReportSeparator(const PinnedReportSeparator&) = delete;
  PinnedReportSeparator& operator=(const PinnedReportSeparator&) = delete;

 private:
  std::string saved_;
};

struct ChartFixture {
  ChartFixture() { state.CalendarFlag = static_cast<int16_t>(103); }

  // The birth date as the pass holds it after reading the date fields.
  void SetBirthDate(int year, int month, int day) {
    state.BirthYear = static_cast<int16_t>(year);
    state.BirthMonth = static_cast<int16_t>(month);
    state.BirthDay = static_cast<int16_t>(day);
  }

  PinnedReportSeparator separator;
  std::unique_ptr<ChartState> owned_state = std::make_unique<ChartState>();
  ChartState& state = *owned_state;
  FakeMainView view;
  FakeEphemerisLibrary library;
};

}  // namespace zorvic::testing
