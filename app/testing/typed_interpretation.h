#pragma once
// For benchmarks and probes that run a whole interpretation: a man's birth
// typed into the main window's fields (5 December 1965, 10:30 local time,
// three hours east, 55°45′ N 37°37′ E), then "Рассчитать", "Интерпретация "
// and the sex, the path the window's instructions describe.
// The next "Рассчитать" runs the interpretation and its programs.

#include <utility>

#include "app/frm_main.h"

namespace zorvic::testing {

inline void PrepareTypedInterpretation(frmMain& form) {
  const std::pair<MainField, const char*> fields[] = {
      {MainField::text44, "N"},  {MainField::Day, "5"},     {MainField::Month, "12"}, {MainField::Year, "1965"},
      {MainField::tm, "10"},     {MainField::minm, "30"},   {MainField::dif, "3"},    {MainField::geolat, "55"},
      {MainField::latmin, "45"}, {MainField::geolon, "37"}, {MainField::lonmin, "37"}};
  for (const auto& [field, text] : fields) form.SetFieldText(field, text);
  form.Compute->click();
  form.Cmd120->click();
  form.SexForm.cmdpol1->click();
}

}  // namespace zorvic::testing
