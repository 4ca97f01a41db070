#include "platform/forms/print_surface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zorvic::forms {

PrintSurface::PrintSurface(QWidget* parent, const std::string& name) : Control(parent, name) {}

void PrintSurface::Print(const std::string& text, LineEnd end) {
  if (!lineOpen_) lines_.emplace_back();
  Line& line = lines_.back();
  const QString piece = QString::fromStdString(text);
  const qreal width = QFontMetricsF(font()).horizontalAdvance(piece);
  line.pieces.push_back({static_cast<int>(line.text.size()), static_cast<int>(piece.size()), line.width, width});
  line.text += piece;
  line.width += width;
  lineOpen_ = end == LineEnd::KeepOpen;
  update();
}

void PrintSurface::Cls() {
  lines_.clear();
  lineOpen_ = false;
  update();
}

std::vector<std::string> PrintSurface::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(lines_.size());
  for (const Line& line : lines_) lines.push_back(line.text.toStdString());
  return lines;
}

int PrintSurface::WidestLine() const {
  qreal widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return static_cast<int>(std::ceil(widest));
}

void PrintSurface::Measure(Line& line) const {
  const QFontMetricsF metrics(font());
  line.width = 0;
  for (Piece& piece : line.pieces) {
    piece.x = line.width;
    piece.width = metrics.horizontalAdvance(line.text.mid(piece.start, piece.length));
    line.width += piece.width;
  }
}

void PrintSurface::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    for (Line& line : lines_) Measure(line);
}

void PrintSurface::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  PaintBackground(painter);
  painter.setPen(palette().color(QPalette::WindowText));
  const QRect inside = contentsRect();
  const QRect exposed = event->rect();
  const QFontMetrics metrics = fontMetrics();
  const int step = metrics.lineSpacing();
  int baseline = inside.top() + metrics.ascent();
  for (const Line& line : lines_) {
    const int top = baseline - metrics.ascent();
    if (top > inside.bottom()) break;
    if (top <= exposed.bottom() && top + step >= exposed.top()) {
      if (line.pieces.size() <= 1) {
        painter.drawText(inside.left(), baseline, line.text);
      } else {
        // A piece is laid out on its own; some pixels of room either side
        // keep a glyph that overhangs its advance.
        for (const Piece& piece : line.pieces) {
          const qreal left = inside.left() + piece.x;
          if (left > exposed.right() + step) break;
          if (left + piece.width + step < exposed.left()) continue;
          painter.drawText(QPointF(left, baseline), line.text.mid(piece.start, piece.length));
        }
      }
    }
    baseline += step;
  }
}

PictureBox::PictureBox(QWidget* parent, const std::string& name) : PrintSurface(parent, name) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureBox::PaintBackground(QPainter& painter) {
  if (!picture_.isNull()) painter.drawPixmap(contentsRect().topLeft(), picture_);
}

}  // namespace zorvic::forms
