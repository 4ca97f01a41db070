#include "core/pass/chart_listing.h"

#include "core/chart/library_text.h"
#include "core/state/body_numbers.h"

namespace zorvic {

std::vector<std::string> ChartListing(const ChartState& state) {
  std::vector<std::string> lines;
  for (int body = kSun; body <= kDruj; ++body) {
    const double longitude = state.BodyLongitude[body].Number();
    lines.push_back(state.BodyName[body] + " " + FormatDegMinSec(longitude) + " " +
                    SignAbbreviation(SignOfLongitude(longitude)));
  }
  return lines;
}

}  // namespace zorvic
