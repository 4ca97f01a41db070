// Picks in the sample lists of the main window: what a person or place row
// loads into the chart and the fields, and the pass after a person pick.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "app/frm_main.h"
#include "app/isolated_settings.h"
#include "app/sample_lists.h"
#include "platform/forms/scripted_dialogs.h"

namespace zorvic {
namespace {

using enum MainField;

class SamplePickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.SetCalculationPass([this] { ++passes_; });
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // A click on the row, as the user makes it.
  static void Click(forms::ListBox& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  }
  void PickPerson(int row) { Click(*form_.List1, row); }
  void PickPlace(int row) { Click(*form_.List2, row); }
  void StartInEnglish() {
    forms::ScriptedDialogs dialogs;
    dialogs.Answer("1");
    form_.Form_Load();
  }
  std::string Text(MainField field) { return form_.FieldText(field); }

  struct Coordinates {
    const char* geolat;
    const char* latmin;
    const char* geolon;
    const char* lonmin;
    const char* dif;
  };
  void ExpectFields(const Coordinates& c) {
    EXPECT_EQ(Text(geolat), c.geolat);
    EXPECT_EQ(Text(latmin), c.latmin);
    EXPECT_EQ(Text(geolon), c.geolon);
    EXPECT_EQ(Text(lonmin), c.lonmin);
    EXPECT_EQ(Text(dif), c.dif);
  }

  testing::IsolatedSettings settings_;
  std::unique_ptr<ChartState> owned_ = std::make_unique<ChartState>();
  ChartState& state_ = *owned_;
  frmMain form_{state_};
  int passes_ = 0;
};

TEST_F(SamplePickTest, APersonPickLoadsTheEntryAndRunsOnePass) {
  form_.SetFieldText(tm, "7");
  form_.SetFieldText(hour, "4");
  form_.SetFieldText(text44, "typed");
  PickPerson(1);
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(state_.PersonName, SamplePersonOfRow(1)->russian_name);
  EXPECT_EQ(state_.SampleCode, "21");
  EXPECT_EQ(state_.Sex.Number(), 1);
  EXPECT_EQ(state_.BirthDay, 31);
  EXPECT_EQ(state_.BirthMonth, 3);
  EXPECT_EQ(state_.BirthYear, 1685);
  EXPECT_EQ(state_.BirthPlace, "Эйзенах,Германия");
  EXPECT_EQ(state_.GeoLatitude.Number(), 50);
  EXPECT_EQ(state_.GeoLongitude.Number(), 10);
  EXPECT_EQ(Text(Day), "31");
  EXPECT_EQ(Text(Month), "3");
  EXPECT_EQ(Text(Year), "1685");
  ExpectFields({"50", "56", "10", "20", "0"});
  EXPECT_EQ(state_.ModeFlags[54].Number(), 1);
  EXPECT_EQ(state_.ModeFlags[34].Number(), 31);
  EXPECT_EQ(state_.ModeFlags[35].Number(), 3);
  EXPECT_EQ(state_.ModeFlags[36].Number(), 1685);
  // The time fields are the user's; the name box shows the person's name.
  EXPECT_EQ(Text(tm), "7");
  EXPECT_EQ(Text(hour), "4");
  EXPECT_EQ(Text(minm), "");
  EXPECT_EQ(Text(text44), SamplePersonOfRow(1)->russian_name);
}

TEST_F(SamplePickTest, PersonEntriesFillTheirFieldsThroughTheFieldRules) {
  const struct {
    int row;
    const char* code;
    const char* year;
    int sex;
    Coordinates fields;
    // clang-format off
  } cases[] = {
      {5, "26", "1946", 1, {"41", "18.5", "-72", "-55.7", "-4"}},  // "-4(ETD+4)"
      {6, "27", "1940 ", 1, {"53", "23", "-3", "-4", "1"}},
      {9, "33", "1870", 1, {"54", "20", "48", "24", "0"}},
      {12, "39", "1879", 2, {"59", "55", "30", "15", "0"}},
      {14, "36", "1949", 2, {"55", "45", "37", "35", "3"}},
      {16, "35", "1952", 1, {"59", "57", "30", "1", "3"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    PickPerson(c.row);
    EXPECT_EQ(state_.SampleCode, c.code);
    EXPECT_EQ(Text(Year), c.year);
    EXPECT_EQ(state_.BirthYear, std::stoi(c.year));
    EXPECT_EQ(state_.Sex.Number(), c.sex);
    ExpectFields(c.fields);
    EXPECT_EQ(state_.GeoLatitude.Number(), std::stoi(c.fields.geolat));
    EXPECT_EQ(state_.GeoLongitude.Number(), std::stoi(c.fields.geolon));
  }
  EXPECT_EQ(passes_, 6);
}

TEST_F(SamplePickTest, InEnglishThePersonHasItsEnglishName) {
  StartInEnglish();
  PickPerson(3);
  EXPECT_EQ(state_.PersonName, SamplePersonOfRow(3)->english_name);
  EXPECT_EQ(Text(text44), SamplePersonOfRow(3)->english_name);
  EXPECT_EQ(state_.BirthPlace, "Ульм, Германия");  // the place stored is the same
}

TEST_F(SamplePickTest, TheHeaderRowBeforeAnyPersonChangesNoEntryDataButRunsThePass) {
  form_.SetFieldText(Day, "5");
  form_.SetFieldText(Month, "12");
  form_.SetFieldText(Year, "1965");
  form_.SetFieldText(geolat, "55");
  form_.SetFieldText(latmin, "07");
  form_.SetFieldText(geolon, "37");
  form_.SetFieldText(lonmin, "37");
  form_.SetFieldText(dif, "3");
  state_.GeoLatitude = 55.75;  // as an earlier pass leaves it, minutes added
  state_.GeoLongitude = 37.6;
  form_.SetFieldText(text44, "typed");
  PickPerson(0);
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(state_.SampleCode, "");
  EXPECT_TRUE(state_.PersonName.empty());
  EXPECT_EQ(Text(text44), "typed");
  EXPECT_TRUE(state_.Sex.IsNothing());
  EXPECT_TRUE(state_.BirthPlace.IsNothing());
  EXPECT_EQ(Text(Year), "1965");
  ExpectFields({"55", "7", "37", "37", "3"});
  EXPECT_EQ(state_.ModeFlags[54].Number(), 1);
  EXPECT_EQ(state_.ModeFlags[34].Number(), 5);
  EXPECT_EQ(state_.ModeFlags[35].Number(), 12);
  EXPECT_EQ(state_.ModeFlags[36].Number(), 1965);
}

// A header-row pick sets again, by the code of the last person picked, that
// person's date fields and for three codes more of the entry.
TEST_F(SamplePickTest, TheHeaderRowAfterAPersonSetsAgainWhatItsCodeSays) {
  constexpr int kMoscow = 14;
  constexpr int kParis = 16;
  const struct {
    int person;
    int place;  // picked in between
    const char* birth_place;
    Coordinates fields;
    // clang-format off
  } cases[] = {
      // "23": the date values, the place, the longitude and its minutes.
      {2, kMoscow, "Ajaccio Франция", {"55", "45", "8", "44", "3"}},
      // "35": the place.
      {16, kMoscow, "Петербург", {"55", "45", "37", "35", "3"}},
      // "36": the coordinate fields.
      {14, kParis, "Париж Франция", {"55", "45", "37", "35", "1"}},
      // Any other code: the date fields alone.
      {6, kParis, "Париж Франция", {"49", "0", "2", "20", "1"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.person);
    PickPerson(c.person);
    const SamplePerson& person = *SamplePersonOfRow(c.person);
    PickPlace(c.place);
    form_.SetFieldText(Day, "1");
    form_.SetFieldText(Year, "2001");
    state_.BirthMonth = 7;
    PickPerson(0);
    EXPECT_EQ(state_.SampleCode, person.code);
    EXPECT_EQ(Text(Day), std::to_string(person.day));
    EXPECT_EQ(Text(Month), std::to_string(person.month));
    EXPECT_EQ(Text(Year), person.year_text ? person.year_text : std::to_string(person.year));
    EXPECT_EQ(state_.BirthDay, person.day);
    EXPECT_EQ(state_.BirthMonth, person.month);
    EXPECT_EQ(state_.BirthYear, person.year);
    EXPECT_EQ(state_.BirthPlace, c.birth_place);
    ExpectFields(c.fields);
    // The date saved is the one before the pick set it again.
    EXPECT_EQ(state_.ModeFlags[34].Number(), 1);
    EXPECT_EQ(state_.ModeFlags[35].Number(), 7);
    EXPECT_EQ(state_.ModeFlags[36].Number(), 2001);
  }
}

TEST_F(SamplePickTest, APlacePickFillsTheFieldTextsAndRunsNoPass) {
  const struct {
    int row;
    const char* place;
    Coordinates fields;
    // clang-format off
  } cases[] = {
      {1, "Алма-Ата Казахской", {"43", "15", "76", "57", "6"}},
      {3, "Астрахань", {"46", "21", "48", "3", "4"}},
      {5, "Aяччо, Франция(Корсика)", {"42", "36", "8", "44", "1"}},
      {13, "Ливерпуль Великобритания", {"53", "23", "-3", "-4", "0"}},
      {15, "New Haven Коннектикут", {"41", "18.5", "-72", "-55.7", "-4"}},
      {16, "Париж Франция", {"49", "0", "2", "20", "1"}},
      {17, "(Санкт-)Петербург", {"59", "57", "30", "15", "3"}},
      {19, "Сочи", {"43", "36", "39", "45", "3"}},
      {21, "Ульм Германия", {"48", "24", "9", "59", "1"}},
  };
  // clang-format on
  state_.Sex = int16_t{2};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    for (int twice = 0; twice < 2; ++twice) {
      PickPlace(c.row);
      EXPECT_EQ(state_.BirthPlace, c.place);
      ExpectFields(c.fields);
      EXPECT_EQ(state_.GeoLatitude.Number(), std::stoi(c.fields.geolat));
      EXPECT_EQ(state_.GeoLongitude.Number(), std::stoi(c.fields.geolon));
    }
  }
  EXPECT_EQ(state_.Sex.Number(), 2);
  EXPECT_EQ(passes_, 0);
}

TEST_F(SamplePickTest, TheEnglishPlaceListSkipsCode19) {
  StartInEnglish();
  PickPlace(18);
  EXPECT_EQ(state_.BirthPlace, "Рига");
  PickPlace(19);
  EXPECT_EQ(state_.BirthPlace, "Трир Германия");
  ExpectFields({"49", "45", "6", "38", "1"});
  PickPlace(20);
  EXPECT_EQ(state_.BirthPlace, "Ульм Германия");
}

// The degrees a pass leaves hold the minutes; the header row of the place
// list writes back the whole degrees toward zero, so the minutes field still
// gives the place.
TEST_F(SamplePickTest, ThePlaceHeaderRowWritesTheWholeDegreesBackTowardZero) {
  PickPlace(15);
  state_.GeoLatitude = 41.308333;
  state_.GeoLongitude = -72.928333;
  PickPlace(0);
  ExpectFields({"41", "18.5", "-72", "-55.7", "-4"});
  EXPECT_EQ(state_.BirthPlace, "New Haven Коннектикут");
  EXPECT_EQ(state_.GeoLongitude.Number(), -72);
}

TEST_F(SamplePickTest, PersonRowsShowTheEntryInTheColumnsOfTheHeader) {
  for (int row = 1; row <= 16; ++row) {
    SCOPED_TRACE(row);
    const std::string shown = form_.List1->List(row);
    size_t at = 0;
    for (const std::string& cell : PersonRowCells(*SamplePersonOfRow(row), TextLanguage::Russian)) {
      const size_t found = shown.find(cell, at);
      ASSERT_NE(found, std::string::npos) << cell << " in " << shown;
      at = found + cell.size();
    }
  }
  EXPECT_EQ(PersonRowCells(*SamplePersonOfRow(5), TextLanguage::English),
            (std::vector<std::string>{SamplePersonOfRow(5)->english_name, "6", "7", "1946", "New Haven, Connecticut",
                                      "41.185", "-72.557", "-4"}));
  EXPECT_EQ(PersonRowCells(*SamplePersonOfRow(6), TextLanguage::Russian)[6], "-3.04");
}

}  // namespace
}  // namespace zorvic
