#pragma once
// What the calculation asks of the texts typed into the main window.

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

}  // namespace zorvic
