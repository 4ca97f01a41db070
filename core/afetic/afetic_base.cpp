#include "core/afetic/afetic_base.h"

#include <array>
#include <optional>

#include "core/state/body_numbers.h"
#include "core/state/run_flags.h"
#include "core/state/table_domains.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/freeformat.h"
#include "platform/textfile/shipped_data.h"

namespace zorvic {
namespace {

constexpr int kBodies = kProserpina;    // Sun .. Proserpina
constexpr int kSigns = kPisces;         // Aries .. Pisces
constexpr int kSpeedBodies = kNeptune;  // Sun .. Neptune
constexpr const char* kFileName = "af.txt";

struct Notice {
  const char* russian;
  const char* english;
};
// clang-format off
constexpr Notice kMissing = {
    "Не найден файл данных \"af.txt\": базовые значения афетического статуса приняты равными 0.",
    "The data file \"af.txt\" was not found: the base afetic status is taken as 0."};
// clang-format on
// clang-format off
constexpr Notice kIncomplete = {
    "Файл данных \"af.txt\" неполон: недостающие базовые значения афетического статуса приняты "
    "равными 0.",
    "The data file \"af.txt\" is incomplete: the missing base values of the afetic status are "
    "taken as 0."};
// clang-format on

using BaseTable = std::array<std::array<double, kSigns>, kBodies>;

}  // namespace

void AfeticBase::LoadAfeticBase() {
  ChartState& s = state_;
  FreeFormatReader reader(ShippedDataPath(kFileName));
  bool complete = true;
  const std::vector<double> values = ReadNumbers(reader, kBodies * kSigns, kTableScores, complete);
  BaseTable table{};
  for (int body = 0; body < kBodies; ++body)
    for (int sign = 0; sign < kSigns; ++sign) table[body][sign] = values[body * kSigns + sign];
  if (!complete) {
    const Notice& notice = reader.status().ok() ? kIncomplete : kMissing;
    view_.PrintOut(English(s) ? notice.english : notice.russian);
  }

  for (int body = kSun; body <= kBodies; ++body) {
    const int sign = SignOfLongitude(s.BodyLongitude[body].Number());
    s.AfeticStatus[body] = table[body - kSun][sign - kAries];
  }
  for (int body = kSun; body <= kSpeedBodies; ++body)
    s.AfeticStatus[body] = s.AfeticStatus[body].Number() + s.SpeedPoints[body];
}

}  // namespace zorvic
