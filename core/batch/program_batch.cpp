#include "core/batch/program_batch.h"

#include <string>
#include <utility>

#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

constexpr std::chrono::milliseconds kPoll(20);

}  // namespace

ProgramBatch::ProgramBatch(const ChartState& state, MainView& view, BatchSettings settings)
    : state_(state), view_(view), settings_(std::move(settings)) {
  if (settings_.program_folder.empty()) settings_.program_folder = ExecutableFolder();
  BecomeChildSubreaper();
}

void ProgramBatch::Start(std::string_view program) {
  const StartResult started = StartProgram((settings_.program_folder / program).string());
  if (started) return;
  const std::string name(program);
  Say("Не удалось запустить программу интерпретации " + name + " (" + started.error + ").",
      "The interpreter program " + name + " could not be started (" + started.error + ").");
}

void ProgramBatch::AwaitEnd() {
  if (WaitForAll()) return;
  Say("Программы интерпретации не завершились за " + LimitText() +
          " с, поэтому отчёт содержит только то, что они успели записать.",
      "The interpreter programs did not finish within " + LimitText() +
          " s, so the report holds only what they had written by then.");
}

void ProgramBatch::EndLeftovers() {
  if (!AnyProgramRunning()) return;
  Say("Подождите, пожалуйста: программы интерпретации предыдущего расчёта ещё работают.",
      "Please wait: the interpreter programs of the previous calculation are still running.");
  if (WaitForAll()) return;
  EndRunningDescendants();
  Say("Программы интерпретации предыдущего расчёта не завершились и за следующие " + LimitText() +
          " с, поэтому они остановлены.",
      "The interpreter programs of the previous calculation did not finish within a further " +
          LimitText() + " s, so they have been stopped.");
}

// Every descendant is a child here once its parent has ended, so no child
// running means no descendant running.
bool ProgramBatch::WaitForAll() {
  return view_.WaitUntil([] { return !AnyProgramRunning(); }, settings_.wait_limit, kPoll);
}

void ProgramBatch::Say(std::string_view russian, std::string_view english) {
  view_.PrintMain(std::string(Russian(state_) ? russian : english));
}

std::string ProgramBatch::LimitText() const {
  return PlainNumber(static_cast<double>(settings_.wait_limit.count()) / 1000);
}

}  // namespace zorvic
