#include "core/state/constant_tables.h"

#include <array>

#include "core/state/body_numbers.h"
#include "core/state/chart_state.h"

namespace zorvic {
namespace {

// By sign, Aries .. Virgo on the first line, Libra .. Pisces on the second:
// the body that rules, is exalted, is in detriment or falls there.
using SignRow = std::array<int16_t, 12>;
// clang-format off
constexpr SignRow kSignRuler = {
    kMars, kVenus, kMercury, kRara, kSun, kMercury,
    kVenus, kPluto, kJupiter, kSaturn, kUranus, kNeptune};
// clang-format on
// clang-format off
constexpr SignRow kNightSignRuler = {
    kPluto, kVenus, kProserpina, kNeptune, kSun, kProserpina,
    kChiron, kPluto, kNeptune, kUranus, kUranus, kNeptune};
// clang-format on
// clang-format off
constexpr SignRow kClassicalSignRuler = {
    kMars, kVenus, kMercury, kRara, kSun, kMercury,
    kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter};
// clang-format on
// clang-format off
constexpr SignRow kExaltationRuler = {
    kSun, kRara, kProserpina, kJupiter, kPluto, kMercury,
    kSaturn, kUranus, kChiron, kMars, kNeptune, kVenus};
// clang-format on
// clang-format off
constexpr SignRow kSignDetriment = {
    kVenus, kMars, kJupiter, kSaturn, kUranus, kJupiter,
    kMars, kVenus, kMercury, kRara, kSun, kMercury};
// clang-format on
// clang-format off
constexpr SignRow kSignFall = {
    kSaturn, kUranus, kChiron, kMars, kNeptune, kVenus,
    kSun, kRara, kProserpina, kJupiter, kPluto, kMercury};
// clang-format on
// clang-format off
constexpr SignRow kSignBodyList = {
    kChiron, kPluto, kNeptune, kUranus, kSaturn, kNeptune,
    kPluto, kChiron, kProserpina, 0, 0, kProserpina};
// clang-format on

// By body, Sun .. Proserpina: the signs it rules, is exalted, is in
// detriment and falls in, and its polarity group.
struct BodyDignities {
  int16_t ruled, exaltation, detriment, fall, polarity;
};
// clang-format off
constexpr std::array<BodyDignities, 16> kBodyDignities = {{
    {kLeo, kAries, kAquarius, kLibra, 1},               // Sun
    {kCancer, kTaurus, kCapricorn, kScorpio, 2},        // Rara
    {kVirgo, kVirgo, kSagittarius, kPisces, 3},         // Mercury
    {kTaurus, kPisces, kScorpio, kVirgo, 2},            // Venus
    {kAries, kCapricorn, kLibra, kCancer, 1},           // Mars
    {kSagittarius, kCancer, kGemini, kCapricorn, 1},    // Jupiter
    {kCapricorn, kLibra, kCancer, kAries, 2},           // Saturn
    {kAquarius, kScorpio, kLeo, kTaurus, 3},            // Uranus
    {kPisces, kAquarius, kVirgo, kLeo, 2},              // Neptune
    {kScorpio, kLeo, kTaurus, kAquarius, 2},            // Pluto
    {kLibra, kSagittarius, kAries, kGemini, 3},         // Chiron
    {kGemini, kGemini, kSagittarius, kSagittarius, 0},  // Rahu
    {kSagittarius, kSagittarius, kGemini, kGemini, 0},  // Ketu
    {kTaurus, kTaurus, kScorpio, kScorpio, 0},          // Selena
    {kScorpio, kScorpio, kTaurus, kTaurus, 0},          // Lilith
    {kGemini, kGemini, kSagittarius, kSagittarius, 2},  // Proserpina
}};
// clang-format on

// The program's own names of bodies 11..17. Two Russian names are spelt with
// Latin look-alike letters and must stay so: the readers compare bytes.
struct FixedName {
  const char* russian;
  const char* english;
};
constexpr Body kFirstFixedBody = kChiron;
// clang-format off
constexpr std::array<FixedName, 7> kFixedBodyNames = {{
    {"Хирон", "Chiron"},           // 11
    {"Раху", "True node"},         // 12
    {"Keту", "Sourth true node"},  // 13
    {"Сeлeнa", "Selen"},           // 14
    {"Лиллит", "Lillit"},          // 15
    {"Прозерпина", "Prozerpina"},  // 16
    {"Друдж", "Druje"},            // 17
}};
// clang-format on
static_assert(kFirstFixedBody + kFixedBodyNames.size() - 1 == kDruj);

template <typename Table>
void StoreBySign(Table& table, const SignRow& row) {
  for (int sign = kAries; sign <= kPisces; ++sign) table[sign] = row[sign - 1];
}

}  // namespace

void FillConstantTables(ChartState& s) {
  StoreBySign(s.ModeFlags, kExaltationRuler);
  StoreBySign(s.NightSignRuler, kNightSignRuler);
  StoreBySign(s.ClassicalSignRuler, kClassicalSignRuler);
  StoreBySign(s.SignRuler, kSignRuler);
  StoreBySign(s.SignDetriment, kSignDetriment);
  StoreBySign(s.SignBodyList, kSignBodyList);
  StoreBySign(s.SignFall, kSignFall);
  for (int body = kSun; body <= kProserpina; ++body) {
    const BodyDignities& d = kBodyDignities[body - kSun];
    s.BodyRuledSign[body] = d.ruled;
    s.BodyExaltationSign[body] = d.exaltation;
    s.BodyDetrimentSign[body] = d.detriment;
    s.BodyFallSign[body] = d.fall;
    s.BodyPolarity[body] = d.polarity;
  }
}

void SetFixedBodyNames(ChartState& s) {
  const bool english = s.Language == 1;
  for (int i = 0; i < static_cast<int>(kFixedBodyNames.size()); ++i) {
    const FixedName& name = kFixedBodyNames[i];
    s.BodyName[kFirstFixedBody + i] = english ? name.english : name.russian;
  }
}

}  // namespace zorvic
