#pragma once
// A surface that receives printed lines, top down from its upper edge: a
// picture box, and the inside of every window. A print adds its text to the
// open line; it ends the line unless told to leave it open for the next
// print. Lines below the lower edge are kept but not seen.

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace zorvic::forms {

enum class LineEnd { End, KeepOpen };

class PrintSurface : public Control<QFrame> {
 public:
  PrintSurface(QWidget* parent, const std::string& name);

  void Print(const std::string& text = "", LineEnd end = LineEnd::End);
  void Cls();
  // Every line printed since the last Cls, the open line last.
  std::vector<std::string> Lines() const;
  // Whether the last print left its line open for the next one.
  bool LineOpen() const { return lineOpen_; }
  // The number of lines and the width of the widest in pixels, in the
  // surface's font.
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int WidestLine() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  virtual void PaintBackground(QPainter&) {}

 private:
  // A line and the prints it was made of: a scan prints hundreds of numbers
  // onto one line, thousands of pixels wide, and only the prints in sight
  // are laid out again when it is painted.
  struct Piece {
    int start, length;  // in the line's text
    qreal x, width;     // pixels from the line's start
  };
  struct Line {
    QString text;
    std::vector<Piece> pieces;
    qreal width = 0;
  };
  void Measure(Line& line) const;

  std::vector<Line> lines_;
  bool lineOpen_ = false;
};

// A framed print surface that may show a picture under its lines.
class PictureBox : public PrintSurface {
 public:
  PictureBox(QWidget* parent, const std::string& name);
  void SetPicture(const QPixmap& picture);

 protected:
  void PaintBackground(QPainter& painter) override;

 private:
  QPixmap picture_;
};

}  // namespace zorvic::forms
