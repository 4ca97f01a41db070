#pragma once
// The birth data a chart is worked from, as the calculation pass reads them
// from the fields: the date, the time and zone, the place. Values, not
// texts: "05" and "5" are one hour. Equal birth data give the same chart.

#include <optional>

namespace zorvic {

struct BirthData {
  int year = 0;
  int month = 0;
  int day = 0;
  std::optional<double> local_hour;      // tm; nothing when no local time is typed
  double minutes = 0;                    // minm, of the local or the Greenwich hour
  double zone = 0;                       // dif, only with a local time
  std::optional<double> greenwich_hour;  // hour, only without a local time; nothing when empty too
  double latitude = 0;
  double longitude = 0;

  bool operator==(const BirthData&) const = default;
};

}  // namespace zorvic
