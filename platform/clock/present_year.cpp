#include "platform/clock/present_year.h"

#include <ctime>

namespace zorvic {
namespace {
std::optional<int> set_year;
}

int PresentYear() {
  if (set_year) return *set_year;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

void SetPresentYear(std::optional<int> year) { set_year = year; }

}  // namespace zorvic
