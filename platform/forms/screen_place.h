#pragma once
// Window places on the screens: a window kept on the screen it opens on, and
// a window opened beside another so that neither hides the other. Places are
// in pixels, of the window with its frame.

#include <QRect>

class QScreen;
class QWidget;

namespace zorvic::forms {

// The screen that shows a good part of the top edge of a window at `frame`,
// where its title bar is, so that it can be reached; null when none does.
QScreen* ScreenOfTopEdge(const QRect& frame);

// `rect` moved, and shrunk where it is larger, as little as needed to lie
// within `area`.
QRect FittedInto(const QRect& rect, const QRect& area);

// Moves the window next to `anchor` on the anchor's screen: below it where
// there is room, else above it, to its right or to its left; where no side
// has room, below it as far as the screen allows.
void PlaceBeside(QWidget& window, const QWidget& anchor);

}  // namespace zorvic::forms
