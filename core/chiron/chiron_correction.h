#pragma once
// The Chiron step of the pass: Chiron (BodyLongitude 11) from the shipped
// table "chiron.txt" of dated positions. Its items are read free-format; a
// record is a day item followed by a text item "Mon yyyy ddSsmm" (month,
// year, degrees within the sign, sign, minutes of arc). The record that
// matches is the first one dated after the pass's birth date; Chiron is its
// position moved back by one day's motion between it and the record before.

#include <optional>
#include <string>

#include "core/chart/time_scale.h"
#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

class ChironCorrection {
 public:
  ChironCorrection(ChartState& state, MainView& view, EphemerisLibrary& library)
      : state_(state), view_(view), library_(library), time_(library, view) {}

  // The sign number of the two letters in SignAbbrev into LoopI: "Ar" 1 ..
  // "Pi" 12, compared exactly; any other text leaves LoopI unchanged.
  void ParseSignAbbrev();

  // Reads at most 14,998 items of "chiron.txt" (the working folder's, else
  // the shipped one) up to the first record dated after BirthYear,
  // BirthMonth, BirthDay (the Greenwich date; day 0 comes before day 1) and
  // sets BodyLongitude(11) from it, within [0, 360): the record's position
  // less the motion per day since the valid record before it (Julian days of
  // both dates at HourOrHarmonic, in Greenwich time), or the position itself
  // when it is the first record or shares the other's date. An item whose
  // month or sign is none of the twelve is no record. Without a match
  // (end of file, or of the items read) Chiron keeps its value. A record
  // read before the match whose day is not 1..31, year not four digits,
  // degrees not 00..29 or minutes not 00..59 refuses the file: Chiron keeps
  // its value, and one line on out names the record.
  void CorrectChiron();

  std::string SignAbbrev;  // the step's work value for ParseSignAbbrev

 private:
  struct Record {
    int year = 0;
    int month = 0;
    int day = 0;
    double longitude = 0;  // degrees from 0 Aries
  };
  // No record for an item of another form; `out_of_range` when the item
  // has a record's month and sign but not its other fields.
  std::optional<Record> ReadRecord(const std::string& day_item, const std::string& text, bool& out_of_range);
  double RecordJulianDay(const Record& record);
  void Correct(const Record& current, const std::optional<Record>& previous);

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  TimeScale time_;
};

}  // namespace zorvic
