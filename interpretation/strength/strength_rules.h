#pragma once
// The rule tables of the strength driver: its two blocks of sentences, the
// sect adjusters and the sign-ruler relations of the receptions.

#include <initializer_list>
#include <span>

#include "core/state/chart_state.h"
#include "interpretation/common/rule_row.h"

namespace zorvic::strength {

// The first block: rules 1..3, then the working values of the block
// (KarmicTotal12 and the copies among bodies 1..12), then rules 4..9.
std::span<const RuleRow> FirstBlockRules();
// The second block: rules 1..5, then the status lines, then rules 6..21
// with WorkLord the ruler of the sign on cusp 8.
std::span<const RuleRow> SecondBlockRules();

// The side of the horizon line through cusps 1 and 7 that a sect rule asks for.
enum class Side { Any, Above, Below };
// Above: strictly inside the arc from cusp 7 on to cusp 1 (houses 7..12);
// Below: from cusp 1 on to cusp 7 (houses 1..6). A body on either cusp is
// on neither side.
bool OnSide(const ChartState& s, Side side, double longitude);

struct SectRule {
  Side side;
  std::initializer_list<int> rulers;  // the sect degree ruler is one of these
  int change;                         // of the body's CosmicStatus
};
struct SectAdjuster {
  const char* name;
  std::initializer_list<int> bodies;  // the sect group it serves
  std::span<const SectRule> rules;
};
// ScoreSectDiurnal, ScoreSectNocturnal and ScoreSectNeutral with their groups.
std::span<const SectAdjuster> SectAdjusters();
// Each adjuster changes the CosmicStatus of body LoopI by its sect degree
// ruler LoopJ.
void ScoreSectDiurnal(ChartState& s);
void ScoreSectNocturnal(ChartState& s);
void ScoreSectNeutral(ChartState& s);
// Calls the adjuster of body LoopI's sect group; bodies 12..15 have none.
void ScoreSectByGroup(ChartState& s);

// One relation between a body and the ruler of the sign it stands in: the
// table names the ruler R of the sign, and the relation holds when the
// body's sign of the second table is the sign R stands in.
struct Reception {
  int (*ruler)(const ChartState&, int sign);
  int (*body_sign)(const ChartState&, int body);
  int change;  // of the body's CosmicStatus
};
std::span<const Reception> Receptions();

}  // namespace zorvic::strength
