// The famous-people lines of the lucky lists name people whose Sun stood in
// the sign: checked with the ephemeris library over the whole birth day in
// every time zone, and a day more on either side.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ephemeris/kelvora_binding.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/sunsign/sun_sign_tables.h"

namespace zorvic {
namespace {

struct Birth {
  const char* name;
  int day, month, year;  // Gregorian
};

struct FamousLine {
  int sign;
  int row;  // of the lucky list
  std::vector<Birth> people;
};

const FamousLine kLines[] = {
    {1, 18, {{"Рене Декарт", 31, 3, 1596}, {"Ганс Христиан Андерсен", 2, 4, 1805}, {"Николай Гоголь", 1, 4, 1809},
             {"Эмиль Золя", 2, 4, 1840}, {"Винсент Ван Гог", 30, 3, 1853}, {"Сергей Рахманинов", 1, 4, 1873}}},
    {2, 23, {{"Екатерина Великая", 2, 5, 1729}, {"Иоганнес Брамс", 7, 5, 1833}, {"Пётр Чайковский", 7, 5, 1840},
             {"Зигмунд Фрейд", 6, 5, 1856}, {"Михаил Булгаков", 15, 5, 1891}, {"Сальвадор Дали", 11, 5, 1904}}},
    {3, 23, {{"Пётр Первый", 9, 6, 1672}, {"Александр Пушкин", 6, 6, 1799}, {"Михаил Глинка", 1, 6, 1804},
             {"Роберт Шуман", 8, 6, 1810}, {"Игорь Стравинский", 17, 6, 1882}, {"Мэрилин Монро", 1, 6, 1926}}},
    {4, 26, {{"Жан-Жак Руссо", 28, 6, 1712}, {"Никола Тесла", 10, 7, 1856}, {"Густав Малер", 7, 7, 1860},
             {"Марсель Пруст", 10, 7, 1871}, {"Франц Кафка", 3, 7, 1883}, {"Антуан де Сент-Экзюпери", 29, 6, 1900}}},
    {5, 27, {{"Наполеон Бонапарт", 15, 8, 1769}, {"Вальтер Скотт", 15, 8, 1771}, {"Бернард Шоу", 26, 7, 1856},
             {"Ги де Мопассан", 5, 8, 1850}, {"Коко Шанель", 19, 8, 1883}, {"Альфред Хичкок", 13, 8, 1899}}},
    {6, 22, {{"кардинал Ришелье", 9, 9, 1585}, {"Иоганн Вольфганг Гёте", 28, 8, 1749}, {"Лев Толстой", 9, 9, 1828},
             {"Антонин Дворжак", 8, 9, 1841}}},
    {6, 23, {{"Мария Монтессори", 31, 8, 1870}, {"Александр Куприн", 7, 9, 1870}, {"Агата Кристи", 15, 9, 1890},
             {"Грета Гарбо", 18, 9, 1905}}},
};

// The names of a list line: "Name, Name, Name." after an optional heading word.
std::vector<std::string> NamesOf(std::string line) {
  const std::string heading = "ЗНАМЕНИТОСТИ: ";
  if (line.rfind(heading, 0) == 0) line.erase(0, heading.size());
  if (!line.empty() && line.back() == '.') line.pop_back();
  std::vector<std::string> names;
  for (size_t start = 0;;) {
    const size_t comma = line.find(", ", start);
    names.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return names;
}

std::string ListRow(int sign, int row) {
  for (const RuleRow& r : SunSignRows(sign))
    if (r.number.block == 'B' && r.number.number == row) return std::string(r.text);
  return {};
}

TEST(FamousPeopleTest, EveryNameHasABirthDateAndEveryDateItsName) {
  for (const FamousLine& line : kLines) {
    SCOPED_TRACE(ListRow(line.sign, line.row));
    std::vector<std::string> dated;
    for (const Birth& b : line.people) dated.push_back(b.name);
    EXPECT_EQ(NamesOf(ListRow(line.sign, line.row)), dated);
  }
}

TEST(FamousPeopleTest, TheSunWasInTheSignOfTheLineAroundEveryBirthDay) {
  kvr::Library library{KELVORA_LIBRARY, [](const std::string& m) { throw std::runtime_error(m); }};
  const auto sun_sign = [&](double jd_ut) {
    double xx[6] = {};
    char serr[256] = {};
    EXPECT_GE(library.calc(jd_ut + library.deltat(jd_ut), 0, 274, xx, serr), 0) << serr;
    return SignOfLongitude(xx[0]);
  };
  for (const FamousLine& line : kLines) {
    for (const Birth& b : line.people) {
      SCOPED_TRACE(b.name);
      const double noon = library.julday(b.year, b.month, b.day, 12, 1);
      EXPECT_EQ(sun_sign(noon - 2 - 2 / 24.0), line.sign) << "two days before, 10 h";
      EXPECT_EQ(sun_sign(noon + 2), line.sign) << "two days after, 12 h";
    }
  }
}

}  // namespace
}  // namespace zorvic
