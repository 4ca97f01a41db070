#include "interpretation/rule_tables.h"

#include "interpretation/patterns/body_states.h"
#include "interpretation/patterns/chart_type.h"
#include "interpretation/patterns/dominant_rules.h"
#include "interpretation/patterns/few_aspect_rules.h"
#include "interpretation/patterns/pattern_rules.h"
#include "interpretation/patterns/status_rule_tables.h"
#include "interpretation/sidereal/placement_rules.h"
#include "interpretation/sidereal/russian_section.h"
#include "interpretation/sidereal/sidereal_rules.h"
#include "interpretation/sidereal/wealth_rules.h"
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
      {"InterpretRaraHouseRules", RaraHouseRules()},
      {"InterpretRaraHouseRules, houses 3 to 12", LaterRaraHouseRules()},
      {"InterpretRaraNakshatra", RaraNakshatraRules()},
      {"InterpretHouseLordsBySign, lord 4", HouseLordBySignRules(4)},
      {"InterpretHouseLordsBySign, lord 5", HouseLordBySignRules(5)},
      {"InterpretHouseLordsBySign, lord 6", HouseLordBySignRules(6)},
      {"InterpretHouseLordsBySign, lord 7", HouseLordBySignRules(7)},
      {"InterpretHouseLordsBySign, lord 8", HouseLordBySignRules(8)},
      {"InterpretHouseLordsBySign, lord 12", HouseLordBySignRules(12)},
      {"InterpretHouseLordsBySign, lord 10", HouseLordBySignRules(10)},
      {"InterpretHouseLordsBySign, lord 11", HouseLordBySignRules(11)},
      {"InterpretHouseLordsBySign, closing rules", HouseLordClosingRules()},
      {"InterpretJupiterHouseRules", JupiterHouseRules()},
      {"InterpretBodyStates", patterns::BodyStateRules()},
      {"InterpretStatusAndPatterns", AfflictedDominantRuleTable()},
      {"InterpretStatusAndPatterns perimeter", PerimeterRuleTable()},
      {"InterpretStatusAndPatterns side near 72", QuintileSideRuleTable()},
      {"InterpretGrandTrine", patterns::GrandTrineRules()},
      {"InterpretTSquare", patterns::TSquareRules()},
      {"InterpretTriangleWithConjunction", patterns::TriangleWithConjunctionRules()},
      {"InterpretLessonTriangle", patterns::LessonTriangleRules()},
      {"InterpretSemisextileTriangle", patterns::SemisextileTriangleRules()},
      {"InterpretSmallTrine", patterns::SmallTrineRules()},
      {"InterpretUpheavalPattern", patterns::UpheavalPatternRules()},
      {"InterpretScatteredPattern", patterns::ScatteredPatternRules()},
      {"InterpretHoldingPattern", patterns::HoldingPatternRules()},
      {"InterpretPolarityPattern", patterns::PolarityPatternRules()},
      {"InterpretPioneerPattern", patterns::PioneerPatternRules()},
      {"InterpretSingleDirectionPattern", patterns::SingleDirectionPatternRules()},
      {"RuleScatteredChart", patterns::ScatteredChartRules()},
      {"RuleConcentratedChart", patterns::ConcentratedChartRules()},
      {"RuleFewAspectsSun", patterns::FewAspectsSunRules()},
      {"RuleFewAspectsRara", patterns::FewAspectsRaraRules()},
      {"RuleFewAspectsMercury", patterns::FewAspectsMercuryRules()},
      {"RuleFewAspectsVenus", patterns::FewAspectsVenusRules()},
      {"RuleFewAspectsMars", patterns::FewAspectsMarsRules()},
      {"RuleFewAspectsJupiter", patterns::FewAspectsJupiterRules()},
      {"RuleFewAspectsSaturn", patterns::FewAspectsSaturnRules()},
      {"RuleFewAspectsUranus", patterns::FewAspectsUranusRules()},
      {"RuleFewAspectsNeptune", patterns::FewAspectsNeptuneRules()},
      {"RuleFewAspectsPluto", patterns::FewAspectsPlutoRules()},
      {"RuleLuminariesAbove", patterns::LuminariesAboveRules()},
      {"RuleDominantMars", patterns::DominantMarsRules()},
      {"RuleDominantSun", patterns::DominantSunRules()},
      {"RuleDominantRara", patterns::DominantRaraRules()},
      {"RuleDominantMercury", patterns::DominantMercuryRules()},
      {"RuleDominantVenus", patterns::DominantVenusRules()},
      {"RuleDominantJupiter", patterns::DominantJupiterRules()},
      {"RuleDominantSaturn", patterns::DominantSaturnRules()},
      {"RuleDominantUranus", patterns::DominantUranusRules()},
      {"RuleDominantNeptune", patterns::DominantNeptuneRules()},
      {"RuleDominantPluto", patterns::DominantPlutoRules()},
      {"RuleDominantChiron", patterns::DominantChironRules()},
      {"InterpretChartType centred", patterns::CentredTypeRules()},
      {"InterpretChartType solar", patterns::SolarTypeRules()},
      {"InterpretChartType planetary", patterns::PlanetaryTypeRules()},
      {"InterpretChartType lunar", patterns::LunarTypeRules()},
      {"InterpretChartType solar-lunar", patterns::SolarLunarTypeRules()},
      {"InterpretChartType dispersed", patterns::DispersedTypeRules()},
      {"InterpretChartType outcome", patterns::ChartOutcomeRules()},
      {"InterpretFifthLordInFourth", FifthLordInFourthRules()},
      {"InterpretRaraSignRules", RaraSignRules()},
      {"InterpretMercuryVenusPlacements", MercuryVenusPlacementRules()},
      {"InterpretMarsNodePlacements", MarsNodePlacementRules()},
      {"InterpretSiblingRules", SiblingRules()},
      {"InterpretWomanMarriageRules", WomanMarriageRules()},
      {"InterpretHusbandRules", HusbandRules()},
      {"InterpretChildrenRules", ChildrenRules()},
      {"InterpretWealthRules", WealthRules()},
      {"InterpretHouseLords, lord 1", HouseLordRules(1)},
      {"InterpretHouseLords, lord 2", HouseLordRules(2)},
      {"InterpretHouseLords, lord 3", HouseLordRules(3)},
      {"InterpretHouseLords, lord 4", HouseLordRules(4)},
      {"InterpretHouseLords, lord 5", HouseLordRules(5)},
      {"InterpretHouseLords, lord 6", HouseLordRules(6)},
      {"InterpretHouseLords, lord 7", HouseLordRules(7)},
      {"InterpretHouseLords, lord 8", HouseLordRules(8)},
      {"InterpretHouseLords, lord 10", HouseLordRules(10)},
      {"InterpretHouseLords, lord 11", HouseLordRules(11)},
      {"InterpretHouseLords, lord 12", HouseLordRules(12)},
      {"InterpretHouseLords, planets", PlanetsInHousesAndSignsRules()},
      {"EvaluatePlanetStrength, first block", strength::FirstBlockRules()},
      {"EvaluatePlanetStrength, second block", strength::SecondBlockRules()},
  };
  // clang-format on
  return tables;
}

}  // namespace zorvic
