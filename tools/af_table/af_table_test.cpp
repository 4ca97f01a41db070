#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/textfile/freeformat.h"
#include "platform/textfile/test_folder.h"
#include "platform/textfile/textfile.h"
#include "tools/af_table/af_rule.h"

namespace zorvic::af_table {
namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadBytes(path, bytes, Links::kFollowed).ok()) << path;
  return bytes;
}

TEST(AfTable, ShippedFileRegeneratesByteForByte) {
  TestFolder folder;
  const std::filesystem::path made = folder / "af.txt";
  const std::string command = std::string("'") + AF_TABLE_PROGRAM + "' '" + made.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(Bytes(made), Bytes(SHIPPED_AF_TABLE));
}

TEST(AfTable, ValuesFollowTheStrongestDignityOfTheBodyInTheSign) {
  const AfRule rule;
  const struct {
    int body, sign, value;
    // clang-format off
  } cases[] = {
      {1, 5, 100},   // Sun rules Leo
      {1, 1, 90},    // exalted in Aries
      {1, 11, 40},   // detriment in Aquarius
      {1, 7, 50},    // falls in Libra
      {1, 3, 70},    // no dignity in Gemini
      {3, 6, 100},   // Mercury rules Virgo and is exalted there: rulership counts
      {3, 12, 50},   // falls in Pisces
      {12, 9, 40},   // Rahu: detriment and fall in Sagittarius, detriment counts
      {16, 3, 100},  // Proserpina
      {10, 11, 50},  // Pluto falls in Aquarius
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(BaseValue(rule, c.body, c.sign), c.value) << c.body << " in " << c.sign;
}

TEST(AfTable, ReadsAs192ValuesOnTheScaleOfTheRules) {
  std::string text;
  for (const std::string& line : TableLines()) text += line + "\n";
  FreeFormatReader reader = FreeFormatReader::FromText(text);
  int count = 0;
  for (FreeItem item = reader.Next(); item.found; item = reader.Next(), ++count) {
    const Cell value = item.Value();
    ASSERT_TRUE(value.IsNumber()) << item.text;
    EXPECT_GE(value.Number(), 40);
    EXPECT_LE(value.Number(), 100);
  }
  EXPECT_EQ(count, 192);
}

}  // namespace
}  // namespace zorvic::af_table
