#pragma once
// The Sun-sign chapter: for the sign that holds the Sun, its heading, in the
// full report its lucky list and opening sentence, and the rules of the sign.
// Russian only; the caller decides whether it runs.

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"

namespace zorvic {

class SunSignChapter {
 public:
  SunSignChapter(ChartState& state, ChapterWriter& chapters) : state_(state), chapters_(chapters) {}

  // Runs the block of the Sun's sign (SignOfLongitude, so an unset Sun and a
  // Sun at 360 are in Aries) and leaves the sign in WorkIndex. A sign
  // without a table writes nothing.
  void InterpretSunSign();

 private:
  // Signs 10 to 12, each a routine of its own.
  void InterpretSunInCapricorn();
  void InterpretSunInAquarius();
  void InterpretSunInPisces();
  void RunSign(int sign);

  ChartState& state_;
  ChapterWriter& chapters_;
};

}  // namespace zorvic
