#include "core/chiron/chiron_correction.h"

#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "platform/numtext/numtext.h"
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
                                                                     const std::string& text) {
  Record record;
  const std::string month = Characters(text, 1, 3);
  for (size_t i = 0; i < kMonths.size() && record.month == 0; ++i)
    if (month == kMonths[i]) record.month = static_cast<int>(i + 1);
  if (record.month == 0) return std::nullopt;

  SignAbbrev = Characters(text, 12, 13);
  state_.LoopI = 0;
  ParseSignAbbrev();
  if (state_.LoopI == 0) return std::nullopt;

  record.day = static_cast<int>(ReadLeadingNumber(Characters(day_item, 1, 2)));
  record.year = static_cast<int>(ReadLeadingNumber(Characters(text, 5, 8)));
  record.longitude = 30.0 * (state_.LoopI - 1) + ReadLeadingNumber(Characters(text, 10, 11)) +
                     ReadLeadingNumber(Characters(text, 14, 15)) / 60;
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
    const std::optional<Record> record = ReadRecord(day_item, item.text);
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
