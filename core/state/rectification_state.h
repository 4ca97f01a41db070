#pragma once
// The dated life events and the candidate birth times of the rectification.
// Events live for the run (a second event of one kind replaces the first);
// the candidates are those of the latest scan.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/birth_data.h"
#include "platform/cell/cell.h"

namespace zorvic {

// Event kinds: 1..7 marriages, 8..14 children first to seventh, 15..21
// illnesses or accidents, 22..28 moves or travels, 29..30 divorces or
// separations.
constexpr int kEventKindCount = 30;
constexpr int kConverseKindCount = 28;  // divorces and separations have no converse record

// One record of an event kind: 1..10 longitudes of Sun .. Pluto (directed,
// or converse), and in the directed record 11 the month and 12 the day as
// typed (empty or 0 when no day is given).
using EventRecord = BoundedArray<Cell, 0, 12>;

// One scored candidate birth time.
struct ScanCandidate {
  double Score = 0;          // its points, the prenatal-epoch test's included
  double GreenwichHour = 0;  // decimal hours on the date below
  double Ascendant = 0;      // first cusp, degrees
  int16_t GreenwichYear = 0;
  int16_t GreenwichMonth = 0;
  int16_t GreenwichDay = 0;
};

// The day a rectification scanned from, kept while the date fields show the
// local date of its best time in its place (a best time past midnight):
// the texts put there, with the interval and the person of that scan.
struct RectificationScanDay {
  bool held = false;
  int16_t year = 0;
  int16_t month = 0;
  int16_t day = 0;
  std::string day_text, month_text, year_text;
  double start = 0, end = 0;
  std::string person;
};

// One event as "Завести&" stored it: its kind and the date values typed.
struct EnteredEvent {
  int kind = 0;
  int16_t year = 0;
  Cell month;
  Cell day;
};

// The birth data behind the event records. A pass notes what it reads at
// its start and what its chart stands for at its end; before a scan the
// records are made anew when the pass read other data than theirs.
struct RecordsBirthData {
  std::optional<BirthData> pass;     // read by the latest pass at its start
  std::optional<BirthData> chart;    // of the chart the latest pass left; nothing before the first
  std::optional<BirthData> records;  // of every record held; nothing: not of one chart
};

struct RectificationState {
  // The event-date fields as last typed; they keep their values between events.
  int16_t EventYear = 0;
  Cell EventMonth;
  Cell EventDay;
  double EventAge = 0;  // years at the event, set by each store

  BoundedArray<EventRecord, 1, kEventKindCount> EventDirected;
  BoundedArray<EventRecord, 1, kConverseKindCount> EventConverse;
  BoundedArray<bool, 1, kEventKindCount> EventEntered;  // an event of this kind is stored
  std::vector<EnteredEvent> EnteredEvents;              // every event stored, in the order stored
  RecordsBirthData RecordsBasis;

  double CandidateScore = 0;              // points of the candidate being scored
  std::vector<ScanCandidate> Candidates;  // in scan order; emptied when a scan starts
  // Which pass the scoring runs: 92 the direction pass, 0 the position pass.
  int16_t ScoringPassSelector = 0;
  Cell RectifiedBestHour;  // Greenwich hour of the best candidate
  RectificationScanDay ScanDay;

  // Shared between the scoring driver, its checkers and scorers.
  double SensitivePoint = 0;  // the current rule's point, degrees
  std::string RuleTag;        // the current rule's tag
  double Orb = 0;             // the distance handed to a scorer
  double OrbLimit = 0;        // a scorer awards below this orb
  int32_t RectWork1 = 0;      // ruling body of the sign on cusp 8
  int32_t RectWork2 = 0;      // ruling body of the sign on cusp 9
};

}  // namespace zorvic
