#include "interpretation/patterns/few_aspect_rules.h"

#include <gtest/gtest.h>

#include "interpretation/patterns/body_rule_cases.h"

namespace zorvic::patterns {
namespace {

using testing::Case;
using testing::ExpectCases;

// Each rule just past its bounds, and at one bound (strict tests: the rule
// stays silent); the other rules of the routine as that chart makes them.

// clang-format off
TEST(FewAspectRulesTest, LuminariesAbove) {
  const Case cases[] = {
      {"", "1@1", ""},
      {"A:Rara=50 A:Sun=49.5 A:Ketu=10 A:Rahu=9.5", "1@1 2@1", ""},
      {"A:Rara=50 A:Sun=50 A:Ketu=10 A:Rahu=9.5", "1@1", ""},
      {"A:Rara=50 A:Sun=49.5 A:Ketu=10 A:Rahu=10", "1@1", ""},
  };
  ExpectCases(RuleLuminariesAbove, LuminariesAboveRules(), cases);
}

TEST(FewAspectRulesTest, Sun) {
  const Case cases[] = {
      {"", "6@9", "="},
      {"A:Sun=85.5 K:Jup=5.5", "3@1 6@9", "="},
      {"A:Sun=85 K:Jup=5.5", "6@9", "="},
      {"A:Sun=85.5 K:Jup=5", "6@9", "="},
      {"M:Ven=DOB A:Sun=90.5 K:Jup=5.5 A:Ura=50.5 A:Nep=50.5 K:Nep=1.5", "3@1 4@1 6@9", "="},
      {"M:Ven=DOB A:Sun=90.5 K:Jup=5.5 A:Ura=50.5 A:Nep=50.5 K:Nep=1", "3@1 6@9", "="},
      {"M:Ven=DOB A:Sun=90 K:Jup=5.5 A:Ura=50.5 A:Nep=50.5 K:Nep=1.5", "3@1 6@9", "="},
      {"M:Plu=POR M:Mars=POR M:Sun=POR C:Plu=1 C:Ven=0.5", "5@1 6@9", "="},
      {"M:Plu=POR M:Mars=POR M:Sun=POR C:Plu=0.5 C:Ven=0.5", "6@9", "="},
      {"M:Plu=POR M:Mars=DOB M:Sun=POR C:Plu=1 C:Ven=0.5", "6@9", "="},
      {"A:Sun=90.5 K:Jup=5.5 A:Plu=65.5 C:Plu=9.5 K:Nep=5.5", "3@1 6@9 7@10", "="},
      {"A:Sun=90.5 K:Jup=5.5 A:Plu=65 C:Plu=9.5 K:Nep=5.5", "3@1 6@9", "="},
      {"A:Sun=90.5 K:Jup=5.5 A:Plu=65.5 C:Plu=9 K:Nep=5.5", "3@1 6@9", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=0.5 K:Sat=-0.5", "6@9 8@1", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=0.5 K:Sat=0", "6@9", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=1 K:Sat=-0.5", "6@9", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=0.5 K:Sat=-0.5 U:Ven=13.5 K:Ven=-3.5", "6@9 8@1 9@5", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=0.5 K:Sat=-0.5 U:Ven=13.5 K:Ven=-3", "6@9 8@1", "="},
      {"M:Sun=POR M:Lil=POR U:Sat=1 F:Jup=0.5 K:Sat=-0.5 U:Ven=13 K:Ven=-3.5", "6@9 8@1", "="},
      // Rule 9 only after rule 8.
      {"U:Ven=13.5 K:Ven=-3.5", "6@9", "="},
  };
  ExpectCases(RuleFewAspectsSun, FewAspectsSunRules(), cases);
}

TEST(FewAspectRulesTest, Rara) {
  const Case cases[] = {
      {"", "", ""},
      {"U:Sat=1 C:Sat=1", "10@4", ""},
      {"A:Rara=44.5 U:Sat=1 C:Sat=1", "10@4", ""},
      {"A:Rara=45 U:Sat=1 C:Sat=1", "", ""},
      {"U:Sat=1 F:Ven=1 C:Sat=1", "", ""},
      {"A:Rara=50 U:Sat=2.5 C:Sat=1", "11@4", ""},
      {"A:Rara=50 U:Sat=2 C:Sat=1", "", ""},
      {"A:Rara=50 U:Sat=2.5 C:Sat=1 C:Ven=1", "", ""},
      {"A:Rara=50 U:Sat=5.5 C:Sat=1 C:Jup=0.5 UC:Sat=3.5", "11@4 12@4", ""},
      {"A:Rara=50 U:Sat=5.5 C:Sat=1 C:Jup=0.5 UC:Sat=3", "11@4", ""},
      {"A:Rara=50 U:Sat=5 C:Sat=1 C:Jup=0.5 UC:Sat=3.5", "11@4", ""},
      // The step that writes nothing, and its two rules each on its own test.
      {"Earth=3 Fire=2 A:Sat=10 A:Jup=9.5 C:Sat=1 C:Mars=0.5 Air=2.5 Water=2.5 A:Lil=1 A:Sel=0.5", "14@2", ""},
      {"Earth=3 Fire=2 A:Sat=10 A:Jup=9.5 C:Sat=1 C:Mars=1 Air=2.5 Water=2.5 A:Lil=1 A:Sel=0.5", "", ""},
      {"Earth=3 Fire=3 A:Sat=10 A:Jup=9.5 C:Sat=1 C:Mars=0.5 Air=2.5 Water=2.5 A:Lil=1 A:Sel=0.5", "", ""},
      {"Earth=3 Fire=2 A:Sat=10 A:Jup=9.5 C:Sat=1 C:Mars=0.5 Air=2.5 Water=3 A:Lil=1 A:Sel=0.5", "", ""},
      {"A:Rara=50 Earth=3 Fire=2 A:Sat=80.5 A:Jup=9.5 C:Sat=1 C:Mars=0.5 M:Rara=DOB U:Sat=1 F:Jup=0.5", "15@2", ""},
      {"A:Rara=50 Earth=3 Fire=2 A:Sat=80 A:Jup=9.5 C:Sat=1 C:Mars=0.5 M:Rara=DOB U:Sat=1 F:Jup=0.5", "", ""},
      {"A:Rara=50 Earth=3 Fire=2 A:Sat=80.5 A:Jup=9.5 C:Sat=1 C:Mars=0.5 M:Rara=DOB U:Sat=1 F:Jup=0.5 A:Lil=1", "14@2 15@2", ""},
      {"A:Rara=50 A:Sat=80.5 M:Rara=DOB U:Sat=1 F:Jup=0.5 A:Lil=1 Earth=3", "", ""},
      // Without rule 10's gate the same chart writes rule 10 besides.
      {"Earth=3 Fire=2 A:Sat=80.5 A:Jup=9.5 C:Sat=1 C:Mars=0.5 M:Rara=DOB U:Sat=1 F:Jup=0.5", "10@4 15@2", ""},
      {"A:Rara=85.5 A:Nep=65.5", "16@4", ""},
      {"A:Rara=85 A:Nep=65.5", "", ""},
      {"A:Rara=85.5 A:Nep=65", "", ""},
      {"A:Rara=85.5 A:Nep=65.5 M:Rara=POR", "16@4 17@4", ""},
      {"M:Rara=POR", "", ""},
  };
  ExpectCases(RuleFewAspectsRara, FewAspectsRaraRules(), cases);
}

TEST(FewAspectRulesTest, Mercury) {
  const Case cases[] = {
      {"", "23@3", ""},
      {"M:Mer=DOB A:Mer=70.5 A:Ura=50.5 F:Mer=6.5 F:Ura=7.5", "18@3 23@3", ""},
      {"M:Mer=DOB A:Mer=70.5 A:Ura=50.5 F:Mer=6.5 F:Ura=7", "23@3", ""},
      {"M:Mer=DOB A:Mer=70 A:Ura=50.5 F:Mer=6.5 F:Ura=7.5", "23@3", ""},
      {"C:Sat=1 C:Mer=0 A:Sat=2 A:Jup=1 A:Mer=1 C:Ven=0.5 K:Sat=2 K:Mer=1 K:Ven=1.5", "19@3 23@3", ""},
      {"C:Sat=1 C:Mer=0 A:Sat=2 A:Jup=1 A:Mer=1 C:Ven=0.5 K:Sat=2 K:Mer=1 K:Ven=2", "23@3", ""},
      {"C:Sat=1 C:Mer=0 A:Sat=2 A:Jup=1 A:Mer=2 C:Ven=0.5 K:Sat=2 K:Mer=1 K:Ven=1.5", "23@3", ""},
      {"U:Rara=7.5 U:Nep=6.5 U:Mer=8.5 K:Mer=-0.5 C:Mer=-0.5", "20@3 23@3", ""},
      {"U:Rara=7.5 U:Nep=6.5 U:Mer=8 K:Mer=-0.5 C:Mer=-0.5", "23@3", ""},
      {"U:Rara=7.5 U:Nep=6 U:Mer=8.5 K:Mer=-0.5 C:Mer=-0.5", "23@3", ""},
      {"M:Mer=DOB F:Mer=9.5 C:Mer=1 C:Sat=0.5 A:Mer=99.5", "21@3 23@3", ""},
      {"M:Mer=DOB F:Mer=9.5 C:Mer=1 C:Sat=0.5 A:Mer=99", "23@3", ""},
      {"M:Mer=DOB F:Mer=9 C:Mer=1 C:Sat=0.5 A:Mer=99.5", "23@3", ""},
      {"Earth=2 Water=2 Air=1.5", "22@3 23@3", ""},
      {"Earth=2 Water=2 Air=2", "23@3", ""},
  };
  ExpectCases(RuleFewAspectsMercury, FewAspectsMercuryRules(), cases);
}

TEST(FewAspectRulesTest, Venus) {
  const Case cases[] = {
      {"", "", ""},
      {"M:Sun=DOB K:Sel=1 K:Lil=0.5 K:Nep=4.5 A:Ven=80.5 A:Sun=90.5", "24@7", ""},
      {"M:Sun=DOB K:Sel=1 K:Lil=0.5 K:Nep=4 A:Ven=80.5 A:Sun=90.5", "", ""},
      {"M:Sun=DOB K:Sel=1 K:Lil=1 K:Nep=4.5 A:Ven=80.5 A:Sun=90.5", "", ""},
      {"C:Ven=-0.5 A:Ven=65.5", "25@5", ""},
      {"C:Ven=0 A:Ven=65.5", "", ""},
      {"C:Ven=-0.5 A:Ven=65", "", ""},
      // The Sun in Leo, or Pluto and Mars strong.
      {"L:Sun=120", "26@7", ""},
      {"L:Sun=149.99", "26@7", ""},
      {"L:Sun=119.99", "", ""},
      {"L:Sun=150", "", ""},
      {"A:Plu=55.5 A:Mars=60.5 C:Mars=1 C:Ven=0.5", "26@7", ""},
      {"A:Plu=55.5 A:Mars=60 C:Mars=1 C:Ven=0.5", "", ""},
      {"A:Plu=55 A:Mars=60.5 C:Mars=1 C:Ven=0.5", "", ""},
      {"K:Nep=5.5 C:Ven=8.5 A:Ven=75.5 C:Nep=9.5", "27@5", ""},
      {"K:Nep=5.5 C:Ven=8.5 A:Ven=75.5 C:Nep=9", "", ""},
      {"K:Nep=5 C:Ven=8.5 A:Ven=75.5 C:Nep=9.5", "", ""},
      {"M:Nep=DOB A:Nep=65.5 C:Nep=15.5 C:Ven=15.5 A:Ven=99.5", "28@5", ""},
      {"M:Nep=DOB A:Nep=65.5 C:Nep=15.5 C:Ven=15.5 A:Ven=99", "", ""},
      {"M:Nep=DOB A:Nep=65.5 C:Nep=15 C:Ven=15.5 A:Ven=99.5", "", ""},
      {"M:Rara=POR A:Rara=49.5", "29@5", ""},
      {"M:Rara=POR A:Rara=50", "", ""},
  };
  ExpectCases(RuleFewAspectsVenus, FewAspectsVenusRules(), cases);
}

TEST(FewAspectRulesTest, Mars) {
  const Case cases[] = {
      {"", "", "="},
      {"M:Plu=DOB M:Mer=DOB C:Mars=6.5 C:Plu=7.5 C:Ven=1 C:Sat=0.5", "30@5", "="},
      {"M:Plu=DOB M:Mer=DOB C:Mars=6.5 C:Plu=7 C:Ven=1 C:Sat=0.5", "", "="},
      {"M:Plu=DOB M:Mer=DOB C:Mars=6 C:Plu=7.5 C:Ven=1 C:Sat=0.5", "", "="},
      {"M:Sat=POR A:Mars=39.5 C:Mars=-0.5 A:Plu=44.5 C:Plu=-0.5", "31@1", "="},
      {"M:Sat=POR A:Mars=40 C:Mars=-0.5 A:Plu=44.5 C:Plu=-0.5", "", "="},
      {"M:Sat=POR A:Mars=39.5 C:Mars=-0.5 A:Plu=45 C:Plu=-0.5", "", "="},
      {"A:Mars=70.5 U:Sat=8.5 C:Plu=9.5 U:Plu=13.5", "32@1", "="},
      {"A:Mars=70.5 U:Sat=8.5 C:Plu=9.5 U:Plu=13", "", "="},
      {"A:Mars=70 U:Sat=8.5 C:Plu=9.5 U:Plu=13.5", "", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5", "33@5", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9", "", "="},
      {"K:Mars=0 A:Mars=50.5 U:Plu=9.5", "", "="},
      // Rule 34 under rule 33, with Mars in Taurus.
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5 M:Sat=POR M:Mer=POR M:Jup=POR L:Mars=30 Fire=1 C:Mars=-0.5 K:Sat=-0.5", "33@5 34@2", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5 M:Sat=POR M:Mer=POR M:Jup=POR L:Mars=59.99 Fire=1 C:Mars=-0.5 K:Sat=-0.5", "33@5 34@2", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5 M:Sat=POR M:Mer=POR M:Jup=POR L:Mars=29.99 Fire=1 C:Mars=-0.5 K:Sat=-0.5", "33@5", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5 M:Sat=POR M:Mer=POR M:Jup=POR L:Mars=30 Fire=0 C:Mars=-0.5 K:Sat=-0.5", "33@5", "="},
      {"K:Mars=-0.5 A:Mars=50.5 U:Plu=9 M:Sat=POR M:Mer=POR M:Jup=POR L:Mars=30 Fire=1 C:Mars=-0.5 K:Sat=-0.5", "", "="},
      // Rule 35 whether or not rule 33 fired.
      {"L:Mars=120 K:Plu=-0.5", "35@10", "="},
      {"L:Mars=120 K:Plu=-0.5 K:Mars=-0.5 A:Mars=50.5 U:Plu=9.5", "33@5 35@10", "="},
      {"L:Mars=120 K:Plu=0", "", "="},
      {"L:Mars=150 K:Plu=-0.5", "", "="},
  };
  ExpectCases(RuleFewAspectsMars, FewAspectsMarsRules(), cases);
}

TEST(FewAspectRulesTest, Jupiter) {
  const Case cases[] = {
      {"", "37@9", "="},
      {"A:Jup=55.5 A:Mer=60.5 C:Jup=9.5", "36@9", "="},
      {"A:Jup=55 A:Mer=60.5 C:Jup=9.5", "", "="},
      {"A:Jup=55.5 A:Mer=60.5 C:Jup=9", "", "="},
      {"A:Jup=64.5 A:Rahu=11.5 C:Jup=4.5", "37@9", "="},
      {"A:Jup=65 A:Rahu=11.5 C:Jup=4.5", "", "="},
      {"A:Jup=64.5 A:Rahu=12 C:Jup=4.5", "", "="},
      {"A:Jup=64.5 A:Rahu=11.5 C:Jup=5", "", "="},
      {"C:Nep=0.5 C:Jup=0.5 A:Ura=45.5 A:Nep=45.5", "37@9 38@9", "="},
      {"C:Nep=0.5 C:Jup=0.5 A:Ura=45.5 A:Nep=45", "37@9", "="},
      {"C:Nep=0 C:Jup=0.5 A:Ura=45.5 A:Nep=45.5", "37@9", "="},
      {"C:Nep=2.5 C:Jup=9.5 A:Ura=45.5 A:Nep=40.5", "39@9", "="},
      {"C:Nep=2.5 C:Jup=9.5 A:Ura=45.5 A:Nep=40", "", "="},
      {"C:Nep=2 C:Jup=9.5 A:Ura=45.5 A:Nep=40.5", "", "="},
      // Both sentences of rule 40, and neither without its test.
      {"C:Nep=3.5 C:Jup=9.5 A:Nep=35.5 K:Jup=5.5", "40@4,9", "="},
      {"C:Nep=3.5 C:Jup=9.5 A:Nep=35.5 K:Jup=5", "", "="},
      {"C:Nep=3.5 C:Jup=9.5 A:Nep=35 K:Jup=5.5", "", "="},
  };
  ExpectCases(RuleFewAspectsJupiter, FewAspectsJupiterRules(), cases);
}

TEST(FewAspectRulesTest, Saturn) {
  const Case cases[] = {
      {"", "", ""},
      {"M:Mer=POR M:Rara=POR A:Nep=1 A:Sat=0.5 U:Nep=9.5 K:Nep=-0.5 U:Rara=1 F:Sat=0.5", "41@12", ""},
      {"M:Mer=POR M:Rara=POR A:Nep=1 A:Sat=0.5 U:Nep=9 K:Nep=-0.5 U:Rara=1 F:Sat=0.5", "", ""},
      {"M:Mer=POR M:Rara=POR A:Nep=1 A:Sat=0.5 U:Nep=9.5 K:Nep=-0.5 U:Rara=1 F:Sat=1", "", ""},
      {"A:Sun=1 A:Sat=0.5 C:Ura=1 C:Sat=0.5 Fire=1 Earth=0.5", "42@1,4", ""},
      {"A:Sun=1 A:Sat=0.5 C:Ura=1 C:Sat=0.5 Fire=1 Earth=1", "", ""},
      {"A:Sun=1 A:Sat=1 C:Ura=1 C:Sat=0.5 Fire=1 Earth=0.5", "", ""},
      {"M:Mer=POR M:Rara=POR U:Mars=13.5 C:Mars=-0.5 A:Mars=1 A:Sat=0.5", "43@1", ""},
      {"M:Mer=POR M:Rara=POR U:Mars=13.5 C:Mars=0 A:Mars=1 A:Sat=0.5", "", ""},
      {"M:Mer=POR M:Rara=POR U:Mars=13 C:Mars=-0.5 A:Mars=1 A:Sat=0.5", "", ""},
      {"M:Plu=DOB K:Mer=3.5 K:Jup=6.5 K:Plu=3.5", "44@10,3", ""},
      {"M:Plu=DOB K:Mer=3.5 K:Jup=6 K:Plu=3.5", "", ""},
      {"M:Plu=DOB K:Mer=3 K:Jup=6.5 K:Plu=3.5", "", ""},
  };
  ExpectCases(RuleFewAspectsSaturn, FewAspectsSaturnRules(), cases);
}

TEST(FewAspectRulesTest, Uranus) {
  const Case cases[] = {
      {"", "", "="},
      // Uranus above Saturn's unset score: rule 50 besides.
      {"M:Jup=POR K:Jup=-0.5 A:Ura=39.5 K:Nep=-0.5 Earth=1 Fire=0.5", "45@9 50@8", "="},
      {"M:Jup=POR K:Jup=-0.5 A:Ura=40 K:Nep=-0.5 Earth=1 Fire=0.5", "50@8", "="},
      {"M:Jup=POR K:Jup=-0.5 A:Ura=39.5 K:Nep=-0.5 Earth=1 Fire=1", "50@8", "="},
      {"M:Jup=POR K:Sat=3.5 C:Sat=1 C:Mer=0.5 C:Jup=0.5", "46@11", "="},
      {"M:Jup=POR K:Sat=3 C:Sat=1 C:Mer=0.5 C:Jup=0.5", "", "="},
      {"M:Jup=POR K:Sat=3.5 C:Sat=1 C:Mer=0.5 C:Jup=1", "", "="},
      {"K:Ura=3.5 K:Jup=2.5 A:Ura=55.5 F:Mer=8.5", "47@11", "="},
      {"K:Ura=3.5 K:Jup=2.5 A:Ura=55.5 F:Mer=8", "", "="},
      {"K:Ura=3.5 K:Jup=2 A:Ura=55.5 F:Mer=8.5", "", "="},
      // Saturn's karmic score beyond 6 either way.
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17.5 F:Jup=6.5 A:Mer=90.5 F:Chi=8.5 K:Sat=6.5 A:Ura=65.5", "48@11", "="},
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17.5 F:Jup=6.5 A:Mer=90.5 F:Chi=8.5 K:Sat=-6.5 A:Ura=65.5", "48@11", "="},
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17.5 F:Jup=6.5 A:Mer=90.5 F:Chi=8.5 K:Sat=6 A:Ura=65.5", "", "="},
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17.5 F:Jup=6.5 A:Mer=90.5 F:Chi=8.5 K:Sat=-6 A:Ura=65.5", "", "="},
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17.5 F:Jup=6.5 A:Mer=90.5 F:Chi=9 K:Sat=6.5 A:Ura=65.5", "", "="},
      {"M:Mer=DOB A:Sun=80.5 F:Nep=17 F:Jup=6.5 A:Mer=90.5 F:Chi=8.5 K:Sat=6.5 A:Ura=65.5", "", "="},
      {"A:Nep=65.5 A:Sat=1 K:Ura=2.5 A:Ura=55.5 C:Nep=20.5", "49@12", "="},
      {"A:Nep=65.5 A:Sat=1 K:Ura=2.5 A:Ura=55.5 C:Nep=20", "", "="},
      {"A:Nep=65 A:Sat=1 K:Ura=2.5 A:Ura=55.5 C:Nep=20.5", "", "="},
      {"U:Jup=1 K:Jup=0.5 A:Ura=1 A:Sat=0.5", "50@8", "="},
      {"U:Jup=0.5 K:Jup=0.5 A:Ura=1 A:Sat=0.5", "", "="},
      {"U:Jup=1 K:Jup=0.5 A:Ura=1 A:Sat=1", "", "="},
  };
  ExpectCases(RuleFewAspectsUranus, FewAspectsUranusRules(), cases);
}

TEST(FewAspectRulesTest, Neptune) {
  const Case cases[] = {
      // No major aspect of Neptune at all: rule 56.
      {"", "56@12", "="},
      {"Ma:Nep=0.5", "56@12", "="},
      {"Ma:Nep=1", "", "="},
      {"Ma:Nep=1 A:Nep=60.5 K:Nep=2.5 K:Sel=1 K:Lil=0.5 C:Nep=15.5", "51@12", "="},
      {"Ma:Nep=1 A:Nep=60.5 K:Nep=2.5 K:Sel=1 K:Lil=0.5 C:Nep=15", "", "="},
      {"Ma:Nep=1 A:Nep=60.5 K:Nep=2 K:Sel=1 K:Lil=0.5 C:Nep=15.5", "", "="},
      {"Ma:Nep=1 U:Ven=8.5 A:Nep=55.5 K:Nep=2.5 K:Sel=1 K:Lil=0.5 C:Nep=0.5", "52@4", "="},
      {"Ma:Nep=1 U:Ven=8.5 A:Nep=55.5 K:Nep=2.5 K:Sel=1 K:Lil=0.5 C:Nep=0", "", "="},
      {"Ma:Nep=1 U:Ven=8 A:Nep=55.5 K:Nep=2.5 K:Sel=1 K:Lil=0.5 C:Nep=0.5", "", "="},
      {"Ma:Nep=1 A:Nep=50.5 K:Sel=0.5 K:Lil=1 U:Ven=7.5", "53@4", "="},
      {"Ma:Nep=1 A:Nep=50 K:Sel=0.5 K:Lil=1 U:Ven=7.5", "", "="},
      {"Ma:Nep=1 A:Nep=50.5 K:Sel=1 K:Lil=1 U:Ven=7.5", "", "="},
      {"Ma:Nep=1 U:Sat=8.5 F:Ven=0.5 A:Nep=55.5", "54@12", "="},
      {"Ma:Nep=1 U:Sat=8.5 F:Ven=1 A:Nep=55.5", "", "="},
      {"Ma:Nep=1 U:Sat=8 F:Ven=0.5 A:Nep=55.5", "", "="},
      {"Ma:Nep=1 M:Sat=DOB A:Nep=65.5 A:Sat=74.5", "55@12", "="},
      {"Ma:Nep=1 M:Sat=DOB A:Nep=65.5 A:Sat=74", "", "="},
      {"Ma:Nep=1 M:Sat=DOB A:Nep=65 A:Sat=74.5", "", "="},
      // Neptune's karmic score beyond 3 either way.
      {"Ma:Nep=1 A:Nep=55.5 K:Nep=3.5 A:Ura=50.5", "57@12", "="},
      {"Ma:Nep=1 A:Nep=55.5 K:Nep=-3.5 A:Ura=50.5", "57@12", "="},
      {"Ma:Nep=1 A:Nep=55.5 K:Nep=3 A:Ura=50.5", "", "="},
      {"Ma:Nep=1 A:Nep=55.5 K:Nep=-3 A:Ura=50.5", "", "="},
      {"Ma:Nep=1 A:Nep=55.5 K:Nep=3.5 A:Ura=50", "", "="},
      {"Ma:Nep=1 A:Nep=60.5 C:Nep=9.5 K:Nep=4.5", "58@12", "="},
      {"Ma:Nep=1 A:Nep=60.5 C:Nep=9.5 K:Nep=4", "", "="},
      {"Ma:Nep=1 A:Nep=60.5 C:Nep=9 K:Nep=4.5", "", "="},
  };
  ExpectCases(RuleFewAspectsNeptune, FewAspectsNeptuneRules(), cases);
}

TEST(FewAspectRulesTest, Pluto) {
  const Case cases[] = {
      {"", "", "="},
      {"A:Sel=1 A:Lil=0.5 K:Sel=1 K:Lil=0.5 K:Nep=5.5 A:Ura=50.5 A:Nep=50.5", "59@12", "="},
      {"A:Sel=1 A:Lil=0.5 K:Sel=1 K:Lil=0.5 K:Nep=5.5 A:Ura=50.5 A:Nep=50", "", "="},
      {"A:Sel=1 A:Lil=0.5 K:Sel=1 K:Lil=0.5 K:Nep=5 A:Ura=50.5 A:Nep=50.5", "", "="},
      {"A:Sel=1 A:Lil=1 K:Sel=1 K:Lil=0.5 K:Nep=5.5 A:Ura=50.5 A:Nep=50.5", "", "="},
  };
  ExpectCases(RuleFewAspectsPluto, FewAspectsPlutoRules(), cases);
}
// clang-format on

}  // namespace
}  // namespace zorvic::patterns
