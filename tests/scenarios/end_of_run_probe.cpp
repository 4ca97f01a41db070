// zorvic's run as its main() makes it, over the stand-ins of the interpreter
// programs, driven as a user drives it: the typed birth data, "Рассчитать",
// "Интерпретация ", the sex and "Рассчитать" again, which starts the batch
// and waits for it. For the end-of-run tests, in the working folder:
//   ZORVIC_PROBE_WAIT_MS   the limit of the wait for the programs
//   ZORVIC_PROBE_AFTER     what follows the pass: "close" the main window,
//                          or "stay" in the event loop; either way
//                          "running.txt" first gets how many descendants
//                          still run
//   ZORVIC_PROBE_RECTIFY   "1": a rectification instead: the typed birth
//                          data and "Рассчитать", "&Ректификация", the sex,
//                          the whole day as the interval, ten events, the
//                          exit of the event-kind window and "Рассчитать"
//   ZORVIC_PROBE_SIGNAL_AT a number n: SIGTERM to the process from inside
//                          the n-th date computation of the library after
//                          the pass's last "Рассчитать" was pressed, such as
//                          one while the scan runs

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "app/program_main.h"
#include "app/testing/typed_interpretation.h"
#include "core/ephemeris/kelvora_binding.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/process/process.h"

namespace {

// The library, with a count of its date computations once armed.
class SignallingLibrary final : public zorvic::EphemerisLibrary {
 public:
  SignallingLibrary(zorvic::EphemerisLibrary& library, long signal_at) : library_(library), signal_at_(signal_at) {}
  void Arm() { armed_ = true; }

  double julday(int year, int month, int day, double hour, int gregflag) override {
    if (armed_ && signal_at_ > 0 && ++count_ == signal_at_) kill(getpid(), SIGTERM);
    return library_.julday(year, month, day, hour, gregflag);
  }
  int date_conversion(int year, int month, int day, double hour, char calendar, double* jd) override {
    return library_.date_conversion(year, month, day, hour, calendar, jd);
  }
  void revjul(double jd, int gregflag, int* year, int* month, int* day, double* hour) override {
    library_.revjul(jd, gregflag, year, month, day, hour);
  }
  double deltat(double jd_ut) override { return library_.deltat(jd_ut); }
  int calc(double jd_et, int body, int flags, double xx[6], char serr[256]) override {
    return library_.calc(jd_et, body, flags, xx, serr);
  }
  int houses(double jd_ut, double lat, double lon, int hsys, double cusp[13], double ascmc[10]) override {
    return library_.houses(jd_ut, lat, lon, hsys, cusp, ascmc);
  }
  char* get_planet_name(int body, char name[20]) override { return library_.get_planet_name(body, name); }

 private:
  zorvic::EphemerisLibrary& library_;
  long signal_at_;
  bool armed_ = false;
  long count_ = 0;
};

struct Event {
  int kind;
  const char *day, *month, *year;
};

// Two marriages, two children, two illnesses, three moves, a divorce.
constexpr Event kEvents[] = {{1, "12", "6", "2002"}, {2, "", "9", "2015"},    {8, "20", "2", "2004"},
                             {9, "", "8", "2007"},   {15, "7", "4", "1990"},  {16, "30", "11", "2022"},
                             {22, "1", "9", "1996"}, {23, "15", "3", "2009"}, {24, "", "7", "2018"},
                             {29, "25", "1", "2013"}};

void PrepareRectification(zorvic::frmMain& form) {
  const std::pair<zorvic::MainField, const char*> fields[] = {
      {zorvic::MainField::text44, "N"},  {zorvic::MainField::Day, "14"},    {zorvic::MainField::Month, "7"},
      {zorvic::MainField::Year, "1978"}, {zorvic::MainField::tm, "9"},      {zorvic::MainField::minm, "0"},
      {zorvic::MainField::dif, "3"},     {zorvic::MainField::geolat, "55"}, {zorvic::MainField::latmin, "45"},
      {zorvic::MainField::geolon, "37"}, {zorvic::MainField::lonmin, "37"}};
  for (const auto& [field, text] : fields) form.SetFieldText(field, text);
  form.Compute->click();
  form.cmd8->click();
  form.SexForm.cmdpol2->click();
  form.IntervalForm.Cmddalee->click();
  for (const Event& e : kEvents) {
    form.EventKindForm.KindButton(e.kind).click();
    form.EventDateForm.Text7->SetText(e.day);
    form.EventDateForm.Text6->SetText(e.month);
    form.EventDateForm.Text5->SetText(e.year);
    form.EventDateForm.cmd9->click();
  }
  form.EventKindForm.Cmd10->click();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zorvic::BecomeChildSubreaper();
  zorvic::forms::ScriptedDialogs dialogs;
  dialogs.Answer("0");  // the language: Russian
  zorvic::kvr::Library kelvora(KELVORA_LIBRARY, {});
  const char* signal_at = std::getenv("ZORVIC_PROBE_SIGNAL_AT");
  SignallingLibrary library(kelvora, signal_at ? std::atol(signal_at) : 0);
  const char* wait = std::getenv("ZORVIC_PROBE_WAIT_MS");
  const std::chrono::milliseconds limit(wait ? std::atol(wait) : 60000);
  const char* after_pass = std::getenv("ZORVIC_PROBE_AFTER");
  const std::string after = after_pass ? after_pass : "";
  const bool rectify = qEnvironmentVariable("ZORVIC_PROBE_RECTIFY") == "1";
  return zorvic::RunZorvic(library, {ZORVIC_DOUBLES_DIR, limit}, [&library, after, rectify](zorvic::ProgramRun& run) {
    QTimer::singleShot(0, [&run, &library, after, rectify] {
      if (rectify) {
        PrepareRectification(run.MainForm());
      } else {
        zorvic::testing::PrepareTypedInterpretation(run.MainForm());
      }
      library.Arm();
      run.MainForm().Compute->click();
      if (after.empty()) return;
      std::ofstream("running.part") << zorvic::RunningDescendants().size();
      std::rename("running.part", "running.txt");  // whole when it shows
      if (after == "close") run.MainForm().close();
    });
  });
}
