// af_calibration [--charts N] [--seed S] [--data FOLDER] [--tables FOLDER] [--out FILE]
// Runs the calibration study and writes its report (to standard output
// when no file is given); the run time goes to the error output.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/ephemeris/kelvora_binding.h"
#include "platform/textfile/textfile.h"
#include "tools/af_calibration/calibration.h"

namespace fs = std::filesystem;
using namespace zorvic;

namespace {

// FNV-1a of the table's bytes, so the report names the table it measured.
std::string TableName(const fs::path& file) {
  std::string bytes;
  if (!ReadBytes(file.string(), bytes, Links::kFollowed).ok()) return file.filename().string() + " (missing)";
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[64];
  std::snprintf(text, sizeof text, "af.txt, FNV-1a %016llx", static_cast<unsigned long long>(hash));
  return text;
}

int Usage() {
  std::cerr << "usage: af_calibration [--charts N] [--seed S] [--data FOLDER] [--tables FOLDER] [--out FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  af_calibration::StudySettings settings;
  settings.data_folder = AF_CALIBRATION_DATA;
  std::string out_file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--charts") {
      settings.charts = std::atoi(value.c_str());
    } else if (arg == "--seed") {
      settings.seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (arg == "--data") {
      settings.data_folder = value;
    } else if (arg == "--tables") {
      settings.candidate_folder = value;
    } else if (arg == "--out") {
      out_file = value;
    } else {
      return Usage();
    }
  }
  if (settings.charts < 1) return Usage();
  if (!settings.candidate_folder.empty() && !fs::is_directory(settings.candidate_folder)) {
    std::cerr << "af_calibration: no folder " << settings.candidate_folder.string() << "\n";
    return 2;
  }

  // Per-user settings and the charts' folders in a folder of the run's own.
  std::string pattern = (fs::temp_directory_path() / "af-calibration-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "af_calibration: no temporary folder\n";
    return 1;
  }
  const fs::path work = pattern;
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  settings.work_folder = work / "charts";
  settings.data_folder = fs::absolute(settings.data_folder);
  if (!settings.candidate_folder.empty()) settings.candidate_folder = fs::absolute(settings.candidate_folder);

  // The windows' complaints of the offscreen platform, once per chart.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  kvr::Library library(KELVORA_LIBRARY_PATH, [](const std::string& m) {
    std::cerr << "af_calibration: " << m << "\n";
    std::exit(1);
  });

  const auto start = std::chrono::steady_clock::now();
  const af_calibration::StudyResult result = af_calibration::RunStudy(settings, library, &std::cerr);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string report = af_calibration::Report(
      settings, result,
      TableName(!settings.candidate_folder.empty() && fs::exists(settings.candidate_folder / "af.txt")
                    ? settings.candidate_folder / "af.txt"
                    : settings.data_folder / "af.txt"));
  fs::remove_all(work);

  if (out_file.empty()) {
    std::cout << report;
  } else {
    std::ofstream file(out_file, std::ios::binary);
    file << report;
    if (!file.flush()) {
      std::cerr << "af_calibration: cannot write " << out_file << "\n";
      return 1;
    }
  }
  std::fprintf(stderr, "af_calibration: %d charts in %.1f s\n", result.charts, seconds);
  return 0;
}
