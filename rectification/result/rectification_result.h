#pragma once
// The result of a rectification scan: the candidates ranked by their
// points, up to twelve distinct ascendants listed on the main window and in
// the result file, the best time in the time fields, and the chart of the
// pass recomputed at that time for the interpretation that follows.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ephemeris/ephemeris_library.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/textfile/textfile.h"
#include "rectification/result/result_texts.h"

namespace zorvic {

// The candidates that scored, best first; of equal points the one scanned
// first comes first.
std::vector<const ScanCandidate*> RankedCandidates(const std::vector<ScanCandidate>& candidates);

// The ranked candidates whose rows are listed: of the first twelve, each
// but those whose ascendant lies within half a degree
// (across 0 Aries too) of the candidate ranked just before it.
std::vector<const ScanCandidate*> ListedCandidates(const std::vector<const ScanCandidate*>& ranked);

class RectificationResult {
 public:
  // The result file and the chapter files are bare names in `folder`; empty
  // means the working folder.
  RectificationResult(ChartState& state, MainView& view, EphemerisLibrary& library, std::filesystem::path folder = {});

  // Does nothing in interpretation mode. Otherwise, for the Candidates of
  // the latest scan:
  // - out is cleared; the heading and column heading run on the main
  //   window's surface, then one row per listed candidate (the heading
  //   continues the scan's open line);
  // - "resultat.doc" (Russian) or "result.doc" (English) gets its heading,
  //   the person's name with the birth date, in Russian the best Greenwich
  //   time, the column heading and the same rows;
  // - the best candidate's Greenwich moment (its stored date and hour, an
  //   hour of 24 or more carried into the next day) becomes the chart's
  //   moment: BirthYear, BirthMonth, BirthDay, HourOrHarmonic, the Julian
  //   days; at it the whole chart is computed as a pass at that moment
  //   computes it: the planets of EventPositions, the library bodies with
  //   the points derived from them (Lilith, Ketu with its copy, Druj),
  //   Selena and Proserpina, the cusps, Chiron from its table, and the
  //   sidereal house signs, with HouseStart 1..13 rebuilt from HouseSign(1).
  //   No candidate scored: 0 h Greenwich on the birth date;
  // - the best time is shown to the nearest minute (60 minutes carry into
  //   the hour, 24 h into the next day) in the fields, the rows and the
  //   report's line; the chart keeps the candidate's exact moment;
  // - the fields hour and minute get the best Greenwich hour and minutes,
  //   tm and minm the local clock of the same instant (the difference
  //   field's hours added, to the minute: whole hours 0..23, minutes
  //   0..59), and the date fields the local date when it is not the date
  //   scanned from (ScanBirthDate; an interval past midnight), which
  //   ScanDay then keeps for the next scan;
  // - RectifiedBestHour, ModeFlags 32, 33 and 97 are set; ModeFlags(29) is
  //   left alone;
  // - "0.doc" gets the rectified-time line with the local time of tm and
  //   minm, "1.doc" an empty line, and "0text.doc" is created empty when it
  //   does not exist.
  // A row's local time is the local clock of its Greenwich time, as in tm
  // and minm. TextBuffer is
  // left holding the last listed row's sign name. The first file that
  // cannot be written is named in a message.
  void ConcludeRectification();

 private:
  // A Greenwich date and an hour within 0..24.
  struct Moment {
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
  };

  Moment BestMoment(const ScanCandidate* best) const;
  Moment ShiftedDays(const Moment& moment, int days) const;
  void PrintAndAppend(const std::vector<const ScanCandidate*>& listed);
  // The shown time: its Greenwich date, hours and minutes to the minute.
  void SetTimeFields(const Moment& shown, int hours, int minutes);
  void ComputeChartAt(const Moment& best);
  void AppendChapterLines();
  void Append(std::string_view file, std::string_view line);
  // The first failing file of a call is named in a message; the others
  // would only repeat it.
  void Check(const FileStatus& status);

  ChartState& state_;
  MainView& view_;
  EphemerisLibrary& library_;
  std::filesystem::path folder_;
  const ResultTexts* texts_ = nullptr;
  std::string_view result_file_;
  double zone_ = 0;  // the number in the difference field: local less Greenwich hours
  bool failure_shown_ = false;
};

}  // namespace zorvic
