// kentrel starts opvik from its own folder.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "interpreters/common/testing/exchange_set.h"
#include "platform/process/process.h"

namespace zorvic {
namespace {

TEST(KentrelTest, StartsOpvikBesideItself) {
  const char* bin = std::getenv("ZORVIC_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  ASSERT_TRUE(BecomeChildSubreaper());  // opvik is adopted here when kentrel ends
  testing::WorkingFolder folder;
  ASSERT_TRUE(testing::WriteExchangeSet(folder.path()));
  const StartResult kentrel = StartProgram(std::string(bin) + "/kentrel");
  ASSERT_TRUE(kentrel) << kentrel.error;

  std::vector<EndedProgram> ended;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ended.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    for (const EndedProgram& e : ReapEnded()) ended.push_back(e);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  ASSERT_EQ(ended.size(), 2u);  // kentrel and the opvik it started, in either order
  EXPECT_TRUE(ended[0].pid == kentrel.pid || ended[1].pid == kentrel.pid);
  for (const EndedProgram& e : ended) {
    EXPECT_EQ(e.signal, 0);
    EXPECT_EQ(e.exitCode, 0);
  }
}

}  // namespace
}  // namespace zorvic
