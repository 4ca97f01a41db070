#include "app/program_main.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <memory>
#include <utility>

#include "platform/process/process.h"

namespace zorvic {
namespace {

// On a termination signal: the programs still running are ended at once,
// wherever the run is (a wait for them, a scan, a message box), then every
// event loop is left. The main window is not closed: a pass may be running,
// and the window's place is saved only by a closing the user makes.
class TerminationWatch {
 public:
  TerminationWatch() {
    const int fd = TerminationDescriptor();
    if (fd < 0) return;  // no pipe: the signals keep their default action
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [fd] {
      char numbers[16];
      while (::read(fd, numbers, sizeof numbers) > 0) {
      }
      EndRunningDescendants();
      QCoreApplication::exit(128 + TerminationSignal());
    });
  }

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

int RunZorvic(EphemerisLibrary& library, BatchSettings batch, const std::function<void(ProgramRun&)>& shown) {
  TerminationWatch watch;
  int status = 0;
  {
    ProgramRun run(library, std::move(batch));
    run.Main();
    if (shown) shown(run);
    // A signal taken before the loop (in the language question, say) left
    // no loop to leave: the loop is not entered then.
    if (TerminationSignal() == 0) status = QCoreApplication::exec();
  }  // the run's end ends the programs still running
  if (const int signal = TerminationSignal()) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return status;
}

}  // namespace zorvic
