#include "core/pass/birth_data.h"

#include "core/chart/date_time_steps.h"
#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

// The time and zone as the pass takes them: the Greenwich hour field only
// without a local time, the zone only with one.
BirthData TimeOfFields(const MainView& view, int year, int month, int day) {
  BirthData data;
  data.year = year;
  data.month = month;
  data.day = day;
  data.minutes = FieldNumber(view, MainField::minm);
  if (LocalTimeTyped(view)) {
    data.local_hour = FieldNumber(view, MainField::tm);
    data.zone = FieldNumber(view, MainField::dif);
  } else if (!IsBlankText(view.FieldText(MainField::hour))) {
    data.greenwich_hour = FieldNumber(view, MainField::hour);
  }
  return data;
}

}  // namespace

BirthData CurrentBirthData(const ChartState& state, const MainView& view, int year, int month, int day) {
  BirthData data = TimeOfFields(view, year, month, day);
  data.latitude = state.GeoLatitude.Number();
  data.longitude = state.GeoLongitude.Number();
  return data;
}

BirthData BirthDataOfFields(const MainView& view) {
  BirthData data =
      TimeOfFields(view, RoundToInt16(FieldNumber(view, MainField::Year)),
                   RoundToInt16(FieldNumber(view, MainField::Month)), RoundToInt16(FieldNumber(view, MainField::Day)));
  data.latitude = CoordinateOfFields(view.FieldText(MainField::geolat), view.FieldText(MainField::latmin));
  data.longitude = CoordinateOfFields(view.FieldText(MainField::geolon), view.FieldText(MainField::lonmin));
  return data;
}

void NotePassBirthData(ChartState& state, const MainView& view) { state.RecordsBasis.pass = BirthDataOfFields(view); }

void NoteChartBirthData(ChartState& state, const MainView& view) {
  RecordsBirthData& basis = state.RecordsBasis;
  const BirthData left = BirthDataOfFields(view);
  if (basis.records && basis.records == basis.pass) basis.records = left;
  basis.chart = left;
}

}  // namespace zorvic
