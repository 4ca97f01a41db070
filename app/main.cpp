// zorvic: the main program. It claims the working folder for the run first,
// and makes itself the reaper of its descendants, so that every interpreter
// program it starts, and those they start, are waited for, and ended with it.

#include <QApplication>
#include <optional>
#include <string>

#include "app/batch_settings.h"
#include "app/program_main.h"
#include "app/working_folder.h"
#include "core/ephemeris/kelvora_binding.h"
#include "core/state/run_flags.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/qt_threads_end.h"
#include "platform/process/process.h"

namespace {

int RunWithTheApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("zorvic");
  const std::optional<zorvic::FolderLock> folder = zorvic::ClaimWorkingFolder();
  if (!folder) return 1;
  zorvic::BecomeChildSubreaper();
  // A missing library or entry point is named in a message; the program then ends.
  zorvic::kvr::Library library(zorvic::kvr::DefaultLibraryPath(),
                               [](const std::string& message) { zorvic::forms::MsgBox(message); });
  // A folder used unclaimed is told once the language is known, and stays
  // told while the passes print their own lines.
  return zorvic::RunZorvic(library, zorvic::UserBatchSettings(), [&folder](zorvic::ProgramRun& run) {
    const std::string notice = zorvic::UnclaimedFolderNotice(*folder, zorvic::Russian(run.State()));
    if (!notice.empty()) run.MainForm().ShowStandingNotice(notice);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int status = RunWithTheApplication(argc, argv);
  zorvic::forms::AwaitQtPooledThreadsEnd();
  return status;
}
