// What the commands set, which windows they show, whether they run a pass,
// and what the express horoscope deletes before its pass.

#include "core/commands/commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/report/report_lines.h"
#include "core/state/run_flags.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

fs::path NewFolder() {
  std::string pattern = (fs::temp_directory_path() / "zorvic-commands-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
  return pattern;
}

class CommandsTest : public ::testing::Test, public CommandWindows {
 protected:
  ~CommandsTest() override { fs::remove_all(folder_); }

  void ShowSexWindow() override { events_.push_back("Form3 shown"); }
  void HideSexWindow() override { events_.push_back("Form3 hidden"); }
  void ShowIntervalWindow() override { events_.push_back("Form1 shown"); }
  void ShowWholeDayInterval() override { events_.push_back("Form1 whole day"); }

  std::set<std::string> FilesNow() const {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) names.insert(e.path().filename().string());
    return names;
  }

  ChartState state_;
  fs::path folder_ = NewFolder();
  std::vector<std::string> events_;
  std::set<std::string> files_at_pass_;
  Commands commands_{state_, *this,
                     [this] {
                       events_.push_back("pass");
                       files_at_pass_ = FilesNow();
                     },
                     folder_};
};

TEST_F(CommandsTest, InterpretationSetsModeOneAndRunsAPassWithTheSexWindowOpen) {
  commands_.Cmd120_Click();
  EXPECT_EQ(Mode(state_), 1);
  EXPECT_EQ(events_, (std::vector<std::string>{"Form3 shown", "pass"}));
}

TEST_F(CommandsTest, RectificationAsksTheSexAfterATypedChartElseOpensTheWholeDayInterval) {
  struct Case {
    const char* name;
    double time_known;  // ModeFlags 54; 0 for unset
    double event_kind;  // 0 for unset
    bool sex_window;
  };
  // clang-format off
  const Case cases[] = {
      {"first action of a run", 0, 0, false},
      {"after a typed-in chart", 2, 0, true},
      {"after a sample pick", 1, 0, false},
      {"after an interpretation pass", 2, 99, false},
      {"the second marriage chosen", 1, 2, true},
      {"a body the sidereal driver left", 2, 2, true},
      {"after a scan that scored", 2, 31, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_ = ChartState();
    events_.clear();
    if (c.time_known != 0) SetFlag(state_, kTimeKnown, static_cast<int16_t>(c.time_known));
    if (c.event_kind != 0) state_.EventKind = Cell(static_cast<int16_t>(c.event_kind));
    state_.IntervalStart = Cell(6.5);
    state_.IntervalEnd = Cell(9.0);

    commands_.cmd8_Click();

    EXPECT_EQ(Mode(state_), 2);
    if (c.sex_window) {
      EXPECT_EQ(events_, std::vector<std::string>{"Form3 shown"});
      EXPECT_EQ(state_.IntervalStart.Number(), 6.5);
      EXPECT_EQ(state_.IntervalEnd.Number(), 9);
      EXPECT_EQ(FlagValue(state_, kTimeKnown), c.time_known);
    } else {
      EXPECT_EQ(events_, (std::vector<std::string>{"Form1 shown", "Form1 whole day"}));
      EXPECT_EQ(state_.IntervalStart.Number(), 0);
      EXPECT_EQ(state_.IntervalEnd.Number(), 24);
      EXPECT_EQ(FlagValue(state_, kTimeKnown), 1);
    }
  }
}

TEST_F(CommandsTest, TheSexButtonsSetTheSexAndOpenTheIntervalOutsideInterpretation) {
  struct Case {
    double mode;  // 0 for unset
    bool male;
    std::vector<std::string> events;
  };
  // clang-format off
  const Case cases[] = {
      {1, true, {"Form3 hidden"}},
      {1, false, {"Form3 hidden"}},
      {2, false, {"Form1 shown", "Form3 hidden"}},
      {0, true, {"Form1 shown", "Form3 hidden"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    state_ = ChartState();
    events_.clear();
    if (c.mode != 0) SetFlag(state_, kMode, static_cast<int16_t>(c.mode));
    c.male ? commands_.cmdpol1_Click() : commands_.cmdpol2_Click();
    EXPECT_EQ(state_.Sex.Number(), c.male ? 1 : 2);
    EXPECT_EQ(events_, c.events);
    EXPECT_EQ(Mode(state_), c.mode);
  }
}

TEST_F(CommandsTest, ExpressDeletesChaptersUpTo14AndTheLogsBeforeItsPass) {
  std::vector<std::string> all;
  for (int chapter = 0; chapter <= kLastChapter; ++chapter) all.push_back(ChapterFileName(chapter));
  for (const char* other : {"resultat.doc", "variant.doc", "STATIST.DOC", "result.doc", "0text.doc", "doma.txt"})
    all.push_back(other);
  for (const std::string& name : all) ASSERT_TRUE(AppendLine(folder_ / name, "old").ok());
  SetFlag(state_, kMode, 1);

  commands_.expres_Click();

  EXPECT_EQ(state_.ExpressMode.Number(), 1);
  EXPECT_EQ(Mode(state_), 1);
  EXPECT_EQ(events_, std::vector<std::string>{"pass"});
  EXPECT_EQ(files_at_pass_,
            (std::set<std::string>{"15.doc", "16.doc", "17.doc", "18.doc", "result.doc", "0text.doc", "doma.txt"}));
}

}  // namespace
}  // namespace zorvic
