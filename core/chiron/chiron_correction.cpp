#include "core/chiron/chiron_correction.h"

#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "platform/textfile/freeformat.h"
#include "platform/textfile/shipped_data.h"

namespace zorvic {
namespace {

constexpr const char* kFileName = "chiron.txt";
constexpr int kFirstItem = 3;  // item positions 0..2 stay empty
constexpr int kLastItem = 15000;

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Characters first..last (counted from 1) of a text, as far as it reaches.
std::string Characters(const std::string& text, size_t first, size_t last) {
  if (text.size() < first) return "";
  return text.substr(first - 1, last - first + 1);
}

// The whole number written with `fewest` to `most` digits and nothing
// else, when it lies in [low, high].
std::optional<int> Digits(std::string_view text, size_t fewest, size_t most, int low, int high) {
  if (text.size() < fewest || text.size() > most) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

struct Notice {
  const char* russian;
  const char* english;
};
constexpr Notice kOutOfRange = {
    "Файл данных \"chiron.txt\" содержит запись вне допустимых значений: положение Хирона не исправлено: ",
    "The data file \"chiron.txt\" holds a record out of range: Chiron's position is not corrected: "};

// The motion from one longitude to the next the short way round the circle.
double Motion(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

}  // namespace

void ChironCorrection::ParseSignAbbrev() {
  for (int sign = kAries; sign <= kPisces; ++sign) {
    if (SignAbbrev == SignAbbreviation(sign)) {
      state_.LoopI = static_cast<int32_t>(sign);
      return;
    }
  }
}

std::optional<ChironCorrection::Record> ChironCorrection::ReadRecord(const std::string& day_item,
                                                                     const std::string& text, bool& out_of_range) {
  // A day item is read with the text item after it.
  if (Digits(text, 1, 2, 0, 99)) return std::nullopt;
  Record record;
  const std::string month = Characters(text, 1, 3);
  for (size_t i = 0; i < kMonths.size() && record.month == 0; ++i)
    if (month == kMonths[i]) record.month = static_cast<int>(i + 1);
  SignAbbrev = Characters(text, 12, 13);
  state_.LoopI = 0;
  ParseSignAbbrev();
  // A text item must name one of the twelve months and signs, as it must
  // hold a day, a year, degrees and minutes in range.
  if (record.month == 0 || state_.LoopI == 0) {
    out_of_range = true;
    return std::nullopt;
  }

  // A dated position in its sign must be one: a day of a month, a year of
  // four digits, 0..29 degrees and 0..59 minutes.
  const std::optional<int> day = Digits(day_item, 1, 2, 1, 31);
  const std::optional<int> year = Digits(Characters(text, 5, 8), 4, 4, 0, 9999);
  const std::optional<int> degrees = Digits(Characters(text, 10, 11), 2, 2, 0, 29);
  const std::optional<int> minutes = Digits(Characters(text, 14, 15), 2, 2, 0, 59);
  if (!day || !year || !degrees || !minutes) {
    out_of_range = true;
    return std::nullopt;
  }
  record.day = *day;
  record.year = *year;
  record.longitude = 30.0 * (state_.LoopI - 1) + *degrees + *minutes / 60.0;
  return record;
}

double ChironCorrection::RecordJulianDay(const Record& r) {
  const double hour = state_.HourOrHarmonic.Number();
  const char calendar = static_cast<char>(state_.CalendarFlag.Number());
  double jd = library_.julday(r.year, r.month, r.day, hour, 1);
  library_.date_conversion(r.year, r.month, r.day, hour, calendar, &jd);
  return time_.HouseJulianDay(jd);
}

void ChironCorrection::Correct(const Record& current, const std::optional<Record>& previous) {
  ChartState& s = state_;
  double longitude = current.longitude;
  if (previous) {
    const double current_jd = RecordJulianDay(current);
    const double previous_jd = RecordJulianDay(*previous);
    s.JulianDayUt = current_jd;
    s.DateSerialUt = previous_jd;
    const double days = current_jd - previous_jd;
    if (days != 0) longitude -= Motion(previous->longitude, current.longitude) / days;
  }
  // Other programs take a sign from the stored longitude unguarded.
  s.BodyLongitude[kChiron] = LongitudeInCircle(longitude);
}

void ChironCorrection::CorrectChiron() {
  const ChartState& s = state_;
  const auto birth = std::make_tuple(int{s.BirthYear}, int{s.BirthMonth}, int{s.BirthDay});
  FreeFormatReader reader(ShippedDataPath(kFileName));
  std::string day_item;  // the item before the one read
  std::optional<Record> previous;
  for (int p = kFirstItem; p <= kLastItem; ++p) {
    const FreeItem item = reader.Next();
    if (!item.found) return;
    bool out_of_range = false;
    const std::optional<Record> record = ReadRecord(day_item, item.text, out_of_range);
    if (out_of_range) {
      // Better the library's Chiron than one built from a broken record.
      const Notice& notice = kOutOfRange;
      view_.PrintOut((English(s) ? notice.english : notice.russian) + day_item + ", \"" + item.text + "\"");
      return;
    }
    day_item = item.text;
    if (!record) continue;
    if (std::make_tuple(record->year, record->month, record->day) > birth) {
      Correct(*record, previous);
      return;
    }
    previous = record;
  }
}

}  // namespace zorvic
