#include "core/pass/birth_fields_check.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/chart/date_time_steps.h"
#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

struct Line {
  const char* russian;
  const char* english;
};

// When an empty field stands for something: minutes of 0, a zone of 0, no
// local time, no Greenwich time.
enum class Empty { Refused, Allowed };

// How a field's text is taken: the fields the window rewrites show their
// number by the time the pass reads them, so their leading number is what
// the user sees; the others keep their text, which must be the number.
enum class Reading { Leading, Alone, Whole };

struct NumberField {
  MainField field;
  Empty empty;
  Reading reading;
  FieldName name;
};

// In the order the fields are typed.
// clang-format off
constexpr NumberField kNumberFields[] = {
    {MainField::Day, Empty::Refused, Reading::Whole, {"Число", "Day"}},
    {MainField::Month, Empty::Refused, Reading::Whole, {"Месяц", "Month"}},
    {MainField::Year, Empty::Refused, Reading::Whole, {"Год", "Year"}},
    {MainField::tm, Empty::Allowed, Reading::Leading, {"Местное время, часы", "Local time, hour"}},
    {MainField::minm, Empty::Allowed, Reading::Leading, {"Местное время, минуты", "Local time, minutes"}},
    {MainField::dif, Empty::Allowed, Reading::Leading, {"Разница с Гринвичем", "Difference with Greenwich"}},
    {MainField::hour, Empty::Allowed, Reading::Alone, {"Время по Гринвичу, часы", "Time on Greenwich, hour"}},
    {MainField::minute, Empty::Allowed, Reading::Alone, {"Время по Гринвичу, минуты", "Time on Greenwich, minutes"}},
    {MainField::geolat, Empty::Refused, Reading::Alone, {"Широта, градусы", "Latitude, degrees"}},
    {MainField::latmin, Empty::Allowed, Reading::Leading, {"Широта, минуты", "Latitude, minutes"}},
    {MainField::geolon, Empty::Refused, Reading::Alone, {"Долгота, градусы", "Longitude, degrees"}},
    {MainField::lonmin, Empty::Allowed, Reading::Leading, {"Долгота, минуты", "Longitude, minutes"}},
};
// clang-format on

constexpr Line kLatitudeRange{"Широта лежит в пределах от -90 до 90 градусов: исправьте её, пожалуйста.",
                              "The latitude lies between -90 and 90 degrees: please correct it."};
constexpr Line kLongitudeRange{"Долгота лежит в пределах от -180 до 180 градусов: исправьте её, пожалуйста.",
                               "The longitude lies between -180 and 180 degrees: please correct it."};
constexpr Line kZoneRange{"Разница с Гринвичем лежит в пределах от -14 до 14 часов: исправьте её, пожалуйста.",
                          "The difference with Greenwich lies between -14 and 14 hours: please correct it."};
constexpr Line kYears{"Программа рассчитывает годы от -1000 до 3000: введите, пожалуйста, год в этих пределах.",
                      "The program covers the years -1000 to 3000: please enter a year within them."};

constexpr Line kLocalHourRange{
    "Число в поле 'Местное время, часы' лежит в пределах от 0 до 24: исправьте его, пожалуйста.",
    "The field 'Local time, hour' takes a number from 0 to 24: please correct it."};
constexpr Line kLocalMinutesRange{
    "Число в поле 'Местное время, минуты' лежит в пределах от 0 до 59: исправьте его, пожалуйста.",
    "The field 'Local time, minutes' takes a number from 0 to 59: please correct it."};
constexpr Line kMinutesAfterLastHour{
    "При 24 часах в поле 'Местное время, минуты' допустим только 0: исправьте, пожалуйста, время.",
    "With 24 hours the field 'Local time, minutes' takes only 0: please correct the time."};
constexpr Line kLatitudeMinutesRange{
    "Число в поле 'Широта, минуты' лежит между -60 и 60: исправьте его, пожалуйста.",
    "The field 'Latitude, minutes' takes a number between -60 and 60: please correct it."};
constexpr Line kLongitudeMinutesRange{
    "Число в поле 'Долгота, минуты' лежит между -60 и 60: исправьте его, пожалуйста.",
    "The field 'Longitude, minutes' takes a number between -60 and 60: please correct it."};

constexpr double kLastHour = 24;
constexpr double kLastMinute = 59;
constexpr double kMinutesInDegree = 60;
constexpr double kLargestLatitude = 90;
constexpr double kLargestLongitude = 180;
constexpr double kLargestZone = 14;

// The Greenwich time is read only by a plain chart without a local time:
// an interpretation then has no birth time, a rectification scans its
// interval.
bool IsRead(MainField field, const ChartState& state, const MainView& view) {
  const bool greenwich = field == MainField::hour || field == MainField::minute;
  return !greenwich || (Mode(state) < 1 && !LocalTimeTyped(view));
}

bool Holds(const NumberField& f, std::string_view text) {
  if (f.reading == Reading::Leading) return TryReadTypedNumber(text).has_value();
  return HoldsOneNumber(text, f.reading == Reading::Whole);
}

std::optional<std::string> FieldWithoutNumber(const ChartState& state, const MainView& view) {
  for (const NumberField& f : kNumberFields) {
    const std::string text = view.FieldText(f.field);
    if (!IsRead(f.field, state, view) || (f.empty == Empty::Allowed && IsBlankText(text))) continue;
    if (!Holds(f, text)) return AskForNumberLine(f.name, f.reading == Reading::Whole, English(state));
  }
  return std::nullopt;
}

// In the order of the fields; minutes before their degrees, whose range
// they would otherwise seem to break.
const Line* ValueBeyondRange(const MainView& view) {
  auto field = [&view](MainField f) { return view.FieldText(f); };
  auto number = [&view](MainField f) { return FieldNumber(view, f); };
  auto within = [](double value, double low, double high) { return value >= low && value <= high; };
  if (RoundToInt16(number(MainField::Year)) < kFirstYear) return &kYears;
  const double minutes = number(MainField::minm);
  if (LocalTimeTyped(view)) {
    const double hour = number(MainField::tm);
    if (!within(hour, 0, kLastHour)) return &kLocalHourRange;
    if (hour == kLastHour && minutes != 0) return &kMinutesAfterLastHour;
  }
  if (!within(minutes, 0, kLastMinute)) return &kLocalMinutesRange;
  if (!(std::fabs(number(MainField::dif)) <= kLargestZone)) return &kZoneRange;
  if (!(std::fabs(number(MainField::latmin)) < kMinutesInDegree)) return &kLatitudeMinutesRange;
  if (!(std::fabs(CoordinateOfFields(field(MainField::geolat), field(MainField::latmin))) <= kLargestLatitude))
    return &kLatitudeRange;
  if (!(std::fabs(number(MainField::lonmin)) < kMinutesInDegree)) return &kLongitudeMinutesRange;
  if (!(std::fabs(CoordinateOfFields(field(MainField::geolon), field(MainField::lonmin))) <= kLargestLongitude))
    return &kLongitudeRange;
  return nullptr;
}

}  // namespace

bool RefuseBirthFields(const ChartState& state, MainView& view) {
  std::optional<std::string> refusal = FieldWithoutNumber(state, view);
  if (!refusal) {
    const Line* line = ValueBeyondRange(view);
    if (!line) return false;
    refusal = English(state) ? line->english : line->russian;
  }
  // The bodies listed are of the last chart, not of the data now typed.
  view.ClearOut();
  view.PrintMain(*refusal);
  return true;
}

}  // namespace zorvic
