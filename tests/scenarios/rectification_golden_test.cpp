// Whole rectifications on the real windows, offscreen, over the shipped
// ephemeris library, each compared byte for byte with the outputs a
// reference build of the program wrote for the same typing: the log
// "variant.doc", the result file, every candidate's score, time and
// ascendant, the lines of the main window and its picture box, the fields
// and the seventeen exchange files. A speed-up of the scan or of the library
// must leave every one of them as it was.
//
// ZORVIC_WRITE_GOLDEN=1 writes the files anew from this build instead of
// comparing; only a build whose results are known good may do that.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/scenario_fixture.h"

namespace zorvic::testing {
namespace {

// What the user types, from the start of the program to the second
// "Рассчитать".
struct Birth {
  const char* name;  // also the folder of its files
  const char* language;  // the answer to the start-up question
  const char *day, *month, *year, *hour, *minutes, *zone;
  const char *lat, *lat_minutes, *lon, *lon_minutes;
  bool male;
  // The interval window's fields; "00" and "24" left as they stand.
  const char *start_hour, *start_minutes, *end_hour, *end_minutes;
  std::vector<EventDate> events;
};

void PrintTo(const Birth& b, std::ostream* os) { *os << b.name; }

// clang-format off
const Birth kBirths[] = {
    // Moscow, a day birth, the whole day as the window offers it, ten events.
    {"moscow_day", "0", "14", "7", "1978", "9", "0", "3", "55", "45", "37", "37", false, "00", "00", "24", "00",
     {{1, 12, 6, 2002}, {2, 0, 9, 2015}, {8, 20, 2, 2004}, {9, 0, 8, 2007}, {15, 7, 4, 1990},
      {16, 30, 11, 2022}, {22, 1, 9, 1996}, {23, 15, 3, 2009}, {24, 0, 7, 2018}, {29, 25, 1, 2013}}},
    // Sydney, southern, a night birth, four hours before midnight, a man.
    {"sydney_night", "0", "3", "2", "1958", "22", "40", "10", "-33", "52", "151", "12", true, "20", "0", "24", "0",
     {{1, 0, 10, 1983}, {8, 14, 5, 1986}, {15, 0, 3, 1975}, {22, 9, 12, 1979}, {29, 0, 6, 1994}}},
    // Buenos Aires, southern and western, in English, twelve daytime hours.
    {"buenos_aires_english", "1", "27", "9", "1931", "14", "15", "-3", "-34", "36", "-58", "23", false, "6", "0", "18",
     "0",
     {{1, 3, 4, 1952}, {8, 0, 1, 1955}, {9, 18, 7, 1958}, {15, 0, 9, 1944}, {18, 2, 2, 1970},
      {22, 0, 5, 1949}, {30, 11, 11, 1966}}},
    // Novosibirsk, ten minutes before midnight on New Year's Eve; the interval
    // runs on into the next day and year.
    {"new_year_midnight", "0", "31", "12", "1969", "23", "50", "7", "55", "2", "82", "55", false, "23", "0", "25", "0",
     {{1, 0, 8, 1993}, {8, 21, 6, 1995}, {22, 0, 2, 1988}}},
    // Tokyo, twenty minutes past midnight: one hour, every candidate on the
    // Greenwich day before (a leap day), one event.
    {"tokyo_after_midnight", "0", "1", "3", "1984", "0", "20", "9", "35", "41", "139", "41", true, "0", "0", "1", "0",
     {{1, 16, 10, 2010}}},
    // Cape Town, southern, the longest interval, two days, two events.
    {"cape_town_two_days", "0", "12", "6", "1893", "11", "0", "2", "-33", "55", "18", "25", true, "0", "0", "48", "0",
     {{1, 0, 5, 1919}, {22, 4, 3, 1912}}},
    // New York, western, a night birth, twenty events.
    {"new_york_twenty_events", "0", "8", "8", "1947", "3", "30", "-5", "40", "43", "-74", "0", false, "1", "0", "7",
     "0",
     {{1, 6, 6, 1969}, {2, 0, 4, 1978}, {3, 22, 10, 1990}, {4, 0, 2, 2001}, {8, 13, 3, 1971},
      {9, 0, 12, 1973}, {10, 5, 9, 1976}, {11, 0, 6, 1980}, {15, 0, 1, 1958}, {16, 27, 8, 1966},
      {17, 0, 11, 1985}, {19, 9, 4, 1995}, {22, 0, 7, 1965}, {23, 2, 10, 1970}, {24, 0, 3, 1982},
      {25, 17, 5, 1988}, {26, 0, 9, 1999}, {28, 30, 1, 2005}, {29, 0, 7, 1975}, {30, 12, 2, 1987}}},
    // Tromsø, beyond the polar circle (Placidus fails for some candidates),
    // in English.
    {"tromso_polar_english", "1", "21", "1", "2003", "12", "0", "1", "69", "39", "18", "57", true, "8", "0", "16",
     "0",
     {{1, 0, 6, 2024}, {15, 11, 9, 2010}, {16, 0, 2, 2016}, {22, 3, 8, 2008}, {23, 0, 12, 2019},
      {29, 20, 4, 2025}}},
    // Delhi, a zone of five and a half hours, a dawn birth.
    {"delhi_half_hour_zone", "0", "15", "8", "1991", "6", "10", "5.5", "28", "36", "77", "12", false, "4", "30", "8",
     "30",
     {{1, 0, 11, 2014}, {8, 9, 7, 2017}, {9, 0, 3, 2021}, {15, 26, 1, 2003}, {16, 0, 6, 2011},
      {22, 0, 8, 2009}, {24, 14, 2, 2019}, {29, 0, 10, 2023}}},
    // Auckland, southern, early nineteenth century, the first half of the day.
    {"auckland_old_date", "0", "30", "4", "1826", "2", "0", "12", "-36", "51", "174", "46", true, "0", "0", "12", "0",
     {{1, 0, 3, 1851}, {2, 19, 9, 1866}, {8, 0, 12, 1853}, {9, 4, 5, 1856}, {10, 0, 1, 1860},
      {15, 0, 7, 1838}, {16, 23, 10, 1849}, {22, 0, 4, 1845}, {23, 8, 8, 1858}, {24, 0, 2, 1871},
      {29, 0, 11, 1864}, {30, 15, 6, 1873}}},
    // Reykjavik, the Greenwich zone, an evening birth, fifteen events.
    {"reykjavik_evening", "0", "17", "11", "2012", "19", "45", "0", "64", "8", "-21", "56", false, "16", "0", "24",
     "0",
     {{1, 0, 5, 2024}, {8, 12, 8, 2025}, {15, 3, 3, 2014}, {16, 0, 10, 2016}, {17, 21, 6, 2018},
      {18, 0, 1, 2020}, {19, 9, 9, 2021}, {20, 0, 4, 2023}, {21, 30, 12, 2024}, {22, 0, 7, 2013},
      {23, 17, 2, 2015}, {24, 0, 11, 2017}, {25, 6, 5, 2019}, {26, 0, 8, 2022}, {29, 0, 2, 2025}}},
};
// clang-format on

const char* const kExchangeFiles[] = {"doma.txt", "pl.txt", "stat.txt", "bh.txt", "afet.txt", "kosm.txt",
                                      "hpb.txt",  "hhb.txt", "hpf.txt", "hp.txt",  "hh.txt",  "w.txt",
                                      "w1.txt",   "ma.txt",  "mi.txt",  "www.txt", "ex22.txt"};

const std::pair<MainField, const char*> kFields[] = {
    {MainField::Year, "Year"},     {MainField::Month, "Month"},   {MainField::Day, "Day"},
    {MainField::tm, "tm"},         {MainField::minm, "minm"},     {MainField::hour, "hour"},
    {MainField::minute, "minute"}, {MainField::dif, "dif"},       {MainField::geolat, "geolat"},
    {MainField::latmin, "latmin"}, {MainField::geolon, "geolon"}, {MainField::lonmin, "lonmin"},
    {MainField::text44, "text44"}};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string RawBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two texts first part, as line number and both lines.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool more_e = static_cast<bool>(std::getline(e, el));
    const bool more_a = static_cast<bool>(std::getline(a, al));
    if (!more_e && !more_a) return "same lines, other bytes";
    if (!more_e || !more_a || el != al)
      return "line " + std::to_string(line) + ":\n  expected: " + (more_e ? el.substr(0, 300) : "(end)") +
             "\n  actual:   " + (more_a ? al.substr(0, 300) : "(end)");
  }
}

class RectificationGoldenTest : public ScenarioTest, public ::testing::WithParamInterface<Birth> {
 protected:
  // The start of the program and the whole rectification.
  void Rectify(const Birth& b) {
    Start(b);
    RectifyTyped(b);
  }

  // The language answered, the main window shown.
  void Start(const Birth& b) {
    dialogs_.Answer(b.language);
    Form().Form_Load();
    Show();
  }

  // The birth data typed, the local time as given, then "Рассчитать".
  void ChartAt(const Birth& b, const char* hour, const char* minutes) {
    TypeBirth({b.name, b.day, b.month, b.year, hour, minutes, b.zone, b.lat, b.lat_minutes, b.lon, b.lon_minutes});
    Click(Form().Compute);
  }

  // From the typed birth data to the second "Рассчитать".
  void RectifyTyped(const Birth& b) {
    ChartAt(b, b.hour, b.minutes);

    Click(Form().cmd8);
    Click(b.male ? Form().SexForm.cmdpol1 : Form().SexForm.cmdpol2);
    ASSERT_TRUE(Form().IntervalForm.isVisible());
    const std::pair<forms::TextBox*, const char*> interval[] = {{Form().IntervalForm.Text1, b.start_hour},
                                                                {Form().IntervalForm.Text3, b.start_minutes},
                                                                {Form().IntervalForm.Text2, b.end_hour},
                                                                {Form().IntervalForm.Text4, b.end_minutes}};
    for (const auto& [box, text] : interval)
      if (box->Text() != text) TypeInto(*box, text);
    Click(Form().IntervalForm.Cmddalee);
    ASSERT_TRUE(Form().EventKindForm.isVisible());
    EnterEvents(b.events);
    if (HasFatalFailure()) return;
    Click(Form().EventKindForm.Cmd10);
    Click(Form().Compute);
  }

  // Every output of the pass by the name of its golden file.
  std::map<std::string, std::string> Outputs(const Birth& b) {
    std::map<std::string, std::string> out;
    out["variant.doc"] = RawBytes("variant.doc");
    const char* result = std::string(b.language) == "1" ? "result.doc" : "resultat.doc";
    out[result] = RawBytes(result);
    for (const char* name : kExchangeFiles) out[name] = RawBytes(name);
    out["window.txt"] = Joined(Form().Surface().Lines());
    out["out.txt"] = Joined(Form().out->Lines());
    std::string fields;
    for (const auto& [field, name] : kFields) fields += std::string(name) + "=" + Form().FieldText(field) + "\n";
    out["fields.txt"] = fields;
    std::string candidates;
    for (const ScanCandidate& c : State().Candidates) {
      char line[160];
      std::snprintf(line, sizeof line, "%a %a %a %d %d %d\n", c.Score, c.GreenwichHour, c.Ascendant,
                    c.GreenwichYear, c.GreenwichMonth, c.GreenwichDay);
      candidates += line;
    }
    out["candidates.txt"] = candidates;
    return out;
  }
};

TEST_P(RectificationGoldenTest, EveryOutputIsByteForByteTheReferenceOne) {
  const Birth& b = GetParam();
  Rectify(b);
  if (HasFatalFailure()) return;
  ASSERT_FALSE(State().Candidates.empty());
  const fs::path golden = fs::path(ZORVIC_GOLDEN_DIR) / b.name;
  const std::map<std::string, std::string> outputs = Outputs(b);
  const char* write = getenv("ZORVIC_WRITE_GOLDEN");
  if (write && std::string(write) == "1") {
    fs::create_directories(golden);
    for (const auto& [name, bytes] : outputs) std::ofstream(golden / name, std::ios::binary) << bytes;
    GTEST_SKIP() << "golden files written to " << golden;
  }
  for (const auto& [name, bytes] : outputs) {
    ASSERT_TRUE(fs::exists(golden / name)) << golden / name;
    const std::string expected = RawBytes(golden / name);
    EXPECT_TRUE(bytes == expected) << b.name << "/" << name << " differs at " << FirstDifference(expected, bytes);
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(golden)) ++files;
  EXPECT_EQ(files, outputs.size()) << "files in " << golden << " that this run does not write";
}

INSTANTIATE_TEST_SUITE_P(Births, RectificationGoldenTest, ::testing::ValuesIn(kBirths),
                         [](const ::testing::TestParamInfo<Birth>& info) { return std::string(info.param.name); });

// The same rectification from a cold start and after the library has
// answered other charts of the process: a sample person's chart in an
// earlier run of the program, then, in the run of the rectification, a plain
// pass of the same birth at another hour. Every answer of the library depends
// on its arguments alone, so every output of the rectification (the log, the
// result file, the candidates, the exchange files, the window's lines) is the
// same to the byte.
class RectificationHistoryTest : public RectificationGoldenTest {
 protected:
  ~RectificationHistoryTest() override {
    run_.reset();  // before the library it runs over
    cold_library_.reset();
    if (!copy_folder_.empty()) fs::remove_all(copy_folder_);
  }

  // A run of the program over a copy of the library in a file of its own:
  // loaded from there it is a second library, which has answered nothing yet.
  void StartOverColdLibrary() {
    copy_folder_ = NewWorkingFolder();
    const fs::path copy = copy_folder_ / "libkvrdll32.so";
    fs::copy_file(KELVORA_LIBRARY, copy);
    cold_library_ = std::make_unique<kvr::Library>(copy.string(), [](const std::string& m) { throw LibraryFailure(m); });
    NewRun(*cold_library_);
  }

  // A new run of the program in the same folder over the library.
  void NewRun(kvr::Library& library) {
    run_.reset();
    run_ = std::make_unique<ProgramRun>(library, BatchSettings{ZORVIC_DOUBLES_DIR, wait_limit_});
  }

  fs::path copy_folder_;
  std::unique_ptr<kvr::Library> cold_library_;
};

TEST_P(RectificationHistoryTest, WritesTheSameFilesAfterOtherCharts) {
  const Birth& b = GetParam();
  StartOverColdLibrary();
  Rectify(b);
  if (HasFatalFailure()) return;
  const std::map<std::string, std::string> cold = Outputs(b);
  ASSERT_FALSE(cold.at("variant.doc").empty());

  NewRun(library_);  // the library beside the program, from here on
  Start(b);
  PickSamplePerson("36", "12");
  Click(Form().Compute);
  if (HasFatalFailure()) return;
  NewRun(library_);
  Start(b);
  ChartAt(b, "15", "45");  // the same Greenwich day
  RectifyTyped(b);
  if (HasFatalFailure()) return;

  for (const auto& [name, bytes] : Outputs(b))
    EXPECT_TRUE(bytes == cold.at(name)) << b.name << "/" << name << " differs from the cold start's at "
                                        << FirstDifference(cold.at(name), bytes);
}

const Birth* BirthNamed(const std::string& name) {
  for (const Birth& b : kBirths)
    if (name == b.name) return &b;
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(Births, RectificationHistoryTest,
                         ::testing::Values(*BirthNamed("moscow_day"), *BirthNamed("tokyo_after_midnight")),
                         [](const ::testing::TestParamInfo<Birth>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvic::testing
