#include "rectification/windows/event_kind_form.h"

#include "platform/forms/screen_place.h"
#include "rectification/events/rectification_fields.h"
#include "rectification/windows/event_date_form.h"
#include "rectification/windows/interval_form.h"
#include "rectification/windows/rectification_window_texts.h"

namespace zorvic {
namespace {

// The kind buttons in the order of their kinds.
// clang-format off
constexpr const char* kKindButtonNames[kEventKindCount] = {
    "Cmd1",      "cmd2",      "Cmd3",      "Cmd4",      "Cmd5",      "Cmd6",      "Cmd7",      "Command1",
    "Command2",  "Command3",  "Command4",  "Command5",  "Command6",  "Command7",  "Command8",  "Command9",
    "Command10", "Command11", "Command12", "Command13", "Command14", "Command15", "Command16", "Command17",
    "Command18", "Command19", "Command20", "Command21", "Command22", "Command23"};
// clang-format on

constexpr int kKindsPerColumn = 7;
constexpr int kColumns = 4;

// Twips. In each column 1 beside 2, 3 beside 4, 5 beside 6, 7 alone and
// centred below; the two divorces side by side under the first column.
constexpr int kMargin = 150;
constexpr int kButtonWidth = 1300;
constexpr int kButtonHeight = 400;
constexpr int kButtonGap = 100;
constexpr int kColumnWidth = 2 * kButtonWidth + kButtonGap;
constexpr int kColumnGap = 300;
constexpr int kFirstRowTop = 640;
constexpr int kRowStep = kButtonHeight + 80;
constexpr int kDivorceLabelTop = kFirstRowTop + 4 * kRowStep + 80;
constexpr int kDivorceRowTop = kDivorceLabelTop + 320;
constexpr int kFootTop = kDivorceRowTop + kButtonHeight + 160;
constexpr int kInsideWidth = 2 * kMargin + kColumns * kColumnWidth + (kColumns - 1) * kColumnGap;

int ColumnLeft(int column) { return kMargin + column * (kColumnWidth + kColumnGap); }

forms::TwipsRect PairPlace(int left, int top, int index_in_group) {
  const int row = index_in_group / 2;
  const bool alone = index_in_group == kKindsPerColumn - 1;
  const int x =
      alone ? left + (kColumnWidth - kButtonWidth) / 2 : left + (index_in_group % 2) * (kButtonWidth + kButtonGap);
  return {x, top + row * kRowStep, kButtonWidth, kButtonHeight};
}

forms::TwipsRect KindButtonPlace(int kind) {
  const int index = kind - 1;
  const int column = index / kKindsPerColumn;
  if (column < kColumns) return PairPlace(ColumnLeft(column), kFirstRowTop, index % kKindsPerColumn);
  return PairPlace(ColumnLeft(0), kDivorceRowTop, index - kColumns * kKindsPerColumn);
}

}  // namespace

FrmButtons::FrmButtons(QWidget* owner, ChartState& state, MainView& view, Form1& interval, Form2& event_date)
    : Form("FrmButtons", owner),
      Label5(new forms::Label(&Surface(), "Label5")),
      Label1(new forms::Label(&Surface(), "Label1")),
      Label2(new forms::Label(&Surface(), "Label2")),
      Label3(new forms::Label(&Surface(), "Label3")),
      Cmd10(new forms::CommandButton(&Surface(), "Cmd10")),
      state_(state),
      view_(view),
      interval_(interval),
      event_date_(event_date) {
  for (int kind = 1; kind <= kEventKindCount; ++kind) {
    auto* button = new forms::CommandButton(&Surface(), kKindButtonNames[kind - 1]);
    button->SetPlace(KindButtonPlace(kind));
    button->OnClick([this, kind] { ChooseEventKind(kind); });
    kind_buttons_[kind - 1] = button;
  }
  SetPlace({1200, 1800, kInsideWidth, kFootTop + 760});
  Label5->SetPlace({ColumnLeft(0), 100, kColumnWidth, 480});
  Label1->SetPlace({ColumnLeft(3), 100, kColumnWidth, 480});
  Label2->SetPlace({ColumnLeft(0), kDivorceLabelTop, kColumnWidth, 300});
  Label3->SetPlace({kMargin, kFootTop, ColumnLeft(3) - 2 * kMargin, 600});
  Cmd10->SetPlace({ColumnLeft(3) + kColumnWidth - kButtonWidth, kFootTop + 60, kButtonWidth, 450});
  Cmd10->OnClick([this] { Cmd10_Click(); });
  ApplyTexts(*this, EventKindWindowTexts(), TextLanguage::Russian);
  interval.SetEventKindWindow(*this);
}

void FrmButtons::SwitchToEnglish() { ApplyTexts(*this, EventKindWindowTexts(), TextLanguage::English); }

void FrmButtons::ChooseEventKind(int kind) {
  state_.EventKind = static_cast<int16_t>(kind);
  // Opened beside the buttons, so that the next kind stays in reach.
  if (!event_date_.isVisible()) forms::PlaceBeside(event_date_, *this);
  ShowEventDateForm(event_date_);
}

void FrmButtons::Cmd10_Click() {
  Hide();
  event_date_.Hide();
  interval_.Hide();
  FinishEventEntry(state_, view_);
}

}  // namespace zorvic
