#pragma once
// What the calculation asks of the texts typed into the main window.

#include <string_view>

#include "core/view/main_view.h"

namespace zorvic {

// Nothing but blanks, tabs and line ends, or nothing at all.
inline bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// A local time is typed: tm holds more than blanks.
inline bool LocalTimeTyped(const MainView& view) { return !IsBlankText(view.FieldText(MainField::tm)); }

}  // namespace zorvic
