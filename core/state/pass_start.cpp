#include "core/state/pass_start.h"

namespace zorvic {

void ResetDriverScores(ChartState& s) {
  s.CosmogramFlag1.Clear();
  s.CosmogramFlag2.Clear();
  s.KarmicStatus.Fill(Cell());
  s.CosmicStatus = s.CosmicStatusBase;
  static_cast<OnceOnlyFlags&>(s) = OnceOnlyFlags{};
  s.ModeFlags[29].Clear();  // the concentrated-chart rule's mark
  s.ModeFlags[30].Clear();  // the scattered-chart rule's mark
}

void ClearCarriedDriverValues(ChartState& s) {
  s.KindnessMark.Fill(std::string());
  s.FavAspectTotal.Fill(Cell());
  s.UnfavAspectTotal.Fill(Cell());
  s.AnaretaBody.Clear();
  s.StrongFlag.Fill(0);
  s.MaleficPoints.Fill(0);
  for (Cell ScoresState::*sign :
       {&ScoresState::SunSiderealSign, &ScoresState::RaraSiderealSign, &ScoresState::MercurySiderealSign,
        &ScoresState::VenusSiderealSign, &ScoresState::JupiterSiderealSign, &ScoresState::MarsSiderealSign,
        &ScoresState::SaturnSiderealSign, &ScoresState::RahuSiderealSign, &ScoresState::KetuSiderealSign})
    (s.*sign).Clear();
}

}  // namespace zorvic
