#include "platform/cell/cell.h"

#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

double Cell::Number() const {
  return std::visit(
      Overloaded{[](std::monostate) { return 0.0; }, [](const std::string& s) { return ReadLenientNumber(s); },
                 [](auto v) { return static_cast<double>(v); }},
      value_);
}

std::string Cell::Text() const {
  return std::visit(
      Overloaded{[](std::monostate) { return std::string(); }, [](const std::string& s) { return s; },
                 [](float v) { return PlainNumber(v); }, [](auto v) { return PlainNumber(static_cast<double>(v)); }},
      value_);
}

std::string ReportItem(const Cell& cell) {
  return std::visit(
      Overloaded{[](std::monostate) { return std::string(); }, [](const std::string& s) { return s; },
                 [](float v) { return ReportNumber(v); }, [](auto v) { return ReportNumber(static_cast<double>(v)); }},
      cell.raw());
}

std::string ExchangeRecord(const Cell& cell) {
  if (cell.IsText()) return '"' + cell.Text() + '"';
  return cell.Text();
}

}  // namespace zorvic
