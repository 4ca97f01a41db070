#include "core/pass/birth_data.h"

#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

BirthData CurrentBirthData(const ChartState& state, const MainView& view, int year, int month, int day) {
  BirthData data;
  data.year = year;
  data.month = month;
  data.day = day;
  const double minutes = FieldNumber(view, MainField::minm) / 60.0;
  if (LocalTimeTyped(view)) {
    data.local_time = FieldNumber(view, MainField::tm) + minutes;
    data.zone = FieldNumber(view, MainField::dif);
  } else {
    data.greenwich_time = FieldNumber(view, MainField::hour) + minutes;
  }
  data.latitude = state.GeoLatitude.Number();
  data.longitude = state.GeoLongitude.Number();
  return data;
}

}  // namespace zorvic
