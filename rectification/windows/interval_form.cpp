#include "rectification/windows/interval_form.h"

#include <string>

#include "platform/forms/dialogs.h"
#include "rectification/events/rectification_fields.h"
#include "rectification/windows/event_kind_form.h"
#include "rectification/windows/rectification_window_texts.h"

namespace zorvic {
namespace {

IntervalTexts TextsOf(const Form1& form) {
  return {form.Text1->Text(), form.Text3->Text(), form.Text2->Text(), form.Text4->Text()};
}

// Twips: the start group on the left, the end group on the right, each a
// heading over two captioned fields; the note and "Далее" below them.
constexpr int kGroupWidth = 2900;
constexpr int kFieldWidth = 1300;

}  // namespace

Form1::Form1(QWidget* owner, ChartState& state)
    : Form("Form1", owner),
      Label2(new forms::Label(&Surface(), "Label2")),
      Label3(new forms::Label(&Surface(), "Label3")),
      Label4(new forms::Label(&Surface(), "Label4")),
      Text1(new forms::TextBox(&Surface(), "Text1")),
      Text3(new forms::TextBox(&Surface(), "Text3")),
      Label1(new forms::Label(&Surface(), "Label1")),
      Label6(new forms::Label(&Surface(), "Label6")),
      Label5(new forms::Label(&Surface(), "Label5")),
      Text2(new forms::TextBox(&Surface(), "Text2")),
      Text4(new forms::TextBox(&Surface(), "Text4")),
      Label7(new forms::Label(&Surface(), "Label7")),
      Cmddalee(new forms::CommandButton(&Surface(), "Cmddalee")),
      state_(state) {
  SetPlace({2000, 2000, 2 * kGroupWidth + 360, 2300});
  const int left[] = {120, 120 + kGroupWidth + 120};
  Label2->SetPlace({left[0], 120, kGroupWidth, 480});
  Label1->SetPlace({left[1], 120, kGroupWidth, 480});
  Label3->SetPlace({left[0], 660, kFieldWidth, 270});
  Label4->SetPlace({left[0] + kFieldWidth + 150, 660, kFieldWidth, 270});
  Label6->SetPlace({left[1], 660, kFieldWidth, 270});
  Label5->SetPlace({left[1] + kFieldWidth + 150, 660, kFieldWidth, 270});
  Text1->SetPlace({left[0], 940, kFieldWidth, 330});
  Text3->SetPlace({left[0] + kFieldWidth + 150, 940, kFieldWidth, 330});
  Text2->SetPlace({left[1], 940, kFieldWidth, 330});
  Text4->SetPlace({left[1] + kFieldWidth + 150, 940, kFieldWidth, 330});
  Label7->SetPlace({left[0], 1440, 2 * kGroupWidth - 1500, 760});
  Cmddalee->SetPlace({left[1] + kGroupWidth - 1300, 1500, 1300, 420});

  ApplyTexts(*this, IntervalWindowTexts(), TextLanguage::Russian);
  // The design texts stand for the whole day, as the rectification button
  // sets the bounds; they are no change of the fields.
  ShowWholeDay();
  Text1->OnChange([this] { Text1_Change(); });
  Text2->OnChange([this] { Text2_Change(); });
  Text3->OnChange([this] { Text3_Change(); });
  Text4->OnChange([this] { Text4_Change(); });
  Cmddalee->OnClick([this] { Cmddalee_Click(); });
  SetDefaultButton(Cmddalee);
  SetEscapeCloses();
}

void Form1::SwitchToEnglish() { ApplyTexts(*this, IntervalWindowTexts(), TextLanguage::English); }

void Form1::ShowWholeDay() {
  Text1->SetText("00");
  Text2->SetText("24");
  Text3->SetText("00");
  Text4->SetText("00");
}

void Form1::Text1_Change() { SetIntervalStartAndEnd(state_, TextsOf(*this)); }
void Form1::Text3_Change() { SetIntervalStartAndEnd(state_, TextsOf(*this)); }
void Form1::Text2_Change() { SetIntervalEnd(state_, TextsOf(*this)); }
void Form1::Text4_Change() { SetIntervalEnd(state_, TextsOf(*this)); }

// A field that is no number would scan another interval than the one
// typed, and one that ends before it starts or runs too long would only be
// refused once the events are entered: "Далее" says so and leaves the
// window open.
void Form1::Cmddalee_Click() {
  const bool english = state_.Language.Number() == 1;
  if (const std::string refusal =
          RefuseInterval(TextsOf(*this), state_.IntervalStart.Number(), state_.IntervalEnd.Number(), english);
      !refusal.empty()) {
    forms::MsgBox(refusal, "", this);
    return;
  }
  if (english) SetCaption(kIntervalCaptionAfterGoOnEnglish);
  if (event_kinds_) event_kinds_->Show();
}

}  // namespace zorvic
