// Every shipped table refuses a value outside what it may hold as it
// refuses a missing one: the entry reads 0 (Chiron keeps its position) and
// one line on the main window names the file; a value at the edge of the
// domain is taken as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/afetic/afetic_base.h"
#include "core/chiron/chiron_correction.h"
#include "interpretation/structure/structure_fixture.h"
#include "interpreters/common/testing/exchange_damage.h"
#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::PutBytes;

// Item `item` (from 0, items separated by commas) of line `line` (from 1)
// of a file written with CR LF, replaced by `text`.
void ReplaceItem(const fs::path& file, int line, int item, const std::string& text) {
  std::vector<std::string> lines = testing::CrLfLines(FileBytes(file));
  std::string& row = lines.at(size_t(line - 1));
  size_t begin = 0;
  for (int i = 0; i < item; ++i) begin = row.find(',', begin) + 1;
  const size_t end = row.find(',', begin);
  row.replace(begin, end == std::string::npos ? std::string::npos : end - begin, text);
  PutBytes(file, testing::JoinCrLf(lines));
}

struct Read {
  std::vector<std::string> notices;
  double entry;  // the entry the edit is in, as read
};

constexpr double kLibraryChiron = 123.25;

// Reads the tables of the working folder the way the pass does and gives
// the entry of line `line`, item `item` of `file`.
Read ReadEntry(const std::string& file, int line, int item) {
  testing::StructureFixture f;
  f.PlaceAll(0.5);
  if (file == "af.txt") {
    f.state.BodyLongitude[line] = 30.0 * item + 1;
    AfeticBase(f.state, f.view).LoadAfeticBase();
    return {f.view.out_lines, f.state.AfeticStatus[line].Number()};
  }
  if (file == "chiron.txt") {
    f.SetBirthDate(1750, 1, 10);
    f.state.HourOrHarmonic = 12.0;
    f.state.BodyLongitude[11] = kLibraryChiron;
    ChironCorrection(f.state, f.view, f.library).CorrectChiron();
    return {f.view.out_lines, f.state.BodyLongitude[11].Number()};
  }
  f.driver.ReadTables();
  f.driver.ReadSignElements();
  f.driver.SetCosmicValuesBySign();
  const ChartState& s = f.state;
  const double entry = file == "datks.txt"     ? s.TallyWeight[line].Number()
                       : file == "datvvl.txt"  ? s.BodyLinkedSign[line].Number()
                       : file == "datstih.txt" ? s.BodyElement[line].Number()
                       : file == "datzns.txt"  ? s.SignElement[line].Number()
                       : file == "ekz.txt"     ? s.DignityTable[line][item + 1].Number()
                                               : s.CosmicTable[line][item + 1].Number();
  return {f.view.out_lines, entry};
}

TEST(DataTableDomains, AValueOutsideItsTableIsRefusedLikeAMissingOne) {
  const std::string megabyte_of_digits(1 << 20, '9');
  const struct {
    const char* file;
    int line, item;
    std::string text;
    bool taken;  // within the domain
    // clang-format off
  } cases[] = {
      // scores of a body in a sign: finite, -10000 .. 10000
      {"af.txt", 3, 4, "99999999999", false}, {"af.txt", 3, 4, "1e400", false},
      {"af.txt", 3, 4, megabyte_of_digits, false}, {"af.txt", 3, 4, "-1e400", false},
      {"af.txt", 3, 4, "nan", false}, {"af.txt", 3, 4, "10000.5", false}, {"af.txt", 3, 4, "-10001", false},
      {"af.txt", 3, 4, "10000", true}, {"af.txt", 3, 4, "-10000", true}, {"af.txt", 3, 4, "45.5", true},
      {"ekz.txt", 7, 0, "99999999999", false}, {"ekz.txt", 7, 0, "-4.5", true},
      {"datkos.txt", 16, 11, "1e308", false}, {"datkos.txt", 16, 11, "-7", true},
      // weights in the tallies: 0 .. 17.1
      {"datks.txt", 1, 0, "1e308", false}, {"datks.txt", 1, 0, "-0.5", false},
      {"datks.txt", 1, 0, "17.2", false}, {"datks.txt", 1, 0, "0", true}, {"datks.txt", 1, 0, "17.1", true},
      // sign numbers 1 .. 12
      {"datvvl.txt", 5, 0, "5e9", false}, {"datvvl.txt", 5, 0, "0", false}, {"datvvl.txt", 5, 0, "13", false},
      {"datvvl.txt", 5, 0, "1.5", false}, {"datvvl.txt", 5, 0, "12", true}, {"datvvl.txt", 5, 0, "1", true},
      // element codes 1 .. 4
      {"datstih.txt", 16, 0, "5e9", false}, {"datstih.txt", 16, 0, "0", false}, {"datstih.txt", 16, 0, "5", false},
      {"datstih.txt", 16, 0, "2.5", false}, {"datstih.txt", 16, 0, "1", true},
      {"datzns.txt", 12, 0, "-5e9", false}, {"datzns.txt", 12, 0, "4.0001", false}, {"datzns.txt", 12, 0, "4", true},
      // a record before the birth date's: day 1..31, year of four digits,
      // degrees 00..29, minutes 00..59,
      {"chiron.txt", 5, 1, "\"Jan 1750 99Sc99\"", false}, {"chiron.txt", 5, 1, "\"Jan 1750 30Sc00\"", false},
      {"chiron.txt", 5, 1, "\"Jan 1750 03Sc60\"", false}, {"chiron.txt", 5, 1, "\"Jan 17x0 03Sc04\"", false},
      {"chiron.txt", 5, 0, "32", false}, {"chiron.txt", 5, 0, "0", false},
      // and one of the twelve months and signs, as written
      {"chiron.txt", 5, 1, "\"Xyz 1750 03Sc14\"", false}, {"chiron.txt", 5, 1, "\"jan 1750 03Sc14\"", false},
      {"chiron.txt", 5, 1, "\"Jan 1750 03Xx14\"", false}, {"chiron.txt", 5, 1, "\"Jan\"", false},
      {"chiron.txt", 5, 1, "\"Jan 1750 29Sc59\"", true}, {"chiron.txt", 5, 1, "\"Jan 1750 00Sc00\"", true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ", item " + std::to_string(c.item) + ": " +
                 c.text.substr(0, 20));
    testing::InWorkingFolder folder;
    for (const char* name :
         {"af.txt", "chiron.txt", "datks.txt", "datvvl.txt", "ekz.txt", "datstih.txt", "datzns.txt", "datkos.txt"})
      fs::copy_file(fs::path(SHIPPED_DATA) / name, folder.path() / name);
    ReplaceItem(folder.path() / c.file, c.line, c.item, c.text);
    const Read read = ReadEntry(c.file, c.line, c.item);
    if (c.taken) {
      EXPECT_TRUE(read.notices.empty()) << read.notices.front();
      if (std::string(c.file) != "chiron.txt")
        EXPECT_EQ(read.entry, std::stod(c.text));
      else
        EXPECT_NE(read.entry, kLibraryChiron);
    } else {
      ASSERT_EQ(read.notices.size(), 1u);
      EXPECT_NE(read.notices[0].find("\"" + std::string(c.file) + "\""), std::string::npos) << read.notices[0];
      EXPECT_EQ(read.entry, std::string(c.file) == "chiron.txt" ? kLibraryChiron : 0);
    }
  }
}

}  // namespace
}  // namespace zorvic
