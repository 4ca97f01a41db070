#include "core/exchange/exchange_file_writer.h"

#include <string>
#include <utility>
#include <vector>

#include "core/exchange/exchange_file_names.h"
#include "core/state/body_numbers.h"
#include "core/state/calendar_date.h"
#include "core/state/run_flags.h"
#include "platform/cell/cell.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

using Lines = std::vector<std::string>;

constexpr int kLastBody = kProserpina;  // the per-body files; "pl.txt" adds Druj

// A numeric record: an empty line for a value never assigned; a text (a
// cell may hold a number as text) as the number arithmetic reads from it.
std::string NumberRecord(const Cell& value) {
  if (value.IsNothing()) return {};
  if (value.IsText()) return PlainNumber(value.Number());
  return value.Text();
}

template <auto Array, int LastBody = kLastBody>
Lines BodyNumbers(const ChartState& s) {
  Lines lines;
  for (int body = kSun; body <= LastBody; ++body) lines.push_back(NumberRecord((s.*Array)[body]));
  return lines;
}

Lines HouseCusps(const ChartState& s) {
  Lines lines;
  for (int house = 1; house <= 12; ++house) lines.push_back(PlainNumber(s.HouseCusp[house]));
  lines.push_back("0");  // the readers take it as cusp 13
  return lines;
}

Lines HouseStarts(const ChartState& s) {
  Lines lines;
  for (int house = 1; house <= 13; ++house) lines.push_back(PlainNumber(double(s.HouseStart[house])));
  return lines;
}

// Always a quoted text: "DOB", "POR", or the empty text for no mark.
Lines KindnessMarks(const ChartState& s) {
  Lines lines;
  for (int body = kSun; body <= kLastBody; ++body) lines.push_back('"' + s.KindnessMark[body] + '"');
  return lines;
}

// The quoted mark of a marked body, an empty line for any other.
Lines PointMarks(const ChartState& s) {
  Lines lines;
  for (int body = kSun; body <= kLastBody; ++body) {
    const Cell& mark = s.PagMarker[body];
    lines.push_back(mark.IsText() && !mark.Text().empty() ? ExchangeRecord(mark) : std::string());
  }
  return lines;
}

// Pairs i < j of bodies 1..16, row by row: (1, 2) is line 1, (15, 16) line 120.
Lines PairTable(const ChartState& s) {
  Lines lines;
  for (int i = 1; i < kLastBody; ++i) {
    for (int j = i + 1; j <= kLastBody; ++j) lines.push_back(NumberRecord(s.PairTable[i][j]));
  }
  return lines;
}

// The birth date records 34..36 as the date is written out (day 0 as the
// last day of the month before); the other records as they are.
Cell AsWritten(const ChartState& s, int record, const Cell& value) {
  if (record < 34 || record > 36) return value;
  const CalendarDate date = DateAsWritten(s.BirthYear, s.BirthMonth, s.BirthDay);
  return Cell(static_cast<int16_t>(record == 34 ? date.day : record == 35 ? date.month : date.year));
}

// The value of each record of "ex22.txt", 18..40.
Cell SessionValue(const ChartState& s, int record) {
  switch (record) {
    case 19: return s.AnaretaBody;
    case 20: return s.CrossTallyMutable;
    case 21: return s.DominantBody;
    case 22: return s.ExpressMode;
    case 23: return s.ElementTallyEarth;
    case 24: return s.ElementTallyFire;
    case 25: return s.ElementTallyAir;
    case 26: return s.ElementTallyWater;
    case 27: return s.CrossTallyCardinal;
    case 28: return s.CrossTallyFixed;
    case 29: return s.CrossTallyMutable;
    case 30: return s.ModeFlags[30];
    case 31: return s.AlcocodenBody;
    // The Greenwich hour of the chart as this pass holds it; HourOrHarmonic
    // may hold a harmonic number of the pattern driver by now.
    case 32: return Cell(s.BirthHour.Number() + s.BirthMinute.Number() / 60);
    case 34: return Cell(s.BirthDay);
    case 35: return Cell(s.BirthMonth);
    case 36: return Cell(s.BirthYear);
    case 37: return Cell(s.Ayanamsa);
    case 38: return s.ChartHarmoniousTotal;
    case 39: return s.ChartTenseTotal;
    default: return Cell();  // 18, 33 and 40 carry no value
  }
}

// The records that are also kept in the ModeFlags element of their number;
// 29 and 30 are once-only marks of the pattern rules and stay as they are.
bool KeptInModeFlags(int record) { return (record >= 19 && record <= 28) || (record >= 31 && record <= 39); }

}  // namespace

ExchangeFileWriter::ExchangeFileWriter(ChartState& state, MainView& view, std::filesystem::path folder)
    : state_(state), view_(view), folder_(std::move(folder)) {}

bool ExchangeFileWriter::WriteExchangeFiles() {
  ChartState& s = state_;
  // clang-format off
  const std::pair<std::string_view, Lines (*)(const ChartState&)> files[] = {
      {kHouseCuspFile, HouseCusps},
      {kBodyLongitudeFile, BodyNumbers<&ChartValues::BodyLongitude, kDruj>},
      {kKarmicStatusFile, BodyNumbers<&ScoresState::KarmicStatus>},
      {kHouseStartFile, HouseStarts},
      {kAfeticStatusFile, BodyNumbers<&ScoresState::AfeticStatus>},
      {kCosmicStatusFile, BodyNumbers<&ScoresState::CosmicStatus>},
      {kCommonTenseAspectFile, BodyNumbers<&ScoresState::UnfavCommonAspects>},
      {kCommonHarmoniousAspectFile, BodyNumbers<&ScoresState::FavCommonAspects>},
      {kPhenomenalTenseAspectFile, BodyNumbers<&ScoresState::UnfavPhenomenalAspects>},
      {kTenseAspectTotalFile, BodyNumbers<&ScoresState::UnfavAspectTotal>},
      {kHarmoniousAspectTotalFile, BodyNumbers<&ScoresState::FavAspectTotal>},
      {kKindnessMarkFile, KindnessMarks},
      {kPointMarkFile, PointMarks},
      {kMaAspectCountFile, BodyNumbers<&ScoresState::AspectCountMa>},
      {kMiAspectCountFile, BodyNumbers<&ScoresState::AspectCountMi>},
      {kPairTableFile, PairTable},
  };
  // clang-format on
  FileStatus failure;
  auto write = [&](std::string_view file, const Lines& lines) {
    const FileStatus status = RewriteLines(folder_ / file, lines);
    if (!status.ok() && failure.ok()) failure = status;
  };
  for (const auto& [file, lines] : files) write(file, lines(s));

  Lines session;
  for (int record = kFirstSessionRecord; record <= kLastSessionRecord; ++record) {
    const Cell value = SessionValue(s, record);
    if (KeptInModeFlags(record)) s.ModeFlags[record] = value;
    session.push_back(NumberRecord(AsWritten(s, record, value)));
  }
  write(kSessionValueFile, session);

  if (failure.ok()) return true;
  view_.ShowMessage((Russian(s) ? "Не удалось записать файлы обмена для программ интерпретации: "
                                : "The exchange files for the interpreter programs could not be written: ") +
                    failure.error);
  return false;
}

}  // namespace zorvic
