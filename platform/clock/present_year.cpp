#include "platform/clock/present_year.h"

#include <ctime>

namespace zorvic {

int PresentYear() {
  static const int year = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
  }();
  return year;
}

}  // namespace zorvic
