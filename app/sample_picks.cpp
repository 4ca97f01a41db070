#include "app/sample_picks.h"

#include <cmath>
#include <string>

#include "app/sample_lists.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

TextLanguage LanguageOf(const ChartState& state) {
  return state.Language.Number() == 1 ? TextLanguage::English : TextLanguage::Russian;
}

// Degrees shown in a degree field: the whole degrees toward zero, so a
// western or southern place keeps its degrees (-72.93 shows -72, and its
// minutes field still holds the rest).
std::string WholeDegreesText(const Cell& degrees) { return PlainNumber(std::trunc(degrees.Number())); }

}  // namespace

void SamplePicks::PickPerson(int row) {
  ChartState& s = state_;
  if (const SamplePerson* person = SamplePersonOfRow(row)) {
    s.PersonName = LanguageOf(s) == TextLanguage::English ? person->english_name : person->russian_name;
    // The name box shows whose chart it is; a name typed over it later is
    // the report's (the banner takes the box).
    view_.SetFieldText(MainField::text44, s.PersonName);
    s.SampleCode = person->code;
    s.Sex = person->sex;
    s.BirthDay = person->day;
    s.BirthMonth = person->month;
    s.BirthYear = person->year;
    LoadPlace(person->birth);
  }
  s.ModeFlags[54] = int16_t{1};
  s.ModeFlags[36] = s.BirthYear;
  s.ModeFlags[35] = s.BirthMonth;
  s.ModeFlags[34] = s.BirthDay;
  SetAgainByKeptCode();
  RewriteCoordinatesAndZone();
}

void SamplePicks::PickPlace(int row) {
  if (const SamplePlace* place = SamplePlaceOfRow(LanguageOf(state_), row)) LoadPlace(*place);
  RewriteCoordinatesAndZone();
}

// The whole degrees go into the chart, the minutes and the zone into their
// fields.
void SamplePicks::LoadPlace(const SamplePlace& place) {
  state_.BirthPlace = place.place;
  state_.GeoLatitude = static_cast<double>(place.latitude);
  state_.GeoLongitude = static_cast<double>(place.longitude);
  view_.SetFieldText(MainField::latmin, place.latmin);
  view_.SetFieldText(MainField::lonmin, place.lonmin);
  view_.SetFieldText(MainField::dif, place.dif);
}

// By the code of the last person picked in the run, also after a pick of
// the header row.
void SamplePicks::SetAgainByKeptCode() {
  const SamplePerson* person = SamplePersonOfCode(state_.SampleCode);
  if (!person) return;
  ChartState& s = state_;
  view_.SetFieldText(MainField::Year, person->year_text ? person->year_text : std::to_string(person->year));
  view_.SetFieldText(MainField::Month, std::to_string(person->month));
  view_.SetFieldText(MainField::Day, std::to_string(person->day));
  switch (person->recheck) {
    case Recheck::Date: break;
    case Recheck::DateLongitudePlace:
      s.BirthDay = person->day;
      s.BirthMonth = person->month;
      s.BirthYear = person->year;
      s.BirthPlace = person->birth.place;
      s.GeoLongitude = static_cast<double>(person->birth.longitude);
      view_.SetFieldText(MainField::lonmin, person->birth.lonmin);
      break;
    case Recheck::DatePlace: s.BirthPlace = person->birth.place; break;
    case Recheck::DateCoordinates:
      view_.SetFieldText(MainField::geolat, std::to_string(person->birth.latitude));
      view_.SetFieldText(MainField::latmin, person->birth.latmin);
      view_.SetFieldText(MainField::geolon, std::to_string(person->birth.longitude));
      view_.SetFieldText(MainField::lonmin, person->birth.lonmin);
      break;
  }
}

void SamplePicks::RewriteCoordinatesAndZone() {
  auto rewrite = [this](MainField field) { view_.SetFieldText(field, view_.FieldText(field)); };
  view_.SetFieldText(MainField::geolat, WholeDegreesText(state_.GeoLatitude));
  rewrite(MainField::latmin);
  view_.SetFieldText(MainField::geolon, WholeDegreesText(state_.GeoLongitude));
  rewrite(MainField::lonmin);
  rewrite(MainField::dif);
}

}  // namespace zorvic
