#include "platform/numtext/plain_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/numtext/numtext.h"

namespace zorvic {
namespace {

TEST(PlainNumberReading, TakesPlainDecimalNotationOnly) {
  const std::string huge(400, '9');
  const std::string megabyte_of_digits(1 << 20, '7');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const struct {
    std::string text;
    std::optional<double> value;
    // clang-format off
  } cases[] = {
      {"12", 12}, {"-3", -3}, {"123.4567", 123.4567}, {".5", 0.5}, {"-.5", -0.5}, {"5.", 5}, {"0", 0},
      {"007", 7}, {"-0", 0}, {"359.99", 359.99},
      {tiny, 0},
      {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"-.", std::nullopt},
      {"2 91", std::nullopt}, {" 12", std::nullopt}, {"12 ", std::nullopt}, {"12\r", std::nullopt},
      {"\t12", std::nullopt}, {"+5", std::nullopt}, {"--3", std::nullopt}, {"1-", std::nullopt},
      {"1e5", std::nullopt}, {"1E5", std::nullopt}, {"1e400", std::nullopt}, {"inf", std::nullopt},
      {"-inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt}, {"12,5", std::nullopt},
      {"1.2.3", std::nullopt}, {"\"12\"", std::nullopt},
      {huge, std::nullopt}, {"-" + huge, std::nullopt}, {megabyte_of_digits, std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text.substr(0, 40) + "\"");
    const std::optional<double> read = TryReadStrictPlainNumber(c.text);
    EXPECT_EQ(read, c.value);
    if (read && *read == 0) EXPECT_FALSE(std::signbit(*read));
  }
}

TEST(PlainNumberReading, ReadsBackEveryValueThePlainFormWrites) {
  const double values[] = {0.1,
                           -3,
                           23.0694429166667,
                           1e-320,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min()};
  for (double value : values) EXPECT_EQ(TryReadStrictPlainNumber(PlainNumber(value)), value) << value;
  EXPECT_EQ(float(TryReadStrictPlainNumber(PlainNumber(213.981f)).value_or(0)), 213.981f);
}

}  // namespace
}  // namespace zorvic
