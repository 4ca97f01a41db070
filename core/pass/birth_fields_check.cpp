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
// local time, no Greenwich hour.
enum class Empty { Refused, Allowed };

struct NumberField {
  MainField field;
  Empty empty;
  Line name;
};

// In the order the fields are typed.
// clang-format off
constexpr NumberField kNumberFields[] = {
    {MainField::Day, Empty::Refused, {"Число", "Day"}},
    {MainField::Month, Empty::Refused, {"Месяц", "Month"}},
    {MainField::Year, Empty::Refused, {"Год", "Year"}},
    {MainField::tm, Empty::Allowed, {"Местное время, часы", "Local time, hour"}},
    {MainField::minm, Empty::Allowed, {"Местное время, минуты", "Local time, minutes"}},
    {MainField::dif, Empty::Allowed, {"Разница с Гринвичем", "Difference with Greenwich"}},
    {MainField::hour, Empty::Allowed, {"Время по Гринвичу, часы", "Time on Greenwich, hour"}},
    {MainField::geolat, Empty::Refused, {"Широта, градусы", "Latitude, degrees"}},
    {MainField::latmin, Empty::Allowed, {"Широта, минуты", "Latitude, minutes"}},
    {MainField::geolon, Empty::Refused, {"Долгота, градусы", "Longitude, degrees"}},
    {MainField::lonmin, Empty::Allowed, {"Долгота, минуты", "Longitude, minutes"}},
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

constexpr double kLargestLatitude = 90;
constexpr double kLargestLongitude = 180;
constexpr double kLargestZone = 14;

// The Greenwich hour is read only by a plain chart without a local time:
// an interpretation then has no birth time, a rectification scans its
// interval.
bool IsRead(MainField field, const ChartState& state, const MainView& view) {
  return field != MainField::hour || (Mode(state) < 1 && !LocalTimeTyped(view));
}

std::optional<std::string> FieldWithoutNumber(const ChartState& state, const MainView& view) {
  const bool english = English(state);
  for (const NumberField& f : kNumberFields) {
    const std::string text = view.FieldText(f.field);
    if (!IsRead(f.field, state, view) || (f.empty == Empty::Allowed && IsBlankText(text))) continue;
    if (TryReadLeadingNumber(text)) continue;
    const std::string name = english ? f.name.english : f.name.russian;
    return english ? "Please enter a number in the field '" + name + "'."
                   : "Введите, пожалуйста, число в поле '" + name + "'.";
  }
  return std::nullopt;
}

const Line* ValueBeyondRange(const MainView& view) {
  auto field = [&view](MainField f) { return view.FieldText(f); };
  if (!(std::fabs(CoordinateOfFields(field(MainField::geolat), field(MainField::latmin))) <= kLargestLatitude))
    return &kLatitudeRange;
  if (!(std::fabs(CoordinateOfFields(field(MainField::geolon), field(MainField::lonmin))) <= kLargestLongitude))
    return &kLongitudeRange;
  if (!(std::fabs(ReadLeadingNumber(field(MainField::dif))) <= kLargestZone)) return &kZoneRange;
  if (RoundToInt16(ReadLeadingNumber(field(MainField::Year))) < kFirstYear) return &kYears;
  return nullptr;
}

}  // namespace

bool RefuseBirthFields(const ChartState& state, MainView& view) {
  const bool english = English(state);
  if (const std::optional<std::string> line = FieldWithoutNumber(state, view)) {
    view.PrintMain(*line);
    return true;
  }
  if (const Line* line = ValueBeyondRange(view)) {
    view.PrintMain(english ? line->english : line->russian);
    return true;
  }
  return false;
}

}  // namespace zorvic
