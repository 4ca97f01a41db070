#include "app/input_fields.h"

#include <algorithm>
#include <array>

#include "core/view/field_texts.h"
#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

using enum FieldEffect;

// In the order of the handlers Day_Change .. dif_Change.
const std::array<FieldRule, 12> kFieldRules{{
    {MainField::Day, StoreWhole, &RunState::BirthDay},                   // Day_Change
    {MainField::Month, StoreWhole, &RunState::BirthMonth},               // Month_Change
    {MainField::Year, StoreWhole, &RunState::BirthYear},                 // Year_Change
    {MainField::hour, StoreNumber, nullptr, &RunState::BirthHour},       // hour_Change
    {MainField::minute, StoreNumber, nullptr, &RunState::BirthMinute},   // minute_Change
    {MainField::geolat, StoreNumber, nullptr, &RunState::GeoLatitude},   // geolat_Change
    {MainField::geolon, StoreNumber, nullptr, &RunState::GeoLongitude},  // geolon_Change
    {MainField::latmin, RewriteText},                                    // latmin_Change
    {MainField::lonmin, RewriteText},                                    // lonmin_Change
    {MainField::tm, RewriteText},                                        // tm_Change
    {MainField::minm, RewriteText},                                      // minm_Change
    {MainField::dif, RewriteText},                                       // dif_Change
}};

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPoint(char c) { return c == '.' || c == ','; }

}  // namespace

int16_t WholeNumberOfField(std::string_view text) { return RoundToInt16(ReadTypedNumber(text)); }

std::string PlainTextOfField(std::string_view text) { return PlainNumber(ReadTypedNumber(text)); }

bool IsBeginningOfNumber(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!IsSkipped(c)) compact += c;
  size_t i = 0;
  const size_t n = compact.size();
  if (i < n && (compact[i] == '+' || compact[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < n; ++i) {
    if (IsDigit(compact[i])) {
      digits = true;
    } else if (IsPoint(compact[i]) && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (i == n) return true;
  if (!digits || (compact[i] != 'E' && compact[i] != 'e')) return false;
  ++i;
  if (i < n && (compact[i] == '+' || compact[i] == '-')) ++i;
  while (i < n && IsDigit(compact[i])) ++i;
  return i == n;
}

const FieldRule* FieldRuleOf(MainField field) {
  auto it = std::find_if(kFieldRules.begin(), kFieldRules.end(),
                         [field](const FieldRule& rule) { return rule.field == field; });
  return it == kFieldRules.end() ? nullptr : &*it;
}

std::optional<std::string> ApplyFieldRule(const FieldRule& rule, std::string_view text, TextChange change,
                                          RunState& state) {
  switch (rule.effect) {
    case StoreWhole: state.*rule.whole = WholeNumberOfField(text); return std::nullopt;
    case StoreNumber: state.*rule.number = ReadTypedNumber(text); return std::nullopt;
    case RewriteText: break;
  }
  // A text without a number stays as typed, for the pass to refuse with the
  // field's name: turned into 0 it would give another chart without a word.
  if (!IsBlankText(text) && !TryReadTypedNumber(text)) return std::nullopt;
  std::string plain = PlainTextOfField(text);
  if (plain == text || (change == TextChange::Typed && IsBeginningOfNumber(text))) return std::nullopt;
  return plain;
}

}  // namespace zorvic
