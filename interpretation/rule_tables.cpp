#include "interpretation/rule_tables.h"

#include "interpretation/sidereal/sidereal_rules.h"
#include "interpretation/strength/strength_rules.h"
#include "interpretation/structure/cosmogram_sentences.h"
#include "interpretation/structure/structure_rules.h"
#include "interpretation/sunsign/sun_sign_tables.h"

namespace zorvic {

// A new table joins with one line here, its routine's name and its rows.
const std::vector<RegisteredRuleTable>& RuleTables() {
  // clang-format off
  static const std::vector<RegisteredRuleTable> tables = {
      {"AnalyzeCosmogramStructure", CosmogramDriverRules()},
      {"RuleFireDominant", structure::FireDominantRules()},
      {"RuleWaterDominant", structure::WaterDominantRules()},
      {"RuleAirDominant", structure::AirDominantRules()},
      {"RuleEarthDominant", structure::EarthDominantRules()},
      {"RuleFixedCross", structure::FixedCrossRules()},
      {"RuleMutableCross", structure::MutableCrossRules()},
      {"RuleEasternHemisphere", structure::EasternHemisphereRules()},
      {"RuleSouthernHemisphere", structure::SouthernHemisphereRules()},
      {"RuleNorthernHemisphere", structure::NorthernHemisphereRules()},
      {"RuleQuadrantChildhood", structure::QuadrantChildhoodRules()},
      {"RuleQuadrantYouth", structure::QuadrantYouthRules()},
      {"RuleQuadrantMaturity", structure::QuadrantMaturityRules()},
      {"RuleQuadrantOldAge", structure::QuadrantOldAgeRules()},
      {"RuleSignConcentration", structure::SignConcentrationRules()},
      {"RuleSignConcentrationLarge", structure::SignConcentrationLargeRules()},
      {"Sun in Aries", SunSignRows(1)},  {"Sun in Taurus", SunSignRows(2)}, {"Sun in Gemini", SunSignRows(3)},
      {"Sun in Cancer", SunSignRows(4)}, {"Sun in Leo", SunSignRows(5)},    {"Sun in Virgo", SunSignRows(6)},
      {"Sun in Libra", SunSignRows(7)},
      {"Sun in Scorpio", SunSignRows(8)},
      {"Sun in Sagittarius", SunSignRows(9)},
      {"Sun in Capricorn", SunSignRows(10)},
      {"Sun in Aquarius", SunSignRows(11)},
      {"Sun in Pisces", SunSignRows(12)},
      {"InterpretNavamsaMarriage", NavamsaMarriageRules()},
      {"InterpretAscendantSignRules", AscendantSignRules()},
      {"InterpretChildrenAndMarriage", ChildrenAndMarriageRules()},
      {"InterpretMarriageCount", MarriageCountRules()},
      {"EvaluatePlanetStrength, first block", strength::FirstBlockRules()},
      {"EvaluatePlanetStrength, second block", strength::SecondBlockRules()},
  };
  // clang-format on
  return tables;
}

}  // namespace zorvic
