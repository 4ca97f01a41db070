#include "tools/cosmogram_tables/cosmogram_tables.h"

#include "core/state/chart_state.h"
#include "platform/numtext/numtext.h"

namespace zorvic::cosmogram_tables {
namespace {

template <typename T, std::size_t N>
std::vector<std::string> ValueALine(const std::array<T, N>& values) {
  std::vector<std::string> lines;
  for (T v : values) lines.push_back(PlainNumber(static_cast<double>(v)));
  return lines;
}

std::vector<std::string> LinkedSignLines() {
  ChartState s;
  FillConstantTables(s);
  std::vector<std::string> lines;
  for (int body = 1; body <= 16; ++body) lines.push_back(std::to_string(LinkedSign(s.BodyRuledSign[body])));
  return lines;
}

}  // namespace

// The pairs sum to 9 (4+5, 3+6, 2+7, 1+8) or 21 (9+12, 10+11), so the
// partner is 9 - s taken round the circle.
int LinkedSign(int ruled_sign) { return ((8 - ruled_sign) % 12 + 12) % 12 + 1; }

std::vector<Table> Tables(const TableRules& rules) {
  return {
      {"datks.txt", ValueALine(rules.tally_weight)},    {"datvvl.txt", LinkedSignLines()},
      {"ekz.txt", af_table::TableLines(rules.dignity)}, {"datstih.txt", ValueALine(rules.body_element)},
      {"datzns.txt", ValueALine(rules.sign_element)},   {"datkos.txt", af_table::TableLines(rules.cosmic)},
  };
}

}  // namespace zorvic::cosmogram_tables
