#pragma once
// Reading back the plain form that PlainNumber writes, for the records the
// programs exchange: unlike a typed field, a record is taken exactly as it
// stands or not at all.

#include <optional>
#include <string_view>

namespace zorvic {

// The whole text must be plain decimal notation: an optional "-", digits
// with at most one "." (".5" and "5." included), nothing else: no blank, no
// "+", no exponent, no "inf" or "nan". A number too large for a double is no
// number; one too small reads as 0, as does "-0".
std::optional<double> TryReadStrictPlainNumber(std::string_view text);

}  // namespace zorvic
