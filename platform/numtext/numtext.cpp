#include "platform/numtext/numtext.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zorvic {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct ScannedNumber {
  double value = 0;
  bool found = false;
  size_t end = 0;  // one past the last character taken
  bool negative = false;
  bool too_large = false;
};

// Whether a number of the compact form that a double cannot hold is too
// large (rather than too small): its leading digit stands left of the point.
bool TooLarge(std::string_view compact) {
  if (!compact.empty() && compact[0] == '-') compact.remove_prefix(1);
  const size_t e = compact.find('e');
  const std::string_view mantissa = compact.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = compact.substr(e + 1);
    const bool minus = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    (void)ptr;
    if (ec != std::errc()) return !minus;  // an exponent beyond any count of digits decides
    if (minus) exponent = -exponent;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;  // zero
  const long long place =
      first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
  return place + exponent > 0;
}

// The leading-number syntax, collected into a compact text that from_chars
// turns into the correctly rounded double.
ScannedNumber ScanLeadingNumber(std::string_view text) {
  size_t i = 0;
  auto skip = [&](size_t& at) {
    while (at < text.size() && IsSkipped(text[at])) ++at;
  };
  std::string compact;
  skip(i);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') compact += '-';
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (skip(i); i < text.size(); skip(i)) {
    char c = text[i];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    compact += c;
    ++i;
  }
  if (!digits) return {};
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    std::string exponent = "e";
    skip(j);
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponent_digits = false;
    for (skip(j); j < text.size() && IsDigit(text[j]); skip(j)) {
      exponent += text[j++];
      exponent_digits = true;
    }
    if (exponent_digits) {
      compact += exponent;
      end = j;
    }
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(compact.data(), compact.data() + compact.size(), value);
  (void)ptr;
  const bool too_large = ec != std::errc() && TooLarge(compact);
  if (ec != std::errc() || value == 0) value = 0;  // out of range, or -0
  return {value, true, end, compact[0] == '-', too_large};
}

std::string SeparatorOfEnvironment() {
  std::string separator = ".";
  if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", locale_t(0))) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    if (radix && *radix) separator = radix;
    freelocale(loc);
  }
  return separator;
}

std::string& SeparatorSlot() {
  static std::string separator = SeparatorOfEnvironment();
  return separator;
}

// `general` is the general-form text of a non-negative value.
std::string ReportForm(std::string_view general, bool negative) {
  if (general.size() > 1 && general[0] == '0' && general[1] == '.') general.remove_prefix(1);
  std::string out(1, negative ? '-' : ' ');
  for (char c : general) {
    if (c == '.') {
      out += ReportDecimalSeparator();
    } else {
      out += c == 'e' ? 'E' : c;
    }
  }
  out += ' ';
  return out;
}

template <typename T>
std::string ReportNumberOf(T value, int digits) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::general, digits);
  return ReportForm(std::string_view(buf, r.ptr - buf), value < 0);
}

template <typename T>
std::string PlainNumberOf(T value) {
  if (!std::isfinite(value) || value == 0) return "0";
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, r.ptr - buf);
}

std::string WithPointForComma(std::string_view text) {
  std::string point(text);
  std::replace(point.begin(), point.end(), ',', '.');
  return point;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) { return ScanLeadingNumber(text).value; }

std::optional<LeadingNumber> TryReadLeadingNumber(std::string_view text) {
  const ScannedNumber n = ScanLeadingNumber(text);
  if (!n.found || n.too_large) return std::nullopt;
  return LeadingNumber{n.value, n.negative};
}

double ReadTypedNumber(std::string_view text) { return ReadLeadingNumber(WithPointForComma(text)); }

std::optional<LeadingNumber> TryReadTypedNumber(std::string_view text) {
  return TryReadLeadingNumber(WithPointForComma(text));
}

std::optional<double> TryReadTypedNumberAlone(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  if (text.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  const std::string point = WithPointForComma(text);
  const ScannedNumber n = ScanLeadingNumber(point);
  if (!n.found || n.too_large || n.end != point.size()) return std::nullopt;
  return n.value;
}

std::optional<double> TryReadLenientNumber(std::string_view text) {
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  ScannedNumber n = ScanLeadingNumber(text);
  if (!n.found || n.end != text.size()) return std::nullopt;
  return n.value;
}

double ReadLenientNumber(std::string_view text) { return TryReadLenientNumber(text).value_or(0); }

double RoundHalfEven(double value) { return std::nearbyint(value); }

int16_t RoundToInt16(double value) {
  constexpr double lo = std::numeric_limits<int16_t>::min();
  constexpr double hi = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::clamp(RoundHalfEven(value), lo, hi));
}

std::string ReportNumber(double value) { return ReportNumberOf(value, 15); }
std::string ReportNumber(float value) { return ReportNumberOf(value, 7); }

const std::string& ReportDecimalSeparator() { return SeparatorSlot(); }
void SetReportDecimalSeparator(std::string separator) { SeparatorSlot() = std::move(separator); }

std::string PlainNumber(double value) { return PlainNumberOf(value); }
std::string PlainNumber(float value) { return PlainNumberOf(value); }

}  // namespace zorvic
