#include "platform/forms/busy.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

namespace zorvic::forms {
namespace {

int depth = 0;

constexpr std::chrono::milliseconds kPollWithoutWake(50);

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
  }
}

bool InsideModalDialog(QObject* target) {
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* widget = qobject_cast<QWidget*>(target);
  return modal && widget && (widget == modal || modal->isAncestorOf(widget));
}

// Drops user input at once, so that nothing typed or clicked during the
// operation acts after it.
class InputDropper : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!IsUserInput(event->type())) return false;
    // Input reaches a widget through its window; the widget decides.
    if (!target->isWidgetType() && event->type() != QEvent::Shortcut) return false;
    return !InsideModalDialog(target);
  }
};

InputDropper* dropper = nullptr;
std::vector<std::function<void()>> idle_steps;

}  // namespace

BusyGuard::BusyGuard() {
  if (depth++ > 0 || !QCoreApplication::instance()) return;
  dropper = new InputDropper;
  QCoreApplication::instance()->installEventFilter(dropper);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyGuard::~BusyGuard() {
  if (--depth > 0) return;
  if (dropper) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
    delete dropper;  // removes the filter
    dropper = nullptr;
  }
  // A step may start a guard of its own; steps it adds wait for that one.
  std::vector<std::function<void()>> steps;
  steps.swap(idle_steps);
  for (const std::function<void()>& step : steps) step();
}

bool BusyGuard::Active() { return depth > 0; }

void BusyGuard::WhenIdle(std::function<void()> step) {
  if (!step) return;
  if (Active()) {
    idle_steps.push_back(std::move(step));
  } else {
    step();
  }
}

void BusyGuard::KeepPainting() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool BusyGuard::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, int wake) {
  const auto woken = [wake, &done] {
    char bytes[256];
    while (::read(wake, bytes, sizeof bytes) > 0) {
    }
    return done();
  };
  if (woken()) return true;
  bool finished = false;
  QEventLoop loop;
  const auto ask = [&] {
    if (!woken()) return;
    finished = true;
    loop.quit();
  };
  // Without a descriptor (the system had none to give) done() is asked at
  // short intervals instead, so the wait still ends soon after the end.
  std::optional<QSocketNotifier> notifier;
  QTimer poll;
  if (wake >= 0) {
    notifier.emplace(wake, QSocketNotifier::Read);
    QObject::connect(&*notifier, &QSocketNotifier::activated, ask);
  } else {
    QObject::connect(&poll, &QTimer::timeout, ask);
    poll.start(kPollWithoutWake);
  }
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(timeout);
  loop.exec();
  // The end may have come with the limit.
  return finished || woken();
}

void RunCommand(const std::function<void()>& handler) {
  if (handler && !BusyGuard::Active()) handler();
}

}  // namespace zorvic::forms
