#pragma once
// Numbers as texts: the two readings of a typed field and the two written
// forms (report lines and plain/exchange records). Reading and the plain form
// never depend on the locale; only the report form uses the user's decimal
// separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvic {

// Reads the number at the start of a text: blanks, tabs and line feeds are
// skipped wherever they stand, then an optional sign, digits with at most one
// "." and an optional exponent (E or e, optional sign, digits); reading stops
// at the first character that does not fit. No number, or one too large for a
// double, reads as 0.
double ReadLeadingNumber(std::string_view text);

// The number at the start of a text as ReadLeadingNumber reads it, and
// whether it carries a minus sign ("-0" included, which reads as 0). Nothing
// when the text holds no number, or one too large for a double.
struct LeadingNumber {
  double value = 0;
  bool negative = false;
};
std::optional<LeadingNumber> TryReadLeadingNumber(std::string_view text);

// A number a user typed into a window's field: read as the leading number,
// a comma standing for the decimal point as well, the habit of a Russian
// keyboard ("3,5" is 3.5, "18,5" is 18.5; "1,2,3" is 1.2 as "1.2.3" is).
double ReadTypedNumber(std::string_view text);
std::optional<LeadingNumber> TryReadTypedNumber(std::string_view text);

// A typed field's text that is one number and nothing else: blanks and tabs
// around it are allowed, none inside it, a comma or a point is the decimal
// point ("1980г", "1 2", "1,2,3" and "," hold none). Nothing for any other
// text, and for a number too large for a double.
std::optional<double> TryReadTypedNumberAlone(std::string_view text);

// The whole text, trimmed of white space at both ends, must be a number of the
// leading-number syntax, otherwise there is no value; lenient as that syntax
// is: blanks inside are skipped ("1 2" is 12) and an exponent is taken ("1e2"
// is 100). For settings and data files; exchange records use
// TryReadStrictPlainNumber.
std::optional<double> TryReadLenientNumber(std::string_view text);
// As TryReadLenientNumber, 0 when the text is not a number.
double ReadLenientNumber(std::string_view text);

// To the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double value);
// Rounded as RoundHalfEven, then held to the 16-bit whole numbers
// -32768..32767: a value beyond them gives the nearer bound.
int16_t RoundToInt16(double value);

// Report-line form: a blank (or "-") before, one blank after, general form
// with up to 15 significant digits (7 for a single), no zero before the point,
// the report decimal separator.
std::string ReportNumber(double value);
std::string ReportNumber(float value);

// The separator the report form writes: the one of LC_NUMERIC in the
// environment, read at first use, unless set before. Set it before any report
// line is formed; it is not guarded against other threads.
const std::string& ReportDecimalSeparator();
void SetReportDecimalSeparator(std::string separator);

// Plain form, also the exchange-file form: "." always, no blanks, no exponent,
// "-" for a negative value, a whole value without a point, the shortest digits
// that read back to the same value; never "-0". A value that is not finite
// writes "0", which is also what any reader makes of it.
std::string PlainNumber(double value);
std::string PlainNumber(float value);

}  // namespace zorvic
