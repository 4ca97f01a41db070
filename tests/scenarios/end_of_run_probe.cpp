// zorvic's run as its main() makes it, over the stand-ins of the interpreter
// programs, driven as a user drives it: the typed birth data, "Рассчитать",
// "Интерпретация ", the sex and "Рассчитать" again, which starts the batch
// and waits for it. For the end-of-run tests, in the working folder:
//   ZORVIC_PROBE_WAIT_MS   the limit of the wait for the programs
//   ZORVIC_PROBE_AFTER     what follows the pass: "close" the main window,
//                          or "stay" in the event loop; either way
//                          "running.txt" first gets how many descendants
//                          still run

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/program_main.h"
#include "app/testing/typed_interpretation.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/process/process.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zorvic::BecomeChildSubreaper();
  zorvic::forms::ScriptedDialogs dialogs;
  dialogs.Answer("0");  // the language: Russian
  zorvic::kvr::Library library(KELVORA_LIBRARY, {});
  const char* wait = std::getenv("ZORVIC_PROBE_WAIT_MS");
  const std::chrono::milliseconds limit(wait ? std::atol(wait) : 60000);
  const char* after_pass = std::getenv("ZORVIC_PROBE_AFTER");
  const std::string after = after_pass ? after_pass : "";
  return zorvic::RunZorvic(library, {ZORVIC_DOUBLES_DIR, limit}, [after](zorvic::ProgramRun& run) {
    QTimer::singleShot(0, [&run, after] {
      zorvic::testing::PrepareTypedInterpretation(run.MainForm());
      run.MainForm().Compute->click();
      if (after.empty()) return;
      std::ofstream("running.part") << zorvic::RunningDescendants().size();
      std::rename("running.part", "running.txt");  // whole when it shows
      if (after == "close") run.MainForm().close();
    });
  });
}
