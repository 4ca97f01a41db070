#pragma once
// What the calculation asks of the texts typed into the windows' fields.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/view/main_view.h"
#include "platform/numtext/numtext.h"

namespace zorvic {

// Nothing but blanks, tabs and line ends, or nothing at all.
inline bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// A local time is typed: tm holds more than blanks.
inline bool LocalTimeTyped(const MainView& view) { return !IsBlankText(view.FieldText(MainField::tm)); }

// The number a field of the main window holds, as the user typed it: its
// leading number, a comma counting as the decimal point.
inline double FieldNumber(const MainView& view, MainField field) { return ReadTypedNumber(view.FieldText(field)); }

// A field's name as a refusal line gives it.
struct FieldName {
  const char* russian;
  const char* english;
};

// Whether a field's text is one number and nothing else (blanks around it
// allowed, a comma or a point as the decimal point), a whole one when
// `whole` holds: a field that keeps its text is read so.
inline bool HoldsOneNumber(std::string_view text, bool whole) {
  const std::optional<double> number = TryReadTypedNumberAlone(text);
  return number && (!whole || *number == std::floor(*number));
}

// The line asking for a number, or a whole one, in the named field.
inline std::string AskForNumberLine(const FieldName& name, bool whole, bool english) {
  if (english)
    return std::string(whole ? "Please enter a whole number in the field '" : "Please enter a number in the field '") +
           name.english + "'.";
  return std::string(whole ? "Введите, пожалуйста, целое число в поле '" : "Введите, пожалуйста, число в поле '") +
         name.russian + "'.";
}

}  // namespace zorvic
