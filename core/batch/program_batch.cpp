#include "core/batch/program_batch.h"

#include <string>
#include <utility>

#include "core/state/run_flags.h"
#include "platform/numtext/numtext.h"
#include "platform/process/process.h"

namespace zorvic {

ProgramBatch::ProgramBatch(const ChartState& state, MainView& view, BatchSettings settings)
    : state_(state), view_(view), settings_(std::move(settings)) {
  if (settings_.program_folder.empty()) settings_.program_folder = ExecutableFolder();
  BecomeChildSubreaper();
  ChildEndDescriptor();  // the wait's wake-up, in place before the first start
  ShareLifeline();
}

void ProgramBatch::Start(std::string_view program) {
  const StartResult started = StartProgram((settings_.program_folder / program).string());
  if (started) return;
  const std::string name(program);
  Say("Не удалось запустить программу интерпретации " + name + " (" + started.error + ").",
      "The interpreter program " + name + " could not be started (" + started.error + ").");
}

void ProgramBatch::AwaitEnd() {
  const bool all_ended = WaitForAll();
  for (const EndedProgram& e : ended_) {
    if (e.exitCode == 0 && e.signal == 0) continue;
    const std::string name = e.name.empty() ? std::to_string(e.pid) : e.name;
    if (e.signal != 0) {
      Say("Программа интерпретации " + name + " прервана сигналом " + std::to_string(e.signal) +
              ", её часть отчёта может быть неполной.",
          "The interpreter program " + name + " was ended by signal " + std::to_string(e.signal) +
              ": its part of the report may be incomplete.");
    } else {
      Say("Программа интерпретации " + name + " завершилась с ошибкой (код " + std::to_string(e.exitCode) +
              "), её часть отчёта может быть неполной.",
          "The interpreter program " + name + " ended with status " + std::to_string(e.exitCode) +
              ": its part of the report may be incomplete.");
    }
  }
  ended_.clear();
  if (all_ended) return;
  Say("Программы интерпретации не завершились за " + LimitText() +
          " с, поэтому отчёт содержит только то, что они успели записать.",
      "The interpreter programs did not finish within " + LimitText() +
          " s, so the report holds only what they had written by then.");
}

void ProgramBatch::EndLeftovers() {
  ended_.clear();
  if (!AnyProgramRunning()) return;
  Say("Подождите, пожалуйста: программы интерпретации предыдущего расчёта ещё работают.",
      "Please wait: the interpreter programs of the previous calculation are still running.");
  if (WaitForAll()) return;
  EndRunningDescendants();
  Say("Программы интерпретации предыдущего расчёта не завершились и за следующие " + LimitText() +
          " с, поэтому они остановлены.",
      "The interpreter programs of the previous calculation did not finish within a further " + LimitText() +
          " s, so they have been stopped.");
}

// Every descendant is a child here once its parent has ended, so no child
// running means no descendant running; each end, an adopted one's included,
// wakes the wait at once.
bool ProgramBatch::WaitForAll() {
  return view_.WaitUntil([this] { return !AnyProgramRunning(&ended_); }, settings_.wait_limit, ChildEndDescriptor());
}

void ProgramBatch::Say(std::string_view russian, std::string_view english) {
  view_.PrintMainNotice(std::string(Russian(state_) ? russian : english));
}

std::string ProgramBatch::LimitText() const {
  return PlainNumber(static_cast<double>(settings_.wait_limit.count()) / 1000);
}

}  // namespace zorvic
