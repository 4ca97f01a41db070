#pragma once
// For tests of the programs: the lines of the files a program wrote.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/textfile/cp1251.h"

namespace zorvic::testing {

using WrittenLines = std::map<std::string, std::vector<std::string>>;

// Each file of `folder` that `keep` takes, by name, as its lines (cp1251,
// each ending in CR LF); the names of files ending in part of a line go to
// `torn`.
inline WrittenLines ReadWrittenLines(const std::filesystem::path& folder,
                                     const std::function<bool(const std::filesystem::path&)>& keep,
                                     std::vector<std::string>& torn) {
  WrittenLines written;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    if (!keep(entry.path())) continue;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = FromCp1251(bytes.str());
    std::vector<std::string>& lines = written[name];
    for (size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    if (!text.empty()) torn.push_back(name);
  }
  return written;
}

}  // namespace zorvic::testing
