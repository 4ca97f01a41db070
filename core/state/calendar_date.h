#pragma once
// Dates of the Gregorian calendar as the program counts and writes them.

namespace zorvic {

// The days of a month (1..12) of the Gregorian calendar, February by its
// leap-year rule.
int DaysInMonth(int month, int year);

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
};

// A date as every file and line writes it out. The step back of a birth on
// the 1st leaves day 0 of its month, which the calendar arithmetic takes as
// the last day of the month before; that day is written, with its month and
// year. Any other date is written as it is held.
CalendarDate DateAsWritten(int year, int month, int day);

}  // namespace zorvic
