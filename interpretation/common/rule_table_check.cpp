#include "interpretation/common/rule_table_check.h"

#include "platform/textfile/cp1251.h"

namespace zorvic {

std::vector<std::string> RuleTableProblems(std::span<const RuleRow> rows) {
  std::vector<std::string> problems;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RuleRow& row = rows[i];
    const auto fault = [&](std::string_view what) {
      problems.push_back("rule " + RuleLabel(row.number) + " " + std::string(what));
    };
    int replaced = 0;
    ToCp1251(row.text, &replaced);
    if (replaced > 0) fault("has a character that cp1251 cannot hold");
    if (row.text.find_first_of("\r\n\t") != std::string_view::npos) fault("has CR, LF or tab in its text");
    if (const std::string_view order = RowOrderProblem(rows, i); !order.empty()) fault(order);
  }
  return problems;
}

}  // namespace zorvic
