#include "platform/cell/cell.h"

#include <gtest/gtest.h>

#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

struct CellCase {
  Cell cell;
  Cell::Kind kind;
  double number;
  const char* text;
  const char* report;
  const char* exchange;
};

TEST(Cell, EachKindAsNumberTextReportItemAndExchangeRecord) {
  SetReportDecimalSeparator(".");
  // clang-format off
  const CellCase cases[] = {
      {Cell(), Cell::Kind::Nothing, 0, "", "", ""},
      {Cell(int16_t{-12}), Cell::Kind::Int16, -12, "-12", "-12 ", "-12"},
      {Cell(int32_t{1965}), Cell::Kind::Int32, 1965, "1965", " 1965 ", "1965"},
      {Cell(213.981f), Cell::Kind::Single, double(213.981f), "213.981", " 213.981 ", "213.981"},
      {Cell(0.5), Cell::Kind::Double, 0.5, "0.5", " .5 ", "0.5"},
      {Cell(-0.0), Cell::Kind::Double, 0, "0", " 0 ", "0"},
      {Cell("  Год "), Cell::Kind::Text, 0, "  Год ", "  Год ", "\"  Год \""},
      {Cell("55"), Cell::Kind::Text, 55, "55", "55", "\"55\""},
      {Cell(" -3.5 "), Cell::Kind::Text, -3.5, " -3.5 ", " -3.5 ", "\" -3.5 \""},
      {Cell("12abc"), Cell::Kind::Text, 0, "12abc", "12abc", "\"12abc\""},
      {Cell(""), Cell::Kind::Text, 0, "", "", "\"\""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("cell with text \"") + c.text + "\"");
    EXPECT_EQ(c.cell.kind(), c.kind);
    EXPECT_EQ(c.cell.Number(), c.number);
    EXPECT_EQ(c.cell.Text(), c.text);
    EXPECT_EQ(ReportItem(c.cell), c.report);
    EXPECT_EQ(ExchangeRecord(c.cell), c.exchange);
  }
}

TEST(Cell, KeepsTheKindLastStoredAndComparesAsBoth) {
  Cell c;
  EXPECT_TRUE(c == 0.0);
  EXPECT_TRUE(c == "");
  c = Cell(int16_t{7});
  EXPECT_TRUE(c == 7.0);
  EXPECT_TRUE(c == "7");
  c = Cell("7");
  EXPECT_EQ(c.kind(), Cell::Kind::Text);
  EXPECT_TRUE(c == 7.0);
  c.Clear();
  EXPECT_TRUE(c.IsNothing());
  EXPECT_FALSE(c == "0");
}

TEST(BoundedArray, OutsideTheRangeReadsEmptyAndWritesNothing) {
  BoundedArray<Cell, 1, 3> cells;
  cells[1] = Cell(1.5);
  cells[3] = Cell("x");
  const auto& view = cells;
  EXPECT_TRUE(view[0].IsNothing());
  EXPECT_TRUE(view[4].IsNothing());
  EXPECT_TRUE(view[2].IsNothing());
  EXPECT_EQ(view[1].Number(), 1.5);
#ifdef NDEBUG
  cells[4] = Cell(9.0);
  cells[0] = Cell(9.0);
  EXPECT_TRUE(view[4].IsNothing());
  EXPECT_EQ(view[3].Text(), "x");
  EXPECT_EQ(view[1].Number(), 1.5);
#else
  EXPECT_DEATH(cells[4] = Cell(9.0), "outside the declared range");
#endif
}

}  // namespace
}  // namespace zorvic
