#include "app/main_routines.h"

#include "core/chart/library_text.h"

namespace zorvic {

std::string FormatDegMinSec3(double angle) {
  std::string text = FormatDegMinSec(angle);
  const size_t first_digit = text[0] == '-' ? 1 : 0;
  const size_t digits = text.find("°") - first_digit;
  if (digits < 3) text.insert(first_digit, 3 - digits, '0');
  return text;
}

void ReduceAngle360(ChartState& state) {
  double angle = state.WorkAngle.Number();
  if (angle <= 360) return;
  while (angle > 360) angle -= 360;
  state.WorkAngle = angle;
}

}  // namespace zorvic
