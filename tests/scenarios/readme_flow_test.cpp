// What the README tells a newcomer about the files of a run, checked on the
// program itself: the README says it, and the real windows do it.

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/isolated_settings.h"
#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

// The README with every run of blanks and line ends as one blank.
std::string ReadmeText() {
  std::ifstream words(ZORVIC_README);
  std::string text;
  for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::map<std::string, std::string> FolderFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::current_path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class ReadmeFlowTest : public ScenarioTest {
 protected:
  void SetUp() override { Show(); }
  IsolatedSettings settings_;
};

TEST_F(ReadmeFlowTest, APlainCalculationWritesNoFileAndDeletesTheReportOfEarlierPasses) {
  EXPECT_NE(ReadmeText().find("A plain `Рассчитать` (a chart only) writes no file at all: after it the folder "
                              "holds no report, and the `*.txt` files, `doma.txt` among them, are still those of "
                              "the last interpretation or rectification, which alone write them."),
            std::string::npos);

  TypeBirthData();
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol2);
  Click(Form().Compute);
  ASSERT_TRUE(fs::exists("0text.doc"));
  const std::map<std::string, std::string> interpreted = FolderFiles();

  Restart();
  TypeBirthInMoscow("M", "9", "3", "1972", "14", "15");
  Click(Form().Compute);
  ASSERT_FALSE(Trace().empty());
  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes] : interpreted)
    if (name.ends_with(".txt")) expected[name] = bytes;
  ASSERT_TRUE(expected.contains("doma.txt"));
  EXPECT_EQ(FolderFiles(), expected);
}

TEST_F(ReadmeFlowTest, TheExpressHoroscopeStaysOnForTheRestOfTheRun) {
  EXPECT_NE(ReadmeText().find("Once pressed it stays on for the rest of the run"), std::string::npos);
  TypeBirthData();
  Click(Form().Compute);
  Click(Form().Cmd120);
  Click(Form().SexForm.cmdpol2);
  Click(Form().expres);
  EXPECT_EQ(Count(FileText("0.doc"), "         ЭКСПРЕСС - ГОРОСКОП\r\n"), 1);
  Click(Form().Compute);
  EXPECT_EQ(Count(FileText("0.doc"), "         ЭКСПРЕСС - ГОРОСКОП\r\n"), 1);
  EXPECT_EQ(Count(FileText("0.doc"), "ПЕРСОНАЛЬНЫЙ ГОРОСКОП"), 0);
}

TEST_F(ReadmeFlowTest, TheWindowsPlaceIsKeptInTheUsersSettingsFileNotInTheWorkingFolder) {
  const std::string readme = ReadmeText();
  EXPECT_NE(readme.find("The window's place on the screen is kept for the user, not in the working folder: in "
                        "`~/.config/zorvic/zorvic.ini` (under `$XDG_CONFIG_HOME` when that is set)."),
            std::string::npos);
  const std::map<std::string, std::string> before = FolderFiles();
  ASSERT_TRUE(Form().close());
  const fs::path stored = fs::path(getenv("XDG_CONFIG_HOME")) / "zorvic" / "zorvic.ini";
  ASSERT_TRUE(fs::exists(stored));
  std::ifstream in(stored);
  const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(settings.find("[Settings]"), std::string::npos);
  EXPECT_NE(settings.find("MainLeft="), std::string::npos);
  EXPECT_EQ(FolderFiles(), before);
}

}  // namespace
}  // namespace zorvic::testing
