#include "platform/textfile/cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvic {
namespace {

TEST(Cp1251, EveryCyrillicLetterDegreeSignAndLookAlikesRoundTrip) {
  const std::string text =
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя° "
      "Keту Сeлeнa Mесяц ГОРОСKОП МУЖЧИHЫ";
  int replaced = -1;
  const std::string bytes = ToCp1251(text, &replaced);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(FromCp1251(bytes), text);
  // Letters and signs at their code-page positions; Latin look-alikes stay Latin.
  // clang-format off
  const std::pair<const char*, const char*> pins[] = {
      {"А", "\xC0"}, {"я", "\xFF"}, {"Ё", "\xA8"}, {"ё", "\xB8"}, {"°", "\xB0"},
      {"№", "\xB9"}, {"е", "\xE5"}, {"e", "e"},    {"K", "K"},    {"К", "\xCA"},
      {"Ў", "\xA1"}, {"—", "\x97"}, {"€", "\x88"}, {"«»", "\xAB\xBB"},
  };
  // clang-format on
  for (auto [utf8, cp] : pins) EXPECT_EQ(ToCp1251(utf8), cp) << utf8;
}

TEST(Cp1251, EveryByteReadsBackToItself) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  int replaced = -1;
  EXPECT_EQ(ToCp1251(FromCp1251(all), &replaced), all);
  EXPECT_EQ(replaced, 0);
}

TEST(Cp1251, CharactersWithoutACodeBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp;
    int replaced;
  };
  // clang-format off
  const Case cases[] = {
      {"ä", "?", 1},           {"x✓y", "x?y", 1},  {"😀", "?", 1},
      {"\xFF", "?", 1},        {"\xD0", "?", 1},   {"\xD0" "A", "?A", 1},
      {"\xC0\x80", "??", 2},   {"\xED\xA0\x80", "???", 3},
      {"Дä", "\xC4?", 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    int replaced = -1;
    EXPECT_EQ(ToCp1251(c.utf8, &replaced), c.cp) << c.utf8;
    EXPECT_EQ(replaced, c.replaced) << c.utf8;
  }
}

TEST(Cp1251, TheCharactersWithoutACodeAreNamedOnceEachInTheirOrder) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(CharactersWithoutCp1251("Zoë Łukasz"), (Names{"ë", "Ł"}));
  EXPECT_EQ(CharactersWithoutCp1251("Łódź Łukasz"), (Names{"Ł", "ó", "ź"}));
  EXPECT_EQ(CharactersWithoutCp1251("Анна Ёлкина, №1 «Ü»"), (Names{"Ü"}));
  EXPECT_EQ(CharactersWithoutCp1251("x😀y"), (Names{"😀"}));
  EXPECT_EQ(CharactersWithoutCp1251(std::string("\xFF") + "A\xFF"), (Names{"\xFF"}));
  EXPECT_TRUE(CharactersWithoutCp1251("Ivan Petrov").empty());
}

}  // namespace
}  // namespace zorvic
