// The result of a rectification scan over fixture candidates: the listing
// in both languages byte for byte, the rows it leaves out, the best time in
// the fields and the chart recomputed at its Greenwich moment.

#include "rectification/result/rectification_result.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/chart/birth_date.h"
#include "core/chart/testing/chart_fixture.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/textfile.h"

namespace zorvic::testing {
namespace {

namespace fs = std::filesystem;

// The golden rows of the fixture scan below, one per listed candidate.
// clang-format off
const char* const kRussianRows[] = {
    " .25  гр. ОВНА        12     6  час 30 мин.    3  час. 30  мин.",
    " 15.5  гр. ТЕЛЬЦА      10     3  час 0 мин.    0  час. 0  мин.",
    " 16.625  гр. ТЕЛЬЦА      9     4  час 0 мин.    1  час. 0  мин.",
    " 15.5  гр. БЛИЗНЕЦОВ   8     5  час 0 мин.    2  час. 0  мин.",
    " 15.5  гр. РАКА        7     6  час 15 мин.    3  час. 15  мин.",
    " 15.5  гр. ЛЬВА        6     7  час 0 мин.    4  час. 0  мин.",
    " 15.5  гр. ДЕВЫ        5     8  час 45 мин.    5  час. 45  мин.",
    " 15.5  гр. ВЕСОВ       4     9  час 0 мин.    6  час. 0  мин.",
    " 15.5  гр. СКОРПИОНА   3     1  час 0 мин.    22  час. 0  мин.",
    " 15.5  гр. СТРЕЛЬЦА    2     11  час 30 мин.    8  час. 30  мин.",
};
// clang-format on

// clang-format off
const char* const kEnglishRows[] = {
    " .25 dg.  of  ARIES      12     6 hour 30 min.  3 hour.  30  min",
    " 15.5 dg.  of  TAURUS      10     3 hour 0 min.  0 hour.  0  min",
    " 16.625 dg.  of  TAURUS      9     4 hour 0 min.  1 hour.  0  min",
    " 15.5 dg.  of  GEMINY      8     5 hour 0 min.  2 hour.  0  min",
    " 15.5 dg.  of  CANCER      7     6 hour 15 min.  3 hour.  15  min",
    " 15.5 dg.  of  LEO        6     7 hour 0 min.  4 hour.  0  min",
    " 15.5 dg.  of  VIRGO       5     8 hour 45 min.  5 hour.  45  min",
    " 15.5 dg.  of  LIBRA       4     9 hour 0 min.  6 hour.  0  min",
    " 15.5 dg.  of  SCORPIO      3     1 hour 0 min.  22 hour.  0  min",
    " 15.5 dg.  of  SAGITTARIUS      2     11 hour 30 min.  8 hour.  30  min",
};
// clang-format on

// clang-format off
const char* const kRussianWindowRows[] = {
    "     .25  гр. ОВНА                      12                6   час  30  мин.        3  час.  30  мин.",
    "     15.5  гр. ТЕЛЬЦА                    10                3   час  0  мин.        0  час.  0  мин.",
    "     16.625  гр. ТЕЛЬЦА                    9                4   час  0  мин.        1  час.  0  мин.",
    "     15.5  гр. БЛИЗНЕЦОВ                 8                5   час  0  мин.        2  час.  0  мин.",
    "     15.5  гр. РАКА                      7                6   час  15  мин.        3  час.  15  мин.",
    "     15.5  гр. ЛЬВА                      6                7   час  0  мин.        4  час.  0  мин.",
    "     15.5  гр. ДЕВЫ                      5                8   час  45  мин.        5  час.  45  мин.",
    "     15.5  гр. ВЕСОВ                     4                9   час  0  мин.        6  час.  0  мин.",
    "     15.5  гр. СКОРПИОНА                 3                1   час  0  мин.        22  час.  0  мин.",
    "     15.5  гр. СТРЕЛЬЦА                  2                11   час  30  мин.        8  час.  30  мин.",
};
// clang-format on

// clang-format off
const char* const kEnglishWindowRows[] = {
    "     .25  dg.  ARIES               12                6   hour  30  min.        3  hour  30  min.",
    "     15.5  dg.  TAURUS               10                3   hour  0  min.        0  hour  0  min.",
    "     16.625  dg.  TAURUS               9                4   hour  0  min.        1  hour  0  min.",
    "     15.5  dg.  GEMINY               8                5   hour  0  min.        2  hour  0  min.",
    "     15.5  dg.  CANCER               7                6   hour  15  min.        3  hour  15  min.",
    "     15.5  dg.  LEO                 6                7   hour  0  min.        4  hour  0  min.",
    "     15.5  dg.  VIRGO                5                8   hour  45  min.        5  hour  45  min.",
    "     15.5  dg.  LIBRA                4                9   hour  0  min.        6  hour  0  min.",
    "     15.5  dg.  SCORPIO               3                1   hour  0  min.        22  hour  0  min.",
    "     15.5  dg.  SAGITTARIUS               2                11   hour  30  min.        8  hour  30  min.",
};
// clang-format on

ScanCandidate Candidate(double score, int day, double hour, double ascendant, int month = 12, int year = 1965) {
  return {score, hour, ascendant, static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)};
}

// A scan of fifteen candidates in scan order, for a birth on 5 December
// 1965 three hours east of Greenwich. Ranked: 12, 11, 10, 10 (the earlier
// first), 9 .. 3, 2, 2, 1. Of the first twelve the 11 (359.75 against 0.25,
// across 0 Aries) and the second 10 (exactly 0.5 from the first) are left
// out, the 9 (0.625 from the skipped one) is listed; the thirteenth and
// fourteenth are never listed; the candidate with no points never.
std::vector<ScanCandidate> FixtureScan() {
  return {
      Candidate(0, 4, 21.0, 10.0),  Candidate(1, 5, 10.0, 315.5),   Candidate(2, 5, 8.5, 255.5),
      Candidate(2, 5, 9.0, 285.5),  Candidate(10, 5, 0.0, 45.5),    Candidate(3, 4, 22.0, 225.5),
      Candidate(10, 5, 0.5, 46.0),  Candidate(4, 5, 6.0, 195.5),    Candidate(5, 5, 5.75, 165.5),
      Candidate(6, 5, 4.0, 135.5),  Candidate(7, 5, 3.25, 105.5),   Candidate(8, 5, 2.0, 75.5),
      Candidate(9, 5, 1.0, 46.625), Candidate(11, 5, 23.5, 359.75), Candidate(12, 5, 3.5, 0.25),
  };
}

fs::path NewFolder() {
  std::string pattern = (fs::temp_directory_path() / "zorvic-result-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class RectificationResultTest : public ::testing::Test, public ChartFixture {
 protected:
  RectificationResultTest() : folder(NewFolder()) {
    state.ModeFlags[130] = static_cast<int16_t>(2);
    state.Language = static_cast<int16_t>(0);
    state.EventKind = static_cast<int16_t>(31);
    state.PersonName = "Иванов";
    state.SavedBirthYear = static_cast<int16_t>(1965);
    state.SavedBirthMonth = static_cast<int16_t>(12);
    state.SavedBirthDay = static_cast<int16_t>(5);
    state.Ayanamsa = 23.5;
    view.fields = {{MainField::Day, "5"}, {MainField::Month, "12"}, {MainField::Year, "1965"},
                   {MainField::tm, "10"}, {MainField::minm, "0"},   {MainField::dif, "3"}};
  }
  ~RectificationResultTest() override { fs::remove_all(folder); }

  void ClearFolder() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }

  void Conclude() { RectificationResult(state, view, library, folder).ConcludeRectification(); }

  // The file's bytes as its lines would give them in cp1251; "" when missing.
  std::string Bytes(const std::string& name) const {
    std::string bytes;
    return ReadBytes(folder / name, bytes, Links::kFollowed).ok() ? bytes : "";
  }

  fs::path folder;
};

std::vector<std::string> Rows(const char* const (&rows)[10]) { return {std::begin(rows), std::end(rows)}; }

TEST_F(RectificationResultTest, RussianResultFileAndWindowListing) {
  state.Candidates = FixtureScan();
  view.PrintMain(" Ждите. Анализируется", PrintEnd::KeepOpen);
  view.PrintMain(" 315.5 ", PrintEnd::KeepOpen);
  view.PrintOut("Иванов Москва");
  Conclude();

  std::vector<std::string> file = {"Результат поиска:", "Иванов    5  12  1965 ", " 3  часов  30  минут  по Гринвичy ",
                                   "            АСЦЕНДЕНТ           БАЛЛЫ      МЕСТНОЕ BPEMЯ    BPEMЯ по Гринвичу"};
  for (const std::string& row : Rows(kRussianRows)) file.push_back(row);
  EXPECT_EQ(Bytes("resultat.doc"), ToCp1251(Lines(file)));
  EXPECT_FALSE(fs::exists(folder / "result.doc"));

  // clang-format off
  std::vector<std::string> window = {
      " Ждите. Анализируется 315.5    Результат поиска:",
      "          АСЦЕНДЕНТ                                         БАЛЛЫ       МЕСТНОЕ BPEMЯ     BPEMЯ по Гринвичу"};
  // clang-format on
  for (const std::string& row : Rows(kRussianWindowRows)) window.push_back(row);
  EXPECT_EQ(view.main_lines, window);
  EXPECT_TRUE(view.out_lines.empty());
  EXPECT_EQ(view.out_clearings, 1);
  EXPECT_EQ(state.TextBuffer, "СТРЕЛЬЦА   ");
}

TEST_F(RectificationResultTest, EnglishResultFileAndWindowListing) {
  state.Language = static_cast<int16_t>(1);
  state.PersonName = "Ivanov";
  state.Candidates = FixtureScan();
  view.PrintMain(" Wait, please.Analysis:");
  Conclude();

  // clang-format off
  std::vector<std::string> file = {
      "   Rectification: ", "Ivanov     5  12  1965 ",
      "              ASCENDANT               BALLS       LOCAL TIME     TIME on GMT"};
  // clang-format on
  for (const std::string& row : Rows(kEnglishRows)) file.push_back(row);
  EXPECT_EQ(Bytes("result.doc"), Lines(file));
  EXPECT_FALSE(fs::exists(folder / "resultat.doc"));

  // clang-format off
  std::vector<std::string> window = {
      " Wait, please.Analysis:", "   Rectification:",
      "             ASCENDANT                                     BALLS            LOCAL TIME        TIME on GMT"};
  // clang-format on
  for (const std::string& row : Rows(kEnglishWindowRows)) window.push_back(row);
  EXPECT_EQ(view.main_lines, window);
}

// The saved day follows the step back of a birth on the 1st to day 0; the
// person line gives that day as the last day of the month before.
TEST_F(RectificationResultTest, ThePersonLineWritesDayZeroAsTheLastDayOfTheMonthBefore) {
  struct Case {
    int language;
    int year, month;
    const char* file;
    const char* line;
    // clang-format off
  } cases[] = {
      {0, 2000, 3, "resultat.doc", "Иванов    29  2  2000 "},
      {0, 1966, 1, "resultat.doc", "Иванов    31  12  1965 "},
      {1, 1966, 1, "result.doc", "Иванов     31  12  1965 "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ClearFolder();
    state.Language = static_cast<int16_t>(c.language);
    state.SavedBirthYear = static_cast<int16_t>(c.year);
    state.SavedBirthMonth = static_cast<int16_t>(c.month);
    state.SavedBirthDay = static_cast<int16_t>(0);
    state.Candidates = FixtureScan();
    Conclude();
    const std::string bytes = Bytes(c.file);
    const std::string second = bytes.substr(bytes.find("\r\n") + 2);
    EXPECT_EQ(second.substr(0, second.find("\r\n")), ToCp1251(c.line));
  }
}

TEST_F(RectificationResultTest, EverySignNameWithItsPadding) {
  const char* const russian[] = {"ОВНА       ", "ТЕЛЬЦА     ", "БЛИЗНЕЦОВ  ", "РАКА       ",
                                 "ЛЬВА       ", "ДЕВЫ       ", "ВЕСОВ      ", "СКОРПИОНА  ",
                                 "СТРЕЛЬЦА   ", "КОЗЕРОГА   ", "ВОДОЛЕЯ    ", "РЫБЫ       "};
  const char* const english[] = {" ARIES",  " TAURUS",  " GEMINY",      " CANCER",    " LEO  ",    " VIRGO ",
                                 " LIBRA ", " SCORPIO", " SAGITTARIUS", " CAPRICORN", " AQUARIUS", " PHISHES"};
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    ClearFolder();
    state.Language = static_cast<int16_t>(language);
    state.Candidates.clear();
    for (int sign = 1; sign <= 12; ++sign) state.Candidates.push_back(Candidate(20 - sign, 5, 1.0, sign * 30.0 - 10));
    Conclude();
    std::string bytes = Bytes(language ? "result.doc" : "resultat.doc");
    const std::string text = FromCp1251(bytes);
    const std::string degrees = language ? " 20 dg.  of " : " 20  гр. ";
    for (int sign = 1; sign <= 12; ++sign) {
      const std::string name = language ? english[sign - 1] : russian[sign - 1];
      const std::string score = " " + std::to_string(20 - sign) + " ";
      EXPECT_NE(text.find("\r\n" + degrees + name + (language ? "     " : "") + score), std::string::npos) << name;
    }
  }
}

// Which ranked candidates become rows: (points, ascendant) in scan order.
TEST(ListedCandidates, LeavesOutOnlyTheUnscoredAndTheRepeatedAscendants) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> scan;
    std::vector<double> listed;  // ascendants of the rows, in order
  };
  // clang-format off
  const Case cases[] = {
      {"equal points: the earlier candidate first", {{5, 10}, {7, 20}, {7, 30}}, {20, 30, 10}},
      {"exactly half a degree from the one before is left out", {{9, 100}, {8, 100.5}}, {100}},
      {"0.6 degree is listed", {{9, 100}, {8, 100.6}}, {100, 100.6}},
      {"compared with the one ranked before even when that was left out",
       {{9, 100}, {8, 100.5}, {7, 101.1}},
       {100, 101.1}},
      {"across 0 Aries: one ascendant", {{9, 359.8}, {8, 0.1}}, {359.8}},
      {"an ascendant near 0 Aries is listed first", {{9, 0.3}, {8, 90}}, {0.3, 90}},
      {"no points: never listed", {{0, 10}, {0, 200}, {3, 50}}, {50}},
      {"nothing scored: no row", {{0, 10}, {0, 20}}, {}},
      {"only the first twelve ranked are looked at",
       {{14, 10}, {13, 10.2}, {12, 40}, {11, 70}, {10, 100}, {9, 130}, {8, 160}, {7, 190}, {6, 220},
        {5, 250}, {4, 280}, {3, 310}, {2, 340}, {1, 350}},
       {10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ScanCandidate> scan;
    for (const auto& [score, ascendant] : c.scan) scan.push_back(Candidate(score, 5, 1.0, ascendant));
    std::vector<double> listed;
    for (const ScanCandidate* row : ListedCandidates(RankedCandidates(scan))) listed.push_back(row->Ascendant);
    EXPECT_EQ(listed, c.listed);
  }
}

TEST(RankedCandidates, EveryStoredCandidateTakesPart) {
  std::vector<ScanCandidate> scan;
  for (int n = 0; n < 1400; ++n) scan.push_back(Candidate(1 + n % 5, 5, n * 0.033, n * 0.25));
  scan[1300].Score = 9;  // far beyond the 850th slot
  const std::vector<const ScanCandidate*> ranked = RankedCandidates(scan);
  EXPECT_EQ(ranked.size(), 1400u);
  EXPECT_EQ(ranked.front(), &scan[1300]);
}

// The best time: where the planets are computed, what the fields show and
// the local hour of its row.
TEST_F(RectificationResultTest, TheBestTimeInTheFieldsAndTheMomentOfTheChart) {
  struct Case {
    const char* name;
    const char* zone;
    int typed_day, typed_month, typed_year;
    ScanCandidate best;
    int year, month, day;  // the Greenwich date of the chart
    double hour;           // its Greenwich hour
    const char* hour_field;
    const char* minute_field;  // minm holds the same minutes
    const char* local_field;   // tm
    const char* date_fields;   // day.month.year afterwards
    const char* row_end;       // the row's times in the result file
  };
  // clang-format off
  const Case cases[] = {
      {"a day birth", "3", 5, 12, 1965, Candidate(5, 5, 7.75, 10), 1965, 12, 5, 7.75, "7", "45", "10",
       "5.12.1965", " 10  час 45 мин.    7  час. 45  мин."},
      {"local 1 h, Greenwich 22 h the day before", "3", 5, 12, 1965, Candidate(5, 4, 22.0, 10), 1965, 12, 4,
       22.0, "22", "0", "1", "5.12.1965", " 1  час 0 мин.    22  час. 0  мин."},
      {"west, late in the day: 27.5 h is 3:30 on the next day", "-5", 5, 12, 1965, Candidate(5, 5, 27.5, 10),
       1965, 12, 6, 3.5, "3", "30", "22", "5.12.1965", " 22  час 30 мин.    3  час. 30  мин."},
      {"exactly 0 h Greenwich", "0", 5, 12, 1965, Candidate(5, 5, 0.0, 10), 1965, 12, 5, 0.0, "0", "0", "0",
       "5.12.1965", " 0  час 0 мин.    0  час. 0  мин."},
      {"an interval past midnight: the local date is the next day", "3", 5, 12, 1965,
       Candidate(5, 5, 23.5, 10), 1965, 12, 5, 23.5, "23", "30", "2", "6.12.1965",
       " 2  час 30 мин.    23  час. 30  мин."},
      {"24 h or more at the year's end", "3", 31, 12, 1965, Candidate(5, 31, 24.5, 10), 1966, 1, 1, 0.5, "0",
       "30", "3", "1.1.1966", " 3  час 30 мин.    0  час. 30  мин."},
      {"across a month end", "-5", 28, 2, 1965, Candidate(5, 28, 27.0, 10, 2), 1965, 3, 1, 3.0, "3", "0", "22",
       "28.2.1965", " 22  час 0 мин.    3  час. 0  мин."},
      {"16.409 h is 16:25 to the nearest minute", "3", 5, 12, 1965, Candidate(5, 5, 16.409, 10), 1965, 12, 5,
       16.409, "16", "25", "19", "5.12.1965", " 19  час 25 мин.    16  час. 25  мин."},
      {"59.7 minutes carry into the hour", "3", 5, 12, 1965, Candidate(5, 5, 7.995, 10), 1965, 12, 5, 7.995, "8",
       "0", "11", "5.12.1965", " 11  час 0 мин.    8  час. 0  мин."},
      {"a local 24:00 after rounding is 0:00 on the next day", "3", 31, 12, 1965, Candidate(5, 31, 20.999, 10),
       1965, 12, 31, 20.999, "21", "0", "0", "1.1.1966", " 0  час 0 мин.    21  час. 0  мин."},
      {"a Greenwich 24:00 after rounding is 0:00 on the next day", "0", 31, 12, 1965, Candidate(5, 31, 23.999, 10),
       1965, 12, 31, 23.999, "0", "0", "0", "1.1.1966", " 0  час 0 мин.    0  час. 0  мин."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    view.fields[MainField::dif] = c.zone;
    view.fields[MainField::Day] = std::to_string(c.typed_day);
    view.fields[MainField::Month] = std::to_string(c.typed_month);
    view.fields[MainField::Year] = std::to_string(c.typed_year);
    state.SavedBirthDay = static_cast<int16_t>(c.typed_day);
    state.SavedBirthMonth = static_cast<int16_t>(c.typed_month);
    state.SavedBirthYear = static_cast<int16_t>(c.typed_year);
    state.Candidates = {c.best};
    library.calls.clear();
    Conclude();

    EXPECT_EQ(state.BirthYear, c.year);
    EXPECT_EQ(state.BirthMonth, c.month);
    EXPECT_EQ(state.BirthDay, c.day);
    EXPECT_DOUBLE_EQ(state.HourOrHarmonic.Number(), c.hour);
    const double chart_jd = FakeEphemerisLibrary::DayNumber(c.year, c.month, c.day) + c.hour / 24;
    ASSERT_EQ(library.CallsOf("houses").size(), 1u);
    EXPECT_DOUBLE_EQ(library.CallsOf("houses")[0].jd, chart_jd);
    ASSERT_EQ(library.CallsOf("calc").size(), 27u);  // the ten planets, then the library bodies 0..16
    for (const auto& call : library.CallsOf("calc")) EXPECT_DOUBLE_EQ(call.jd, chart_jd + library.delta_t);

    EXPECT_EQ(view.fields[MainField::hour], c.hour_field);
    EXPECT_EQ(view.fields[MainField::minute], c.minute_field);
    EXPECT_EQ(view.fields[MainField::minm], c.minute_field);
    EXPECT_EQ(view.fields[MainField::tm], c.local_field);
    EXPECT_EQ(view.fields[MainField::Day] + "." + view.fields[MainField::Month] + "." + view.fields[MainField::Year],
              c.date_fields);
    const std::string file = FromCp1251(Bytes("resultat.doc"));
    EXPECT_NE(file.find(std::string(c.row_end) + "\r\n"), std::string::npos) << file;
  }
}

// A zone of a fractional hour moves the local minutes as well: every local
// time shown or written is the clock of the same instant, whole hours and
// minutes, while the Greenwich values stay as they are.
TEST_F(RectificationResultTest, AFractionalZoneGivesTheLocalClockOfTheSameInstant) {
  struct Case {
    const char* name;
    int language;
    const char* zone;
    ScanCandidate best;       // on the typed day, 5 December 1965
    const char* greenwich;    // the fields hour:minute
    const char* local;        // the fields tm:minm
    const char* date_fields;  // day.month.year afterwards
    const char* row_end;      // the row's times in the result file
    const char* window_end;   // and on the window
    const char* chapter0;     // the rectified-time line, and the date past the local midnight
  };
  // clang-format off
  const Case cases[] = {
      {"3.5 east: 3:36 Greenwich is 7:06", 0, "3.5", Candidate(5, 5, 3.6, 10), "3:36", "7:6", "5.12.1965",
       " 7  час 6 мин.    3  час. 36  мин.", " 7   час  6  мин.        3  час.  36  мин.",
       "   Отректифицированное время  7 час  6  мин."},
      {"the same in English", 1, "3.5", Candidate(5, 5, 3.6, 10), "3:36", "7:6", "5.12.1965",
       " 7 hour 6 min.  3 hour.  36  min", " 7   hour  6  min.        3  hour  36  min.", "   Time  7 hour  6  min."},
      {"3.5 east: 20:33 Greenwich is 0:03 on the next day", 0, "3.5", Candidate(5, 5, 20.55, 10), "20:33", "0:3",
       "6.12.1965", " 0  час 3 мин.    20  час. 33  мин.", " 0   час  3  мин.        20  час.  33  мин.",
       "   Отректифицированное время  0 час  3  мин.\r\n   Дата рождения при этом времени: Год  1965  Месяц  12  Число  6 "},
      {"in English on the next day", 1, "3.5", Candidate(5, 5, 20.55, 10), "20:33", "0:3", "6.12.1965",
       " 0 hour 3 min.  20 hour.  33  min", " 0   hour  3  min.        20  hour  33  min.",
       "   Time  0 hour  3  min.\r\n   Date of birth at this time: Year  1965  Month  12  Day  6 "},
      {"5.5 east: 23:49 Greenwich is 5:19 on the next day", 0, "5.5", Candidate(5, 5, 23 + 49 / 60.0, 10), "23:49",
       "5:19", "6.12.1965", " 5  час 19 мин.    23  час. 49  мин.", " 5   час  19  мин.        23  час.  49  мин.",
       "   Отректифицированное время  5 час  19  мин.\r\n   Дата рождения при этом времени: Год  1965  Месяц  12  Число  6 "},
      {"5.5 east: 4:30 Greenwich is 10:00", 0, "5.5", Candidate(5, 5, 4.5, 10), "4:30", "10:0", "5.12.1965",
       " 10  час 0 мин.    4  час. 30  мин.", " 10   час  0  мин.        4  час.  30  мин.",
       "   Отректифицированное время  10 час  0  мин."},
      {"9.5 east: 14:45 Greenwich is 0:15 on the next day", 0, "9.5", Candidate(5, 5, 14.75, 10), "14:45", "0:15",
       "6.12.1965", " 0  час 15 мин.    14  час. 45  мин.", " 0   час  15  мин.        14  час.  45  мин.",
       "   Отректифицированное время  0 час  15  мин.\r\n   Дата рождения при этом времени: Год  1965  Месяц  12  Число  6 "},
      {"3.5 west: 3:10 Greenwich on the next day is 23:40 on the typed day", 0, "-3.5",
       Candidate(5, 5, 27 + 10 / 60.0, 10), "3:10", "23:40", "5.12.1965", " 23  час 40 мин.    3  час. 10  мин.",
       " 23   час  40  мин.        3  час.  10  мин.", "   Отректифицированное время  23 час  40  мин."},
      {"3.5 west: 3:40 Greenwich on the next day is 0:10 on that day", 0, "-3.5",
       Candidate(5, 5, 27 + 40 / 60.0, 10), "3:40", "0:10", "6.12.1965", " 0  час 10 мин.    3  час. 40  мин.",
       " 0   час  10  мин.        3  час.  40  мин.", "   Отректифицированное время  0 час  10  мин.\r\n   Дата рождения при этом времени: Год  1965  Месяц  12  Число  6 "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    state.Language = static_cast<int16_t>(c.language);
    view.fields[MainField::dif] = c.zone;
    view.fields[MainField::Day] = "5";
    view.fields[MainField::Month] = "12";
    view.fields[MainField::Year] = "1965";
    view.main_lines.clear();
    state.Candidates = {c.best};
    Conclude();

    EXPECT_EQ(view.fields[MainField::hour] + ":" + view.fields[MainField::minute], c.greenwich);
    EXPECT_EQ(view.fields[MainField::tm] + ":" + view.fields[MainField::minm], c.local);
    EXPECT_EQ(view.fields[MainField::Day] + "." + view.fields[MainField::Month] + "." + view.fields[MainField::Year],
              c.date_fields);
    const std::string file = FromCp1251(Bytes(c.language ? "result.doc" : "resultat.doc"));
    EXPECT_NE(file.find(std::string(c.row_end) + "\r\n"), std::string::npos) << file;
    ASSERT_FALSE(view.main_lines.empty());
    const std::string& window_row = view.main_lines.back();
    EXPECT_EQ(window_row.substr(window_row.size() - std::string(c.window_end).size()), c.window_end);
    EXPECT_EQ(FromCp1251(Bytes("0.doc")), std::string(c.chapter0) + "\r\n");
    // The Greenwich values the interpretation and the exchange files take.
    const std::string greenwich = c.greenwich;
    const double hours = std::stod(greenwich.substr(0, greenwich.find(':')));
    const double minutes = std::stod(greenwich.substr(greenwich.find(':') + 1));
    EXPECT_EQ(state.RectifiedBestHour.Number(), hours);
    EXPECT_EQ(state.ModeFlags[97].Number(), minutes);
    EXPECT_EQ(state.ModeFlags[33].Number(), minutes);
    EXPECT_DOUBLE_EQ(state.ModeFlags[32].Number(), state.HourOrHarmonic.Number());
  }
}

// The chart the interpretation gets is the best candidate's whole chart, as
// a pass at that moment computes it.
TEST_F(RectificationResultTest, TheChartIsRecomputedWholeAtTheBestMoment) {
  for (int body = 0; body <= 16; ++body) library.longitude[body] = 100 + body;
  library.longitude[11] = 250.25;  // Rahu
  library.cusp[1] = 95.0;          // sidereal 71.5: Gemini
  for (int k = 2; k <= 12; ++k) library.cusp[k] = 95.0 + 30 * (k - 1) - (k > 9 ? 360 : 0);
  for (int body = 1; body <= 17; ++body) state.BodyLongitude[body] = 1000 + body;  // the scan's last candidate
  state.BodyLongitudeCopy[19] = 7.0;
  state.BodyLongitudeCopy[20] = 333.0;  // the plain pass's Lilith
  state.HouseSign[1] = static_cast<int16_t>(9);
  state.ModeFlags[29] = static_cast<int16_t>(1);  // the pattern rules' once-only mark
  state.Candidates = {Candidate(3, 5, 9.0, 200), Candidate(8, 5, 27.5, 95.0), Candidate(8, 5, 27.6, 95.4)};
  Conclude();

  for (int body = 1; body <= 10; ++body) {
    EXPECT_EQ(state.BodyLongitude[body].Number(), 100 + body - 1) << body;
    EXPECT_EQ(state.EventPositions[body].Number(), 100 + body - 1) << body;
  }
  EXPECT_EQ(state.BodyLongitude[12].Number(), 250.25);
  EXPECT_EQ(state.BodyLongitude[13].Number(), 70.25);
  EXPECT_EQ(state.BodyLongitudeCopy[19].Number(), 70.25);
  // Lilith and Druj from the library at the best moment; Chiron, Selena
  // and Proserpina worked out for its date: none of the scan's values stays.
  EXPECT_EQ(state.BodyLongitude[15].Number(), 112);
  EXPECT_EQ(state.BodyLongitudeCopy[20].Number(), 112);
  EXPECT_EQ(state.BodyLongitude[17].Number(), 113);
  for (int body : {11, 14, 16}) {
    EXPECT_GE(state.BodyLongitude[body].Number(), 0) << body;
    EXPECT_LT(state.BodyLongitude[body].Number(), 360) << body;
  }
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(state.HouseCusp[k], library.cusp[k]) << k;
  EXPECT_EQ(state.HouseSign[1], 3);
  EXPECT_EQ(state.HouseSign[12], 2);
  const int starts[] = {60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0, 30, 60};
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(state.HouseStart[k], starts[k - 1]) << k;

  const double jd = FakeEphemerisLibrary::DayNumber(1965, 12, 6) + 3.5 / 24;
  EXPECT_DOUBLE_EQ(state.JulianDayUt.Number(), jd);
  EXPECT_DOUBLE_EQ(state.JulianDayEt.Number(), jd + library.delta_t);
  EXPECT_EQ(state.RectifiedBestHour.Number(), 3);
  EXPECT_EQ(state.ModeFlags[29].Number(), 1);
  EXPECT_EQ(state.ModeFlags[97].Number(), 30);
  EXPECT_EQ(state.ModeFlags[33].Number(), 30);
  EXPECT_EQ(state.ModeFlags[32].Number(), 3.5);
}

TEST_F(RectificationResultTest, EphemerisTimeTypedTakesTheHousesAtUniversalTime) {
  view.ephemeris_time = true;
  state.Candidates = {Candidate(8, 5, 6.0, 95.0)};
  Conclude();
  const double jd = FakeEphemerisLibrary::DayNumber(1965, 12, 5) + 6.0 / 24;
  EXPECT_DOUBLE_EQ(library.CallsOf("houses").at(0).jd, jd - library.delta_t);
  for (const auto& call : library.CallsOf("calc")) EXPECT_DOUBLE_EQ(call.jd, jd);
}

TEST_F(RectificationResultTest, TheRectifiedTimeOpensTheReport) {
  struct Case {
    int language;
    const char* chapter0;
  };
  const Case cases[] = {{0, "   Отректифицированное время  6 час  30  мин.\r\n"}, {1, "   Time  6 hour  30  min.\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ClearFolder();
    state.Language = static_cast<int16_t>(c.language);
    state.Candidates = FixtureScan();
    AppendLine(folder / "0.doc", "banner");
    Conclude();
    EXPECT_EQ(FromCp1251(Bytes("0.doc")), "banner\r\n" + std::string(c.chapter0));
    EXPECT_EQ(Bytes("1.doc"), "\r\n");
    EXPECT_TRUE(fs::exists(folder / "0text.doc"));
    EXPECT_EQ(Bytes("0text.doc"), "");
  }
}

// The fields, the listing and the report's line show the best time to the
// nearest minute; the chart keeps the candidate's own moment.
TEST_F(RectificationResultTest, TheBestTimeIsShownToTheNearestMinute) {
  AppendLine(folder / "0.doc", "banner");
  state.Candidates = {Candidate(5, 5, 16.409, 95.0)};
  view.PrintMain(" Ждите. Анализируется", PrintEnd::KeepOpen);
  Conclude();
  EXPECT_EQ(FromCp1251(Bytes("0.doc")), "banner\r\n   Отректифицированное время  19 час  25  мин.\r\n");
  const std::string file = FromCp1251(Bytes("resultat.doc"));
  EXPECT_NE(file.find("\r\n 16  часов  25  минут  по Гринвичy \r\n"), std::string::npos) << file;
  EXPECT_EQ(view.main_lines.back(),
            "     5  гр. РАКА                      5                19   час  25  мин.        16  час.  25  мин.");
  EXPECT_EQ(state.RectifiedBestHour.Number(), 16);
  EXPECT_EQ(state.ModeFlags[97].Number(), 25);
  EXPECT_EQ(state.ModeFlags[33].Number(), 25);
  EXPECT_EQ(state.HourOrHarmonic.Number(), 16.409);
  EXPECT_EQ(state.ModeFlags[32].Number(), 16.409);
}

// The local date of the best time against the date typed in the fields, not
// against the Greenwich date the pass stepped back to.
TEST_F(RectificationResultTest, TheLocalDateIsComparedWithTheTypedDate) {
  struct Case {
    const char* name;
    ScanCandidate best;
    const char* date_fields;
  };
  // clang-format off
  const Case cases[] = {
      {"23:30 local on the day before the typed one", Candidate(5, 4, 20.5, 10), "4.12.1965"},
      {"1:00 local on the typed day", Candidate(5, 4, 22.0, 10), "5.12.1965"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    view.fields[MainField::Day] = "5";
    view.fields[MainField::Month] = "12";
    view.fields[MainField::Year] = "1965";
    view.fields[MainField::tm] = "1";
    state.SavedBirthDay = static_cast<int16_t>(4);  // 1 h less 3 h: the pass stepped the day back
    state.Candidates = {c.best};
    Conclude();
    EXPECT_EQ(view.fields[MainField::Day] + "." + view.fields[MainField::Month] + "." + view.fields[MainField::Year],
              c.date_fields);
  }
}

TEST_F(RectificationResultTest, AJoinedReportAlreadyThereIsLeftAsItIs) {
  RewriteBytes(folder / "0text.doc", "earlier report\r\n");
  state.Candidates = FixtureScan();
  Conclude();
  EXPECT_EQ(Bytes("0text.doc"), "earlier report\r\n");
}

TEST_F(RectificationResultTest, NothingScoredListsNoRowAndTakesZeroHoursGreenwich) {
  state.Candidates = {Candidate(0, 5, 1.0, 10), Candidate(0, 5, 2.0, 20)};
  Conclude();
  EXPECT_EQ(FromCp1251(Bytes("resultat.doc")),
            Lines({"Результат поиска:", "Иванов    5  12  1965 ", " 0  часов  0  минут  по Гринвичy ",
                   "            АСЦЕНДЕНТ           БАЛЛЫ      МЕСТНОЕ BPEMЯ    BPEMЯ по Гринвичу"}));
  EXPECT_EQ(view.main_lines.size(), 2u);
  EXPECT_EQ(view.fields[MainField::hour], "0");
  EXPECT_EQ(view.fields[MainField::tm], "3");
  EXPECT_EQ(state.BirthDay, 5);
  EXPECT_EQ(state.HourOrHarmonic.Number(), 0);
}

TEST_F(RectificationResultTest, InterpretationModeDoesNothing) {
  state.ModeFlags[130] = static_cast<int16_t>(1);
  state.Candidates = FixtureScan();
  const auto fields = view.fields;
  Conclude();
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(view.fields, fields);
  EXPECT_EQ(view.out_clearings, 0);
  EXPECT_TRUE(view.main_lines.empty());
  EXPECT_TRUE(library.calls.empty());
  EXPECT_TRUE(state.RectifiedBestHour.IsNothing());
}

TEST_F(RectificationResultTest, AFolderThatCannotBeWrittenIsNamedOnce) {
  folder /= "missing";
  state.Candidates = FixtureScan();
  Conclude();
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("resultat.doc"), std::string::npos) << view.messages[0];
  EXPECT_EQ(view.fields[MainField::hour], "3");  // the result still reaches the fields
}

}  // namespace
}  // namespace zorvic::testing
