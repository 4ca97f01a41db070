#include "core/commands/commands.h"

#include <utility>

#include "core/report/report_lines.h"
#include "core/state/run_flags.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

namespace {

constexpr int kLastExpressChapter = 14;

}  // namespace

Commands::Commands(ChartState& state, CommandWindows& windows, std::function<void()> compute,
                   std::filesystem::path folder)
    : state_(state), windows_(windows), compute_(std::move(compute)), folder_(std::move(folder)) {}

void Commands::Cmd120_Click() {
  SetFlag(state_, kMode, 1);
  windows_.ShowSexWindow();
  compute_();
}

void Commands::cmd8_Click() {
  ChartState& s = state_;
  SetFlag(s, kMode, 2);
  const double kind = s.EventKind.Number();
  if ((FlagValue(s, kTimeKnown) == 2 && kind < 1) || kind == 2) {
    windows_.ShowSexWindow();
    return;
  }
  windows_.ShowIntervalWindow();
  // Fields left from an earlier visit would show another interval than the
  // one scanned.
  windows_.ShowWholeDayInterval();
  s.IntervalEnd = Cell(int16_t{24});
  s.IntervalStart = Cell(int16_t{0});
  SetFlag(s, kTimeKnown, 1);
}

// No report file is held open between writes, so there is nothing to close
// first. A file that cannot be deleted here is reported by the reset of the
// pass, which deletes it again.
void Commands::expres_Click() {
  state_.ExpressMode = Cell(int16_t{1});
  for (int chapter = 0; chapter <= kLastExpressChapter; ++chapter) DeleteFile(folder_ / ChapterFileName(chapter));
  DeleteFile(folder_ / kRussianResultFile);
  DeleteFile(folder_ / kRectificationLogFile);
  DeleteFile(folder_ / kStatisticsFile);
  compute_();
}

void Commands::cmdpol1_Click() { ChooseSex(1); }
void Commands::cmdpol2_Click() { ChooseSex(2); }

void Commands::ChooseSex(int16_t sex) {
  state_.Sex = Cell(sex);
  if (Mode(state_) != 1) windows_.ShowIntervalWindow();
  windows_.HideSexWindow();
}

}  // namespace zorvic
