// The program's main window over the shipped ephemeris library: its Compute
// button and a sample pick run a plain pass and show the chart.

#include "app/program_run.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/isolated_settings.h"
#include "app/sample_lists.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/forms/busy.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

using enum MainField;

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ProgramRunTest : public ::testing::Test {
 protected:
  // The program's start: the language question answered "Russian".
  void SetUp() override {
    forms::ScriptedDialogs dialogs;
    dialogs.Answer("0");
    run_->Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  void Type(MainField field, const char* keys) {
    form_.Box(field).setFocus();
    QTest::keyClicks(&form_.Box(field), keys);
  }

  testing::IsolatedSettings settings_;
  kvr::Library library_{KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); }};
  std::unique_ptr<ProgramRun> run_ = std::make_unique<ProgramRun>(library_);
  frmMain& form_ = run_->MainForm();
};

TEST_F(ProgramRunTest, ComputeShowsTheChartOfTheTypedDataAndNothingWhileBusy) {
  forms::ScriptedDialogs dialogs;
  Type(Day, "1");
  Type(Month, "1");
  Type(Year, "2000");
  Type(tm, "18");
  Type(geolat, "-33");
  Type(latmin, "55");
  Type(geolon, "-74");
  Type(lonmin, "-0.5");
  QTest::mouseClick(form_.Compute, Qt::LeftButton);

  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(form_.Surface().Lines(), std::vector<std::string>{"dned 6 "});
  const std::vector<std::string> chart = form_.out->Lines();
  ASSERT_EQ(chart.size(), 17u);
  EXPECT_EQ(chart[0].substr(0, 4), "Sun ");  // 1 January: the Sun in Capricorn
  EXPECT_EQ(chart[0].substr(chart[0].size() - 3), " Cp");
  EXPECT_NEAR(run_->State().GeoLatitude.Number(), -(33 + 55 / 60.0), 1e-12);
  EXPECT_NEAR(run_->State().GeoLongitude.Number(), -74 - 0.5 / 60, 1e-12);
  ASSERT_FALSE(run_->Trace().entries().empty());
  EXPECT_EQ(run_->Trace().entries().back(), "ChartListing");

  form_.ClearOut();
  {
    forms::BusyGuard otherOperation;
    form_.Compute->click();
  }
  EXPECT_TRUE(form_.out->Lines().empty());
}

// The sample persons have no birth time: with none typed, the pass a pick
// runs gives the chart of Greenwich noon of the birth day.
TEST_F(ProgramRunTest, APersonPickRunsAPassThatGivesTheNoonChartWithNoTimeTyped) {
  forms::ScriptedDialogs dialogs;
  QListWidget& list = *form_.List1;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());

  EXPECT_TRUE(dialogs.shown().empty());
  ASSERT_FALSE(run_->Trace().entries().empty());
  EXPECT_EQ(run_->Trace().entries().back(), "ChartListing");
  EXPECT_EQ(form_.out->Lines().size(), 17u);
  const double noon = library_.julday(1685, 3, 31, 12.0, 1);
  double xx[6] = {};
  char serr[256] = {};
  ASSERT_GE(library_.calc(noon + library_.deltat(noon), 0, 0, xx, serr), 0) << serr;
  EXPECT_EQ(run_->State().BodyLongitude[1].Number(), xx[0]);
  EXPECT_NEAR(run_->State().GeoLatitude.Number(), 50 + 56 / 60.0, 1e-12);
  EXPECT_NEAR(run_->State().GeoLongitude.Number(), 10 + 20 / 60.0, 1e-12);
}

// The check of the birth fields before a pass never stands in the way of a
// sample: every person, and every place under a typed date, gives its chart
// in either language; the places keep the coordinates their degrees and
// minutes give, each minute with the sign it is stored with.
TEST_F(ProgramRunTest, EverySamplePersonAndPlacePickGivesItsChart) {
  forms::ScriptedDialogs dialogs;
  auto click = [](QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  };
  for (const char* language : {"0", "1"}) {
    SCOPED_TRACE(language);
    dialogs.Answer(language);
    form_.Form_Load();
    for (int row = 1; row < form_.List1->count(); ++row) {
      SCOPED_TRACE(form_.List1->item(row)->text().toStdString());
      click(*form_.List1, row);
      ASSERT_FALSE(run_->Trace().entries().empty());
      EXPECT_EQ(run_->Trace().entries().back(), "ChartListing");
    }
    for (int row = 1; row < form_.List2->count(); ++row) {
      SCOPED_TRACE(form_.List2->item(row)->text().toStdString());
      click(*form_.List2, row);
      QTest::mouseClick(form_.Compute, Qt::LeftButton);
      ASSERT_FALSE(run_->Trace().entries().empty());
      EXPECT_EQ(run_->Trace().entries().back(), "ChartListing");
      const SamplePlace* place =
          SamplePlaceOfRow(*language == '1' ? TextLanguage::English : TextLanguage::Russian, row);
      ASSERT_TRUE(place);
      EXPECT_DOUBLE_EQ(run_->State().GeoLatitude.Number(), place->latitude + ReadLeadingNumber(place->latmin) / 60);
      EXPECT_DOUBLE_EQ(run_->State().GeoLongitude.Number(), place->longitude + ReadLeadingNumber(place->lonmin) / 60);
    }
  }
  for (const auto& shown : dialogs.shown()) EXPECT_TRUE(shown.input) << shown.prompt;
}

}  // namespace
}  // namespace zorvic
