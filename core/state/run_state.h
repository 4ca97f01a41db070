#pragma once
// The person, the birth data and the values that steer the run. They live
// from start-up to the end of the run and start empty; nothing clears them
// between passes.

#include <cstdint>
#include <string>

#include "platform/cell/cell.h"

namespace zorvic {

struct RunState {
  // The birth date the pass works on (the Greenwich date: the day can be one
  // less than typed). Steps that need another date borrow these three and
  // RestoreBirthDate puts the saved copies back.
  int16_t BirthYear = 0;
  int16_t BirthMonth = 0;
  int16_t BirthDay = 0;
  Cell SavedBirthYear;
  Cell SavedBirthMonth;
  Cell SavedBirthDay;

  Cell BirthHour;       // Greenwich hour, decimal, without the minutes
  Cell BirthMinute;     // minutes of the local time field
  Cell HourOrHarmonic;  // Greenwich hour of the moment the library computes; the
                        // aspect-pattern driver reuses it for harmonic numbers

  Cell GeoLatitude;   // degrees, north positive, minutes added
  Cell GeoLongitude;  // degrees, east positive, minutes added

  std::string PersonName;
  Cell BirthPlace;
  std::string SampleCode;  // number of the picked sample person, as text

  Cell Sex;          // 1 male, 2 female, nothing or 0: not given
  Cell Language;     // 0 Russian, 1 English
  Cell ExpressMode;  // 1 after the express-horoscope command, else nothing
  // 1..30 the event kind, 99 an interpretation run; also the scoring's loop
  // variable (31 after a scan) and scratch of the sidereal driver.
  Cell EventKind;

  Cell IntervalStart;  // uncertainty interval of the birth time, local hours
  Cell IntervalEnd;
  Cell CalendarFlag;   // 103, the letter "g", handed to every date conversion
  Cell CandidateTime;  // local time of the current rectification candidate
  Cell ChartWorkInt;   // the weekday number printed at the date step

  // Indexed run values: 130 the mode (1 interpretation, 2 rectification),
  // 1..12 the exaltation rulers, 18..40 the values carried by "ex22.txt",
  // 29/30 once-only marks of the pattern rules, 34..36 the saved birth date,
  // 42/44/54/73/84 run flags, 87/97 rectification work values.
  BoundedArray<Cell, 0, 130> ModeFlags;

  std::string ReportText;  // every join of the run, appended; never cleared
};

// What the last call of each ephemeris entry point was given and returned.
struct LibraryExchangeState {
  Cell JulianDayUt;
  Cell JulianDayEt;                       // JulianDayUt plus delta T
  Cell DateCheckResult;                   // 0 when the last date conversion found a valid date
  Cell DateSerialUt;                      // Julian day of the previous record of the Chiron file
  BoundedArray<double, 0, 5> CalcResult;  // 0 longitude, 3 daily motion
  int32_t CalcFlags = 0;
  int32_t CalcBody = 0;  // library body number of the last position or name call
  Cell CalcReturnFlag;   // negative: the library reported an error
  std::string CalcErrorText;
  std::string PlanetNameBuffer;
  BoundedArray<double, 0, 20> HouseCuspRaw;  // cusps as the last house call gave them
};

}  // namespace zorvic
