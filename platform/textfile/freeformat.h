#pragma once
// Free-format reading of data and exchange files: items are separated by
// commas or line ends and taken in file order.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell/cell.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

struct FreeItem {
  std::string text;     // UTF-8; leading blanks skipped, quotes removed
  bool quoted = false;  // the item stood between double quotes
  bool found = false;   // false past the end of the file (text then empty)

  // As a value: nothing for an empty unquoted item or one past the end, a
  // text when quoted or not a number, else the number.
  Cell Value() const;
};

class FreeFormatReader {
 public:
  // Reads the whole file at once; a missing file reads as having no items
  // and reports why in status().
  explicit FreeFormatReader(const std::filesystem::path& name);
  // Items of a text already in memory (UTF-8).
  static FreeFormatReader FromText(std::string text);

  const FileStatus& status() const { return status_; }
  FreeItem Next();

 private:
  FreeFormatReader() = default;
  std::string text_;
  size_t at_ = 0;
  bool after_comma_ = false;  // a comma just read opens one more item
  FileStatus status_;
};

// The values a shipped table may hold: finite, from `low` to `high`
// (both included), and whole numbers where `whole` is set.
struct ValueDomain {
  double low;
  double high;
  bool whole = false;
};

// The next `count` items as numbers in reading order, for the shipped
// tables: an item that is missing, not a number (one too large for a
// double included) or outside the domain gives 0 and makes `complete`
// false, so that no garbage value is taken for a table's entry.
std::vector<double> ReadNumbers(FreeFormatReader& reader, size_t count, const ValueDomain& domain, bool& complete);

}  // namespace zorvic
