#pragma once
// A calculation pass over a fresh chart state, the fake window, the fake
// library or a given one, and the traced hooks, with the birth data of one
// person typed in.

#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/pass/calculation_pass.h"
#include "core/pass/pass_trace.h"
#include "core/pass/tracing_pass_hooks.h"
#include "core/state/run_flags.h"

namespace zorvic::testing {

struct PassFixture : ChartFixture {
  explicit PassFixture(EphemerisLibrary* other_library = nullptr)
      : used_library(other_library ? *other_library : library) {
    TypeBirthData("1965", "12", "5", "10", "30", "3");
    TypePlace("55", "45", "37", "37");
    view.interval = {{IntervalField::Text1, "00"},
                     {IntervalField::Text2, "24"},
                     {IntervalField::Text3, "00"},
                     {IntervalField::Text4, "00"}};
    // A rectification has an event to score; a case that needs none clears it.
    state.EventEntered[1] = true;
  }

  // What the fields' change handlers leave: the texts and the date values.
  void TypeBirthData(const std::string& year, const std::string& month, const std::string& day,
                     const std::string& local_time, const std::string& minutes, const std::string& zone) {
    view.fields[MainField::Year] = year;
    view.fields[MainField::Month] = month;
    view.fields[MainField::Day] = day;
    view.fields[MainField::tm] = local_time;
    view.fields[MainField::minm] = minutes;
    view.fields[MainField::dif] = zone;
    state.BirthYear = static_cast<int16_t>(std::stoi(year));
    state.BirthMonth = static_cast<int16_t>(std::stoi(month));
  }
  void TypePlace(const std::string& lat, const std::string& lat_min, const std::string& lon,
                 const std::string& lon_min) {
    view.fields[MainField::geolat] = lat;
    view.fields[MainField::latmin] = lat_min;
    view.fields[MainField::geolon] = lon;
    view.fields[MainField::lonmin] = lon_min;
  }

  // The command handlers' part of the state.
  void SetMode(int mode) { SetFlag(state, kMode, static_cast<int16_t>(mode)); }
  void ChooseSex(int sex) { state.Sex = static_cast<int16_t>(sex); }

  const std::vector<std::string>& Run() {
    pass.Compute_Click();
    return trace.entries();
  }

  EphemerisLibrary& used_library;
  PassTrace trace;
  TracingPassHooks hooks{state, trace};
  CalculationPass pass{state, view, used_library, hooks, &trace};
};

}  // namespace zorvic::testing
