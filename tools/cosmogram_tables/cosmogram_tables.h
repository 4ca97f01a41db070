#pragma once
// The six shipped tables the cosmogram driver reads: the tally weights
// "datks.txt", the linked signs "datvvl.txt", the dignity scores "ekz.txt",
// the body elements "datstih.txt", the sign elements "datzns.txt" and the
// cosmic scores "datkos.txt". README.md beside this file gives each rule and
// its reasons.

#include <array>
#include <string>
#include <vector>

#include "tools/af_table/af_rule.h"

namespace zorvic::cosmogram_tables {

// Every parameter of the six tables, in one place.
struct TableRules {
  // Weight of bodies 1..16 in the element, cross and zone tallies; the
  // tallies take the sixteen to add up to 17.1.
  std::array<double, 16> tally_weight = {2, 2, 1.5, 1.5, 1.5, 1.3, 1.3, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  // Element of bodies 1..16 (1 fire, 2 water, 3 air, 4 earth).
  std::array<int, 16> body_element = {1, 2, 3, 4, 1, 1, 4, 3, 2, 2, 3, 3, 1, 4, 2, 4};
  // Element of signs Aries .. Pisces, in the same codes.
  std::array<int, 12> sign_element = {1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2};
  // The karmic scale of a body's dignity in a sign, and the wider cosmic one.
  af_table::AfRule dignity{.neutral = 0, .rulership = +4, .exaltation = +3, .detriment = -4, .fall = -3};
  af_table::AfRule cosmic{.neutral = 0, .rulership = +7, .exaltation = +6, .detriment = -7, .fall = -6};
};

// The sign tied to a body: the other domicile of the pair its ruled sign
// belongs to (Cancer-Leo, Gemini-Virgo, Taurus-Libra, Aries-Scorpio,
// Sagittarius-Pisces, Capricorn-Aquarius).
int LinkedSign(int ruled_sign);

struct Table {
  const char* name;
  std::vector<std::string> lines;
};

// The six files in the order the driver reads them.
std::vector<Table> Tables(const TableRules& rules = TableRules());

}  // namespace zorvic::cosmogram_tables
