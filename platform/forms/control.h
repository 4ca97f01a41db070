#pragma once
// What every control shares: the name the program gives it (its object name,
// so windows and tests find it by that name), its place in twips and its hint.

#include <QString>
#include <QWidget>
#include <string>

#include "platform/forms/twips.h"

namespace zorvic::forms {

// The hint shown over a control, as plain text even where it looks like markup.
QString PlainToolTip(const std::string& hint);

template <class Widget>
class Control : public Widget {
 public:
  Control(QWidget* parent, const std::string& name) : Widget(parent) {
    this->setObjectName(QString::fromStdString(name));
  }

  std::string Name() const { return this->objectName().toStdString(); }

  void SetPlace(const TwipsRect& place) { PlaceInTwips(*this, place); }
  TwipsRect Place() const { return PlaceOf(*this); }

  void SetToolTipText(const std::string& hint) {
    hint_ = hint;
    this->setToolTip(PlainToolTip(hint));
  }
  const std::string& ToolTipText() const { return hint_; }

 private:
  std::string hint_;
};

}  // namespace zorvic::forms
