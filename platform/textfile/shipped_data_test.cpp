#include "platform/textfile/shipped_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/textfile/test_folder.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path) { std::ofstream(path) << "1\r\n"; }

// The working folder and the program folder of one case, the working folder
// entered for as long as the case runs.
struct Folders {
  Folders() : saved(fs::current_path()) {
    fs::create_directory(work.path() / "work");
    fs::create_directories(program.path() / "data");
    fs::current_path(work.path() / "work");
  }
  ~Folders() { fs::current_path(saved); }
  fs::path Work(const std::string& name) const { return work.path() / "work" / name; }
  fs::path Shipped(const std::string& name) const { return program.path() / "data" / name; }

  TestFolder work;
  TestFolder program;
  fs::path saved;
};

TEST(ShippedData, WorkingFolderFirstThenTheDataFolderBesideThePrograms) {
  const struct {
    const char* in_work;     // file present in the working folder ("" none)
    const char* in_shipped;  // file present in <program>/data ("" none)
    const char* asked;
    bool from_work;
    const char* found;
    // clang-format off
  } cases[] = {
      {"", "af.txt", "af.txt", false, "af.txt"},
      {"af.txt", "af.txt", "af.txt", true, "af.txt"},
      {"AF.TXT", "af.txt", "af.txt", true, "AF.TXT"},
      {"", "Chiron.TXT", "chiron.txt", false, "Chiron.TXT"},
      {"", "", "Chiron.txt", false, "chiron.txt"},  // nowhere: the data folder's lower-case name
  };
  // clang-format on
  for (const auto& c : cases) {
    Folders f;
    if (*c.in_work) Touch(f.Work(c.in_work));
    if (*c.in_shipped) Touch(f.Shipped(c.in_shipped));
    const fs::path found = ShippedDataPath(c.asked, f.program.path());
    const fs::path expected = c.from_work ? fs::path(c.found) : f.Shipped(c.found);
    EXPECT_EQ(found, expected) << c.asked << " with " << c.in_work << " / " << c.in_shipped;
  }
}

TEST(ShippedData, AFolderOfThatNameInTheWorkingFolderIsNoDataFile) {
  Folders f;
  fs::create_directory(f.Work("af.txt"));
  Touch(f.Shipped("af.txt"));
  EXPECT_EQ(ShippedDataPath("af.txt", f.program.path()), f.Shipped("af.txt"));
}

}  // namespace
}  // namespace zorvic
