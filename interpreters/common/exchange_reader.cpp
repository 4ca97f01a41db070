#include "interpreters/common/exchange_reader.h"

#include "core/exchange/exchange_file_names.h"
#include "platform/numtext/plain_number.h"
#include "platform/textfile/cp1251.h"
#include "platform/textfile/textfile.h"

namespace zorvic {
namespace {

template <auto Array>
ExchangeValue& Element(InterpreterState& s, int record) {
  return (s.*Array)[record];
}

// What a file's records hold besides empty lines, as zorvic writes them.
struct RecordKind {
  bool (*holds)(const ExchangeValue&);
  std::string_view what;  // what a line of another kind is said to lack
};

bool IsNumber(const ExchangeValue& v) { return v.IsNumber(); }
bool IsKindnessMark(const ExchangeValue& v) { return v.IsText() && (v == "DOB" || v == "POR" || v == ""); }
bool IsPointMark(const ExchangeValue& v) { return v.IsText() && v == "PAG"; }

constexpr RecordKind kNumbers = {IsNumber, "no number or empty line"};
constexpr RecordKind kKindnessMarks = {IsKindnessMark, "no kindness mark (\"DOB\", \"POR\", \"\" or an empty line)"};
constexpr RecordKind kPointMarks = {IsPointMark, "no point mark (\"PAG\" or an empty line)"};

struct ExchangeFile {
  std::string_view name;
  int first_record;
  int last_record;
  const RecordKind& kind;
  ExchangeValue& (*element)(InterpreterState&, int record);
};

// In the order the programs read them; "www.txt" is read by none.
// clang-format off
constexpr ExchangeFile kFilesRead[] = {
    {kBodyLongitudeFile, 1, 17, kNumbers, Element<&InterpreterState::HelperLongitude>},
    {kAfeticStatusFile, 1, 16, kNumbers, Element<&InterpreterState::HelperAfetic>},
    {kCosmicStatusFile, 1, 16, kNumbers, Element<&InterpreterState::HelperCosmic>},
    {kKarmicStatusFile, 1, 16, kNumbers, Element<&InterpreterState::HelperKarmic>},
    {kCommonTenseAspectFile, 1, 16, kNumbers, Element<&InterpreterState::HelperUnfavCommon>},
    {kHouseCuspFile, 1, 13, kNumbers, Element<&InterpreterState::HelperCusp>},
    {kCommonHarmoniousAspectFile, 1, 16, kNumbers, Element<&InterpreterState::HelperFavCommon>},
    {kPhenomenalTenseAspectFile, 1, 16, kNumbers, Element<&InterpreterState::HelperUnfavPhenomenal>},
    {kTenseAspectTotalFile, 1, 16, kNumbers, Element<&InterpreterState::HelperUnfavTotal>},
    {kHarmoniousAspectTotalFile, 1, 16, kNumbers, Element<&InterpreterState::HelperFavTotal>},
    {kHouseStartFile, 1, 13, kNumbers, Element<&InterpreterState::HelperHouseStart>},
    {kSessionValueFile, kFirstSessionRecord, kLastSessionRecord, kNumbers,
     Element<&InterpreterState::HelperSessionValues>},
    {kKindnessMarkFile, 1, 16, kKindnessMarks, Element<&InterpreterState::HelperBodyMarks>},
    {kPointMarkFile, 1, 13, kPointMarks, Element<&InterpreterState::HelperPointMarks>},
    {kMaAspectCountFile, 1, 16, kNumbers, Element<&InterpreterState::HelperAspectCountMa>},
    {kMiAspectCountFile, 1, 16, kNumbers, Element<&InterpreterState::HelperAspectCountMi>},
};
// clang-format on

// A line as the problem quotes it: enough to find it, never a megabyte, and
// a control byte (a NUL, a lone CR) as an escape that a terminal shows as
// it stands rather than acts on.
std::string Quoted(std::string_view line) {
  constexpr size_t kShown = 40;
  std::string shown;
  for (const char c : line.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      shown += FromCp1251(std::string_view(&c, 1));
    }
  }
  if (line.size() > kShown) shown += "... (" + std::to_string(line.size()) + " bytes)";
  return shown;
}

// clang-format off
constexpr std::pair<int, ExchangeValue InterpreterState::*> kSessionScalars[] = {
    {19, &InterpreterState::HelperAnaretaBody},    {20, &InterpreterState::HelperMutableTally},
    {21, &InterpreterState::HelperDominantBody},   {22, &InterpreterState::HelperExpressMode},
    {23, &InterpreterState::HelperEarthTally},     {24, &InterpreterState::HelperFireTally},
    {25, &InterpreterState::HelperAirTally},       {26, &InterpreterState::HelperWaterTally},
    {27, &InterpreterState::HelperCardinalTally},  {28, &InterpreterState::HelperFixedTally},
    {31, &InterpreterState::HelperAlcocodenBody},  {32, &InterpreterState::HelperUtHour},
    {33, &InterpreterState::HelperSessionValue33}, {34, &InterpreterState::HelperBirthDay},
    {35, &InterpreterState::HelperSessionValue35}, {36, &InterpreterState::HelperBirthYear},
    {37, &InterpreterState::HelperAyanamsa},
};
// clang-format on

// The lines of a file: CR LF ends a line (a bare LF is taken too); the end
// of the last line needs no line end.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

void ReadFile(const ExchangeFile& file, InterpreterState& state, const std::filesystem::path& folder,
              ExchangeLoad& load) {
  std::string bytes;
  // Only the file itself: a link or a FIFO in its place is named, not read.
  const FileStatus read = ReadBytes(folder / file.name, bytes, Links::kRefused);
  if (!read.ok()) {
    load.problems.push_back(read.error);
    load.no_chart = true;
    return;
  }
  const std::vector<std::string_view> lines = SplitLines(bytes);
  const std::string name = "\"" + std::string(file.name) + "\"";
  // Without a single longitude there is no chart, only zeros that would
  // read as one.
  if (lines.empty() && file.name == kBodyLongitudeFile) {
    load.problems.push_back(name + " holds no record");
    load.no_chart = true;
    return;
  }
  const int records = file.last_record - file.first_record + 1;
  if (int(lines.size()) < records) {
    load.problems.push_back(name + " has " + std::to_string(lines.size()) + " lines, fewer than its " +
                            std::to_string(records) + " records");
  }
  bool any_number = false, any_foreign = false;
  for (int n = 0; n < records && n < int(lines.size()); ++n) {
    std::optional<ExchangeValue> value = ReadExchangeRecord(lines[n]);
    any_number = any_number || (value && value->IsNumber());
    any_foreign = any_foreign || !value;
    if (value && (value->IsNothing() || file.kind.holds(*value))) {
      file.element(state, file.first_record + n) = std::move(*value);
    } else {
      load.problems.push_back(name + " line " + std::to_string(n + 1) + " holds " + std::string(file.kind.what) + ": " +
                              Quoted(lines[n]));
    }
  }
  // Not one longitude in a file that is cut short or holds what zorvic never
  // writes (NUL bytes, other line ends): no chart, not the all-zero one. A
  // whole file of empty records is still read as its zeros.
  if (file.name == kBodyLongitudeFile && !any_number && (int(lines.size()) < records || any_foreign)) {
    load.problems.push_back(name + " holds no longitude");
    load.no_chart = true;
  }
}

}  // namespace

std::optional<ExchangeValue> ReadExchangeRecord(std::string_view line) {
  if (line.empty()) return ExchangeValue();
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    return ExchangeValue(FromCp1251(line.substr(1, line.size() - 2)));
  }
  if (std::optional<double> number = TryReadStrictPlainNumber(line)) return ExchangeValue(*number);
  return std::nullopt;
}

ExchangeLoad LoadInterpreterState(InterpreterState& state, const std::filesystem::path& folder) {
  ExchangeLoad load;
  for (const ExchangeFile& file : kFilesRead) ReadFile(file, state, folder, load);
  for (const auto& [record, scalar] : kSessionScalars) state.*scalar = state.HelperSessionValues[record];
  return load;
}

}  // namespace zorvic
