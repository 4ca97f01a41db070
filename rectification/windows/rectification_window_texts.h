#pragma once
// The texts of the interval, event-kind and event-date windows: every
// caption and hint of their designs with the English text that replaces it,
// in the order the designs list the controls.

#include <span>

#include "platform/forms/window_texts.h"

namespace zorvic {

std::span<const ControlText> IntervalWindowTexts();   // Form1
std::span<const ControlText> EventKindWindowTexts();  // FrmButtons
std::span<const ControlText> EventDateWindowTexts();  // Form2

// Captions the handlers set while the windows are in use.
extern const char* const kIntervalCaptionAfterGoOnEnglish;
extern const char* const kEventDateCaptionAfterStoreRussian;
extern const char* const kEventDateCaptionAfterStoreEnglish;

}  // namespace zorvic
