#pragma once
// A main window for tests of the calculation: fields hold what was set, the
// print surfaces and message boxes keep their lines.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/view/main_view.h"

namespace zorvic::testing {

class FakeMainView : public MainView {
 public:
  std::map<MainField, std::string> fields;
  std::map<IntervalField, std::string> interval;
  bool ephemeris_time = false;
  std::vector<std::string> out_lines;   // the picture box out, since its last clearing
  std::vector<std::string> main_lines;  // the main window's surface, since its last clearing
  std::vector<std::string> messages;
  std::vector<std::string> reports;
  std::vector<std::string> notices;
  bool report_being_made = false;
  int out_clearings = 0;
  int beeps = 0;

  std::string FieldText(MainField field) const override {
    const auto it = fields.find(field);
    return it == fields.end() ? std::string() : it->second;
  }
  void SetFieldText(MainField field, const std::string& text) override { fields[field] = text; }
  std::string IntervalText(IntervalField field) const override {
    const auto it = interval.find(field);
    return it == interval.end() ? std::string() : it->second;
  }
  bool EphemerisTime() const override { return ephemeris_time; }

  void ClearOut() override {
    out_lines.clear();
    ++out_clearings;
  }
  void PrintOut(const std::string& text, PrintEnd end = PrintEnd::EndLine) override {
    Print(out_lines, out_open_, text, end);
  }
  void PrintMain(const std::string& text, PrintEnd end = PrintEnd::EndLine) override {
    Print(main_lines, main_open_, text, end);
  }
  void ClearMain() override {
    main_lines.clear();
    main_open_ = false;
  }
  void EndOpenLine() override { main_open_ = false; }
  void ShowReport(const std::string& text) override {
    reports.push_back(text);
    report_being_made = false;
  }
  void SayReportBeingMade() override { report_being_made = true; }
  void EndReportBeingMade() override { report_being_made = false; }
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Beep() override { ++beeps; }
  void KeepPainting() override {}
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake) override {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      char bytes[256];
      while (::read(wake, bytes, sizeof bytes) > 0) {
      }
      if (done()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      const int rest = static_cast<int>(left.count()) + 1;
      pollfd readable{wake, POLLIN, 0};
      ::poll(&readable, 1, wake < 0 ? std::min(rest, 50) : rest);  // no descriptor: done() asked in turns
    }
  }

 private:
  // A print that keeps its line open is continued by the next print.
  static void Print(std::vector<std::string>& lines, bool& open, const std::string& text, PrintEnd end) {
    if (open && !lines.empty())
      lines.back() += text;
    else
      lines.push_back(text);
    open = end == PrintEnd::KeepOpen;
  }
  bool out_open_ = false;
  bool main_open_ = false;
};

}  // namespace zorvic::testing
