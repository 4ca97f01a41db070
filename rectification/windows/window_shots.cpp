// Pictures of the interval, event-kind and event-date windows in both
// languages, for looking at their layout: each window's inside as the
// toolkit paints it, under a bar with the window's caption (a display
// without a window manager draws no title bars).
//
//   rectification_window_shots <folder>
// writes Form1-ru.png, FrmButtons-ru.png, Form2-ru.png and the -en ones.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <string>

#include "core/chart/testing/fake_ephemeris_library.h"
#include "core/chart/testing/fake_main_view.h"
#include "rectification/windows/event_date_form.h"
#include "rectification/windows/event_kind_form.h"
#include "rectification/windows/interval_form.h"

namespace {

QPixmap WithCaptionBar(zorvic::forms::Form& window) {
  window.Show();
  QApplication::processEvents();
  const QPixmap inside = window.grab();
  const QString caption = window.windowTitle();
  const QFontMetrics metrics(window.font());
  const int bar = metrics.height() + 10;
  const int width = std::max(inside.width(), metrics.horizontalAdvance(caption) + 16);
  QPixmap picture(width, inside.height() + bar);
  picture.fill(Qt::lightGray);
  QPainter painter(&picture);
  painter.setFont(window.font());
  painter.drawText(QRect(8, 0, width - 8, bar), Qt::AlignVCenter | Qt::AlignLeft, caption);
  painter.drawPixmap(0, bar, inside);
  return picture;
}

bool Save(zorvic::forms::Form& window, const std::string& path) {
  const bool saved = WithCaptionBar(window).save(QString::fromStdString(path));
  if (!saved) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const bool english : {false, true}) {
    auto state = std::make_unique<zorvic::ChartState>();
    zorvic::testing::FakeMainView view;
    zorvic::testing::FakeEphemerisLibrary library;
    state->Language = static_cast<int16_t>(english);
    zorvic::Form1 interval(nullptr, *state);
    zorvic::Form2 event_date(nullptr, *state, view);
    zorvic::FrmButtons kinds(nullptr, *state, view, interval, event_date);
    event_date.UseLibrary(library);
    if (english) {
      interval.SwitchToEnglish();
      kinds.SwitchToEnglish();
      event_date.SwitchToEnglish();
    }
    event_date.Text7->SetText("15");
    event_date.Text6->SetText("12");
    event_date.Text5->SetText("2000");
    const std::string suffix = english ? "-en.png" : "-ru.png";
    ok = Save(interval, folder + "/Form1" + suffix) && ok;
    ok = Save(kinds, folder + "/FrmButtons" + suffix) && ok;
    ok = Save(event_date, folder + "/Form2" + suffix) && ok;
  }
  return ok ? 0 : 1;
}
