// The persons the twins lines name have the Rara in the line's sign over the
// whole documented birth date, whatever the hour: the ephemeris library puts
// it there at both ends of that date in the birthplace's local mean time,
// widened by an hour each side. The Rara only moves on, so both ends in one
// sign hold the day between.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ephemeris/kelvora_binding.h"
#include "interpreters/common/rule_test.h"
#include "interpreters/rara/rara.h"

namespace zorvic {
namespace {

struct Person {
  const char* name;  // as the line writes it
  int year, month, day;
  bool old_style;    // the date as documented in the Julian calendar
  double longitude;  // of the birthplace, degrees east
  int sign;          // 2 Taurus .. 12 Pisces
};

// clang-format off
constexpr Person kPersons[] = {
    {"Анна Ахматова", 1889, 6, 11, true, 30.73, 2},
    {"Марина Цветаева", 1892, 9, 26, true, 37.62, 2},
    {"Ганс Христиан Андерсен", 1805, 4, 2, false, 10.39, 2},
    {"Василий Жуковский", 1783, 1, 29, true, 36.30, 2},
    {"Федор Достоевский", 1821, 10, 30, true, 37.62, 3},
    {"Модест Мусоргский", 1839, 3, 9, true, 31.10, 3},
    {"Зигмунд Фрейд", 1856, 5, 6, false, 18.14, 3},
    {"Антонин Дворжак", 1841, 9, 8, false, 14.30, 3},
    {"Александр Пушкин", 1799, 5, 26, true, 37.62, 4},
    {"Исаак Ньютон", 1642, 12, 25, true, -0.63, 4},
    {"Николай Лобачевский", 1792, 11, 20, true, 44.00, 4},
    {"Игорь Стравинский", 1882, 6, 5, true, 29.77, 4},
    {"Михаил Булгаков", 1891, 5, 3, true, 30.52, 5},
    {"Иван Крамской", 1837, 5, 27, true, 39.08, 5},
    {"Михаил Врубель", 1856, 3, 5, true, 73.37, 5},
    {"Оскар Уайльд", 1854, 10, 16, false, -6.26, 5},
    {"Лев Толстой", 1828, 8, 28, true, 37.53, 6},
    {"Константин Циолковский", 1857, 9, 5, true, 40.60, 6},
    {"Василий Суриков", 1848, 1, 12, true, 92.87, 6},
    {"Феликс Мендельсон", 1809, 2, 3, false, 9.99, 6},
    {"Николай Гоголь", 1809, 3, 20, true, 33.98, 7},
    {"Александр Блок", 1880, 11, 16, true, 30.32, 7},
    {"Борис Пастернак", 1890, 1, 29, true, 37.62, 7},
    {"Джейн Остин", 1775, 12, 16, false, -1.23, 7},
    {"Михаил Лермонтов", 1814, 10, 3, true, 37.62, 8},
    {"Иван Шишкин", 1832, 1, 13, true, 52.05, 8},
    {"Карл Брюллов", 1799, 12, 12, true, 30.32, 8},
    {"Жюль Верн", 1828, 2, 8, false, -1.55, 8},
    {"Петр Первый", 1672, 5, 30, true, 37.62, 9},
    {"Вольфганг Амадей Моцарт", 1756, 1, 27, false, 13.04, 9},
    {"Виктор Гюго", 1802, 2, 26, false, 6.02, 9},
    {"Альберт Эйнштейн", 1879, 3, 14, false, 9.99, 9},
    {"Жорж Бизе", 1838, 10, 25, false, 2.35, 10},
    {"Эдгар Дега", 1834, 7, 19, false, 2.35, 10},
    {"Дмитрий Менделеев", 1834, 1, 27, true, 68.25, 11},
    {"Иван Айвазовский", 1817, 7, 17, true, 35.38, 11},
    {"Рихард Вагнер", 1813, 5, 22, false, 12.37, 11},
    {"Альфред Нобель", 1833, 10, 21, false, 18.07, 11},
    {"Михаил Ломоносов", 1711, 11, 8, true, 41.90, 12},
    {"Михаил Глинка", 1804, 5, 20, true, 32.80, 12},
    {"Иоганн Вольфганг Гете", 1749, 8, 28, false, 8.68, 12},
    {"Мария Кюри", 1867, 11, 7, false, 21.01, 12},
};
// clang-format on

// The twins line of each sign but Aries, by its row.
// clang-format off
const std::map<int, std::string> kTwinsRows = {
    {2, "Taurus 45"}, {3, "Gemini 47"},      {4, "Cancer 35"},    {5, "Leo 3"},        {6, "Virgo 32"},    {7, "Libra 41"},
    {8, "Scorpio 39"}, {9, "Sagittarius 29"}, {10, "Capricorn 44"}, {11, "Aquarius 52"}, {12, "Pisces 45"}};
// clang-format on

std::string Worded(const std::string& row) {
  for (const WordedLine& line : RaraWordedLines()) {
    if (line.row == row) return std::string(line.text);
  }
  return {};
}

// The names a twins line lists: after its colon, between commas, up to the
// full stop.
std::vector<std::string> NamesOf(const std::string& line) {
  std::vector<std::string> names;
  const size_t colon = line.find(": ");
  if (colon == std::string::npos || !line.ends_with(".")) return names;
  const std::string list = line.substr(colon + 2, line.size() - colon - 3);
  for (size_t at = 0;;) {
    const size_t comma = list.find(", ", at);
    names.push_back(list.substr(at, comma - at));
    if (comma == std::string::npos) break;
    at = comma + 2;
  }
  return names;
}

struct LibraryFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(MoonTwins, EachNamedPersonHasTheRaraInTheLinesSignAllTheBirthDateLong) {
  kvr::Library library{KELVORA_LIBRARY, [](const std::string& m) { throw LibraryFailure(m); }};
  const auto sign_at = [&](double jd_ut) {
    double xx[6] = {};
    char error[256] = {};
    EXPECT_GE(library.calc(jd_ut + library.deltat(jd_ut), 1, 258, xx, error), 0) << error;
    return SignBlock(xx[0]);
  };
  for (const Person& p : kPersons) {
    SCOPED_TRACE(p.name);
    const double midnight = library.julday(p.year, p.month, p.day, 0, p.old_style ? 0 : 1);
    const double offset = -p.longitude / 15;  // local mean midnight in hours of Universal Time
    EXPECT_EQ(sign_at(midnight + (offset - 1) / 24), p.sign);
    EXPECT_EQ(sign_at(midnight + (offset + 25) / 24), p.sign);
  }
}

TEST(MoonTwins, TheLinesNameTheConfirmedPersonsOfTheirSignAndNobodyElse) {
  for (const auto& [sign, row] : kTwinsRows) {
    SCOPED_TRACE(row);
    std::vector<std::string> confirmed;
    for (const Person& p : kPersons) {
      if (p.sign == sign) confirmed.push_back(p.name);
    }
    EXPECT_EQ(NamesOf(Worded(row)), confirmed);
  }
}

}  // namespace
}  // namespace zorvic
