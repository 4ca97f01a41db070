#include "tools/chiron_file/chiron_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvic::chiron_file {
namespace {

// Items of the free-format reading: commas and line ends separate them,
// quotes around an item are removed.
std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '\n';
    if (c == ',' || c == '\n') {
      if (!item.empty() && item.back() == '\r') item.pop_back();
      if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
      if (c == ',' || !item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  return items;
}

struct Record {
  int day, month, year;
  double longitude;
};

// A record by the fixed character positions of its text item.
Record Parse(const std::string& day_item, const std::string& text) {
  static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  static const std::string kSigns = "ArTaGeCaLeViLiScSaCpAqPi";
  EXPECT_EQ(text.size(), 15u) << text;
  EXPECT_EQ(text[3], ' ');
  EXPECT_EQ(text[8], ' ');
  const size_t month = kMonths.find(text.substr(0, 3));
  const size_t sign = kSigns.find(text.substr(11, 2));
  EXPECT_TRUE(month != std::string::npos && month % 3 == 0) << text;
  EXPECT_TRUE(sign != std::string::npos && sign % 2 == 0) << text;
  return {std::atoi(day_item.substr(0, 2).c_str()), static_cast<int>(month / 3 + 1),
          std::atoi(text.substr(4, 4).c_str()),
          30.0 * static_cast<double>(sign / 2) + std::atoi(text.substr(9, 2).c_str()) +
              std::atoi(text.substr(13, 2).c_str()) / 60.0};
}

TEST(ChironFile, RecordsParseInTheTableFormat) {
  const struct {
    double lon;
    const char* line;
    // clang-format off
  } cases[] = {
      {10.1, "5,\"Jun 1960 10Ar06\""},
      {29.9999, "5,\"Jun 1960 00Ta00\""},     // rounding carries into the next sign
      {359.995, "5,\"Jun 1960 00Ar00\""},     // and round the circle
      {-0.5, "5,\"Jun 1960 29Pi30\""},
      {275.25, "5,\"Jun 1960 05Cp15\""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(RecordLine(1960, 6, 5, c.lon), c.line);
}

TEST(ChironFile, WritesConsecutiveDaysWithCrLf) {
  const std::string path = "chiron_file_test.txt";
  // From 27 Feb 1900 (no leap day) over the end of 1900: the longitude
  // encodes the day count so each record can be matched to its date.
  int calls = 0;
  const auto fake = [&calls](int, int, int, double& lon) {
    lon = 0.25 * calls++;
    return true;
  };
  std::string error;
  ASSERT_TRUE(WriteFile(path, 1900, 2, 27, 320, fake, error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::remove(path.c_str());

  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r');
      ++lines;
    }
  }
  EXPECT_EQ(lines, 320u);
  const std::vector<std::string> items = Items(text);
  ASSERT_EQ(items.size(), 640u);
  int year = 1900, month = 2, day = 27;
  for (size_t r = 0; r < 320; ++r, NextDay(year, month, day)) {
    const Record rec = Parse(items[2 * r], items[2 * r + 1]);
    EXPECT_EQ(rec.day, day);
    EXPECT_EQ(rec.month, month);
    EXPECT_EQ(rec.year, year);
    EXPECT_NEAR(rec.longitude, 0.25 * r - 360.0 * static_cast<int>(0.25 * r / 360.0), 1e-9);
  }
  EXPECT_EQ(items[5], "Mar 1900 00Ar30");  // 28 Feb, then 1 Mar: 1900 has no 29 Feb
  EXPECT_EQ(items[4], "1");
  EXPECT_EQ(items.back().substr(0, 8), "Jan 1901");
}

TEST(ChironFile, FailedPositionLeavesNoFile) {
  const std::string path = "chiron_file_fail.txt";
  const auto failing = [](int, int, int day, double& lon) {
    lon = 0.0;
    return day < 3;
  };
  std::string error;
  EXPECT_FALSE(WriteFile(path, 2000, 1, 1, 10, failing, error));
  EXPECT_NE(error.find("2000-01-03"), std::string::npos) << error;
  EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
}  // namespace zorvic::chiron_file
