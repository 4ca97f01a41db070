#pragma once
// The event records of the rectification: what "Завести&" of the event-date
// window stores for the event kind in EventKind, and the records that wait
// for a chart when an event was stored before any chart was computed.
//
// A stored kind k holds in EventDirected(k) the directed longitudes of Sun ..
// Pluto (natal longitude plus the age at the event, one degree per year) in
// elements 1..10 and the month and day as typed in 11 and 12; kinds 1..28
// also hold the converse longitudes (natal less the age) in EventConverse(k);
// kind 10 has the two exchanged. Every longitude is brought into 0..360.
// EventEntered(k) says that the kind holds an event.
//
// Without a chart (no pass has saved a birth date and computed the bodies)
// the age cannot be known: the record then keeps the event's year in element
// 10 and holds no longitudes until the scan's pass makes the records anew.
//
// Every stored event is kept with its date (EnteredEvents), so that the
// records can be made anew for other birth data: when the birth date, time,
// zone or place has been corrected after the events were entered, the scan
// scores against records equal to those the same events, entered in the
// same order right after a plain pass of the corrected data, would have.

#include <array>
#include <optional>
#include <string>

#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"

namespace zorvic {

// Whole turns taken off above 360 and added below 0; 0..360 itself, both
// ends included, is left as it is.
double BringIntoCircle(double longitude);

enum class StoreOutcome {
  Stored,        // the records of the kind hold the event
  Pending,       // kept with its date; the records wait for a chart
  NoKind,        // EventKind is no kind 1..30: nothing is stored
  BeforeBirth,   // refused: the event is dated before the birth
  DateTooLarge,  // refused: the year, month or day lies beyond 16-bit numbers
  NoSuchMonth,   // refused: the month lies beyond 12 (or below 0)
  NoSuchDay,     // refused: the month has no such day (an empty month: beyond 31)
};

// The sentence the event-date window shows for a refused store; empty for
// an outcome that is no refusal.
std::string RefusalMessage(StoreOutcome outcome, bool english);

class EventRecords {
 public:
  EventRecords(ChartState& state, MainView& view, EphemerisLibrary& library)
      : state_(state), view_(view), library_(library) {}

  // The store of the kind in EventKind from EventYear, EventMonth and
  // EventDay, against the natal longitudes BodyLongitude 1..10 and the saved
  // birth year and month (the birth day plays no part). An empty month or
  // day (0) is allowed: the event's year alone may be known. Sets EventAge,
  // computes the planets of the event date into EventPositions (borrowing the
  // birth date, which is restored from its saved copy) and marks the kind
  // entered. A refused store changes nothing.
  StoreOutcome StoreEvent();

  // For the candidate scan: when the pass read other birth data at its start
  // (RecordsBasis.pass) than those the records were made from (or they were
  // made from no one chart: before any chart, or from two), every stored
  // event is entered again, in its order, against the natal longitudes and
  // the saved birth year and month that a plain pass of the pass's birth
  // data leaves (PlainPassMoment, the library's Sun .. Pluto). An event that
  // this makes lie before the birth is refused as a store would refuse it
  // (an earlier event of its kind stays), and a message names it. The
  // records then stand on the pass's birth data.
  void RemakeForPassBirthData();

 private:
  // What a store reads of a chart: Sun .. Pluto and the saved birth year and month.
  struct NatalChart {
    std::array<double, 10> longitude{};
    double saved_year = 0;
    double saved_month = 0;
  };

  bool ChartComputed() const;
  bool DateTooLarge() const;
  std::optional<StoreOutcome> DateOutsideCalendar() const;
  NatalChart ChartOfState() const;
  NatalChart PlainPassChart(const BirthData& data);
  static double AgeAtEvent(const EventRecord& directed, const NatalChart& chart);
  // The records of the event's kind from its date against the chart, or,
  // with no chart, its date alone (Pending); BeforeBirth changes nothing.
  StoreOutcome Enter(const EnteredEvent& event, const NatalChart* chart);
  void NoteEntered(const EnteredEvent& event);
  void WriteLongitudes(int kind, double age, const NatalChart& chart);
  void ForgetEvent(int kind);

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
};

}  // namespace zorvic
