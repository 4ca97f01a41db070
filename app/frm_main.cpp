#include "app/frm_main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/input_fields.h"
#include "app/main_window_texts.h"
#include "app/sample_lists.h"
#include "core/state/run_flags.h"
#include "platform/beep/beep.h"
#include "platform/forms/busy.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen_place.h"
#include "platform/numtext/numtext.h"
#include "platform/process/process.h"
#include "platform/settings/settings.h"

namespace zorvic {
namespace {

// In the order of MainField.
constexpr const char* kFieldNames[] = {"Year", "Month",  "Day",    "tm",     "minm",   "hour",  "minute",
                                       "dif",  "geolat", "latmin", "geolon", "lonmin", "text44"};

constexpr const char* kProgramTitle = "zorvic";
constexpr const char* kPlaceSection = "Settings";

struct PlaceKey {
  const char* key;
  int forms::TwipsRect::*value;
};
constexpr PlaceKey kPlaceKeys[] = {{"MainLeft", &forms::TwipsRect::left},
                                   {"MainTop", &forms::TwipsRect::top},
                                   {"MainWidth", &forms::TwipsRect::width},
                                   {"MainHeight", &forms::TwipsRect::height}};

// Far beyond any screen, and small enough to convert to pixels safely.
constexpr double kLargestPlace = 1e6;

// The pixels of a place in twips, and back.
QRect InPixels(const forms::TwipsRect& p) {
  return {forms::TwipsToPixelsX(p.left), forms::TwipsToPixelsY(p.top), forms::TwipsToPixelsX(p.width),
          forms::TwipsToPixelsY(p.height)};
}
forms::TwipsRect InTwips(const QRect& r) {
  return {forms::PixelsToTwipsX(r.left()), forms::PixelsToTwipsY(r.top()), forms::PixelsToTwipsX(r.width()),
          forms::PixelsToTwipsY(r.height())};
}

forms::LineEnd LineEndOf(PrintEnd end) {
  return end == PrintEnd::KeepOpen ? forms::LineEnd::KeepOpen : forms::LineEnd::End;
}

// The least width of a line of the report box, in characters of its
// Russian text.
constexpr int kReportColumns = 40;

// The header's columns begin after a run of two or more blanks.
std::vector<int> ColumnStarts(const QString& header) {
  std::vector<int> starts{0};
  for (int i = 2; i < header.size(); ++i)
    if (header[i] != ' ' && header[i - 1] == ' ' && header[i - 2] == ' ') starts.push_back(i);
  return starts;
}

// A row whose cells begin under the header's columns in the list's font;
// a cell too wide for its column pushes the rest along.
std::string AlignedRow(const QFontMetrics& metrics, const std::string& header, const std::vector<std::string>& cells) {
  const QString head = QString::fromStdString(header);
  const std::vector<int> starts = ColumnStarts(head);
  QString row;
  for (size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) {
      const int x = c < starts.size() ? metrics.horizontalAdvance(head.left(starts[c])) : 0;
      row += "  ";
      while (metrics.horizontalAdvance(row) < x) row += ' ';
    }
    row += QString::fromStdString(cells[c]);
  }
  return row.toStdString();
}

// The picture of the window: a wheel of the twelve signs.
QPixmap WheelPicture(int size, const QPalette& palette) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  const double outer = size / 2.0 - 2;
  const double inner = outer * 0.62;
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1.2));
  painter.setBrush(palette.color(QPalette::Base));
  painter.drawEllipse(centre, outer, outer);
  painter.drawEllipse(centre, inner, inner);
  for (int sign = 0; sign < 12; ++sign) {
    const double angle = sign * M_PI / 6;
    const QPointF direction(std::cos(angle), std::sin(angle));
    painter.drawLine(centre + direction * inner, centre + direction * outer);
  }
  painter.setBrush(QColor(230, 170, 40));
  painter.drawEllipse(centre, inner * 0.35, inner * 0.35);
  return picture;
}

// A print surface in a scrolled place of the window; one that receives the
// progress of a long pass follows its last line, unless a line to keep at
// the top has been named (in pixels, this property of the surface).
enum class Follow { FirstLine, LastLine };
constexpr const char* kTopLineProperty = "zorvicTopLine";
QScrollArea* ScrolledSurface(QWidget* parent, forms::PrintSurface* surface, Follow follow) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(surface->objectName() + ".area");
  area->setWidget(surface);
  area->setWidgetResizable(true);
  area->setBackgroundRole(QPalette::Base);
  surface->setFrameStyle(QFrame::NoFrame);
  surface->setBackgroundRole(QPalette::Base);
  surface->setAutoFillBackground(true);
  if (follow == Follow::LastLine) {
    QScrollBar* bar = area->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, surface](int, int last) {
      const QVariant top = surface->property(kTopLineProperty);
      bar->setValue(top.isValid() ? std::min(last, top.toInt()) : last);
    });
  }
  return area;
}

// Makes the surface large enough for every line it holds; its scrolled
// place keeps its size.
void FitToLines(forms::PrintSurface& surface) {
  const int frame = 2 * surface.frameWidth() + 4;
  const int width = surface.LineCount() > 0 ? surface.WidestLine() + frame : 0;
  surface.setMinimumSize(width, surface.LineCount() * surface.fontMetrics().lineSpacing() + frame);
}

// A text box for a number of a few digits.
void NarrowBox(forms::TextBox& box) { box.setMaximumWidth(box.fontMetrics().horizontalAdvance("-000.000") + 14); }

// The smallest a box of lines may become: `columns` characters wide (of
// the font's average width, or of that of the Russian letters, which are
// wider) and `lines` lines high in sight, besides its frame, its margins and
// its scroll bars.
enum class Letters { Average, Russian };
void KeepInSight(QAbstractScrollArea& box, int columns, int lines, Letters letters = Letters::Average) {
  const QFontMetrics metrics = box.fontMetrics();
  const int frame = 2 * box.frameWidth();
  const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
  int width = columns * metrics.averageCharWidth();
  if (letters == Letters::Russian) {
    const QString alphabet = QString::fromUtf8("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    width = (columns * metrics.horizontalAdvance(alphabet) + alphabet.size() - 1) / alphabet.size();
    // The text stands a document margin in from either side.
    if (auto* text = qobject_cast<QPlainTextEdit*>(&box))
      width += 2 * static_cast<int>(text->document()->documentMargin());
  }
  box.setMinimumSize(width + frame + bar, lines * metrics.lineSpacing() + frame + bar);
}

// A wrapped caption needs more lines the narrower it gets; its least height
// follows its width, so that the window cannot be made so small that the
// caption is cut off, and it gives the lines back as the window widens.
class WholeCaption : public QObject {
 public:
  explicit WholeCaption(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      // A label answers no less than its least height: that of a narrower
      // width would stay.
      const int least = label_->minimumHeight();
      label_->setMinimumHeight(0);
      const int needed = label_->heightForWidth(label_->width());
      label_->setMinimumHeight(needed > 0 ? needed : least);
    }
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

frmMain::frmMain(ChartState& state)
    : Form("frmMain"),
      IntervalForm(this, state),
      SexForm(this),
      EventDateForm(this, state, *this),
      EventKindForm(this, state, *this, IntervalForm, EventDateForm),
      state_(state),
      picks_(state, *this) {
  BuildLayout();
  for (int i = 0; i < kFieldCount; ++i) WireFieldRule(static_cast<MainField>(i));
  Box(MainField::dif).SetText("0");
  ApplyTexts(*this, MainWindowTexts(), TextLanguage::Russian);
  FillLists(TextLanguage::Russian);

  Compute->OnClick([this] { Compute_Click(); });
  SetDefaultButton(Compute);
  List1->OnClick([this] { List1_Click(); });
  List2->OnClick([this] { List2_Click(); });
  mnuFileExit->OnClick([this] { mnuFileExit_Click(); });
  mnuHelpAbout->OnClick([this] { mnuHelpAbout_Click(); });
  QCoreApplication::instance()->installEventFilter(this);
  SetPlace(kDefaultPlace);
}

void frmMain::BuildLayout() {
  // The controls stand in a panel of their own; the window's print surface
  // gets a scrolled place in it, below the notes on the rectification.
  QWidget* surface = takeCentralWidget();
  auto* inside = new QWidget(this);
  inside->setObjectName("frmMain.inside");
  setCentralWidget(inside);
  auto label = [inside](const char* name) { return new forms::Label(inside, name); };
  for (int i = 0; i < kFieldCount; ++i) boxes_[i] = new forms::TextBox(inside, kFieldNames[i]);
  for (int i = 0; i < kFieldCount; ++i)
    if (static_cast<MainField>(i) != MainField::text44) NarrowBox(*boxes_[i]);
  using enum MainField;

  // The birth data, top down in the order they are typed; each label
  // stands before its field.
  auto fieldLabel = [&label](const char* name) {
    forms::Label* caption = label(name);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return caption;
  };
  auto packedLeft = [](QGridLayout* grid) {
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setVerticalSpacing(3);
    return grid;
  };
  auto* name = new QVBoxLayout;
  name->setSpacing(2);
  name->addWidget(label("Label13"));
  name->addWidget(&Box(text44));

  auto* date = new QGridLayout;
  date->addWidget(fieldLabel("Label1"), 0, 0);
  date->addWidget(&Box(Day), 0, 1);
  date->addWidget(fieldLabel("Label2"), 0, 2);
  date->addWidget(&Box(Month), 0, 3);
  date->addWidget(fieldLabel("Label3"), 0, 4);
  date->addWidget(&Box(Year), 0, 5);

  auto* local = new QGridLayout;
  local->addWidget(label("Label6"), 0, 0, 1, 4);
  local->addWidget(fieldLabel("Label4"), 1, 0);
  local->addWidget(&Box(tm), 1, 1);
  local->addWidget(fieldLabel("Label5"), 1, 2);
  local->addWidget(&Box(minm), 1, 3);
  local->addWidget(fieldLabel("Label18"), 2, 0, 1, 3);
  local->addWidget(&Box(dif), 2, 3);

  auto framed = [inside](const char* frameName, forms::TextBox& box) {
    auto* frame = new forms::Frame(inside, frameName);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(&box);
    return frame;
  };
  et_flag = new forms::CheckBox(inside, "et_flag");
  et_flag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  auto* greenwich = new QGridLayout;
  greenwich->addWidget(label("Label8"), 0, 0, 1, 3);
  greenwich->addWidget(framed("Frame1", Box(hour)), 1, 0);
  greenwich->addWidget(framed("Frame2", Box(minute)), 1, 1);
  greenwich->addWidget(et_flag, 1, 2, Qt::AlignBottom);

  auto* place = new QGridLayout;
  place->addWidget(fieldLabel("Label9"), 0, 0);
  place->addWidget(fieldLabel("Label7"), 0, 1);
  place->addWidget(&Box(geolat), 0, 2);
  place->addWidget(fieldLabel("Label14"), 0, 3);
  place->addWidget(&Box(latmin), 0, 4);
  place->addWidget(fieldLabel("Label10"), 1, 0);
  place->addWidget(fieldLabel("Label16"), 1, 1);
  place->addWidget(&Box(geolon), 1, 2);
  place->addWidget(fieldLabel("Label17"), 1, 3);
  place->addWidget(&Box(lonmin), 1, 4);
  for (QGridLayout* grid : {date, local, greenwich, place}) packedLeft(grid);

  Compute = new forms::CommandButton(inside, "Compute");
  Cmd120 = new forms::CommandButton(inside, "Cmd120");
  cmd8 = new forms::CommandButton(inside, "cmd8");
  expres = new forms::CommandButton(inside, "expres");
  auto* commands = new QGridLayout;
  commands->addWidget(Compute, 0, 0);
  commands->addWidget(Cmd120, 0, 1);
  commands->addWidget(cmd8, 1, 0);
  commands->addWidget(expres, 1, 1);
  Picture1 = new forms::PictureBox(inside, "Picture1");
  Picture1->setFrameStyle(QFrame::NoFrame);
  Picture1->setAutoFillBackground(false);
  Picture1->SetPicture(WheelPicture(64, palette()));
  Picture1->setFixedSize(68, 68);
  auto* commandsAndPicture = new QHBoxLayout;
  commandsAndPicture->addLayout(commands, 1);
  commandsAndPicture->addWidget(Picture1);

  out = new forms::PictureBox(inside, "out");
  outArea_ = ScrolledSurface(inside, out, Follow::FirstLine);

  auto* data = new QVBoxLayout;
  data->setSpacing(5);
  data->addLayout(name);
  data->addLayout(date);
  data->addLayout(local);
  data->addLayout(greenwich);
  data->addLayout(place);
  data->addLayout(commandsAndPicture);
  data->addWidget(outArea_, 1);

  // The sample lists with their note; beside them the steps of a
  // rectification (later the report) and of an interpretation.
  List1 = new forms::ListBox(inside, "List1");
  List2 = new forms::ListBox(inside, "List2");
  Text1 = new forms::MultiLineTextBox(inside, "Text1");
  Text6 = new forms::MultiLineTextBox(inside, "Text6");
  auto* samples = new QVBoxLayout;
  samples->addWidget(label("Label12"));
  samples->addWidget(List1, 1);
  samples->addWidget(List2, 1);
  auto* notes = new QVBoxLayout;
  notes->addWidget(Text6, 3);
  notes->addWidget(Text1, 2);
  auto* listsAndNotes = new QHBoxLayout;
  listsAndNotes->addLayout(samples, 5);
  listsAndNotes->addLayout(notes, 4);

  // The lines of a pass below both, as wide as they are: a row of a
  // rectification's result shows whole, and a longer line scrolls in its own
  // place, so that nothing printed moves the columns.
  auto* results = new QVBoxLayout;
  results->addLayout(listsAndNotes, 3);
  results->addWidget(label("Label15"));
  surfaceArea_ = ScrolledSurface(inside, static_cast<forms::PrintSurface*>(surface), Follow::LastLine);
  // A result list (its heading, columns and twelve rows) in sight whole.
  surfaceArea_->setMinimumHeight(16 * surface->fontMetrics().lineSpacing() + 2 * surfaceArea_->frameWidth());
  results->addWidget(surfaceArea_, 2);

  auto* columns = new QHBoxLayout(inside);
  columns->addLayout(data, 0);
  columns->addLayout(results, 1);

  // Tab goes through the fields in the order they are typed, then the
  // commands and the lists.
  QWidget* const tabOrder[] = {&Box(text44), &Box(Day),    &Box(Month),  &Box(Year),   &Box(tm),
                               &Box(minm),   &Box(dif),    &Box(hour),   &Box(minute), et_flag,
                               &Box(geolat), &Box(latmin), &Box(geolon), &Box(lonmin), Compute,
                               Cmd120,       cmd8,         expres,       List1,        List2};
  for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  Box(text44).setFocus();

  // The window's least size: every control shows whole in it.
  for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(List1), static_cast<QAbstractScrollArea*>(List2)})
    KeepInSight(*box, 46, 4);
  // A report is read in lines of some forty characters at the least.
  for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(Text1), static_cast<QAbstractScrollArea*>(Text6)})
    KeepInSight(*box, kReportColumns, 4, Letters::Russian);
  KeepInSight(*outArea_, 24, 4);
  surfaceArea_->setMinimumWidth(outArea_->minimumWidth());
  for (forms::Label* caption : inside->findChildren<forms::Label*>()) new WholeCaption(caption);

  sbStatusBar = new forms::StatusBar(this, "sbStatusBar");
  // The notices that must not scroll away with the lines of a pass.
  noticeLine_ = new QLabel(sbStatusBar);
  noticeLine_->setObjectName("sbStatusBar.notice");
  noticeLine_->setTextFormat(Qt::PlainText);
  noticeLine_->setWordWrap(true);
  sbStatusBar->addWidget(noticeLine_, 1);
  new WholeCaption(noticeLine_);
  mnuFile = new forms::Menu(this, "mnuFile", "");
  mnuFileExit = new forms::MenuItem(mnuFile, "mnuFileExit", "");
  mnuHelp = new forms::Menu(this, "mnuHelp", "");
  mnuHelpAbout = new forms::MenuItem(mnuHelp, "mnuHelpAbout", "");
}

void frmMain::FillLists(TextLanguage language) {
  const std::string header = PersonListHeader(language);
  List1->Clear();
  List1->AddItem(header);
  for (const SamplePerson& person : SamplePersons())
    List1->AddItem(AlignedRow(List1->fontMetrics(), header, PersonRowCells(person, language)));
  List2->Clear();
  for (const std::string& row : PlaceListRows(language)) List2->AddItem(row);
}

void frmMain::Form_Load() {
  PlaceFromSettings();
  state_.CalendarFlag = int16_t{'g'};
  AskLanguage();
}

void frmMain::PlaceFromSettings() {
  forms::TwipsRect place = kDefaultPlace;
  bool stored = false;
  for (const PlaceKey& k : kPlaceKeys) {
    const std::optional<double> number = TryReadLenientNumber(GetSetting(kProgramTitle, kPlaceSection, k.key, ""));
    if (number && std::fabs(*number) <= kLargestPlace) {
      place.*k.value = static_cast<int>(std::lround(*number));
      stored = true;
    }
  }
  const QScreen* screen = forms::ScreenOfTopEdge(InPixels(place));
  if (place.width <= 0 || place.height <= 0 || !screen) {
    place = kDefaultPlace;
  } else if (stored) {
    // A place stored on a larger screen, or in other settings, fits this one.
    place = InTwips(forms::FittedInto(InPixels(place), screen->availableGeometry()));
  }
  SetPlace(place);
  // The frame around the place is known once the window shows.
  fitFramePending_ = true;
}

void frmMain::moveEvent(QMoveEvent* event) {
  Form::moveEvent(event);
  if (fitFramePending_) FitFrameOnScreen();
}

void frmMain::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (fitFramePending_) QTimer::singleShot(0, this, [this] { FitFrameOnScreen(); });
}

// The title bar and borders too lie on the screen: the window moves, and
// shrinks where it must, once the window system has framed it.
void frmMain::FitFrameOnScreen() {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  if (!fitFramePending_ || frame == inner || !screen()) return;
  fitFramePending_ = false;
  const QRect fitted = forms::FittedInto(frame, screen()->availableGeometry());
  if (fitted == frame) return;
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
  resize(fitted.size().shrunkBy(margins));
  move(fitted.topLeft());
}

void frmMain::AskLanguage() {
  const std::string answer = forms::InputBox(LanguageQuestion(), kProgramTitle, "", this);
  const std::optional<double> number = TryReadLenientNumber(answer);
  const bool english = number && *number == 1;
  state_.Language = static_cast<int16_t>(english ? 1 : 0);
  if (english) SwitchWindowsToEnglish();
}

// Every window but the About box, which chooses its language each time it
// loads. Each window class has its SwitchToEnglish(); the rectification
// windows (Form1, Form2, FrmButtons) included.
void frmMain::SwitchWindowsToEnglish() {
  SwitchToEnglish();
  SexForm.SwitchToEnglish();
  IntervalForm.SwitchToEnglish();
  EventKindForm.SwitchToEnglish();
  EventDateForm.SwitchToEnglish();
}

void frmMain::SwitchToEnglish() {
  ApplyTexts(*this, MainWindowTexts(), TextLanguage::English);
  FillLists(TextLanguage::English);
}

void frmMain::Form_Unload() {
  for (auto window = opened_.rbegin(); window != opened_.rend(); ++window)
    if (*window && (*window)->isVisible()) (*window)->close();
  if (isMinimized()) return;
  const forms::TwipsRect place = Place();
  for (const PlaceKey& k : kPlaceKeys) SaveSetting(kProgramTitle, kPlaceSection, k.key, std::to_string(place.*k.value));
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (forms::BusyGuard::Active()) {
    const bool english = state_.Language.Number() == 1;
    if (AnyProgramRunning()) {
      SayCloseRefused(english ? "Please wait: the program is waiting for the interpreter programs to finish; the "
                                "window can be closed after that."
                              : "Подождите, пожалуйста: программа ждёт завершения программ интерпретации, окно "
                                "можно будет закрыть после них.");
    } else if (Mode(state_) == 2) {
      SayCloseRefused(english ? "Please wait: the rectification is being calculated; the window can be closed "
                                "after that."
                              : "Подождите, пожалуйста: идёт расчёт ректификации, окно можно будет закрыть после "
                                "него.");
    }
  }
  Form::closeEvent(event);
}

// In sight while the wait lasts, whatever the pass prints meanwhile; gone
// when the window can be closed.
void frmMain::SayCloseRefused(const std::string& notice) {
  if (!AddNotice(notices_, notice)) return;
  forms::BusyGuard::WhenIdle([window = QPointer<frmMain>(this), notice] {
    if (window) window->RemoveNotice(notice);
  });
}

void frmMain::ShowNotice(const std::string& text) { AddNotice(notices_, text); }

void frmMain::RemoveNotice(const std::string& text) {
  std::erase(notices_, text);
  ShowNotices();
}

void frmMain::ClearNotices() {
  notices_.clear();
  ShowNotices();
}

void frmMain::ShowStandingNotice(const std::string& text) { AddNotice(standing_notices_, text); }

bool frmMain::AddNotice(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) != list.end()) return false;
  list.push_back(text);
  ShowNotices();
  return true;
}

void frmMain::ShowNotices() {
  std::string text;
  for (const auto* list : {&standing_notices_, &notices_})
    for (const std::string& notice : *list) text += (text.empty() ? "" : "\n") + notice;
  noticeLine_->setText(QString::fromStdString(text));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* window = dynamic_cast<forms::Form*>(watched);
    if (window && window != this) {
      std::erase(opened_, QPointer<forms::Form>(window));
      std::erase_if(opened_, [](const QPointer<forms::Form>& w) { return w.isNull(); });
      opened_.emplace_back(window);
    }
  }
  return Form::eventFilter(watched, event);
}

void frmMain::List1_Click() {
  picks_.PickPerson(List1->ListIndex());
  Compute_Click();
}

void frmMain::List2_Click() { picks_.PickPlace(List2->ListIndex()); }

void frmMain::mnuFileExit_Click() { close(); }

frmAbout& frmMain::LoadedAbout() {
  if (!about_) about_ = std::make_unique<frmAbout>(this, state_);
  about_->Load();
  return *about_;
}

void frmMain::mnuHelpAbout_Click() { LoadedAbout().ShowModal(); }

void frmMain::ShowAboutBox() { LoadedAbout().Show(); }

frmMain::~frmMain() {
  // A box that has the focus finishes its editing while the window is torn
  // down; the rules must not run on a window that is gone.
  for (forms::TextBox* box : boxes_) {
    box->OnChange(nullptr);
    box->OnEditingFinished(nullptr);
  }
}

void frmMain::WireFieldRule(MainField field) {
  forms::TextBox& box = Box(field);
  // A text the user edits stays "modified" until the program sets it again.
  box.OnChange(
      [this, field, &box] { RunFieldRule(field, box.isModified() ? TextChange::Typed : TextChange::Settled); });
  box.OnEditingFinished([this, field] { RunFieldRule(field, TextChange::Settled); });
}

void frmMain::RunFieldRule(MainField field, TextChange change) {
  const FieldRule* rule = FieldRuleOf(field);
  if (!rule) return;
  forms::TextBox& box = Box(field);
  if (auto shown = ApplyFieldRule(*rule, box.Text(), change, state_)) box.SetText(*shown);
}

void frmMain::Compute_Click() {
  forms::BusyGuard busy;
  if (pass_) pass_();
}

std::string frmMain::FieldText(MainField field) const { return boxes_[static_cast<int>(field)]->Text(); }

void frmMain::SetFieldText(MainField field, const std::string& text) {
  forms::TextBox& box = Box(field);
  if (box.Text() != text) {
    box.SetText(text);
  } else {
    // No change, but a rewrite that typing left waiting is due now.
    RunFieldRule(field, TextChange::Settled);
  }
}

std::string frmMain::IntervalText(IntervalField field) const {
  switch (field) {
    case IntervalField::Text1: return IntervalForm.Text1->Text();
    case IntervalField::Text2: return IntervalForm.Text2->Text();
    case IntervalField::Text3: return IntervalForm.Text3->Text();
    case IntervalField::Text4: return IntervalForm.Text4->Text();
  }
  return "";
}

bool frmMain::EphemerisTime() const { return et_flag->Value(); }

void frmMain::ClearOut() {
  out->Cls();
  FitPrintSurfacesSoon();
}

void frmMain::PrintOut(const std::string& text, PrintEnd end) {
  out->Print(text, LineEndOf(end));
  FitPrintSurfacesSoon();
}

void frmMain::PrintMain(const std::string& text, PrintEnd end) {
  Print(text, LineEndOf(end));
  FitPrintSurfacesSoon();
}

void frmMain::ClearMain() {
  Surface().Cls();
  Surface().setProperty(kTopLineProperty, QVariant());
  FitPrintSurfacesSoon();
}

void frmMain::KeepMainLineInSight(const std::string& end) {
  const std::vector<std::string> lines = Surface().Lines();
  const auto found =
      std::find_if(lines.rbegin(), lines.rend(), [&end](const std::string& line) { return line.ends_with(end); });
  if (found == lines.rend()) return;
  const int index = static_cast<int>(lines.rend() - found) - 1;
  const int top = index * Surface().fontMetrics().lineSpacing();
  Surface().setProperty(kTopLineProperty, top);
  QScrollBar* bar = surfaceArea_->verticalScrollBar();
  bar->setValue(std::min(bar->maximum(), top));
}

void frmMain::EndOpenLine() {
  if (Surface().LineOpen()) Print("");
}

// Once for a run of prints (a scan prints hundreds), when the window next
// handles its events.
void frmMain::FitPrintSurfacesSoon() {
  if (fitPending_) return;
  fitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    fitPending_ = false;
    FitToLines(*out);
    FitToLines(Surface());
  });
}

void frmMain::ShowReport(const std::string& text) {
  beforeReportBeingMade_.reset();
  Text6->SetText(text);
}

void frmMain::SayReportBeingMade() {
  if (!beforeReportBeingMade_) beforeReportBeingMade_ = Text6->Text();
  Text6->SetText(English(state_) ? "The report is being written, please wait."
                                 : "Отчёт составляется, подождите, пожалуйста.");
}

void frmMain::EndReportBeingMade() {
  if (!beforeReportBeingMade_) return;
  const std::string before = *beforeReportBeingMade_;
  beforeReportBeingMade_.reset();
  Text6->SetText(before);
}

void frmMain::ShowMessage(const std::string& text) { forms::MsgBox(text, "", this); }

void frmMain::Beep() { zorvic::Beep(); }

void frmMain::KeepPainting() {
  // A long step asks after every line it prints; painting some twenty times
  // a second keeps its progress in sight without the repaints costing more
  // than the step itself.
  constexpr auto kPaintInterval = std::chrono::milliseconds(50);
  const auto now = std::chrono::steady_clock::now();
  if (now - last_paint_ < kPaintInterval) return;
  last_paint_ = now;
  // Under a guard of its own, so that no input is taken even outside a pass.
  forms::BusyGuard busy;
  busy.KeepPainting();
}

bool frmMain::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake) {
  forms::BusyGuard busy;
  return busy.WaitUntil(done, timeout, wake);
}

}  // namespace zorvic
