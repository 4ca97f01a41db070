#pragma once
// The rules by which a candidate birth time is scored: for each body of the
// candidate, one sensitive point after another is formed from its ascendant,
// cusps and planets and handed to the checkers of the event groups. The rules
// are data, in their fixed order, and one driver evaluates them
// (CandidateScoring::ScoreCandidateTime).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// Their own namespace: the interpretation's rule tables have rows and terms
// of the same names.
namespace zorvic::scoring {

enum class BirthTime : uint8_t { Any, Night, Day };  // night: the Sun in houses 1..6

// Whether a rule or one of its checks applies in the current turn.
struct Condition {
  static constexpr uint8_t kMale = 1, kFemale = 2, kSexNotGiven = 4;
  static constexpr uint8_t kAnySex = kMale | kFemale | kSexNotGiven;
  static constexpr uint16_t kAnyBody = 0x3FE;  // bits 1..9

  enum class Mark : uint8_t { None, SaturnAfflicted, RaraKind };

  BirthTime time = BirthTime::Any;
  bool direction_pass_only = false;
  uint8_t sexes = kAnySex;     // the sexes it applies to
  uint16_t bodies = kAnyBody;  // bit b: applies to body b
  Mark mark = Mark::None;      // KindnessMark of Saturn "POR", of the Rara "DOB"
};

// Both conditions at once. An empty set of sexes or bodies never holds.
constexpr Condition operator&(Condition a, Condition b) {
  return {a.time == BirthTime::Any ? b.time : a.time, a.direction_pass_only || b.direction_pass_only,
          static_cast<uint8_t>(a.sexes & b.sexes), static_cast<uint16_t>(a.bodies & b.bodies),
          a.mark == Condition::Mark::None ? b.mark : a.mark};
}

// The ruling bodies a point can name: R5, R7, R8, R9 rule the signs on cusps
// 5, 7, 8 and 9, G is the degree ruler of cusp 5.
enum class Ruler : uint8_t { None, R5, R7, R8, R9, G };

// One term of a sensitive point: the ascendant, a cusp, a body's longitude or
// the longitude of a ruling body, added or taken away.
struct Term {
  enum class Source : uint8_t { Ascendant, Cusp, Body, RulerBody };
  Source source = Source::Ascendant;
  int8_t index = 0;  // cusp or body number, or a Ruler
  int8_t sign = 1;
};

struct Point {
  std::array<Term, 3> terms{};
  int8_t count = 0;
  bool less_360_once = false;  // brought down once by 360 when above 360
  int8_t stored_as = 0;        // also stored as this BodyLongitude element (19, 20)
};

enum class Checker : uint8_t { Marriage, Move, Divorce, Illness, Child, FortuneSpiritAxis };

struct RuleCheck {
  Checker checker = Checker::Marriage;
  Condition when{};
  double orb_limit = 0;      // raised around this check alone, then 1 again; 0: unchanged
  bool point_again = false;  // the rule's point is formed anew before the check
};

// A rule, or, where a ruler is due inside the turn, the step that works it out.
struct RuleRow {
  int rule = 0;  // its number; 0 for a ruler step and for the rule that can never apply
  Condition gate{};
  std::string_view tag;
  Point point{};
  std::array<RuleCheck, 3> checks{};
  int8_t check_count = 0;
  Ruler computes = Ruler::None;

  constexpr RuleRow(int rule_number, Condition rule_gate, std::string_view rule_tag, Point rule_point,
                    std::initializer_list<RuleCheck> rule_checks)
      : rule(rule_number), gate(rule_gate), tag(rule_tag), point(rule_point) {
    for (const RuleCheck& check : rule_checks) checks[check_count++] = check;
  }
  static constexpr RuleRow RulerStep(Ruler ruler) {
    RuleRow row(0, {}, {}, {}, {});
    row.computes = ruler;
    return row;
  }
  std::span<const RuleCheck> Checks() const { return {checks.data(), static_cast<size_t>(check_count)}; }
};

// Every row in order, the ruler steps at their places.
std::span<const RuleRow> ScoringRules();

// The two rows of the point between the points of Fortune and Spirit: the one
// of a night birth and the one of a day birth.
const RuleRow& FortuneSpiritNightRow();
const RuleRow& FortuneSpiritDayRow();

// The whole degree of a cusp modulo 14 (0..13), and the body 1..16 it names.
int DegreeModulo14(double cusp);
int DegreeRuler(int degree_modulo_14);

}  // namespace zorvic::scoring
