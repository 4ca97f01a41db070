#include "core/chart/date_time_steps.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/chart/birth_date.h"
#include "core/chart/body_positions.h"
#include "core/chart/house_lookup.h"
#include "core/state/ayanamsa.h"
#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

constexpr const char* kDateMessages[] = {"Illegal Date1", "Illegal Date2", "Illegal Date3", "Illegal Date4"};
// The pass ends and the program goes on with everything typed, so the
// message says what to do now rather than to leave the program.
constexpr const char* kNoTimeRussian =
    "Вы не ввели время рождения. Введите его, пожалуйста, и снова нажмите 'Рассчитать'.";
constexpr const char* kNoTimeEnglish = "Input hour of birth. Then press 'Calculate' again.";

// The local time as the pass takes it: in express mode its leading number.
std::string LocalTimeText(const ChartState& state, const MainView& view) {
  const std::string typed = view.FieldText(MainField::tm);
  if (state.ExpressMode.Number() == 1) return PlainNumber(ReadTypedNumber(typed));
  return typed;
}

// The Greenwich hour without minutes: the local time less the zone
// difference when a local time is given, else the Greenwich hour field.
// Each field is read by its leading number, as the pass checks them.
double GreenwichHourOfFields(const std::string& local_time, const MainView& view) {
  if (IsBlankText(local_time)) return FieldNumber(view, MainField::hour);
  return ReadTypedNumber(local_time) - FieldNumber(view, MainField::dif);
}

bool NoTimeTyped(const std::string& local_time, const MainView& view) {
  return IsBlankText(local_time) && IsBlankText(view.FieldText(MainField::hour));
}

double IntervalMidpoint(const ChartState& s) {
  const double start = s.IntervalStart.Number();
  return start + (s.IntervalEnd.Number() - start) / 2;
}

}  // namespace

double CoordinateOfFields(std::string_view degrees, std::string_view minutes) {
  const std::optional<LeadingNumber> whole = TryReadTypedNumber(degrees);
  const double part = ReadTypedNumber(minutes) / 60;
  if (!whole) return part;
  if (whole->negative) return whole->value - std::fabs(part);
  if (whole->value == 0) return part;
  return whole->value + std::fabs(part);
}

// In the order ComputeGreenwichTime takes the steps, so that the hour is
// the same number to the last bit.
BirthMoment PlainPassMoment(const BirthData& data) {
  CivilDate date{static_cast<int16_t>(data.year), static_cast<int16_t>(data.month), static_cast<int16_t>(data.day)};
  double hour = kHourOfNoTime;
  if (data.local_hour) {
    double greenwich = *data.local_hour - data.zone;
    if (greenwich < 0) {
      greenwich = greenwich + 24;
      date.day = static_cast<int16_t>(date.day - 1);
      date = StepBackOneDay(date);
    }
    hour = greenwich + data.minutes / 60;
  } else if (data.greenwich_hour) {
    hour = *data.greenwich_hour + data.minutes / 60;
  }
  return {date.year, date.month, date.day, hour};
}

BirthMoment DateTimeSteps::GreenwichBirthMoment() const {
  const ChartState& s = state_;
  const double mode = Mode(s);
  const std::string local_time = LocalTimeText(s, view_);
  double hour = 0;
  if (mode == 2) {
    hour = IntervalMidpoint(s) - FieldNumber(view_, MainField::dif);
  } else if (NoTimeTyped(local_time, view_)) {
    hour = HourInPlaceOfNone(s).Number();
  } else {
    hour = GreenwichHourOfFields(local_time, view_) + FieldNumber(view_, MainField::minm) / 60;
  }
  return {s.BirthYear, s.BirthMonth, s.BirthDay, hour};
}

bool DateTimeSteps::CheckBirthDate() {
  ChartState& s = state_;
  view_.ClearOut();
  BodyPositions(s, view_, library_).CalcPlanetsAt(GreenwichBirthMoment());

  const bool failed[] = {s.DateCheckResult.Number() != 0, s.BirthMonth > 12, s.BirthYear > 3000,
                         s.BirthDay > 31 || s.BirthDay < 1};
  for (int i = 0; i < 4; ++i) {
    if (!failed[i]) continue;
    view_.ShowMessage(kDateMessages[i]);
    return false;
  }

  const auto day_number = static_cast<int64_t>(std::floor(s.JulianDayUt.Number() + 1.5));
  s.ChartWorkInt = static_cast<int16_t>((day_number % 7 + 7) % 7);
  view_.PrintMain("dned" + ReportItem(s.ChartWorkInt));

  s.Ayanamsa = AyanamsaOfYear(s.BirthYear);
  s.SavedBirthYear = s.BirthYear;
  s.SavedBirthMonth = s.BirthMonth;
  s.SavedBirthDay = s.BirthDay;
  return true;
}

void DateTimeSteps::AddCoordinateMinutes() {
  ChartState& s = state_;
  s.GeoLatitude = CoordinateOfFields(view_.FieldText(MainField::geolat), view_.FieldText(MainField::latmin));
  s.GeoLongitude = CoordinateOfFields(view_.FieldText(MainField::geolon), view_.FieldText(MainField::lonmin));
}

bool DateTimeSteps::ComputeGreenwichTime() {
  ChartState& s = state_;
  const double mode = Mode(s);
  if (s.ExpressMode.Number() == 1) view_.SetFieldText(MainField::tm, LocalTimeText(s, view_));
  const std::string local_time = view_.FieldText(MainField::tm);
  if (IsBlankText(local_time) && mode == 1) {
    view_.ShowMessage(Russian(s) ? kNoTimeRussian : kNoTimeEnglish);
    return false;
  }
  s.BirthHour = GreenwichHourOfFields(local_time, view_);
  // A rectification keeps the date it scans from up to its result: each
  // candidate steps back by its own Greenwich hour instead.
  if (s.BirthHour.Number() < 0) {
    s.BirthHour = s.BirthHour.Number() + 24;
    if (mode != 2) {
      s.BirthDay = static_cast<int16_t>(s.BirthDay - 1);
      s.SavedBirthDay = s.BirthDay;
      if (FlagValue(s, kDayStepBackDone) != 1) {
        BirthDate(s).StepBackOneDay();
        SetFlag(s, kDayStepBackDone, 1);
      }
    }
  }
  s.BirthMinute = FieldNumber(view_, MainField::minm);
  s.HourOrHarmonic = s.BirthHour.Number() + s.BirthMinute.Number() / 60;
  // No time typed at all: CalcBodyPositions puts its default hour in.
  if (NoTimeTyped(local_time, view_)) s.HourOrHarmonic.Clear();
  if (mode == 2) s.HourOrHarmonic = IntervalMidpoint(s);
  return true;
}

bool DateTimeSteps::ComputeBirthCusps() {
  ChartState& s = state_;
  if (Mode(s) <= 0) return true;
  const BirthMoment moment{s.BirthYear, s.BirthMonth, s.BirthDay, s.HourOrHarmonic.Number()};
  s.JulianDayUt = time_.HouseJulianDay(time_.ChartJulianDay(moment));
  return StorePlacidusCusps(s, library_, s.JulianDayUt.Number());
}

}  // namespace zorvic
