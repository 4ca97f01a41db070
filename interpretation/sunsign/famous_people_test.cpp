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

// clang-format off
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
    {7, 21, {{"Михаил Лермонтов", 15, 10, 1814}, {"Камиль Сен-Санс", 9, 10, 1835}, {"Оскар Уайльд", 16, 10, 1854},
             {"Махатма Ганди", 2, 10, 1869}, {"Марина Цветаева", 8, 10, 1892}, {"Сергей Есенин", 3, 10, 1895}}},
    {8, 23, {{"Никколо Паганини", 27, 10, 1782}, {"Иван Тургенев", 9, 11, 1818}, {"Фёдор Достоевский", 11, 11, 1821},
             {"Огюст Роден", 12, 11, 1840}}},
    {8, 24, {{"Клод Моне", 14, 11, 1840}, {"Роберт Льюис Стивенсон", 13, 11, 1850},
             {"Мария Склодовская-Кюри", 7, 11, 1867}, {"Альбер Камю", 7, 11, 1913}}},
    {9, 26, {{"Фёдор Тютчев", 5, 12, 1803}, {"Гектор Берлиоз", 11, 12, 1803}, {"Николай Некрасов", 10, 12, 1821},
             {"Марк Твен", 30, 11, 1835}, {"Александр Блок", 28, 11, 1880}, {"Уинстон Черчилль", 30, 11, 1874}}},
    {10, 20, {{"Исаак Ньютон", 4, 1, 1643}, {"Луи Пастер", 27, 12, 1822}, {"Редьярд Киплинг", 30, 12, 1865},
              {"Анри Матисс", 31, 12, 1869}, {"Альберт Швейцер", 14, 1, 1875}, {"Сергей Королёв", 12, 1, 1907}}},
    {11, 20, {{"Вольфганг Амадей Моцарт", 27, 1, 1756}, {"Франц Шуберт", 31, 1, 1797}, {"Жюль Верн", 8, 2, 1828},
              {"Чарльз Дарвин", 12, 2, 1809}, {"Дмитрий Менделеев", 8, 2, 1834}, {"Антон Чехов", 29, 1, 1860}}},
    {12, 20, {{"Антонио Вивальди", 4, 3, 1678}, {"Виктор Гюго", 26, 2, 1802}, {"Огюст Ренуар", 25, 2, 1841},
              {"Морис Равель", 7, 3, 1875}, {"Альберт Эйнштейн", 14, 3, 1879}, {"Юрий Гагарин", 9, 3, 1934}}},
};
// clang-format on

// The names of a list line: "Name, Name, Name." after an optional heading word.
std::vector<std::string> NamesOf(std::string line) {
  for (const std::string heading : {"ЗНАМЕНИТОСТИ: ", "Знаменитости: "})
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
