#include "core/report/statistics_lines.h"

namespace zorvic {

namespace {
constexpr int kZoneWidth = 14;
}

int NextColumn(std::string_view text) {
  int characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;
  return characters + 1;
}

ReportLineItems& ReportLineItems::operator<<(std::string_view text) {
  text_ += text;
  return *this;
}

ReportLineItems& ReportLineItems::operator<<(const Cell& value) {
  text_ += ReportItem(value);
  return *this;
}

ReportLineItems& ReportLineItems::Zone() {
  const int column = NextColumn(text_);
  const int next = (column - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
  text_.append(static_cast<size_t>(next - column), ' ');
  return *this;
}

void StatisticsLines::EndLine() {
  chapters_.Append(Chapter::Statist, line_.Text());
  line_.Clear();
}

void StatisticsLines::Finish() {
  if (!line_.Empty()) EndLine();
}

}  // namespace zorvic
