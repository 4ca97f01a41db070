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

const Refusal kYear = {"Введите, пожалуйста, число в поле 'Год'.", "Please enter a number in the field 'Year'."};
const Refusal kMonth = {"Введите, пожалуйста, число в поле 'Месяц'.", "Please enter a number in the field 'Month'."};
const Refusal kDay = {"Введите, пожалуйста, число в поле 'Число'.", "Please enter a number in the field 'Day'."};
const Refusal kLocalHour = {"Введите, пожалуйста, число в поле 'Местное время, часы'.",
                            "Please enter a number in the field 'Local time, hour'."};
const Refusal kLocalMinutes = {"Введите, пожалуйста, число в поле 'Местное время, минуты'.",
                               "Please enter a number in the field 'Local time, minutes'."};
const Refusal kGreenwichHour = {"Введите, пожалуйста, число в поле 'Время по Гринвичу, часы'.",
                                "Please enter a number in the field 'Time on Greenwich, hour'."};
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

    {"the fields as typed", {}, nullptr},
    {"empty minutes are 0", {{MainField::minm, ""}, {MainField::latmin, ""}, {MainField::lonmin, ""}}, nullptr},
    {"no local time, no Greenwich hour", {{MainField::tm, ""}, {MainField::hour, ""}}, nullptr},
    {"Greenwich hour unread beside a local time", {{MainField::hour, "abc"}}, nullptr},
    {"a number before the rest", {{MainField::dif, "-4(ETD+4)"}, {MainField::Year, "1965 г."}}, nullptr},
    {"no zone is 0", {{MainField::dif, ""}}, nullptr},
    {"the poles and the date line", {{MainField::geolat, "-90"}, {MainField::latmin, "0"},
                                     {MainField::geolon, "180"}, {MainField::lonmin, ""}}, nullptr},
    {"zone 14", {{MainField::dif, "14"}}, nullptr},
    {"zone -14", {{MainField::dif, "-14"}}, nullptr},
    {"year -1000", {{MainField::Year, "-1000"}}, nullptr},
};
// clang-format on

TEST(BirthFieldsCheck, AFieldWithoutANumberOrOutOfRangeRefusesThePassBeforeAnything) {
  for (const Case& c : kCases) {
    for (int language : {0, 1}) {
      for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(std::string(c.what) + (language ? ", English" : ", Russian") + ", mode " + std::to_string(mode));
        PassFixture f;
        f.state.Language = static_cast<int16_t>(language);
        if (mode > 0) f.SetMode(mode);
        if (mode == 2) f.state.EventKind = int16_t{1};
        for (const Typed& t : c.typed) f.view.fields[t.field] = t.text;
        const auto fields = f.view.fields;
        const std::vector<std::string> stages = f.Run();
        const Refusal* refusal = c.plain_chart_only && mode > 0 ? nullptr : c.refusal;
        if (!refusal) {
          EXPECT_FALSE(stages.empty());
          EXPECT_EQ(stages.front(), "ResetReportFiles");
          continue;
        }
        EXPECT_TRUE(stages.empty());  // no reset, no banner, no date check
        EXPECT_EQ(f.view.main_lines, std::vector<std::string>{language ? refusal->english : refusal->russian});
        EXPECT_TRUE(f.view.messages.empty());
        EXPECT_EQ(f.view.out_clearings, 0);
        EXPECT_EQ(f.view.fields, fields);
        EXPECT_TRUE(f.state.ModeFlags[kTimeKnown].IsNothing());
      }
    }
  }
}

// What the check lets through is what the pass reads: a field by its
// leading number, in every kind of pass.
TEST(BirthFieldsCheck, ThePassReadsAFieldByItsLeadingNumberAsTheCheckDoes) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    PassFixture f;
    if (mode > 0) f.SetMode(mode);
    if (mode == 2) f.state.EventKind = int16_t{1};
    f.view.fields[MainField::Year] = "1965 г.";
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
