#include "tools/cosmogram_tables/cosmogram_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/textfile/freeformat.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"

namespace zorvic::cosmogram_tables {
namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadBytes(path, bytes, Links::kFollowed).ok()) << path;
  return bytes;
}

// The values of a table as the driver reads them, one item at a time.
std::vector<double> Values(const Table& table) {
  std::string text;
  for (const std::string& line : table.lines) text += line + "\n";
  FreeFormatReader reader = FreeFormatReader::FromText(text);
  std::vector<double> values;
  for (FreeItem item = reader.Next(); item.found; item = reader.Next()) {
    const Cell value = item.Value();
    EXPECT_TRUE(value.IsNumber()) << table.name << ": " << item.text;
    values.push_back(value.Number());
  }
  return values;
}

const Table& Named(const std::vector<Table>& tables, const std::string& name) {
  for (const Table& t : tables)
    if (name == t.name) return t;
  ADD_FAILURE() << name;
  return tables.front();
}

TEST(CosmogramTables, ShippedFilesRegenerateByteForByte) {
  TestFolder folder;
  const std::string command = std::string("'") + COSMOGRAM_TABLES_PROGRAM + "' '" + folder.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"datks.txt", "datvvl.txt", "ekz.txt", "datstih.txt", "datzns.txt", "datkos.txt"})
    EXPECT_EQ(Bytes(folder / name), Bytes(std::filesystem::path(SHIPPED_DATA_FOLDER) / name)) << name;
}

TEST(CosmogramTables, SmallTablesHoldTheirValuesInReadingOrder) {
  const std::vector<Table> tables = Tables();
  EXPECT_EQ(Values(Named(tables, "datks.txt")),
            (std::vector<double>{2, 2, 1.5, 1.5, 1.5, 1.3, 1.3, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
  // Sun's Leo pairs with Cancer, the Rara's Cancer with Leo, Mercury's
  // Virgo with Gemini ... Proserpina's Gemini with Virgo.
  EXPECT_EQ(Values(Named(tables, "datvvl.txt")),
            (std::vector<double>{4, 5, 3, 7, 8, 12, 11, 10, 9, 1, 2, 6, 12, 7, 1, 6}));
  EXPECT_EQ(Values(Named(tables, "datstih.txt")),
            (std::vector<double>{1, 2, 3, 4, 1, 1, 4, 3, 2, 2, 3, 3, 1, 4, 2, 4}));
  EXPECT_EQ(Values(Named(tables, "datzns.txt")), (std::vector<double>{1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2}));
  double weight = 0;
  for (double w : Values(Named(tables, "datks.txt"))) weight += w;
  EXPECT_NEAR(weight, 17.1, 1e-12);
}

TEST(CosmogramTables, DignityAndCosmicScoresFollowTheFirstDignityInTheSign) {
  const std::vector<Table> tables = Tables();
  const std::vector<double> karmic = Values(Named(tables, "ekz.txt"));
  const std::vector<double> cosmic = Values(Named(tables, "datkos.txt"));
  ASSERT_EQ(karmic.size(), 192u);
  ASSERT_EQ(cosmic.size(), 192u);
  const struct {
    int body, sign;
    double karmic, cosmic;
    // clang-format off
  } cases[] = {
      {1, 5, 4, 7},    // Sun rules Leo
      {1, 1, 3, 6},    // exalted in Aries
      {1, 11, -4, -7},  // detriment in Aquarius
      {1, 7, -3, -6},  // falls in Libra
      {1, 3, 0, 0},    // nothing in Gemini
      {3, 6, 4, 7},    // Mercury rules Virgo and is exalted there: rulership counts
      {12, 9, -4, -7},  // Rahu: detriment and fall in Sagittarius, detriment counts
      {16, 12, 0, 0},  // Proserpina in Pisces
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::size_t at = (c.body - 1) * 12 + (c.sign - 1);
    EXPECT_EQ(karmic[at], c.karmic) << c.body << " in " << c.sign;
    EXPECT_EQ(cosmic[at], c.cosmic) << c.body << " in " << c.sign;
  }
}

}  // namespace
}  // namespace zorvic::cosmogram_tables
