#include "app/program_run.h"

#include <utility>

#include "platform/process/process.h"

namespace zorvic {

ProgramRun::ProgramRun(EphemerisLibrary& library, BatchSettings batch)
    : main_form_(state_),
      hooks_(state_, main_form_, library, trace_, std::move(batch)),
      pass_(state_, main_form_, library, hooks_, &trace_),
      commands_(state_, main_form_, hooks_.Batch(), pass_) {
  state_.CalendarFlag = int16_t{'g'};
  main_form_.EventDateForm.UseLibrary(library);
}

ProgramRun::~ProgramRun() { EndRunningDescendants(); }

void ProgramRun::Main() {
  main_form_.Form_Load();
  main_form_.Show();
}

}  // namespace zorvic
