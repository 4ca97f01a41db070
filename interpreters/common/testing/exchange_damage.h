#pragma once
// For tests of the exchange reading: edits of one line or of the line ends
// of a complete exchange set, as a hostile tester would make them.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/exchange_file_names.h"

namespace zorvic::testing {

// The seventeen files zorvic writes; the programs read all but "www.txt".
inline constexpr std::string_view kExchangeFiles[] = {kHouseCuspFile,
                                                      kBodyLongitudeFile,
                                                      kKarmicStatusFile,
                                                      kHouseStartFile,
                                                      kAfeticStatusFile,
                                                      kCosmicStatusFile,
                                                      kCommonTenseAspectFile,
                                                      kCommonHarmoniousAspectFile,
                                                      kPhenomenalTenseAspectFile,
                                                      kTenseAspectTotalFile,
                                                      kHarmoniousAspectTotalFile,
                                                      kKindnessMarkFile,
                                                      kPointMarkFile,
                                                      kMaAspectCountFile,
                                                      kMiAspectCountFile,
                                                      kPairTableFile,
                                                      kSessionValueFile};

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void PutBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The lines of a file written with CR LF, without their ends.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Line `line` (counted from 1) of a file written with CR LF replaced by `text`.
inline void ReplaceLine(const std::filesystem::path& file, int line, std::string_view text) {
  std::vector<std::string> lines = CrLfLines(FileBytes(file));
  if (line >= 1 && line <= int(lines.size())) lines[size_t(line - 1)] = text;
  PutBytes(file, JoinCrLf(lines));
}

// Every exchange file of the folder with bare LF line ends.
inline void WithBareLineFeeds(const std::filesystem::path& folder) {
  for (std::string_view name : kExchangeFiles) {
    std::string bytes = FileBytes(folder / name), out;
    for (char c : bytes)
      if (c != '\r') out += c;
    PutBytes(folder / name, out);
  }
}

// Every exchange file of the folder whose last line holds something without
// the end of that line (an empty last line would be gone with its end).
inline void WithoutLastLineEnd(const std::filesystem::path& folder) {
  for (std::string_view name : kExchangeFiles) {
    std::string bytes = FileBytes(folder / name);
    if (bytes.ends_with("\r\n") && !bytes.ends_with("\n\r\n") && bytes != "\r\n") bytes.resize(bytes.size() - 2);
    PutBytes(folder / name, bytes);
  }
}

}  // namespace zorvic::testing
