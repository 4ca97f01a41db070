#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace zorvic {
namespace {

// Points the user's configuration folder at a fresh temporary folder.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvic-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    config_ = pattern;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  }
  void TearDown() override {
    if (oldConfig_.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    fs::remove_all(config_);
  }
  fs::path config_;
  std::string oldConfig_;
};

TEST_F(SettingsTest, ValuesComeBackAsStored) {
  // clang-format off
  const std::string values[] = {
      "1000", "-15", "", "  leading and trailing  ", "Для расчета", "a,b, c", "\"quoted\"",
      "@Variant(1)", "x=y;z#w", "[Section]", "back\\slash",
  };
  // clang-format on
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainLeft", value));
    EXPECT_EQ(GetSetting("zorvic", "Settings", "MainLeft", "default"), value);
  }
}

TEST_F(SettingsTest, DefaultWhereNothingIsStored) {
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainTop", "1000"), "1000");
  ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainWidth", "6000"));
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainTop", "1000"), "1000");
  EXPECT_EQ(GetSetting("zorvic", "Other", "MainWidth", "6500"), "6500");
  EXPECT_EQ(GetSetting("other", "Settings", "MainWidth", "6500"), "6500");
}

TEST_F(SettingsTest, KeysSectionsAndApplicationsAreKeptApart) {
  ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainLeft", "1"));
  ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainTop", "2"));
  ASSERT_TRUE(SaveSetting("zorvic", "Other", "MainLeft", "3"));
  ASSERT_TRUE(SaveSetting("other", "Settings", "MainLeft", "4"));
  ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainLeft", "5"));
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainLeft", ""), "5");
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainTop", ""), "2");
  EXPECT_EQ(GetSetting("zorvic", "Other", "MainLeft", ""), "3");
  EXPECT_EQ(GetSetting("other", "Settings", "MainLeft", ""), "4");
}

TEST_F(SettingsTest, FileIsAnIniInTheUserConfigurationFolder) {
  ASSERT_TRUE(SaveSetting("zorvic", "Settings", "MainHeight", "6400"));
  const fs::path file = config_ / "zorvic" / "zorvic.ini";
  ASSERT_TRUE(fs::exists(file));
  std::FILE* f = std::fopen(file.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char buffer[256] = {};
  std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  EXPECT_NE(std::string(buffer).find("[Settings]"), std::string::npos);
  EXPECT_NE(std::string(buffer).find("MainHeight=6400"), std::string::npos);
}

TEST_F(SettingsTest, HandEditedFileIsRead) {
  fs::create_directories(config_ / "zorvic");
  std::FILE* f = std::fopen((config_ / "zorvic" / "zorvic.ini").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("[Settings]\nMainLeft=1200\nMainTop=7,5\n", f);
  std::fclose(f);
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainLeft", "1000"), "1200");
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainTop", "1000"), "7,5");
}

TEST_F(SettingsTest, UnwritableFolderIsReported) {
  const fs::path blocker = config_ / "zorvic";
  std::FILE* f = std::fopen(blocker.c_str(), "w");  // a file where the folder should be
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_FALSE(SaveSetting("zorvic", "Settings", "MainLeft", "1"));
  EXPECT_EQ(GetSetting("zorvic", "Settings", "MainLeft", "1000"), "1000");
}

}  // namespace
}  // namespace zorvic
