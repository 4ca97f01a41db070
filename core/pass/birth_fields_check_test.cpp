// A pass over birth data that cannot give a true chart is refused before it
// computes or writes anything: one line on the main window names the field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pass/pass_fixture.h"

namespace zorvic::testing {
namespace {

struct Refusal {
  const char* russian;
  const char* english;
};

const Refusal kYear = {"Введите, пожалуйста, целое число в поле 'Год'.",
                       "Please enter a whole number in the field 'Year'."};
const Refusal kMonth = {"Введите, пожалуйста, целое число в поле 'Месяц'.",
                        "Please enter a whole number in the field 'Month'."};
const Refusal kDay = {"Введите, пожалуйста, целое число в поле 'Число'.",
                      "Please enter a whole number in the field 'Day'."};
const Refusal kLocalHour = {"Введите, пожалуйста, число в поле 'Местное время, часы'.",
                            "Please enter a number in the field 'Local time, hour'."};
const Refusal kLocalMinutes = {"Введите, пожалуйста, число в поле 'Местное время, минуты'.",
                               "Please enter a number in the field 'Local time, minutes'."};
const Refusal kGreenwichHour = {"Введите, пожалуйста, число в поле 'Время по Гринвичу, часы'.",
                                "Please enter a number in the field 'Time on Greenwich, hour'."};
const Refusal kGreenwichMinutes = {"Введите, пожалуйста, число в поле 'Время по Гринвичу, минуты'.",
                                   "Please enter a number in the field 'Time on Greenwich, minutes'."};
const Refusal kZone = {"Введите, пожалуйста, число в поле 'Разница с Гринвичем'.",
                       "Please enter a number in the field 'Difference with Greenwich'."};
const Refusal kLatitudeDegrees = {"Введите, пожалуйста, число в поле 'Широта, градусы'.",
                                  "Please enter a number in the field 'Latitude, degrees'."};
const Refusal kLatitudeMinutes = {"Введите, пожалуйста, число в поле 'Широта, минуты'.",
                                  "Please enter a number in the field 'Latitude, minutes'."};
const Refusal kLongitudeDegrees = {"Введите, пожалуйста, число в поле 'Долгота, градусы'.",
                                   "Please enter a number in the field 'Longitude, degrees'."};
const Refusal kLongitudeMinutes = {"Введите, пожалуйста, число в поле 'Долгота, минуты'.",
                                   "Please enter a number in the field 'Longitude, minutes'."};
const Refusal kLatitudeRange{"Широта лежит в пределах от -90 до 90 градусов: исправьте её, пожалуйста.",
                             "The latitude lies between -90 and 90 degrees: please correct it."};
const Refusal kLongitudeRange{"Долгота лежит в пределах от -180 до 180 градусов: исправьте её, пожалуйста.",
                              "The longitude lies between -180 and 180 degrees: please correct it."};
const Refusal kZoneRange{"Разница с Гринвичем лежит в пределах от -14 до 14 часов: исправьте её, пожалуйста.",
                         "The difference with Greenwich lies between -14 and 14 hours: please correct it."};
const Refusal kLocalHourRange{
    "Число в поле 'Местное время, часы' лежит в пределах от 0 до 24: исправьте его, пожалуйста.",
    "The field 'Local time, hour' takes a number from 0 to 24: please correct it."};
const Refusal kLocalMinutesRange{
    "Число в поле 'Местное время, минуты' лежит в пределах от 0 до 59: исправьте его, пожалуйста.",
    "The field 'Local time, minutes' takes a number from 0 to 59: please correct it."};
const Refusal kMinutesAfterLastHour{
    "При 24 часах в поле 'Местное время, минуты' допустим только 0: исправьте, пожалуйста, время.",
    "With 24 hours the field 'Local time, minutes' takes only 0: please correct the time."};
const Refusal kLatitudeMinutesRange{
    "Число в поле 'Широта, минуты' лежит между -60 и 60: исправьте его, пожалуйста.",
    "The field 'Latitude, minutes' takes a number between -60 and 60: please correct it."};
const Refusal kLongitudeMinutesRange{
    "Число в поле 'Долгота, минуты' лежит между -60 и 60: исправьте его, пожалуйста.",
    "The field 'Longitude, minutes' takes a number between -60 and 60: please correct it."};
const Refusal kYears{"Программа рассчитывает годы от -1000 до 3000: введите, пожалуйста, год в этих пределах.",
                     "The program covers the years -1000 to 3000: please enter a year within them."};

struct Typed {
  MainField field;
  const char* text;
};

struct Case {
  const char* what;
  std::vector<Typed> typed;       // over 5 December 1965, 10:30, zone 3, 55°45′ N 37°37′ E
  const Refusal* refusal;         // nothing: the pass runs
  bool plain_chart_only = false;  // the field is read only by a plain chart
};

// clang-format off
const Case kCases[] = {
    {"year of letters", {{MainField::Year, "abc"}}, &kYear},
    {"no year", {{MainField::Year, ""}}, &kYear},
    {"month of letters", {{MainField::Month, "x"}}, &kMonth},
    {"no day", {{MainField::Day, ""}}, &kDay},
    {"local hour of letters", {{MainField::tm, "abc"}}, &kLocalHour},
    {"a sign alone", {{MainField::tm, "-"}}, &kLocalHour},
    {"local minutes of letters", {{MainField::minm, "abc"}}, &kLocalMinutes},
    {"Greenwich hour of letters, no local time", {{MainField::tm, ""}, {MainField::hour, "abc"}}, &kGreenwichHour,
     true},
    {"zone of letters", {{MainField::dif, "abc"}}, &kZone},
    {"latitude north", {{MainField::geolat, "north"}}, &kLatitudeDegrees},
    {"no latitude", {{MainField::geolat, ""}}, &kLatitudeDegrees},
    {"latitude minutes of letters", {{MainField::latmin, "abc"}}, &kLatitudeMinutes},
    {"no longitude", {{MainField::geolon, " "}}, &kLongitudeDegrees},
    {"longitude minutes of letters", {{MainField::lonmin, "e5"}}, &kLongitudeMinutes},
    {"a latitude too large to read", {{MainField::geolat, "1e999"}}, &kLatitudeDegrees},
    {"latitude 91", {{MainField::geolat, "91"}, {MainField::latmin, ""}}, &kLatitudeRange},
    {"latitude 90° 1′", {{MainField::geolat, "90"}, {MainField::latmin, "1"}}, &kLatitudeRange},
    {"latitude -90° 30′", {{MainField::geolat, "-90"}, {MainField::latmin, "30"}}, &kLatitudeRange},
    {"longitude 181", {{MainField::geolon, "181"}, {MainField::lonmin, "0"}}, &kLongitudeRange},
    {"longitude -180° 1′", {{MainField::geolon, "-180"}, {MainField::lonmin, "1"}}, &kLongitudeRange},
    {"zone 15", {{MainField::dif, "15"}}, &kZoneRange},
    {"zone -14.5", {{MainField::dif, "-14.5"}}, &kZoneRange},
    {"year -1001", {{MainField::Year, "-1001"}}, &kYears},
    {"year -5000", {{MainField::Year, "-5000"}}, &kYears},
    {"first failing field named", {{MainField::Year, "abc"}, {MainField::geolat, "95"}}, &kYear},
    {"local hour 25", {{MainField::tm, "25"}}, &kLocalHourRange},
    {"local hour -1", {{MainField::tm, "-1"}}, &kLocalHourRange},
    {"local hour 24,5", {{MainField::tm, "24,5"}, {MainField::minm, "0"}}, &kLocalHourRange},
    {"local minutes 60", {{MainField::minm, "60"}}, &kLocalMinutesRange},
    {"local minutes 75", {{MainField::minm, "75"}}, &kLocalMinutesRange},
    {"local minutes -5", {{MainField::minm, "-5"}}, &kLocalMinutesRange},
    {"local minutes 75 beside a Greenwich hour", {{MainField::tm, ""}, {MainField::hour, "7"},
                                                  {MainField::minm, "75"}}, &kLocalMinutesRange},
    {"24 h 30 min", {{MainField::tm, "24"}, {MainField::minm, "30"}}, &kMinutesAfterLastHour},
    {"24 h 0,5 min", {{MainField::tm, "24"}, {MainField::minm, "0,5"}}, &kMinutesAfterLastHour},
    {"zone 14,5", {{MainField::dif, "14,5"}}, &kZoneRange},
    {"latitude minutes 60", {{MainField::latmin, "60"}}, &kLatitudeMinutesRange},
    {"latitude minutes 185", {{MainField::latmin, "185"}}, &kLatitudeMinutesRange},
    {"latitude minutes -60", {{MainField::geolat, "-33"}, {MainField::latmin, "-60"}}, &kLatitudeMinutesRange},
    {"latitude 89° 75′", {{MainField::geolat, "89"}, {MainField::latmin, "75"}}, &kLatitudeMinutesRange},
    {"longitude minutes 60,5", {{MainField::lonmin, "60,5"}}, &kLongitudeMinutesRange},
    {"longitude minutes -75", {{MainField::geolon, "-72"}, {MainField::lonmin, "-75"}}, &kLongitudeMinutesRange},
    // A field that keeps its text holds one number and nothing else; the
    // date fields a whole one.
    {"a letter after the year", {{MainField::Year, "1980г"}}, &kYear},
    {"a year with a comma is no whole year", {{MainField::Year, "1,965"}}, &kYear},
    {"a year of two numbers", {{MainField::Year, "19 65"}}, &kYear},
    {"a day of a half", {{MainField::Day, "12.5"}}, &kDay},
    {"a month of a half", {{MainField::Month, "3,5"}}, &kMonth},
    {"a month with words after it", {{MainField::Month, "12 декабря"}}, &kMonth},
    {"latitude with a degree sign", {{MainField::geolat, "55°"}}, &kLatitudeDegrees},
    {"latitude degrees and minutes in one field", {{MainField::geolat, "55 45"}}, &kLatitudeDegrees},
    {"longitude 37,6 and a letter", {{MainField::geolon, "37,6e"}}, &kLongitudeDegrees},
    {"Greenwich hour 7h, no local time", {{MainField::tm, ""}, {MainField::hour, "7h"}}, &kGreenwichHour, true},
    {"Greenwich minutes of letters, no local time",
     {{MainField::tm, ""}, {MainField::hour, "7"}, {MainField::minute, "30 мин"}}, &kGreenwichMinutes, true},

    {"the fields as typed", {}, nullptr},
    {"empty minutes are 0", {{MainField::minm, ""}, {MainField::latmin, ""}, {MainField::lonmin, ""}}, nullptr},
    {"no local time, no Greenwich hour", {{MainField::tm, ""}, {MainField::hour, ""}}, nullptr},
    {"Greenwich hour unread beside a local time", {{MainField::hour, "abc"}}, nullptr},
    {"a rewritten field's number before the rest", {{MainField::dif, "-4(ETD+4)"}, {MainField::tm, "10 ч"}},
     nullptr},
    {"blanks around the numbers", {{MainField::Year, " 1940 "}, {MainField::Day, "5 "}, {MainField::geolat, " 55"}},
     nullptr},
    {"a whole number written with a point", {{MainField::Year, "1965.0"}, {MainField::Month, "12,0"}}, nullptr},
    {"degrees with a sign and a comma", {{MainField::geolat, "+55"}, {MainField::geolon, "-72,5"},
                                         {MainField::lonmin, "0"}}, nullptr},
    {"Greenwich minutes unread beside a local time", {{MainField::minute, "abc"}}, nullptr},
    {"a Greenwich time with no minutes", {{MainField::tm, ""}, {MainField::hour, "7"}, {MainField::minute, ""}},
     nullptr},
    {"no zone is 0", {{MainField::dif, ""}}, nullptr},
    {"the poles and the date line", {{MainField::geolat, "-90"}, {MainField::latmin, "0"},
                                     {MainField::geolon, "180"}, {MainField::lonmin, ""}}, nullptr},
    {"zone 14", {{MainField::dif, "14"}}, nullptr},
    {"zone -14", {{MainField::dif, "-14"}}, nullptr},
    {"year -1000", {{MainField::Year, "-1000"}}, nullptr},
    {"midnight at the day's start", {{MainField::tm, "0"}, {MainField::minm, "0"}}, nullptr},
    {"24 h 0 min", {{MainField::tm, "24"}, {MainField::minm, "0"}}, nullptr},
    {"24 h, no minutes", {{MainField::tm, "24"}, {MainField::minm, ""}}, nullptr},
    {"23 h 59 min", {{MainField::tm, "23"}, {MainField::minm, "59"}}, nullptr},
    {"a decimal local hour", {{MainField::tm, "23,5"}, {MainField::minm, "45"}}, nullptr},
    {"a cleared local time", {{MainField::tm, ""}, {MainField::hour, "25"}, {MainField::minm, "0"}}, nullptr},
    {"a half-hour zone with a comma", {{MainField::dif, "5,5"}}, nullptr},
    {"minutes with fractions and signs", {{MainField::geolat, "41"}, {MainField::latmin, "18.5"},
                                          {MainField::geolon, "-72"}, {MainField::lonmin, "-55.7"}}, nullptr},
    {"minutes just under 60", {{MainField::latmin, "59,9"}, {MainField::geolon, "-3"}, {MainField::lonmin, "-59.9"}},
     nullptr},
};
// clang-format on

// A plain chart, an interpretation and a rectification with an event, in
// Russian and in English.
template <typename Check>
void InEveryKindOfPass(Check check) {
  for (int language : {0, 1}) {
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(std::string(language ? "English" : "Russian") + ", mode " + std::to_string(mode));
      check(language, mode);
    }
  }
}

void Prepare(PassFixture& f, int language, int mode, const std::vector<Typed>& typed) {
  f.state.Language = static_cast<int16_t>(language);
  if (mode > 0) f.SetMode(mode);
  if (mode == 2) f.state.EventKind = int16_t{1};
  for (const Typed& t : typed) f.view.fields[t.field] = t.text;
}

TEST(BirthFieldsCheck, AFieldWithoutANumberOrOutOfRangeRefusesThePassBeforeAnything) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    InEveryKindOfPass([&c](int language, int mode) {
      PassFixture f;
      Prepare(f, language, mode, c.typed);
      const auto fields = f.view.fields;
      const std::vector<std::string> stages = f.Run();
      const Refusal* refusal = c.plain_chart_only && mode > 0 ? nullptr : c.refusal;
      if (!refusal) {
        EXPECT_FALSE(stages.empty());
        EXPECT_EQ(stages.front(), "ResetReportFiles");
        return;
      }
      EXPECT_TRUE(stages.empty());  // no reset, no banner, no date check
      EXPECT_EQ(f.view.main_lines, std::vector<std::string>{language ? refusal->english : refusal->russian});
      EXPECT_TRUE(f.view.messages.empty());
      // The bodies listed are those of the data before.
      EXPECT_EQ(f.view.out_clearings, 1);
      EXPECT_EQ(f.view.fields, fields);
      EXPECT_TRUE(f.state.ModeFlags[kTimeKnown].IsNothing());
    });
  }
}

// A comma typed in a field is the decimal point, in every kind of pass and
// both languages. Over 5 December 1965, 10:30 at 3 h east, 55°45′ N 37°37′ E.
TEST(BirthFieldsCheck, ACommaInATypedFieldIsTheDecimalPoint) {
  const struct {
    const char* what;
    std::vector<Typed> typed;
    double greenwich;  // decimal Greenwich hour of the birth
    double latitude;
    double longitude;
    bool plain_chart_only = false;
    // clang-format off
  } cases[] = {
      {"zone 3,5", {{MainField::dif, "3,5"}}, 10.5 - 3.5, 55.75, 37 + 37 / 60.0},
      {"local hour 10,25", {{MainField::tm, "10,25"}, {MainField::minm, "0"}}, 10.25 - 3, 55.75, 37 + 37 / 60.0},
      {"local minutes 30,6", {{MainField::minm, "30,6"}}, 10.51 - 3, 55.75, 37 + 37 / 60.0},
      {"latitude minutes 18,5", {{MainField::latmin, "18,5"}}, 7.5, 55 + 18.5 / 60, 37 + 37 / 60.0},
      {"latitude -33,5", {{MainField::geolat, "-33,5"}, {MainField::latmin, ""}}, 7.5, -33.5, 37 + 37 / 60.0},
      {"longitude minutes -55,7", {{MainField::geolon, "-72"}, {MainField::lonmin, "-55,7"}}, 7.5, 55.75,
       -72 - 55.7 / 60},
      {"zone with an exponent", {{MainField::dif, "0,3e1"}}, 7.5, 55.75, 37 + 37 / 60.0},
      {"Greenwich hour 7,5, no local time", {{MainField::tm, ""}, {MainField::hour, "7,5"}, {MainField::minm, "0"}},
       7.5, 55.75, 37 + 37 / 60.0, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InEveryKindOfPass([&c](int language, int mode) {
      if (c.plain_chart_only && mode > 0) return;
      PassFixture f;
      Prepare(f, language, mode, c.typed);
      ASSERT_FALSE(f.Run().empty());
      EXPECT_NEAR(f.state.BirthHour.Number() + f.state.BirthMinute.Number() / 60, c.greenwich, 1e-12);
      EXPECT_NEAR(f.state.GeoLatitude.Number(), c.latitude, 1e-12);
      EXPECT_NEAR(f.state.GeoLongitude.Number(), c.longitude, 1e-12);
    });
  }
}

// What the check lets through is what the pass reads: a rewritten field by
// its leading number, in every kind of pass.
TEST(BirthFieldsCheck, ThePassReadsARewrittenFieldByItsLeadingNumberAsTheCheckDoes) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    PassFixture f;
    if (mode > 0) f.SetMode(mode);
    if (mode == 2) f.state.EventKind = int16_t{1};
    f.view.fields[MainField::Year] = " 1965 ";
    f.view.fields[MainField::tm] = "10 ч";
    f.view.fields[MainField::dif] = "-4(ETD+4)";
    f.Run();
    EXPECT_EQ(f.state.SavedBirthYear.Number(), 1965);
    if (mode < 2) {
      EXPECT_DOUBLE_EQ(f.state.HourOrHarmonic.Number(), 14.5);  // 10:30 at 4 h west
    }
  }
}

}  // namespace
}  // namespace zorvic::testing
