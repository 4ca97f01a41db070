#include "core/sidereal_frame/sidereal_frame.h"

#include <array>

#include "core/state/ayanamsa.h"
#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"

namespace zorvic {
namespace {

constexpr int kLastSiderealBody = kKetu;
constexpr double kCombustionDegrees = 9;
constexpr const char* kPag = "PAG";

bool Malefic(int body) { return body == kSun || body == kMars || body == kSaturn || body == kRahu || body == kKetu; }

// Which bodies may mark the body of a sign rule besides the malefic ones.
enum class RaraCounts { Never, WhenPag, WhenPagAndDob };

// A body marked when a malefic body stands in its stored sidereal sign.
struct SignRule {
  int body;
  Cell ScoresState::*stored_sign;
  RaraCounts rara;
};

// In the order of the passes; Mercury's rule runs within the first pass.
constexpr SignRule kMercuryRule = {kMercury, &ScoresState::MercurySiderealSign, RaraCounts::WhenPagAndDob};
// clang-format off
constexpr std::array<SignRule, 4> kLaterSignRules = {{
    {kVenus, &ScoresState::VenusSiderealSign, RaraCounts::Never},
    {kJupiter, &ScoresState::JupiterSiderealSign, RaraCounts::Never},
    {kRara, &ScoresState::RaraSiderealSign, RaraCounts::Never},
    {kSun, &ScoresState::SunSiderealSign, RaraCounts::WhenPag},
}};
// clang-format on

}  // namespace

void FollowHouseStarts(ChartState& state, int last_house) {
  for (int house = 2; house <= last_house; ++house) {
    int start = state.HouseStart[house - 1] + 30;
    if (start >= 360) start -= 360;
    state.HouseStart[house] = static_cast<int16_t>(start);
  }
}

void WholeSignHouseStarts(ChartState& state) {
  state.HouseStart[1] = static_cast<int16_t>((state.HouseSign[1] - 1) * 30);
  FollowHouseStarts(state, 13);
}

void SiderealFrame::ComputeAyanamsa() { state_.Ayanamsa = AyanamsaOfYear(state_.BirthYear); }

double SiderealFrame::SiderealAscendant() const { return PlusOneTurnBelowZero(state_.HouseCusp[1] - state_.Ayanamsa); }

void SiderealFrame::ComputeWholeSignHouses(bool with_starts) {
  ChartState& s = state_;
  s.HouseSign[1] = static_cast<int16_t>(SignOfLongitude(SiderealAscendant()));
  if (with_starts) FollowHouseStarts(s, 12);
  for (int house = 2; house <= 12; ++house) {
    int sign = s.HouseSign[house - 1] + 1;
    if (sign > kPisces) sign -= 12;
    s.HouseSign[house] = static_cast<int16_t>(sign);
  }
}

void SiderealFrame::ComputeHouseSignsAndStarts() { ComputeWholeSignHouses(true); }
void SiderealFrame::ComputeHouseSigns() { ComputeWholeSignHouses(false); }

void SiderealFrame::ComputeSiderealLongitudes() {
  ChartState& s = state_;
  for (int body = kSun; body <= kLastSiderealBody; ++body) {
    s.SiderealLongitude[body] = PlusOneTurnBelowZero(s.BodyLongitude[body].Number() - s.Ayanamsa);
  }
}

void SiderealFrame::ComputeSiderealFrame() {
  ComputeSiderealLongitudes();
  ComputeHouseSigns();
}

void SiderealFrame::MarkPagBodies() {
  ChartState& s = state_;
  auto sign = [&s](int body) { return SignOfLongitude(s.SiderealLongitude[body]); };
  auto marked = [&s](int body) { return s.PagMarker[body] == kPag; };
  auto apply_sign_rule = [&](const SignRule& rule, int body) {
    if (body == rule.body || sign(body) != (s.*rule.stored_sign).Number()) return;
    const bool rara_counts =
        body == kRara && ((rule.rara == RaraCounts::WhenPag && marked(kRara)) ||
                          (rule.rara == RaraCounts::WhenPagAndDob && marked(kRara) && s.KindnessMark[kRara] == "DOB"));
    if (Malefic(body) || rara_counts) s.PagMarker[rule.body] = kPag;
  };

  for (int body = kSun; body <= kLastSiderealBody; ++body) {
    if (body != kSun && ArcBetween(s.BodyLongitude[body].Number(), s.BodyLongitude[kSun].Number()) < kCombustionDegrees)
      s.PagMarker[body] = kPag;
    apply_sign_rule(kMercuryRule, body);
  }
  s.HouseStart[13] = s.HouseStart[1];
  s.SiderealLongitude[0] = SiderealAscendant();
  for (const SignRule& rule : kLaterSignRules)
    for (int body = kSun; body <= kLastSiderealBody; ++body) apply_sign_rule(rule, body);
}

}  // namespace zorvic
