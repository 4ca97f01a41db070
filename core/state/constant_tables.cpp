#include "core/state/constant_tables.h"

#include <array>

#include "core/state/chart_state.h"

namespace zorvic {
namespace {

// By sign, Aries .. Pisces: the body that rules, is exalted, is in detriment
// or falls there.
using SignRow = std::array<int16_t, 12>;
constexpr SignRow kSignRuler = {5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
constexpr SignRow kNightSignRuler = {10, 4, 16, 9, 1, 16, 11, 10, 9, 8, 8, 9};
constexpr SignRow kClassicalSignRuler = {5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
constexpr SignRow kExaltationRuler = {1, 2, 16, 6, 10, 3, 7, 8, 11, 5, 9, 4};
constexpr SignRow kSignDetriment = {4, 5, 6, 7, 8, 6, 5, 4, 3, 2, 1, 3};
constexpr SignRow kSignFall = {7, 8, 11, 5, 9, 4, 1, 2, 16, 6, 10, 3};
constexpr SignRow kSignBodyList = {11, 10, 9, 8, 7, 9, 10, 11, 16, 0, 0, 16};

// By body, Sun .. Proserpina: the signs it rules, is exalted, is in
// detriment and falls in, and its polarity group.
struct BodyDignities {
  int16_t ruled, exaltation, detriment, fall, polarity;
};
constexpr std::array<BodyDignities, 16> kBodyDignities = {{
    {5, 1, 11, 7, 1},   // Sun
    {4, 2, 10, 8, 2},   // Rara
    {6, 6, 9, 12, 3},   // Mercury
    {2, 12, 8, 6, 2},   // Venus
    {1, 10, 7, 4, 1},   // Mars
    {9, 4, 3, 10, 1},   // Jupiter
    {10, 7, 4, 1, 2},   // Saturn
    {11, 8, 5, 2, 3},   // Uranus
    {12, 11, 6, 5, 2},  // Neptune
    {8, 5, 2, 11, 2},   // Pluto
    {7, 9, 1, 3, 3},    // Chiron
    {3, 3, 9, 9, 0},    // Rahu
    {9, 9, 3, 3, 0},    // Ketu
    {2, 2, 8, 8, 0},    // Selena
    {8, 8, 2, 2, 0},    // Lilith
    {3, 3, 9, 9, 2},    // Proserpina
}};

// The program's own names of bodies 11..17. Two Russian names are spelt with
// Latin look-alike letters and must stay so: the readers compare bytes.
struct FixedName {
  const char* russian;
  const char* english;
};
constexpr int kFirstFixedBody = 11;
constexpr std::array<FixedName, 7> kFixedBodyNames = {{
    {"Хирон", "Chiron"},  // 11
    {"Раху", "True node"},  // 12
    {"Keту", "Sourth true node"},  // 13
    {"Сeлeнa", "Selen"},  // 14
    {"Лиллит", "Lillit"},  // 15
    {"Прозерпина", "Prozerpina"},  // 16
    {"Друдж", "Druje"},  // 17
}};

template <typename Table>
void StoreBySign(Table& table, const SignRow& row) {
  for (int sign = 1; sign <= 12; ++sign) table[sign] = row[sign - 1];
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
  for (int body = 1; body <= 16; ++body) {
    const BodyDignities& d = kBodyDignities[body - 1];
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
