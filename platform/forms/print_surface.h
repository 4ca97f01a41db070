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

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void PaintBackground(QPainter&) {}

 private:
  std::vector<QString> lines_;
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
