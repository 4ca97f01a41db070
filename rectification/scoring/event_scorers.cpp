#include <iterator>
#include <utility>

#include "platform/numtext/numtext.h"
#include "rectification/scoring/candidate_scoring.h"
#include "rectification/scoring/cell_value.h"

namespace zorvic {
using namespace scoring;

bool CandidateScoring::TagIs(std::initializer_list<std::string_view> tags) const {
  for (std::string_view tag : tags)
    if (state_.RuleTag == tag) return true;
  return false;
}

void CandidateScoring::Award(double points) {
  state_.CandidateScore += points;
  AppendVariantLine();
}

void CandidateScoring::ScoreMarriageRule() {
  ChartState& s = state_;
  if (!(s.Orb < s.OrbLimit)) return;
  const int b = s.BodyLoop;
  const bool ruler7 = b == s.Ruler7;
  double& score = s.CandidateScore;
  if (ruler7 && b < kNeptune) score += 2;
  if (DirectionPass()) {
    if (TagIs({"P6-P10", "P5-P9", "P2-P9", "ЖбрI", "DЖрбр2"}) || (TagIs({"N:Сол-A7"}) && b < kNeptune)) score += 2;
    if (TagIs({"P2-P8", "Cвидания"})) score += 1;
    if (TagIs({"СвадьбыD"})) score += 4;
    if ((TagIs({"Жр Cвадьбы"}) && b != kNeptune) || TagIs({"ЖБрMn", "P1-P9", "-P1+P9", "P2-P7"})) score += 3;
    if (TagIs({"P1-P9"}) && ruler7) score += 2;
    if (TagIs({"P5-P7"}) && b < kNeptune) score += 4;
    if (TagIs({"P1-P3", "P2-P6", ".счN"})) score += 1;
    Award(1);
  } else {
    if (TagIs({"ЖбрI"})) score += 2;
    // Without the ruler of cusp 7 the position pass keeps these points unlogged.
    if (ruler7) Award(1);
  }
}

void CandidateScoring::ScoreChildRule() {
  ChartState& s = state_;
  const int b = s.BodyLoop;
  if (s.Orb < s.OrbLimit && b != kSaturn && DirectionPass()) {
    double& score = s.CandidateScore;
    if (TagIs({"Ireb"}) && b < kNeptune && b != kRara) score += 5;
    if (TagIs({"Ireb"}) && b == kRara) score += 1;
    if (TagIs({"Ждет", "ЖIребд"})) score += 4;
    if (TagIs({"Ждетей", "ЖдN", "ЖрдN"})) score += 3;
    if (TagIs({"IREBN"}) && b == kRara) score += 2;
    // The ruler of the candidate's Sun sign.
    s.WorkIndex2 = s.SignRuler[SignOfLongitude(ValueOf(s.BodyLongitude[kSun]))];
    if (b == s.WorkIndex2) score += 1;
    if (TagIs({"IREBN"})) score += 1;
    Award(1);
  }
  s.OrbLimit = 1;
}

void CandidateScoring::ScoreIllnessRule() {
  ChartState& s = state_;
  FoldOrb();
  if (!(s.Orb < s.OrbLimit)) return;
  double& score = s.CandidateScore;
  if (s.BodyLoop == s.RectWork1) score += 1;
  if (TagIs({"UR-MARS"})) score += 4;
  if (TagIs({"ЖРОПЕРАЦ", "-P3+P6"})) score += 3;
  if (TagIs({"-P2+P7", "P5-P6", "P2-P10", "P6-P10", "-P2+P9"})) score += 2;
  Award(1);
}

void CandidateScoring::ScoreMoveRule() {
  ChartState& s = state_;
  if (!(s.Orb < s.OrbLimit) || !DirectionPass()) return;
  double& score = s.CandidateScore;
  if (TagIs({"-P3+P6", "Жп", "!путеш", "P4-P5", "N:Ю", "P3-P8"})) {
    score += 2;
    if (s.BodyLoop == kJupiter) score += 1;
    if (TagIs({"!путеш"})) score += 1;
  }
  if (TagIs({"P1-P6"})) score += 1;
  if (s.BodyLoop == s.RectWork2) score += 1;
  Award(1);
}

void CandidateScoring::ScoreTrineSextile() {
  ChartState& s = state_;
  FoldOrb();
  if (s.Orb > 119 && s.Orb < 120.7) Award(4);
  if (s.BodyLoop != kSaturn && s.Orb > 59 && s.Orb < 60.8) Award(3);
}

// The lines one call holds differ in their score alone: the time and the
// ascendant are formed once.
void CandidateScoring::AppendVariantLine() {
  const ChartState& s = state_;
  if (line_start_.empty()) {
    const std::string hour = ReportItem(s.HourOrHarmonic);
    const std::string ascendant = ReportNumber(s.HouseCusp[1]);
    line_start_ = s.Language.Number() < 1 ? "Время" + hour + "Acцендент" + ascendant + " Баллы= "
                                          : "TIME " + hour + "     ASCENDANT" + ascendant + " BALLS= ";
  }
  std::string line = line_start_ + ReportNumber(s.CandidateScore);
  if (holding_log_) {
    held_lines_.push_back(std::move(line));
    return;
  }
  line_start_.clear();
  if (holding_across_candidates_) {
    scan_lines_.push_back(std::move(line));
    return;
  }
  const FileStatus status = AppendLine(log_, line);
  if (!status.ok() && log_status_.ok()) log_status_ = status;
}

void CandidateScoring::WriteHeldLines() {
  if (held_lines_.empty()) return;
  if (holding_across_candidates_) {
    // A hundred lines, some ten kilobytes, to a run: a scan of ten events
    // appends some sixty times, and holds no more memory than it did.
    constexpr size_t kLinesPerRun = 100;
    scan_lines_.insert(scan_lines_.end(), std::make_move_iterator(held_lines_.begin()),
                       std::make_move_iterator(held_lines_.end()));
    held_lines_.clear();
    if (scan_lines_.size() >= kLinesPerRun) WriteHeldLog();
    return;
  }
  const FileStatus status = AppendLines(log_, held_lines_);
  held_lines_.clear();
  if (!status.ok() && log_status_.ok()) log_status_ = status;
}

void CandidateScoring::WriteHeldLog() {
  if (scan_lines_.empty()) return;
  const FileStatus status = AppendLines(log_, scan_lines_);
  scan_lines_.clear();
  if (!status.ok() && log_status_.ok()) log_status_ = status;
}

}  // namespace zorvic
