#pragma once
// The stages of a calculation pass that belong to other subsystems, and the
// rectification's refusal of a pass: the speed and base-status steps, the
// Chiron correction, the sidereal frame, the report and exchange files, the
// rectification scan and result, the interpretation drivers and the program
// starts. The pass decides when each runs; an implementation only does the
// stage's work. Every method reads and writes the chart state the
// implementation was built over.

#include <string_view>

// The stages without arguments, each as STAGE(name), written once here so
// that the interface, the traced stand-ins and the enumeration below cannot
// fall out of step; the comments say what each stage does.
#define ZORVIC_PASS_STAGES(STAGE)                                            \
  /* Report files: all report files deleted; the rectification log's name */ \
  /* line and the banner of chapter 0 (the English centre line once a     */ \
  /* run); chapters 0..18 joined into "0text.doc", which ReportText then  */ \
  /* holds. The pass itself shows the report and marks it shown.          */ \
  STAGE(ResetReportFiles)                                                    \
  STAGE(WriteReportBanner)                                                   \
  STAGE(ReportJoin)                                                          \
  /* Speed points and RetrogradeFlag of bodies 1..9 at the birth moment   */ \
  /* the pass has set in HourOrHarmonic and the birth date.               */ \
  STAGE(ComputeSpeedClasses)                                                 \
  /* AfeticStatus 1..16 from "af.txt" by sign, plus this pass's speed     */ \
  /* points.                                                              */ \
  STAGE(LoadAfeticBase)                                                      \
  /* Chiron from "chiron.txt"; the pass calls it only from 1750 on.       */ \
  STAGE(CorrectChiron)                                                       \
  /* Whole-sign house signs of the ascendant with the house starts 2..12. */ \
  STAGE(ComputeHouseSignsAndStarts)                                          \
  /* Sidereal longitudes of bodies 1..13, then the house signs alone.     */ \
  STAGE(ComputeSiderealFrame)                                                \
  STAGE(MarkPagBodies)                                                       \
  /* The candidate scan over the interval; the pass has printed the wait  */ \
  /* line.                                                                */ \
  STAGE(ScanCandidateTimes)                                                  \
  STAGE(ConcludeRectification)                                               \
  /* Interpretation drivers, in the order the pass calls them.            */ \
  STAGE(AnalyzeCosmogramStructure)                                           \
  STAGE(EvaluatePlanetStrength)                                              \
  STAGE(InterpretStatusAndPatterns)                                          \
  STAGE(InterpretBodyStates)                                                 \
  STAGE(InterpretChartType)                                                  \
  STAGE(InterpretVedicChart)                                                 \
  STAGE(InterpretSunSign)                                                    \
  /* Returns when the programs this pass started, and the programs they   */ \
  /* started, have ended, or when the time allowed for them has passed.   */ \
  STAGE(AwaitInterpreterPrograms)                                            \
  /* The exchange files, all seventeen, each whole.                       */ \
  STAGE(WriteExchangeFiles)

namespace zorvic {

enum class PassStage {
#define ZORVIC_PASS_STAGE_ENUMERATOR(name) name,
  ZORVIC_PASS_STAGES(ZORVIC_PASS_STAGE_ENUMERATOR)
#undef ZORVIC_PASS_STAGE_ENUMERATOR
};

class PassHooks {
 public:
  virtual ~PassHooks() = default;

  // Asked before a pass starts, so not one of its stages: in rectification
  // mode, true when the pass could only fail (no event entered, an interval
  // too long to scan), the reason printed as one line on the main window;
  // the pass then reads and changes nothing.
  [[nodiscard]] virtual bool RefuseRectificationPass() = 0;
  // Asked after the scan of a rectification pass: true when the scan gives
  // no result, because no candidate scored (said in one line on the main
  // window) or because the run is ending and a termination signal left the
  // scan early; the pass then ends without a result and puts back what it
  // started from.
  [[nodiscard]] virtual bool EndScanWithoutResult() = 0;

#define ZORVIC_PASS_STAGE_METHOD(name) virtual void name() = 0;
  ZORVIC_PASS_STAGES(ZORVIC_PASS_STAGE_METHOD)
#undef ZORVIC_PASS_STAGE_METHOD

  // Starts one interpreter program by its name (the executable beside zorvic),
  // without waiting for it.
  virtual void StartInterpreterProgram(std::string_view program) = 0;
};

}  // namespace zorvic
