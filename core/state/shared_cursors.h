#pragma once
// Values that routines hand bodies, signs and partners to each other
// through, instead of arguments. A routine that loops on one of them changes
// its caller's value, and a loop leaves its counter one past the last value.

#include <cstdint>
#include <string>

#include "platform/cell/cell.h"

namespace zorvic {

struct SharedCursors {
  int32_t LoopI = 0;     // outer counter, the current body of most rules
  int32_t LoopJ = 0;     // partner body or sign
  int32_t LoopK = 0;     // third counter
  int32_t BodyLoop = 0;  // body counter of the rectification scorers and others
  int32_t WorkIndex = 0;
  int32_t WorkIndex2 = 0;  // also FindHouseOfPoint's counter: 13 after it
  int32_t WorkCounter = 0;
  int32_t WorkCount = 0;
  int32_t WorkCount2 = 0;
  int32_t WorkRuler = 0;
  int32_t WorkRuler2 = 0;
  int32_t WorkLord = 0;
  int32_t Ruler7 = 0;  // ruling body of the sign on cusp 7
  Cell WorkValue;
  Cell WorkValue2;
  Cell WorkDiff;
  double AspectAngle = 0;  // the separation under test

  std::string TextBuffer;  // the one sentence buffer: a rule's sentence before its writer
};

}  // namespace zorvic
