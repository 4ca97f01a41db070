#include "app/sample_lists.h"

#include <cstdlib>
#include <iterator>

#include "app/input_fields.h"

namespace zorvic {
namespace {

// Code, day, month, year (and the Year field's text where it is not the
// year's plain text), sex, the place of birth (the place stored, latitude
// degrees and minutes text, longitude degrees and minutes text, the zone
// text); what a pick
// sets again by the code it keeps; the person's name in Russian and
// English and the place of birth in English, which only the rows show.
// The names are invented.
// clang-format off
constexpr SamplePerson kPersons[] = {
    {"21", 31, 3, 1685, nullptr, 1, {"Эйзенах,Германия", 50, "56", 10, "20", "0"},
     Recheck::Date, "Андрей Белов", "Andrey Belov", "Eisenach, Germany"},
    {"23", 15, 8, 1769, nullptr, 1, {"Ajaccio Франция", 42, "36", 8, "44", "0"},
     Recheck::DateLongitudePlace, "Глеб Соколов", "Gleb Sokolov", "Ajaccio, France"},
    {"24", 14, 3, 1879, nullptr, 1, {"Ульм, Германия", 48, "24", 9, "59", "0"},
     Recheck::Date, "Денис Орлов", "Denis Orlov", "Ulm, Germany"},
    {"40", 5, 5, 1818, nullptr, 1, {"Трир", 49, "45", 6, "38", "0"},
     Recheck::Date, "Егор Лебедев", "Egor Lebedev", "Trier, Germany"},
    {"26", 6, 7, 1946, nullptr, 1, {"New Haven, Коннектикут", 41, "18.5", -72, "-55.7", "-4(ETD+4)"},
     Recheck::Date, "Илья Морозов", "Ilya Morozov", "New Haven, Connecticut"},
    {"27", 9, 10, 1940, "1940 ", 1, {"Ливерпуль", 53, "23", -3, "-4", "1"},
     Recheck::Date, "Кирилл Волков", "Kirill Volkov", "Liverpool, England"},
    {"28", 20, 4, 1889, nullptr, 1, {"Бpаунау на Инне", 48, "15", 13, "2", "0"},
     Recheck::Date, "Лев Новиков", "Lev Novikov", "Braunau am Inn, Austria"},
    {"29", 30, 3, 1853, nullptr, 1, {"Грот-Зюндерт Голландия", 51, "28", 4, "40", "0"},
     Recheck::Date, "Максим Фролов", "Maxim Frolov", "Zundert, Netherlands"},
    {"33", 22, 4, 1870, nullptr, 1, {"Ульяновск", 54, "20", 48, "24", "0"},
     Recheck::Date, "Никита Павлов", "Nikita Pavlov", "Ulyanovsk, Russia"},
    {"31", 1, 2, 1931, nullptr, 1, {"Бутка, Свердловская", 56, "47", 63, "47", "5"},
     Recheck::Date, "Олег Семенов", "Oleg Semenov", "Butka, Sverdlovsk region"},
    {"32", 6, 6, 1799, nullptr, 1, {"Москва", 55, "45", 37, "35", "0"},
     Recheck::Date, "Павел Егоров", "Pavel Egorov", "Moscow, Russia"},
    {"39", 12, 2, 1879, nullptr, 2, {"Петербург", 59, "55", 30, "15", "0"},
     Recheck::Date, "Анна Ковалева", "Anna Kovaleva", "St Petersburg, Russia"},
    {"34", 9, 10, 1874, nullptr, 1, {"Петербург", 59, "57", 30, "1", "0"},
     Recheck::Date, "Роман Титов", "Roman Titov", "St Petersburg, Russia"},
    {"36", 15, 4, 1949, nullptr, 2, {"Москва", 55, "45", 37, "35", "3"},
     Recheck::DateCoordinates, "Мария Зорина", "Maria Zorina", "Moscow, Russia"},
    {"37", 3, 3, 1895, nullptr, 1, {"Париж Франция", 49, "0", 2, "20", "0"},
     Recheck::Date, "Степан Гусев", "Stepan Gusev", "Paris, France"},
    {"35", 7, 10, 1952, nullptr, 1, {"Петербург", 59, "57", 30, "1", "3"},
     Recheck::DatePlace, "Тимур Крылов", "Timur Krylov", "St Petersburg, Russia"},
};
// clang-format on

// The place codes are the row numbers of the Russian list; the English list
// has no row for code 19.
// clang-format off
constexpr PlaceRow kPlaceRows[] = {
    {"Алма-Ата Казахской        43.15   76.57              6",
     "Alma-Аta, Кazahstan     43.15   76.57                      6"},
    {"Архангельск                     64.34   40.32              3",
     "Аrhanghel'sk                 64.34   40.32                    3"},
    {"Астрахань                         46.21   48.03              4",
     "Аstrakhan'                 46.21   48.03                  4"},
    {"Ашхабад Туркменской     37.57   58.23              5",
     "Аshkhabad Тurkmenia      37.57   58.23                    5"},
    {"Ajaccio  Франция               42.6     8.44               1",
     "Ajaccio  France           42.6    8.44                     1"},
    {"Баку                                   40.23   49.51              4",
     "Baku                       40.23   49.51                    4"},
    {"Барнаул Алтайского        53.22   83.45              7",
     "Barnaul, Russia           53.22   83.45                  7"},
    {"Белгород                           50.36  36.34               3",
     "Belgorod                   50.36  36.34                    3"},
    {"Бpаунау на Инне Австpия  48.16 13.20               1",
     "Braunau-on-Inn, Austrie   48.16 13.20                     1"},
    {"Бутка,Талицкий р-н, Свердловская 56.47  63.47    5",
     "Butka, Swerdllovsk       56.47  63.47                      5"},
    {"(Грот)-Зюндерт Голландия  51.28  04.40           1",
     "Grot-Zundert,Nethe        51.28  04.40                    1"},
    {"Эйзенах  Германия              50.56     10.20          1",
     "Eisenach, Germany         50.56  10.20                    1"},
    {"Ливерпуль Великобритания  53.23 3.041            0",
     "Liverpool, England         53.23 3.041                     0"},
    {"Москва                                  55.45  37.35             3",
     "Moscow,Russia             55.45  37.35                    3"},
    {"New Haven Коннектикут     41.185  72.557        -4",
     "New Haven Кonnecticut     41.185  72.557                 -4"},
    {"Париж Франция                    49.00     2.20            1",
     "Paris, France              49.00   2.20                    1"},
    {"(Санкт-)Петербург               59.55     30.15         3",
     "Sanct-Petersburg, Russia   59.55   30.15                 3"},
    {"Рига                                        56.57     24.05         3",
     "Riga                         56.57   24.05                3"},
    {"Сочи                                       43.36    39.45          3 ",
     nullptr},
    {"Трир Германия                      49.45      6.38          1",
     "Trier,Germany              49.45    6.38                  1"},
    {"Ульм Германия                      48.24      9.59          1 ",
     "Ulm,  Germany             48.24    9.59                   1"},
};
// clang-format on

// By place code, from 1.
// clang-format off
constexpr SamplePlace kPlaces[] = {
    {"Алма-Ата Казахской", 43, "15", 76, "57", "6"},
    {"Архангельск", 64, "34", 40, "32", "3"},
    {"Астрахань", 46, "21", 48, "3", "4"},
    {"Ашхабад Туркменской", 37, "57", 58, "23", "5"},
    {"Aяччо, Франция(Корсика)", 42, "36", 8, "44", "1"},
    {"Баку", 40, "23", 49, "51", "4"},
    {"Барнаул Алтайского", 53, "22", 83, "45", "7"},
    {"Белгород", 50, "36", 36, "34", "3"},
    {"Бpаунау на Инне Австpия", 48, "16", 13, "20", "1"},
    {"Бутка,Талицкий р-н, Свердловская", 56, "47", 63, "47", "5"},
    {"(Грот)-Зюндерт Голландия", 51, "28", 4, "40", "1"},
    {"Эйзенах Германия", 50, "56", 10, "20", "1"},
    {"Ливерпуль Великобритания", 53, "23", -3, "-4", "0"},
    {"Москва", 55, "45", 37, "35", "3"},
    {"New Haven Коннектикут", 41, "18.5", -72, "-55.7", "-4"},
    {"Париж Франция", 49, "0", 2, "20", "1"},
    {"(Санкт-)Петербург", 59, "57", 30, "15", "3"},
    {"Рига", 56, "57", 24, "5", "3"},
    {"Сочи", 43, "36", 39, "45", "3"},
    {"Трир Германия", 49, "45", 6, "38", "1"},
    {"Ульм Германия", 48, "24", 9, "59", "1"},
};
// clang-format on

// clang-format off
constexpr const char* kPersonHeader[] = {
    " Персона           Число   Месяц    Год         Место рождения      Широта   Долгота  Разница с Гринвичем",
    "Person              Day   Month    Year         Place of birth         Latitude   Longitude  Difference with GMT",
};
// clang-format on
// clang-format off
constexpr const char* kPlaceHeader[] = {
    "         Регион                   Широта Долгота Разница с Гринвичem ",
    "         Towns                Latitude  Longitude  Difference with GMT",
};
// clang-format on

int Index(TextLanguage language) { return language == TextLanguage::English ? 1 : 0; }

// Degrees and minutes as the rows show them: "41.185" for 41° 18.5', "-3.04"
// for -3° -4'.
std::string DegreesMinutes(int degrees, const char* minutes) {
  std::string digits;
  for (const char* c = minutes; *c; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  const bool negative = degrees < 0 || minutes[0] == '-';
  return (negative ? "-" : "") + std::to_string(std::abs(degrees)) + "." + digits;
}

}  // namespace

std::span<const SamplePerson> SamplePersons() { return kPersons; }

const SamplePerson* SamplePersonOfCode(std::string_view code) {
  for (const SamplePerson& person : kPersons)
    if (code == person.code) return &person;
  return nullptr;
}

const SamplePerson* SamplePersonOfRow(int row) {
  return row >= 1 && row <= static_cast<int>(std::size(kPersons)) ? &kPersons[row - 1] : nullptr;
}

std::string PersonListHeader(TextLanguage language) { return kPersonHeader[Index(language)]; }

std::vector<std::string> PersonRowCells(const SamplePerson& person, TextLanguage language) {
  const bool english = language == TextLanguage::English;
  return {english ? person.english_name : person.russian_name,
          std::to_string(person.day),
          std::to_string(person.month),
          std::to_string(person.year),
          english ? person.english_place : person.birth.place,
          DegreesMinutes(person.birth.latitude, person.birth.latmin),
          DegreesMinutes(person.birth.longitude, person.birth.lonmin),
          PlainTextOfField(person.birth.dif)};
}

std::vector<std::string> PlaceListRows(TextLanguage language) {
  std::vector<std::string> rows{kPlaceHeader[Index(language)]};
  for (const PlaceRow& row : kPlaceRows) {
    const char* text = language == TextLanguage::English ? row.english : row.russian;
    if (text) rows.push_back(text);
  }
  return rows;
}

const SamplePlace* SamplePlaceOfRow(TextLanguage language, int row) {
  int shown = 0;
  for (int code = 1; code <= static_cast<int>(std::size(kPlaceRows)); ++code) {
    const PlaceRow& place_row = kPlaceRows[code - 1];
    if (language == TextLanguage::English && !place_row.english) continue;
    if (++shown == row) return &kPlaces[code - 1];
  }
  return nullptr;
}

}  // namespace zorvic
