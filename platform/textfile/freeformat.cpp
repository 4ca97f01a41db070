#include "platform/textfile/freeformat.h"

#include <cmath>

#include "platform/numtext/numtext.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

Cell FreeItem::Value() const {
  if (quoted) return Cell(text);
  if (text.empty()) return Cell();
  if (auto number = TryReadLenientNumber(text)) return Cell(*number);
  return Cell(text);
}

FreeFormatReader::FreeFormatReader(const std::filesystem::path& name) {
  std::string bytes;
  // Only shipped tables are read this way, and only read: one linked into
  // the working folder from elsewhere serves as well as a copy.
  status_ = ReadBytes(name, bytes, Links::kFollowed);
  text_ = FromCp1251(bytes);
}

FreeFormatReader FreeFormatReader::FromText(std::string text) {
  FreeFormatReader reader;
  reader.text_ = std::move(text);
  return reader;
}

FreeItem FreeFormatReader::Next() {
  if (at_ >= text_.size() && !after_comma_) return {};
  after_comma_ = false;
  while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  FreeItem item;
  item.found = true;
  auto at_separator = [&] { return at_ >= text_.size() || text_[at_] == ',' || IsLineEnd(text_[at_]); };
  if (at_ < text_.size() && text_[at_] == '"') {
    item.quoted = true;
    const size_t start = ++at_;
    while (at_ < text_.size() && text_[at_] != '"' && !IsLineEnd(text_[at_])) ++at_;
    item.text = text_.substr(start, at_ - start);
    while (!at_separator()) ++at_;  // past the closing quote and anything after it
  } else {
    const size_t start = at_;
    while (!at_separator()) ++at_;
    size_t end = at_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    item.text = text_.substr(start, end - start);
  }
  if (at_ < text_.size()) {
    if (text_[at_] == ',') {
      after_comma_ = true;
      ++at_;
    } else if (text_[at_++] == '\r' && at_ < text_.size() && text_[at_] == '\n') {
      ++at_;
    }
  }
  return item;
}

namespace {

// The strict reading of a table item; it reads a number too large for a
// double as 0, which the leading reading tells apart.
std::optional<double> TableNumber(const std::string& text, const ValueDomain& domain) {
  std::optional<double> number = TryReadLenientNumber(text);
  if (!number || !TryReadLeadingNumber(text)) return std::nullopt;
  if (!std::isfinite(*number) || *number < domain.low || *number > domain.high) return std::nullopt;
  if (domain.whole && std::trunc(*number) != *number) return std::nullopt;
  return number;
}

}  // namespace

std::vector<double> ReadNumbers(FreeFormatReader& reader, size_t count, const ValueDomain& domain, bool& complete) {
  std::vector<double> values(count, 0.0);
  complete = true;
  for (double& value : values) {
    const std::optional<double> number = TableNumber(reader.Next().text, domain);
    complete = complete && number.has_value();
    value = number.value_or(0);
  }
  return values;
}

}  // namespace zorvic
