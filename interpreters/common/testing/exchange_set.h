#pragma once
// For tests of the interpreter programs: a complete set of exchange files as
// zorvic writes them, and a working folder for programs started from a test.

#include <filesystem>

#include "core/chart/testing/chart_fixture.h"
#include "core/exchange/exchange_file_writer.h"
#include "core/exchange/testing/exchange_fixture.h"
#include "platform/textfile/test_folder.h"

namespace zorvic::testing {

// The exchange files of a chart with every form of record, into `folder`.
inline bool WriteExchangeSet(const std::filesystem::path& folder) {
  ChartFixture main;
  FillExchangeFixture(main.state);
  return ExchangeFileWriter(main.state, main.view, folder).WriteExchangeFiles();
}

// A fresh folder that is the working folder while it lives; programs
// started meanwhile take it as theirs.
class WorkingFolder : public TestFolder {
 public:
  WorkingFolder() : saved_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
  ~WorkingFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

}  // namespace zorvic::testing
