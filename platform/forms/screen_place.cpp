#include "platform/forms/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zorvic::forms {
namespace {

constexpr int kTitleBarHeight = 24;
constexpr int kGap = 6;

}  // namespace

QScreen* ScreenOfTopEdge(const QRect& frame) {
  const QRect top(frame.left(), frame.top(), frame.width(), kTitleBarHeight);
  const int needed = std::min(top.width(), 100);
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect seen = screen->geometry().intersected(top);
    if (seen.width() >= needed && seen.height() >= kTitleBarHeight / 2) return screen;
  }
  return nullptr;
}

QRect FittedInto(const QRect& rect, const QRect& area) {
  const int width = std::min(rect.width(), area.width());
  const int height = std::min(rect.height(), area.height());
  const int left = std::clamp(rect.left(), area.left(), area.left() + area.width() - width);
  const int top = std::clamp(rect.top(), area.top(), area.top() + area.height() - height);
  return {left, top, width, height};
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const QRect by = anchor.frameGeometry();
  const QScreen* screen = anchor.screen();
  const QRect area = screen ? screen->availableGeometry() : by.united(window.frameGeometry());
  const QSize size = window.frameGeometry().size();
  // clang-format off
  const QRect sides[] = {
      {QPoint(by.left(), by.bottom() + 1 + kGap), size},
      {QPoint(by.left(), by.top() - kGap - size.height()), size},
      {QPoint(by.right() + 1 + kGap, by.top()), size},
      {QPoint(by.left() - kGap - size.width(), by.top()), size},
  };
  // clang-format on
  QRect place = FittedInto(sides[0], area);
  for (const QRect& side : sides) {
    const QRect fitted = FittedInto(side, area);
    if (!fitted.intersects(by)) {
      place = fitted;
      break;
    }
  }
  window.move(place.topLeft());
}

}  // namespace zorvic::forms
