#include "core/report/report_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/chart/testing/chart_fixture.h"
#include "core/state/run_flags.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using testing::ChartFixture;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Golden(const std::string& name) {
  const fs::path path = fs::path(REPORT_TESTDATA) / name;
  EXPECT_TRUE(fs::exists(path)) << path;
  return FileBytes(path);
}

class ReportFilesTest : public ::testing::Test, public ChartFixture {
 protected:
  ReportFilesTest() {
    SetBirthDate(1965, 12, 5);
    state.PersonName = "N";
    state.Language = Cell(int16_t{0});
    state.EventKind = Cell(int16_t{99});
    SetFlag(state, kMode, 1);
  }

  std::string Bytes(const std::string& name) { return FileBytes(folder / name); }
  bool OnDisk(const std::string& name) { return fs::exists(folder / name); }
  void Put(const std::string& name, const std::string& bytes = "old line\r\n") {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  TestFolder folder;
  ReportFiles report{state, view, folder.path()};
};

struct BannerCase {
  const char* golden;
  int mode;
  bool express;
  const char* local_hours;  // tm
};

TEST_F(ReportFilesTest, RussianBannerOpensChapterZeroByModeExpressAndLocalTime) {
  // clang-format off
  const BannerCase cases[] = {
      {"banner_local_time.doc", 1, false, "10"},           {"banner_greenwich_time.doc", 1, false, ""},
      {"banner_rectification.doc", 2, false, "10"},        {"banner_express.doc", 1, true, "10"},
      {"banner_express_rectification.doc", 2, true, "10"},
  };
  // clang-format on
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.golden);
    SetFlag(state, kMode, int16_t(c.mode));
    state.ExpressMode = c.express ? Cell(int16_t{1}) : Cell();
    view.fields[MainField::tm] = c.local_hours;
    view.fields[MainField::minm] = "30";
    view.fields[MainField::hour] = "7";  // the Greenwich-hour box, as text
    state.BirthMinute = Cell(0.5);
    report.ResetReportFiles();
    report.WriteReportBanner();
    EXPECT_EQ(Bytes("0.doc"), Golden(c.golden));
    EXPECT_EQ(Bytes("variant.doc"), "N\r\n");
  }
}

TEST_F(ReportFilesTest, EnglishCentreLineOpensOnlyTheFirstReportOfTheRun) {
  state.Language = Cell(int16_t{1});
  report.ResetReportFiles();
  report.WriteReportBanner();
  EXPECT_EQ(Bytes("0.doc"), Golden("banner_english_first.doc"));
  EXPECT_EQ(FlagValue(state, kCentreLineWritten), 1);

  report.ResetReportFiles();
  report.WriteReportBanner();
  EXPECT_EQ(Bytes("0.doc"), Golden("banner_english_later.doc"));
}

TEST_F(ReportFilesTest, EmptyNameOpensTheLogWithAnEmptyLineAndTheBannerTakesTheNameBox) {
  state.PersonName.clear();
  view.fields[MainField::text44] = "Анна";
  view.fields[MainField::tm] = "10";
  view.fields[MainField::minm] = "30";
  report.WriteReportBanner();
  EXPECT_EQ(Bytes("variant.doc"), "\r\n");
  EXPECT_EQ(state.PersonName, "Анна");
  const std::string banner = Bytes("0.doc");
  const std::string person = ToCp1251("Анна  Год  1965  Месяц  12  Число  5 Местное время 10 30\r\n");
  ASSERT_GE(banner.size(), person.size());
  EXPECT_EQ(banner.substr(banner.size() - person.size()), person);
}

// The name box holds the later of a sample's name and a name typed over it:
// the banner takes it; the log's first line is the name the pass started
// with.
TEST_F(ReportFilesTest, TheNameInTheNameBoxIsTheReportsName) {
  struct Case {
    const char* what;
    const char* person;    // PersonName before the banner
    const char* box;       // the name box
    const char* log;       // the first line of "variant.doc"
    const char* reported;  // the name of the person line
  };
  // clang-format off
  const Case cases[] = {
      {"typed over a sample's name", "Глеб Соколов", "Анна Белова", "Глеб Соколов", "Анна Белова"},
      {"the sample's name in the box", "Глеб Соколов", "Глеб Соколов", "Глеб Соколов", "Глеб Соколов"},
      {"a box emptied after the pick", "Глеб Соколов", " ", "Глеб Соколов", "Глеб Соколов"},
      {"typed, no sample", "", "Анна", "", "Анна"},
      {"neither", "", "", "", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.PersonName = c.person;
    view.fields[MainField::text44] = c.box;
    view.fields[MainField::tm] = "10";
    view.fields[MainField::minm] = "30";
    report.ResetReportFiles();
    report.WriteReportBanner();
    EXPECT_EQ(Bytes("variant.doc"), ToCp1251(std::string(c.log) + "\r\n"));
    EXPECT_EQ(state.PersonName, c.reported);
    const std::string banner = Bytes("0.doc");
    const std::string person =
        ToCp1251(std::string(c.reported) + "  Год  1965  Месяц  12  Число  5 Местное время 10 30\r\n");
    ASSERT_GE(banner.size(), person.size());
    EXPECT_EQ(banner.substr(banner.size() - person.size()), person);
  }
}

// A typed name with letters the files' code page has not is still written,
// "?" in their place, and one line on the main window names the letters.
TEST_F(ReportFilesTest, ANameWithLettersOutsideTheCodePageIsWrittenAndTheLettersAreNamed) {
  struct Case {
    int language;
    const char* name;
    const char* notice;  // nothing: no line
    const char* written;
    // clang-format off
  } cases[] = {
      {0, "Zoë Łukasz", "Буквы 'ë', 'Ł' имени нельзя записать в отчёт: там они заменены знаком '?'.", "Zo? ?ukasz"},
      {0, "Zoë Zoë", "Букву 'ë' имени нельзя записать в отчёт: там она заменена знаком '?'.", "Zo? Zo?"},
      {1, "Zoë Łukasz", "The letters 'ë', 'Ł' of the name cannot be written in the report: they stand there as '?'.",
       "Zo? ?ukasz"},
      {1, "Łukasz", "The letter 'Ł' of the name cannot be written in the report: it stands there as '?'.", "?ukasz"},
      {0, "Ёлкина Анна", nullptr, "Ёлкина Анна"},
      {1, "Anna Yolkina", nullptr, "Anna Yolkina"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.Language = Cell(int16_t(c.language));
    state.PersonName.clear();
    view.notices.clear();
    view.main_lines.clear();
    view.fields[MainField::text44] = c.name;
    view.fields[MainField::tm] = "10";
    view.fields[MainField::minm] = "30";
    report.ResetReportFiles();
    report.WriteReportBanner();
    EXPECT_EQ(view.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_TRUE(view.main_lines.empty());
    if (c.language == 0) {
      EXPECT_NE(Bytes("0.doc").find(ToCp1251(std::string(c.written) + "  Год  1965")), std::string::npos);
    }
    // The log takes the name the pass before filled in.
    report.ResetReportFiles();
    report.WriteReportBanner();
    EXPECT_EQ(Bytes("variant.doc"), ToCp1251(c.written) + "\r\n");
  }
}

TEST_F(ReportFilesTest, EachWriterAppendsTheSentenceToItsOwnFile) {
  // clang-format off
  const std::pair<Chapter, const char*> writers[] = {
      {Chapter::Statist, "statist.doc"}, {Chapter::Doc0, "0.doc"},   {Chapter::Doc1, "1.doc"},
      {Chapter::Doc2, "2.doc"},          {Chapter::Doc3, "3.doc"},   {Chapter::Doc4, "4.doc"},
      {Chapter::Doc5, "5.doc"},          {Chapter::Doc6, "6.doc"},   {Chapter::Doc7, "7.doc"},
      {Chapter::Doc8, "8.doc"},          {Chapter::Doc9, "9.doc"},   {Chapter::Doc10, "10.doc"},
      {Chapter::Doc11, "11.doc"},        {Chapter::Doc12, "12.doc"}, {Chapter::Doc14, "14.doc"},
      {Chapter::Doc17, "17.doc"},
  };
  // clang-format on
  ASSERT_EQ(std::size(writers), std::size(kChapterWriters));
  const std::string sentence = "   Марс в Овне: энергия, напор и смелость.";
  for (size_t i = 0; i < std::size(writers); ++i) {
    const auto& [chapter, file] = writers[i];
    SCOPED_TRACE(file);
    EXPECT_EQ(kChapterWriters[i], chapter);
    report.Append(chapter, sentence);
    EXPECT_EQ(Bytes(file), Golden("chapter_line.doc"));
  }
  for (const char* untouched : {"13.doc", "15.doc", "16.doc", "18.doc"}) EXPECT_FALSE(OnDisk(untouched));
  for (Chapter empty : {Chapter::Doc13, Chapter::Doc15, Chapter::Doc16, Chapter::Doc18})
    EXPECT_FALSE(HasChapterWriter(empty));

  // A second sentence is appended after the first, a repeated one kept.
  report.Append(Chapter::Doc1, sentence);
  EXPECT_EQ(Bytes("1.doc"), Golden("chapter_line.doc") + Golden("chapter_line.doc"));
}

TEST_F(ReportFilesTest, ResetLeavesNoReportFileButAnEarlierEnglishResultInRussian) {
  std::vector<std::string> report_files = {"0text.doc", "STATIST.DOC", "variant.doc", "resultat.doc"};
  for (int n = 0; n <= 18; ++n) report_files.push_back(std::to_string(n) + ".doc");
  for (const auto& language : {0, 1}) {
    SCOPED_TRACE(language);
    state.Language = Cell(int16_t(language));
    for (const auto& file : report_files) Put(file);
    Put("result.doc");
    Put("pl.txt");
    report.ResetReportFiles();
    for (const auto& file : report_files) EXPECT_FALSE(OnDisk(file)) << file;
    EXPECT_EQ(OnDisk("result.doc"), language == 0);
    EXPECT_TRUE(OnDisk("pl.txt"));
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(ReportFilesTest, JoinReplacesTheReportWithTheChaptersInOrderAndCreatesMissingOnes) {
  Put("0.doc", ToCp1251("Начало\r\n"));
  Put("5.doc", ToCp1251("Дети\r\n"));
  Put("18.doc", "traits\r\n");
  Put("0text.doc", std::string(4000, 'x'));  // an older, longer report
  EXPECT_EQ(report.ReportJoin(), "Начало\r\nДети\r\ntraits\r\n");
  EXPECT_EQ(Bytes("0text.doc"), ToCp1251("Начало\r\nДети\r\ntraits\r\n"));
  for (int n = 0; n <= 18; ++n) EXPECT_TRUE(OnDisk(std::to_string(n) + ".doc")) << n;

  // A second join gives that join's report alone.
  EXPECT_EQ(report.ReportJoin(), "Начало\r\nДети\r\ntraits\r\n");
}

TEST_F(ReportFilesTest, JoinOfNoChaptersGivesAnEmptyReportAndEmptyChapterFiles) {
  EXPECT_EQ(report.ReportJoin(), "");
  EXPECT_TRUE(OnDisk("0text.doc"));
  EXPECT_EQ(Bytes("0text.doc"), "");
  for (int n = 0; n <= 18; ++n) EXPECT_EQ(Bytes(std::to_string(n) + ".doc"), "") << n;
}

TEST_F(ReportFilesTest, AFileThatCannotBeWrittenIsShownOncePerPass) {
  fs::create_directory(folder / "3.doc");  // stands where the chapter file would
  report.Append(Chapter::Doc3, "sentence");
  report.Append(Chapter::Doc3, "sentence");
  report.Append(Chapter::Doc4, "sentence");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("3.doc"), std::string::npos) << view.messages[0];
  EXPECT_EQ(Bytes("4.doc"), "sentence\r\n");
}

}  // namespace
}  // namespace zorvic
