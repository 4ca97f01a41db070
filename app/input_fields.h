#pragma once
// What a change of a birth-data field of the main window does: the seven
// value fields keep their chart value in step with the text, the five
// rewritten fields turn their text into its number's plain form. The
// window runs the field's rule after every change of its text and again
// when editing ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// A field text is read by its leading number, a comma counting as the
// decimal point as "." does.

// The number of a field text to the nearest whole number (a half to the
// even one), held to the 16-bit range of the date values.
int16_t WholeNumberOfField(std::string_view text);

// The plain text of the number of a field text ("." as separator, no
// blanks, a whole number without a point; no number gives "0").
std::string PlainTextOfField(std::string_view text);

// Whether the text could still grow into a number as a field reads it: the
// empty text, "-", "5.", "3,", "-0.", "1e", "1e-" are beginnings; "7 h",
// "3,5," not.
bool IsBeginningOfNumber(std::string_view text);

// Who changed a field's text. While the user types, a text that may still
// become a number is left as typed; the rewrite follows when editing ends.
enum class TextChange { Typed, Settled };

enum class FieldEffect { StoreWhole, StoreNumber, RewriteText };

struct FieldRule {
  MainField field;
  FieldEffect effect;
  int16_t RunState::*whole = nullptr;  // StoreWhole
  Cell RunState::*number = nullptr;    // StoreNumber
};

// The rule of a field; nothing for the name field, which has no handler.
const FieldRule* FieldRuleOf(MainField field);

// Runs the field's rule on its new text: stores the value, or gives the
// text the field is to show instead (nothing: leave the text as it is). A
// rewritten field keeps a text that holds no number as it is; only the
// empty text becomes "0".
std::optional<std::string> ApplyFieldRule(const FieldRule& rule, std::string_view text, TextChange change,
                                          RunState& state);

}  // namespace zorvic
