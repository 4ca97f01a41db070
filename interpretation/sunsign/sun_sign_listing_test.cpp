// Every row of the sign tables, printed back in the notation of a rule
// table, against a listing cut independently from the source rows.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "interpretation/sunsign/sun_sign_tables.h"

namespace zorvic {
namespace {

const char* const kSignNames[] = {"",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
                                  "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

std::string GateText(const Gate& gate) {
  std::string text;
  const auto word = [&](const char* w) { text += (text.empty() ? "" : " ") + std::string(w); };
  if (gate.reports == Gate::kFull) word("Full");
  if (gate.sexes == Gate::kMale) word("Male");
  if (gate.sexes == Gate::kFemale) word("Female");
  return text;
}

std::string TestText(const RuleRow& row) {
  const std::string terms = TermsText(row.terms);
  if (row.gate.after.IsRule()) {
    const std::string outer = std::to_string(row.gate.after.number);
    return terms.empty() ? "as rule " + outer : "rule " + outer + "'s test and " + terms;
  }
  return terms.empty() ? "(always)" : terms;
}

std::string ChapterText(Chapter chapter) {
  return chapter == Chapter::Statist ? "S" : std::to_string(ChapterNumber(chapter));
}

std::string Listing() {
  std::string out;
  for (int sign = 1; sign <= 12; ++sign) {
    out += "# " + std::string(kSignNames[sign]) + "\n";
    for (const RuleRow& row : SunSignRows(sign)) {
      const std::string text = "\"" + std::string(row.text) + "\"";
      const std::string number = std::to_string(row.number.number);
      switch (row.number.block) {
        case 'A': out += "Heading: " + text + "\n"; break;
        case 'B':
        case 'D': out += "| " + number + " | " + text + " |\n"; break;
        case 'C': out += "Opening: " + text + "\n"; break;
        default:
          if (row.step) break;
          out += "| " + number + " | " + GateText(row.gate) + " | " + TestText(row) + " | " + ChapterText(row.chapter) +
                 " | " + text + " |\n";
      }
    }
  }
  return out;
}

std::string ReadGolden() {
  std::ifstream in(SUNSIGN_TESTDATA "/sun_sign_listing.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SunSignListingTest, EveryRowReadsBackAsItsTableStatesIt) {
  const std::string golden = ReadGolden();
  ASSERT_FALSE(golden.empty());
  std::istringstream want(golden), got(Listing());
  std::string w, g;
  int line = 0;
  while (true) {
    const bool more_w = static_cast<bool>(std::getline(want, w));
    const bool more_g = static_cast<bool>(std::getline(got, g));
    ++line;
    if (!more_w && !more_g) break;
    ASSERT_EQ(more_w, more_g) << "line " << line << (more_w ? " missing: " + w : " extra: " + g);
    EXPECT_EQ(g, w) << "line " << line;
  }
}

}  // namespace
}  // namespace zorvic
