#pragma once
// What the chart calculation reads and writes of the windows: the main
// window's fields, check box, print surfaces and report box, the interval
// window's fields, and the message box, beep, wait and program end. The
// windows implement it; the calculation itself stays free of the window
// toolkit.

#include <chrono>
#include <functional>
#include <string>

namespace zorvic {

enum class MainField {
  Year,
  Month,
  Day,  // birth date
  tm,
  minm,  // local time: hours, minutes
  hour,
  minute,  // Greenwich time: hours, minutes
  dif,     // local time less Greenwich time, hours
  geolat,
  latmin,  // latitude: degrees, minutes
  geolon,
  lonmin,  // longitude: degrees, minutes
  text44,  // the person's name
};

enum class IntervalField { Text1, Text2, Text3, Text4 };

enum class PrintEnd { EndLine, KeepOpen };

class MainView {
 public:
  virtual ~MainView() = default;

  virtual std::string FieldText(MainField field) const = 0;
  // Sets the text as the program does: the field's change handler runs.
  virtual void SetFieldText(MainField field, const std::string& text) = 0;
  virtual std::string IntervalText(IntervalField field) const = 0;
  virtual bool EphemerisTime() const = 0;  // the check box et_flag

  // The picture box out.
  virtual void ClearOut() = 0;
  virtual void PrintOut(const std::string& text, PrintEnd end = PrintEnd::EndLine) = 0;
  // The main window's own surface.
  virtual void ClearMain() = 0;
  virtual void PrintMain(const std::string& text, PrintEnd end = PrintEnd::EndLine) = 0;
  // Ends the line the last print on the main window's surface left open, if
  // it did; the next print starts a line of its own.
  virtual void EndOpenLine() = 0;
  // A notice of the program's own on the main window's surface, on a line
  // of its own: a line a driver left open for the next print is ended first.
  void PrintMainNotice(const std::string& text) {
    EndOpenLine();
    PrintMain(text);
  }
  // The report box Text6.
  virtual void ShowReport(const std::string& text) = 0;
  // The report box says that the report is being made, until ShowReport
  // shows one or EndReportBeingMade puts back what the box held before
  // (the pass ended without a report); either ends the saying.
  virtual void SayReportBeingMade() = 0;
  virtual void EndReportBeingMade() = 0;
  // A notice that stays in sight, apart from the lines a pass prints, until
  // the next command that runs a pass begins.
  virtual void ShowNotice(const std::string& text) = 0;

  // A modal message with an OK button alone; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void Beep() = 0;
  // Lets the windows paint what was printed while a long step runs.
  virtual void KeepPainting() = 0;
  // Waits until done() holds or the timeout has passed, the windows painting
  // and refusing every command meanwhile; done() is asked at the start and
  // whenever the non-blocking descriptor `wake` becomes readable (what it
  // holds is read away), or at short intervals when `wake` < 0 (no
  // descriptor could be had). True when done() held.
  virtual bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake) = 0;
};

// Whether the interval window's fields hold the texts of its design, which
// stand for the whole day; minutes typed beside the hours count as typed.
inline bool IntervalFieldsAtWholeDay(const MainView& view) {
  return view.IntervalText(IntervalField::Text1) == "00" && view.IntervalText(IntervalField::Text2) == "24" &&
         view.IntervalText(IntervalField::Text3) == "00" && view.IntervalText(IntervalField::Text4) == "00";
}

}  // namespace zorvic
