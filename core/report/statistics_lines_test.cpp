#include "core/report/statistics_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

struct Lines : ChapterWriter {
  void Append(Chapter chapter, std::string_view line) override {
    EXPECT_EQ(chapter, Chapter::Statist);
    written.emplace_back(line);
  }
  std::vector<std::string> written;
};

TEST(StatisticsLinesTest, AZoneMoveEndsAtTheNextColumnOfFourteenTimesMPlusOneCountingCharacters) {
  struct Case {
    std::string before;
    size_t blanks;
  };
  // clang-format off
  const Case cases[] = {
      {"", 14},                       // column 1 moves to 15
      {"ab", 12},                     // 3 to 15
      {std::string(13, 'x'), 1},      // 14 to 15
      {std::string(14, 'x'), 14},     // 15 is the current column: on to 29
      {"ЯН", 12},                     // two characters, four bytes
      {std::string(30, 'x'), 12},     // 31 to 43
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ReportLineItems line;
    line << c.before;
    line.Zone();
    EXPECT_EQ(line.Text(), c.before + std::string(c.blanks, ' '));
  }
}

TEST(StatisticsLinesTest, ValuesTakeTheReportFormAndAnUnsetValuePrintsNothing) {
  SetReportDecimalSeparator(".");
  ReportLineItems line;
  line << "A" << Cell(1.5) << Cell() << "B" << Cell(-0.5) << Cell("text");
  EXPECT_EQ(line.Text(), "A 1.5 B-.5 text");
}

TEST(StatisticsLinesTest, AHeldLineIsWrittenWithWhatContinuesItAsOneLine) {
  const std::string heading = "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ ;";
  ASSERT_EQ(NextColumn(heading), 69);
  Lines file;
  StatisticsLines statistics(file);
  statistics << heading;
  statistics.Zone().KeepOpen();
  EXPECT_TRUE(file.written.empty());
  statistics << "Дорифорий " << Cell("Меркурий");
  statistics.EndLine();
  statistics.Finish();  // nothing is held any more
  EXPECT_EQ(file.written, std::vector<std::string>{heading + "  Дорифорий Меркурий"});
}

TEST(StatisticsLinesTest, ALineStillHeldAtTheEndOfThePassIsWrittenThen) {
  Lines file;
  StatisticsLines statistics(file);
  statistics << "open";
  statistics.Zone().KeepOpen();
  statistics.Finish();
  EXPECT_EQ(file.written, std::vector<std::string>{"open" + std::string(10, ' ')});
}

}  // namespace
}  // namespace zorvic
