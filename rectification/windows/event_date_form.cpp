#include "rectification/windows/event_date_form.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/forms/dialogs.h"
#include "rectification/events/event_records.h"
#include "rectification/events/rectification_fields.h"
#include "rectification/windows/rectification_window_texts.h"

namespace zorvic {
namespace {

constexpr int kDayLength = 2;

// Twips: three captioned fields in a row, the button under them at the
// right; the fields widen with a window widened for its caption.
constexpr int kFieldWidth = 1500;
constexpr int kFieldGap = 200;
constexpr int kLeft = 150;
constexpr int kColumns = 3;
constexpr int kDesignWidth = 2 * kLeft + kColumns * kFieldWidth + (kColumns - 1) * kFieldGap;
constexpr int kHeight = 1700;

}  // namespace

Form2::Form2(QWidget* owner, ChartState& state, MainView& view)
    : Form("Form2", owner),
      Label9(new forms::Label(&Surface(), "Label9")),
      Text7(new forms::TextBox(&Surface(), "Text7")),
      Label8(new forms::Label(&Surface(), "Label8")),
      Text6(new forms::TextBox(&Surface(), "Text6")),
      Label7(new forms::Label(&Surface(), "Label7")),
      Text5(new forms::TextBox(&Surface(), "Text5")),
      cmd9(new forms::CommandButton(&Surface(), "cmd9")),
      state_(state),
      view_(view) {
  SetPlace({2600, 2600, kDesignWidth, kHeight});
  Text7->setMaxLength(kDayLength);
  ApplyTexts(*this, EventDateWindowTexts(), TextLanguage::Russian);
  FitCaptions(kEventDateCaptionAfterStoreRussian);
  Text5->OnChange([this] { Text5_Change(); });
  Text6->OnChange([this] { Text6_Change(); });
  Text7->OnChange([this] { Text7_Change(); });
  cmd9->OnClick([this] { cmd9_Click(); });
  SetDefaultButton(cmd9);
  SetEscapeCloses();
}

void Form2::SwitchToEnglish() {
  ApplyTexts(*this, EventDateWindowTexts(), TextLanguage::English);
  FitCaptions(kEventDateCaptionAfterStoreEnglish);
}

// As wide as the caption shown and the one that follows a stored event,
// so that a title bar shows either whole; never narrower than designed.
void Form2::FitCaptions(const char* after_store) {
  const int needed = std::max(CaptionWidth(Caption()), CaptionWidth(after_store));
  const int width = std::max(kDesignWidth, forms::PixelsToTwipsX(needed));
  const int field = (width - 2 * kLeft - (kColumns - 1) * kFieldGap) / kColumns;
  const auto left = [field](int column) { return kLeft + column * (field + kFieldGap); };
  forms::TwipsRect place = Place();
  place.width = width;
  SetPlace(place);
  Label9->SetPlace({left(0), 150, field, 280});
  Label8->SetPlace({left(1), 150, field, 280});
  Label7->SetPlace({left(2), 150, field, 280});
  Text7->SetPlace({left(0), 450, field, 330});
  Text6->SetPlace({left(1), 450, field, 330});
  Text5->SetPlace({left(2), 450, field, 330});
  cmd9->SetPlace({left(2), 1000, field, 450});
}

void Form2::Text5_Change() { SetEventYear(state_, Text5->Text()); }
void Form2::Text6_Change() { SetEventMonth(state_, Text6->Text()); }
void Form2::Text7_Change() { SetEventDay(state_, Text7->Text()); }

void Form2::cmd9_Click() {
  const bool english = state_.Language.Number() == 1;
  assert(library_ && "the event-date window is used before it has its library");
  if (const std::string refusal = RefuseEventDateTexts({Text7->Text(), Text6->Text(), Text5->Text()}, english);
      !refusal.empty()) {
    forms::MsgBox(refusal, "", this);
    return;
  }
  const StoreOutcome outcome = EventRecords(state_, view_, *library_).StoreEvent();
  if (const std::string refusal = RefusalMessage(outcome, english); !refusal.empty()) {
    forms::MsgBox(refusal, "", this);
    return;
  }
  // Shows at the window's next opening; a refused date keeps the window
  // open under the caption it was opened with.
  SetCaption(english ? kEventDateCaptionAfterStoreEnglish : kEventDateCaptionAfterStoreRussian);
  Hide();
}

void ShowEventDateForm(Form2& form) { form.Show(); }

}  // namespace zorvic
