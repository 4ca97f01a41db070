#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kelvora/api/kelvora.h"

namespace {

TEST(BodyNames, ShortEnglishNamesWithinTheBuffer) {
  const char* kExpected[] = {"Sun",       "Moon",      "Mercury",   "Venus",     "Mars",     "Jupiter",
                             "Saturn",    "Uranus",    "Neptune",   "Pluto",     "Chiron",   "True Node",
                             "Mean Apog", "Osc. Apog", "Mean Node", "Mean Peri", "Osc. Peri"};
  for (int body = -1; body <= 18; ++body) {
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    char* result = kvr_get_planet_name(body, buffer);
    EXPECT_EQ(result, buffer);
    const void* nul = std::memchr(buffer, '\0', 20);
    ASSERT_NE(nul, nullptr) << body;
    EXPECT_EQ(std::string(buffer, 40).substr(20), std::string(20, '#')) << body;
    const std::string name(buffer);
    EXPECT_LE(name.size(), 9u);
    EXPECT_EQ(name, body >= 0 && body <= 16 ? kExpected[body] : "?") << body;
  }
}

}  // namespace
