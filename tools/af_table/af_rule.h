#pragma once
// The rule that makes the shipped base table "af.txt": the base afetic
// status of each body 1..16 in each sign 1..12, from the dignities the
// program's constant tables give the body in that sign. README.md beside
// this file gives the rule and its reasons.

#include <string>
#include <vector>

namespace zorvic::af_table {

// Every parameter of the rule, in one place; README.md gives how they were
// measured against the rules' thresholds (tools/af_calibration).
struct AfRule {
  int neutral = 70;      // a sign where the body holds no dignity
  int rulership = +30;   // the sign it rules
  int exaltation = +20;  // the sign of its exaltation
  int detriment = -30;   // the sign of its detriment
  int fall = -20;        // the sign of its fall
};

// Base value of a body in a sign: neutral, moved by the first dignity the
// body holds there in the order rulership, exaltation, detriment, fall.
int BaseValue(const AfRule& rule, int body, int sign);

// The 16 lines of the table, body by body, each the 12 values of Aries ..
// Pisces separated by commas.
std::vector<std::string> TableLines(const AfRule& rule = AfRule());

}  // namespace zorvic::af_table
