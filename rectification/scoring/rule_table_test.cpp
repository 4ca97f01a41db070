// The rule table read back in the notation its rows are written in, row by
// row against the listing in testdata: gate, tag, sensitive point and checks
// of every rule, and where the rulers are worked out in a turn.

#include "rectification/scoring/rule_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace zorvic {
using namespace scoring;
namespace {

std::vector<std::string> ReadLines(const std::string& name) {
  std::ifstream in(std::string(SCORING_TESTDATA) + "/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

// A set of bodies 1..9 as the rows write it: "b = 8", "b < 7", or each body
// left out ("b ≠ 3, b ≠ 8"); empty when every body is in.
std::string BodiesText(uint16_t bodies, const std::string& joiner) {
  if (bodies == Condition::kAnyBody) return "";
  for (int b = 1; b <= 9; ++b)
    if (bodies == (1u << b)) return "b = " + std::to_string(b);
  for (int n = 2; n <= 9; ++n)
    if (bodies == (((1u << n) - 1) & Condition::kAnyBody)) return "b < " + std::to_string(n);
  std::string text;
  for (int b = 1; b <= 9; ++b)
    if (!(bodies & (1u << b))) text += (text.empty() ? "" : joiner) + "b ≠ " + std::to_string(b);
  return text;
}

std::string GateText(const Condition& gate) {
  std::vector<std::string> items;
  if (gate.sexes == Condition::kMale) items.push_back("sex 1");
  if (gate.sexes == Condition::kFemale) items.push_back("sex 2");
  if (gate.sexes == (Condition::kFemale | Condition::kSexNotGiven)) items.push_back("sex other than 1");
  if (gate.time == BirthTime::Night) items.push_back("night");
  if (gate.time == BirthTime::Day) items.push_back("day");
  if (const std::string bodies = BodiesText(gate.bodies, ", "); !bodies.empty()) items.push_back(bodies);
  if (gate.direction_pass_only) items.push_back("dir");
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "always" : text;
}

std::string TermText(const Term& t) {
  const int index = static_cast<int>(t.index);
  switch (t.source) {
    case Term::Source::Ascendant: return "A";
    case Term::Source::Cusp: return "C" + std::to_string(index);
    case Term::Source::Body: return "P" + std::to_string(index);
    case Term::Source::RulerBody:
      switch (static_cast<Ruler>(index)) {
        case Ruler::R5: return "P(R5)";
        case Ruler::R7: return "P(R7)";
        case Ruler::R8: return "P(R8)";
        case Ruler::R9: return "P(R9)";
        case Ruler::G: return "P(G)";
        case Ruler::None: break;
      }
  }
  return "?";
}

std::string PointText(const Point& point) {
  std::string text;
  for (int i = 0; i < point.count; ++i) {
    const Term& t = point.terms[i];
    if (i > 0)
      text += t.sign > 0 ? " + " : " − ";
    else if (t.sign < 0)
      text += "−";
    text += TermText(t);
  }
  if (point.stored_as != 0) text += " (also stored as P" + std::to_string(point.stored_as) + ")";
  if (point.less_360_once) text += ", less 360 when above 360";
  return text;
}

std::string CheckerLetter(Checker checker) {
  switch (checker) {
    case Checker::Marriage:
    case Checker::FortuneSpiritAxis: return "M";  // the axis chooses its row, then checks marriages
    case Checker::Move: return "V";
    case Checker::Divorce: return "X";
    case Checker::Illness: return "I";
    case Checker::Child: return "C";
  }
  return "?";
}

bool Qualified(const RuleCheck& check) {
  const Condition& c = check.when;
  return c.direction_pass_only || c.bodies != Condition::kAnyBody || c.mark != Condition::Mark::None ||
         check.orb_limit != 0 || check.point_again;
}

std::string CheckText(const RuleCheck& check) {
  const std::string letter = CheckerLetter(check.checker);
  const std::string bodies = BodiesText(check.when.bodies, " and ");
  if (check.point_again)
    return "then" + (bodies.empty() ? "" : ", when " + bodies + ",") + " the same point is computed again and " +
           letter;
  std::string text = letter;
  if (check.when.direction_pass_only) text += " in the direction pass only";
  std::vector<std::string> whens;
  if (!bodies.empty()) whens.push_back(bodies);
  if (check.when.mark == Condition::Mark::SaturnAfflicted)
    whens.push_back("element 7 of `KindnessMark` (Saturn) is \"POR\"");
  if (check.when.mark == Condition::Mark::RaraKind) whens.push_back("element 2 of `KindnessMark` (Rara) is \"DOB\"");
  for (std::size_t i = 0; i < whens.size(); ++i) text += (i == 0 ? " when " : " and ") + whens[i];
  if (check.orb_limit != 0) text += " with the orb limit " + Number(check.orb_limit) + ", then the limit is 1 again";
  return text;
}

std::string ChecksText(std::span<const RuleCheck> checks) {
  std::string text;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (i > 0) text += Qualified(checks[i]) || Qualified(checks[i - 1]) ? "; " : ", ";
    text += CheckText(checks[i]);
  }
  return text;
}

bool NeverApplies(const RuleRow& row) { return row.rule == 0 && row.computes == Ruler::None; }

// Every rule's row, as "| # | gate | tag | sensitive point | checks |"; the
// second row of a rule leaves its number out.
std::vector<std::string> PrintedRules() {
  std::vector<std::string> lines;
  int previous = 0;
  for (const RuleRow& row : ScoringRules()) {
    if (row.computes != Ruler::None || NeverApplies(row)) continue;
    const std::string number = row.rule == previous ? "  " : " " + std::to_string(row.rule) + " ";
    previous = row.rule;
    lines.push_back("|" + number + "| " + GateText(row.gate) + " | \"" + std::string(row.tag) + "\" | " +
                    PointText(row.point) + " | " + ChecksText(row.Checks()) + " |");
  }
  return lines;
}

std::vector<std::string> PrintedRulerSteps() {
  std::vector<std::string> lines;
  const char* due = nullptr;
  for (const RuleRow& row : ScoringRules()) {
    if (row.computes != Ruler::None) {
      switch (row.computes) {
        case Ruler::R5: due = "R5"; break;
        case Ruler::R7: due = "R7"; break;
        case Ruler::R8: due = "R8"; break;
        case Ruler::R9: due = "R9"; break;
        case Ruler::G: due = "G"; break;
        case Ruler::None: break;
      }
    } else if (due && row.rule != 0) {
      lines.push_back("before rule " + std::to_string(row.rule) + ": " + due);
      due = nullptr;
    }
  }
  std::string degrees = "degree rulers: ";
  for (int d = 0; d < 14; ++d) degrees += (d ? ", " : "") + std::to_string(d) + " → " + std::to_string(DegreeRuler(d));
  lines.push_back(degrees);
  return lines;
}

// The notation says one thing several ways: the items of a gate hold all at
// once, in any order, and b runs 1..9 only, so "b < 9" is "b ≠ 9". Both
// sides are brought to one form before they are compared: each run of body
// conditions to the set of bodies it lets through, a gate's items sorted.
std::string Canonical(const std::string& row) {
  static const std::regex body_run("b (<|≠|=) [0-9]+((, | and )b (<|≠|=) [0-9]+)*");
  static const std::regex body_item("b (<|≠|=) ([0-9]+)");
  auto bodies_of = [](const std::string& run) {
    unsigned set = Condition::kAnyBody;
    for (std::sregex_iterator it(run.begin(), run.end(), body_item), end; it != end; ++it) {
      const std::string op = (*it)[1];
      const int n = std::stoi((*it)[2]);
      unsigned only = 0;
      for (int b = 1; b <= 9; ++b)
        if ((op == "<" && b < n) || (op == "≠" && b != n) || (op == "=" && b == n)) only |= 1u << b;
      set &= only;
    }
    std::string text = "b in {";
    for (int b = 1; b <= 9; ++b)
      if (set & (1u << b)) text += std::to_string(b);
    return text + "}";
  };
  auto canonical_bodies = [&](const std::string& cell) {
    std::string out;
    auto last = cell.cbegin();
    for (std::sregex_iterator it(cell.begin(), cell.end(), body_run), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      out += bodies_of((*it)[0]);
      last = (*it)[0].second;
    }
    return out.append(last, cell.cend());
  };
  std::vector<std::string> cells;
  for (std::size_t at = 0, bar; (bar = row.find(" | ", at)) != std::string::npos || at < row.size();) {
    if (bar == std::string::npos) bar = row.size();
    cells.push_back(row.substr(at, bar - at));
    at = bar + 3;
  }
  if (cells.size() != 5) return "not five cells: " + row;
  std::vector<std::string> gate;
  const std::string gate_cell = canonical_bodies(cells[1]);
  for (std::size_t at = 0, comma;; at = comma + 2) {
    comma = gate_cell.find(", ", at);
    gate.push_back(gate_cell.substr(at, comma - at));
    if (comma == std::string::npos) break;
  }
  std::sort(gate.begin(), gate.end());
  std::string text = cells[0] + " | ";
  for (const std::string& item : gate) text += item + "; ";
  return text + " | " + cells[2] + " | " + cells[3] + " | " + canonical_bodies(cells[4]);
}

// Where the rules as written leave the orb of a check open, the one taken.
std::string Decided(std::string row) {
  const std::string open = "C (orb limit left open)";
  if (const std::size_t at = row.find(open); at != std::string::npos)
    row.replace(at, open.size(), "C with the orb limit 1, then the limit is 1 again");
  return row;
}

TEST(RuleTableListing, EveryRowReadsBackAsTheListingWritesIt) {
  const std::vector<std::string> listed = ReadLines("rule_rows.txt");
  const std::vector<std::string> printed = PrintedRules();
  ASSERT_EQ(listed.size(), 74u);
  ASSERT_EQ(printed.size(), listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(Canonical(printed[i]), Canonical(Decided(listed[i])))
        << "row " << i + 1 << "\n  printed: " << printed[i] << "\n  listed:  " << listed[i];
}

TEST(RuleTableListing, RulersAreWorkedOutBeforeTheRulesThatNeedThem) {
  EXPECT_EQ(PrintedRulerSteps(), ReadLines("ruler_steps.txt"));
}

// The comparison itself: the forms it takes as one, and a change it sees.
TEST(RuleTableListing, TheComparisonTakesEqualNotationsAsOneAndNothingElse) {
  const std::string row = "| 53 | sex 2, b ≠ 9, b ≠ 8, b ≠ 3, dir | \"Ждетей\" | A + P(R5) − P2 | M, C |";
  EXPECT_EQ(Canonical(row), Canonical("| 53 | dir, sex 2, b < 8, b ≠ 3 | \"Ждетей\" | A + P(R5) − P2 | M, C |"));
  EXPECT_EQ(Canonical("| 1 | always | \"x\" | A | M when b < 9 |"),
            Canonical("| 1 | always | \"x\" | A | M when b ≠ 9 |"));
  for (const char* changed : {"| 53 | sex 2, b ≠ 9, b ≠ 3, dir | \"Ждетей\" | A + P(R5) − P2 | M, C |",
                              "| 53 | sex 1, b ≠ 9, b ≠ 8, b ≠ 3, dir | \"Ждетей\" | A + P(R5) − P2 | M, C |",
                              "| 53 | sex 2, b ≠ 9, b ≠ 8, b ≠ 3, dir | \"Ждетей\" | A + P(R5) − P2 | C, M |",
                              "| 53 | sex 2, b ≠ 9, b ≠ 8, b ≠ 3, dir | \"Ждетей\" | A − P(R5) + P2 | M, C |",
                              "| 53 | sex 2, b ≠ 9, b ≠ 8, b ≠ 3 | \"Ждетей\" | A + P(R5) − P2 | M, C |"})
    EXPECT_NE(Canonical(row), Canonical(changed)) << changed;
}

}  // namespace
}  // namespace zorvic
