// The wait limit as this user's settings give it.

#include "app/batch_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings/settings.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(BatchSettingsTest, AStoredPositiveNumberOfSecondsIsTheWaitLimitElse120) {
  std::string pattern = (fs::temp_directory_path() / "zorvic-settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
  struct Case {
    std::optional<std::string> stored;
    std::chrono::milliseconds limit;
  };
  const Case cases[] = {{std::nullopt, 120s}, {"30", 30s}, {"2.5", 2500ms}, {"0", 120s}, {"-5", 120s}, {"soon", 120s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(none)"));
    if (c.stored) {
      ASSERT_TRUE(SaveSetting("zorvic", "Interpreters", "WaitSeconds", *c.stored));
    }
    EXPECT_EQ(UserBatchSettings().wait_limit, c.limit);
    EXPECT_TRUE(UserBatchSettings().program_folder.empty());  // beside the executable
  }
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace zorvic
