#pragma once
// The sample persons and birth places of the main window's two lists: the
// entries a pick loads and the rows the lists show, a header row first.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/window_texts.h"

namespace zorvic {

// What a person pick sets again by the code it keeps, besides the date
// fields (also after a pick of the header row).
enum class Recheck {
  Date,
  DateLongitudePlace,  // and the date values, the place, the longitude and its minutes
  DatePlace,           // and the place
  DateCoordinates,     // and the four coordinate fields
};

struct SamplePlace {
  const char* place;  // stored as the birth place
  int16_t latitude;   // whole degrees, north positive
  const char* latmin;
  int16_t longitude;  // whole degrees, east positive
  const char* lonmin;
  const char* dif;
};

struct SamplePerson {
  const char* code;
  int16_t day, month, year;
  const char* year_text;  // the Year field's text; nullptr: the year's plain text
  int16_t sex;            // 1 male, 2 female
  SamplePlace birth;
  Recheck recheck;
  const char* russian_name;
  const char* english_name;
  const char* english_place;  // shown in the English row
};

struct PlaceRow {
  const char* russian;
  const char* english;  // nullptr: the English list has no row for the place
};

std::span<const SamplePerson> SamplePersons();
const SamplePerson* SamplePersonOfCode(std::string_view code);
// Row 1..16 of the person list is entry 1..16 in both languages; the header
// row (0) and any other row carry none.
const SamplePerson* SamplePersonOfRow(int row);

std::string PersonListHeader(TextLanguage language);
// The texts of a person's row in the columns of the header: name, day,
// month, year, place of birth, latitude, longitude, difference from
// Greenwich.
std::vector<std::string> PersonRowCells(const SamplePerson& person, TextLanguage language);

// The place list: the header, then one row per place.
std::vector<std::string> PlaceListRows(TextLanguage language);
// The place a row of that list names; none for the header row.
const SamplePlace* SamplePlaceOfRow(TextLanguage language, int row);

}  // namespace zorvic
