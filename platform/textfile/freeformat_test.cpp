#include "platform/textfile/freeformat.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

struct Expected {
  const char* text;
  bool quoted;
};

struct ItemsCase {
  const char* file;
  std::vector<Expected> items;
};

TEST(FreeFormat, ItemsAreSeparatedByCommasAndLineEnds) {
  // clang-format off
  const ItemsCase cases[] = {
      {"", {}},
      {"1,2\r\n3\r\n", {{"1", false}, {"2", false}, {"3", false}}},
      {"\r\n\r\n5\r\n", {{"", false}, {"", false}, {"5", false}}},
      {"1,\r\n2", {{"1", false}, {"", false}, {"2", false}}},
      {"7,", {{"7", false}, {"", false}}},
      {"-3.5\n.5\r7", {{"-3.5", false}, {".5", false}, {"7", false}}},
      {"  \"  DOB\" ,x  \r\n", {{"  DOB", true}, {"x", false}}},
      {"\"\"\r\n\"PAG\"\r\n", {{"", true}, {"PAG", true}}},
      {"\"a,b\",c", {{"a,b", true}, {"c", false}}},
      {"12,\"Jan 1950 12Ar34\"\r\n3\r\n\"Feb 1950 02Ta05\"\r\n",
       {{"12", false}, {"Jan 1950 12Ar34", true}, {"3", false}, {"Feb 1950 02Ta05", true}}},
      {"\"open\r\nnext", {{"open", true}, {"next", false}}},
      {"\tЛев , 12abc", {{"Лев", false}, {"12abc", false}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("file \"") + c.file + "\"");
    auto reader = FreeFormatReader::FromText(c.file);
    for (const auto& want : c.items) {
      FreeItem item = reader.Next();
      EXPECT_TRUE(item.found);
      EXPECT_EQ(item.text, want.text);
      EXPECT_EQ(item.quoted, want.quoted);
    }
    for (int past = 0; past < 2; ++past) {
      FreeItem item = reader.Next();
      EXPECT_FALSE(item.found);
      EXPECT_EQ(item.text, "");
      EXPECT_TRUE(item.Value().IsNothing());
    }
  }
}

TEST(FreeFormat, ItemsAsValues) {
  auto reader = FreeFormatReader::FromText("\r\n\"\"\r\n0.5\r\n-3\r\n\"12\"\r\nabc\r\n");
  // clang-format off
  const std::pair<Cell::Kind, const char*> values[] = {
      {Cell::Kind::Nothing, ""}, {Cell::Kind::Text, ""},   {Cell::Kind::Double, "0.5"},
      {Cell::Kind::Double, "-3"}, {Cell::Kind::Text, "12"}, {Cell::Kind::Text, "abc"},
  };
  // clang-format on
  for (auto [kind, text] : values) {
    Cell value = reader.Next().Value();
    EXPECT_EQ(value.kind(), kind) << text;
    EXPECT_EQ(value.Text(), text);
  }
}

TEST(FreeFormat, ReadsCp1251FilesAndReportsAMissingOne) {
  TestFolder folder;
  ASSERT_TRUE(RewriteBytes(folder / "w.txt", "\"\xC4\xCE\xC1\",1\r\n").ok());
  FreeFormatReader reader(folder / "W.TXT");
  EXPECT_TRUE(reader.status().ok());
  EXPECT_EQ(reader.Next().text, "ДОБ");
  EXPECT_EQ(reader.Next().Value().Number(), 1);

  FreeFormatReader missing(folder / "af.txt");
  EXPECT_FALSE(missing.status().ok());
  EXPECT_FALSE(missing.Next().found);
}

}  // namespace
}  // namespace zorvic
