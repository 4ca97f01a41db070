#include "interpretation/patterns/dominant_rules.h"

#include <gtest/gtest.h>

#include "interpretation/patterns/body_rule_cases.h"

namespace zorvic::patterns {
namespace {

using testing::Case;
using testing::ExpectCases;

// Each rule just past its bounds, and at one bound (strict tests: the rule
// stays silent); the other rules of the routine as that chart makes them.
// Houses=0 puts cusp k at 30(k - 1), so house k holds signs' degrees
// 30(k - 1) up to 30k.

// clang-format off
TEST(DominantRulesTest, Mars) {
  const Case cases[] = {
      {"", "", ""},
      {"Z1=2 Z2=1 K:Plu=1 K:Sat=0.5", "1@1", ""},
      {"Z1=1 Z2=1 K:Plu=1 K:Sat=0.5", "", ""},
      {"A:Mars=80.5 K:Plu=1 K:Sat=0.5 Z1=2 Z2=1 C:Mars=1 C:Sat=0.5", "1@1 2@1", ""},
      {"A:Mars=80 K:Plu=1 K:Sat=0.5 Z1=2 Z2=1 C:Mars=1 C:Sat=0.5", "1@1", ""},
      {"M:Mars=DOB Z1=2 Z2=1 F:Jup=1 U:Sat=0.5 F:Plu=1 U:Mars=0.5", "3@1", ""},
      {"M:Mars=DOB Z1=2 Z2=1 F:Jup=1 U:Sat=0.5 F:Plu=0.5 U:Mars=0.5", "", ""},
      // Mars the anareta.
      {"Dom=5 Ana=5 M:Ura=POR K:Mars=-4.5 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18.5", "4@1", "="},
      {"Dom=5 Ana=7 M:Ura=POR K:Mars=-4.5 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18.5", "", "="},
      {"Dom=5 Ana=5 M:Ura=POR K:Mars=-4.5 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18", "", "="},
      {"Dom=5 Ana=5 M:Ura=POR K:Mars=-4 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18.5", "", "="},
      {"Dom=5 Ana=5 M:Ura=POR K:Mars=-4.5 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18.5 P:Jup=PAG A:Rara=60", "4@1 5@1", "="},
      {"Dom=5 Ana=5 M:Ura=POR K:Mars=-4.5 A:Plu=65.5 U:Mars=13.5 U:Plu=15.5 U:Sat=18.5 P:Jup=PAG A:Rara=65.5", "4@1", "="},
      {"P:Jup=PAG A:Plu=65.5", "", ""},
      {"U:Mars=13.5 Z1=2 Z2=1 U:Sat=13.5 M:Plu=POR", "6@8", "="},
      {"U:Mars=13.5 Z1=2 Z2=1 U:Sat=13 M:Plu=POR", "", "="},
      {"U:Mars=13 Z1=2 Z2=1 U:Sat=13.5 M:Plu=POR", "", "="},
      // Step A opens rules 7 to 9, for a man only.
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "7@1", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=2 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=5 U:Mars=18 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=0.5 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=6 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=8.5 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=8 U:Mer=13.5", "", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=13.5 U:Mer=13.5 U:Rara=9.5 M:Mer=POR M:Ura=POR K:Mer=-0.5", "7@1 8@1", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=13.5 U:Mer=13.5 U:Rara=9.5 M:Mer=POR M:Ura=POR K:Mer=0", "7@1", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=13.5 U:Mer=13.5 U:Rara=9.5 M:Mer=POR M:Ura=POR K:Mer=-0.5 U:Ven=13.5 U:Plu=13.5", "7@1 8@1 9@1", "="},
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=1 A:Plu=1 U:Sat=13.5 U:Mer=13.5 U:Rara=9.5 M:Mer=POR M:Ura=POR K:Mer=-0.5 U:Ven=13.5 U:Plu=13", "7@1 8@1", "="},
      // Rule 8's own test without rule 7: a woman.
      {"Dom=5 Ana=5 U:Mars=18.5 A:Mars=1 A:Rara=0.5 Sex=2 A:Plu=1 U:Sat=13.5 U:Mer=13.5 U:Rara=9.5 M:Mer=POR M:Ura=POR K:Mer=-0.5 U:Ven=13.5 U:Plu=13.5", "", "="},
  };
  ExpectCases(RuleDominantMars, DominantMarsRules(), cases);
}

TEST(DominantRulesTest, Sun) {
  const Case cases[] = {
      {"", "", ""},
      {"A:Sun=90.5 C:Jup=9.5", "1@1", ""},
      {"A:Sun=90.5 C:Jup=9", "", ""},
      {"A:Sun=90 C:Jup=9.5", "", ""},
      {"Harm=10 Tense=9.5 M:Mars=DOB M:Sun=DOB A:Jup=65.5", "2@1", ""},
      {"Harm=10 Tense=9.5 M:Mars=DOB M:Sun=DOB A:Jup=65.5 P:Jup=PAG", "", ""},
      {"Harm=9.5 Tense=9.5 M:Mars=DOB M:Sun=DOB A:Jup=65.5", "", ""},
      {"Harm=10 Tense=9.5 M:Mars=DOB M:Sun=DOB A:Jup=65", "", ""},
      {"Ana=1 K:Sat=-0.5 P:Jup=PAG U:Sat=19.5 U:Plu=13.5", "3@1", ""},
      {"Ana=2 K:Sat=-0.5 P:Jup=PAG U:Sat=19.5 U:Plu=13.5", "", ""},
      {"Ana=1 K:Sat=-0.5 P:Jup=PAG U:Sat=19 U:Plu=13.5", "", ""},
      {"Ana=1 K:Sat=-0.5 U:Sat=19.5 U:Plu=13.5", "", ""},
      {"A:Plu=55.5 U:Plu=18.5 Dom=1 Ana=1 M:Mars=POR M:Sun=POR", "4@8", ""},
      {"A:Plu=55.5 U:Plu=18.5 Dom=1 Ana=2 M:Mars=POR M:Sun=POR", "", ""},
      {"A:Plu=55.5 U:Plu=18 Dom=1 Ana=1 M:Mars=POR M:Sun=POR", "", ""},
      {"A:Mer=1 A:Sat=0.5 M:Sun=POR M:Mer=POR Mut=2 Card=1.5", "5@8", ""},
      {"A:Mer=1 A:Sat=0.5 M:Sun=POR M:Mer=POR Mut=2 Card=2", "", ""},
  };
  ExpectCases(RuleDominantSun, DominantSunRules(), cases);
}

TEST(DominantRulesTest, Rara) {
  const Case cases[] = {
      {"", "", ""},
      {"A:Mer=100 A:Sat=44.5 Mut=3 Card=2 Fixed=2 K:Rara=1 K:Sat=0.5 C:Rara=1 C:Sat=0.5 Air=2 Earth=1 C:Mer=1", "1@1", "="},
      {"A:Mer=100 A:Sat=45 Mut=3 Card=2 Fixed=2 K:Rara=1 K:Sat=0.5 C:Rara=1 C:Sat=0.5 Air=2 Earth=1 C:Mer=1", "", ""},
      {"A:Mer=99 A:Sat=44.5 Mut=3 Card=2 Fixed=2 K:Rara=1 K:Sat=0.5 C:Rara=1 C:Sat=0.5 Air=2 Earth=1 C:Mer=1", "", ""},
      {"A:Mer=100 A:Sat=44.5 Mut=3 Card=2 Fixed=3 K:Rara=1 K:Sat=0.5 C:Rara=1 C:Sat=0.5 Air=2 Earth=1 C:Mer=1", "", ""},
      // Travel: the Rara in house 3 with Jupiter's support, or in house 9.
      {"F:Jup=1 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=75", "2@9", "="},
      {"F:Jup=0.5 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=75", "", ""},
      {"F:Jup=1 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=90", "", ""},
      {"F:Jup=1 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=60", "2@9", "="},
      // House 3 across 0 Aries: cusp 3 at 350, cusp 4 at 20.
      {"F:Jup=1 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=290 L:Rara=5", "2@9", "="},
      {"F:Jup=1 U:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=290 L:Rara=20", "", ""},
      {"M:Mer=DOB M:Rara=DOB Mut=2 Card=1 Houses=0 L:Rara=250", "2@9", "="},
      {"M:Mer=DOB M:Rara=DOB Mut=2 Card=1 Houses=0 L:Rara=240", "2@9", "="},
      {"M:Mer=DOB M:Rara=DOB Mut=2 Card=1 Houses=0 L:Rara=270", "", ""},
      {"M:Mer=DOB M:Rara=DOB Mut=1 Card=1 Houses=0 L:Rara=250", "", ""},
      {"A:Nep=39.5 C:Mer=1 C:Sat=0.5 A:Mer=1 A:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=200", "3@10", "="},
      {"A:Nep=40 C:Mer=1 C:Sat=0.5 A:Mer=1 A:Sat=0.5 M:Rara=DOB M:Mer=DOB Mut=2 Card=1 Houses=0 L:Rara=200", "", ""},
      {"M:Rara=POR M:Plu=POR M:Mars=POR M:Sat=POR", "4@8", ""},
      {"M:Rara=POR M:Plu=POR M:Mars=POR M:Sat=DOB", "", ""},
      // The ruler of cusp 4: Scorpio gives Pluto, Aquarius Uranus, Pisces
      // Neptune, and a cusp at 360 is Aries, Mars.
      {"Houses=130 C:Mer=1 C:Sat=-0.5 K:Plu=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Plu=18.5 M:Plu=POR M:Sat=POR", "5@9", "="},
      {"Houses=130 C:Mer=1 C:Sat=-0.5 K:Plu=-4 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Plu=18.5 M:Plu=POR M:Sat=POR", "", ""},
      {"Houses=130 C:Mer=1 C:Sat=-1 K:Plu=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Plu=18.5 M:Plu=POR M:Sat=POR", "", ""},
      {"Houses=130 C:Mer=1 C:Sat=-0.5 K:Plu=-4.5 K:Mer=-1 K:Sat=1 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Plu=18.5 M:Plu=POR M:Sat=POR", "", ""},
      {"Houses=210 C:Mer=1 C:Sat=-0.5 K:Ura=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Ura=18.5 M:Plu=POR M:Sat=POR", "5@9", "="},
      {"Houses=210 C:Mer=1 C:Sat=-0.5 K:Plu=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Plu=18.5 M:Plu=POR M:Sat=POR", "", ""},
      {"Houses=240 C:Mer=1 C:Sat=-0.5 K:Nep=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Nep=18.5 M:Plu=POR M:Sat=POR", "5@9", "="},
      {"Houses=0 H4=360 C:Mer=1 C:Sat=-0.5 K:Mars=-4.5 K:Mer=-1 K:Sat=0.5 Mut=2 Card=1 U:Mer=13.5 M:Rara=POR U:Mars=18.5 M:Plu=POR M:Sat=POR", "5@9", "="},
  };
  ExpectCases(RuleDominantRara, DominantRaraRules(), cases);
}

TEST(DominantRulesTest, Mercury) {
  const Case cases[] = {
      {"", "", "="},
      {"K:Mer=7.5 K:Jup=6.5 F:Mer=9.5 M:Sun=DOB M:Rara=DOB", "1@10", "="},
      {"K:Mer=7 K:Jup=6.5 F:Mer=9.5 M:Sun=DOB M:Rara=DOB", "", "="},
      {"K:Mer=7.5 K:Jup=6.5 F:Mer=9 M:Sun=DOB M:Rara=DOB", "", "="},
      {"A:Mer=90.5 K:Mer=1 K:Sat=0.5 M:Mer=DOB K:Jup=1 F:Mer=8.5 M:Sat=DOB C:Mer=25.5", "2@1", "="},
      {"A:Mer=90.5 K:Mer=1 K:Sat=0.5 M:Mer=DOB K:Jup=1 F:Mer=8.5 M:Sat=DOB C:Mer=25", "", "="},
      {"A:Mer=90 K:Mer=1 K:Sat=0.5 M:Mer=DOB K:Jup=1 F:Mer=8.5 M:Sat=DOB C:Mer=25.5", "", "="},
      {"M:Mer=DOB K:Mer=6.5 K:Sat=6.5 F:Mer=8.5 M:Sat=DOB A:Ura=45.5", "3@1", "="},
      {"M:Mer=DOB K:Mer=6.5 K:Sat=6.5 F:Mer=8.5 M:Sat=DOB A:Ura=45", "", "="},
      {"M:Mer=DOB K:Mer=6.5 K:Sat=6 F:Mer=8.5 M:Sat=DOB A:Ura=45.5", "", "="},
      {"U:Plu=7.5 M:Nep=POR M:Mer=POR K:Mer=-0.5 K:Ura=-0.5 U:Mer=13.5 M:Sat=POR Mut=2 Fixed=1", "4@1", "="},
      {"U:Plu=7.5 M:Nep=POR M:Mer=POR K:Mer=-0.5 K:Ura=-0.5 U:Mer=13.5 M:Sat=POR Mut=2 Fixed=2", "", "="},
      {"U:Plu=7 M:Nep=POR M:Mer=POR K:Mer=-0.5 K:Ura=-0.5 U:Mer=13.5 M:Sat=POR Mut=2 Fixed=1", "", "="},
      {"C:Mer=1 C:Sat=0.5 U:Nep=8.5 M:Mer=POR K:Mer=-2.5 K:Nep=-0.5 U:Mer=9.5 M:Sat=POR Mut=2 Card=1", "5@1", "="},
      {"C:Mer=1 C:Sat=0.5 U:Nep=8.5 M:Mer=POR K:Mer=-2 K:Nep=-0.5 U:Mer=9.5 M:Sat=POR Mut=2 Card=1", "", "="},
      {"C:Mer=1 C:Sat=0.5 U:Nep=8.5 M:Mer=POR K:Mer=-2.5 K:Nep=-0.5 U:Mer=9 M:Sat=POR Mut=2 Card=1", "", "="},
  };
  ExpectCases(RuleDominantMercury, DominantMercuryRules(), cases);
}

TEST(DominantRulesTest, Venus) {
  const Case cases[] = {
      {"", "", "="},
      {"U:Plu=3.5 M:Sat=DOB U:Sat=2.5 K:Jup=3.5 K:Rara=1 K:Plu=0.5 F:Ven=9.5 C:Ven=2 C:Plu=1 F:Rara=3 C:Mars=1 M:Ven=DOB M:Jup=DOB F:Jup=3", "1@1", "="},
      {"U:Plu=3.5 M:Sat=DOB U:Sat=3 K:Jup=3.5 K:Rara=1 K:Plu=0.5 F:Ven=9.5 C:Ven=2 C:Plu=1 F:Rara=3.5 C:Mars=1 M:Ven=DOB M:Jup=DOB F:Jup=3.5", "", "="},
      {"U:Plu=4 M:Sat=DOB U:Sat=2.5 K:Jup=3.5 K:Rara=1 K:Plu=0.5 F:Ven=9.5 C:Ven=2 C:Plu=1 F:Rara=3 C:Mars=1 M:Ven=DOB M:Jup=DOB F:Jup=3", "", "="},
      {"U:Plu=3.5 M:Sat=DOB U:Sat=2.5 K:Jup=3.5 K:Rara=1 K:Plu=0.5 F:Ven=9 C:Ven=2 C:Plu=1 F:Rara=3 C:Mars=1 M:Ven=DOB M:Jup=DOB F:Jup=3", "", "="},
      {"A:Ven=99.5 K:Nep=5.5 C:Ven=20.5 C:Sat=1 F:Ven=9.5 M:Nep=DOB F:Nep=1 U:Sat=0.5", "2@5", "="},
      {"A:Ven=99.5 K:Nep=5.5 C:Ven=20 C:Sat=1 F:Ven=9.5 M:Nep=DOB F:Nep=1 U:Sat=0.5", "", "="},
      {"A:Ven=99 K:Nep=5.5 C:Ven=20.5 C:Sat=1 F:Ven=9.5 M:Nep=DOB F:Nep=1 U:Sat=0.5", "", "="},
      {"U:Rara=18.5 M:Mer=POR U:Sat=16.5 U:Plu=13.5", "3@1", ""},
      {"U:Rara=18.5 M:Mer=POR U:Sat=16 U:Plu=13.5", "", ""},
      {"M:Plu=POR M:Rara=POR U:Ven=9.5 K:Mars=1 K:Sat=0.5 M:Ven=POR C:Ven=8.5 A:Mars=75.5", "4@5", "="},
      {"M:Plu=POR M:Rara=POR U:Ven=9.5 K:Mars=1 K:Sat=0.5 M:Ven=POR C:Ven=8.5 A:Mars=75", "", "="},
      {"M:Plu=POR M:Rara=POR U:Ven=9 K:Mars=1 K:Sat=0.5 M:Ven=POR C:Ven=8.5 A:Mars=75.5", "", "="},
      // The ruler of cusp 7: Scorpio gives Pluto, Aquarius Uranus, Pisces Neptune.
      {"Houses=40 M:Plu=POR C:Sat=1 C:Ven=0.5 M:Mars=POR U:Ven=7.5 K:Ven=-0.5 M:Ven=POR M:Rara=POR", "5@5", "="},
      {"Houses=40 M:Plu=POR C:Sat=1 C:Ven=0.5 M:Mars=POR U:Ven=7 K:Ven=-0.5 M:Ven=POR M:Rara=POR", "", "="},
      {"Houses=120 M:Ura=POR C:Sat=1 C:Ven=0.5 M:Mars=POR U:Ven=7.5 K:Ven=-0.5 M:Ven=POR M:Rara=POR", "5@5", "="},
      {"Houses=120 M:Plu=POR C:Sat=1 C:Ven=0.5 M:Mars=POR U:Ven=7.5 K:Ven=-0.5 M:Ven=POR M:Rara=POR", "", "="},
      {"Houses=150 M:Nep=POR C:Sat=1 C:Ven=0.5 M:Mars=POR U:Ven=7.5 K:Ven=-0.5 M:Ven=POR M:Rara=POR", "5@5", "="},
  };
  ExpectCases(RuleDominantVenus, DominantVenusRules(), cases);
}

TEST(DominantRulesTest, Jupiter) {
  const Case cases[] = {
      {"", "", "="},
      {"K:Plu=5.5 F:Jup=1 U:Sat=0.5 M:Jup=DOB C:Jup=30.5 K:Jup=6.5", "1@10", "="},
      {"K:Plu=5.5 F:Jup=1 U:Sat=0.5 M:Jup=DOB C:Jup=30 K:Jup=6.5", "", "="},
      {"K:Plu=5 F:Jup=1 U:Sat=0.5 M:Jup=DOB C:Jup=30.5 K:Jup=6.5", "", "="},
      {"Z1=2 Z2=1 A:Jup=75.5 F:Jup=5.5 K:Jup=6.5 K:Sat=1 C:Jup=35.5", "2@10", ""},
      {"Z1=2 Z2=1 A:Jup=75.5 F:Jup=5.5 K:Jup=6.5 K:Sat=1 C:Jup=35", "", ""},
      {"Z1=2 Z2=1 A:Jup=75 F:Jup=5.5 K:Jup=6.5 K:Sat=1 C:Jup=35.5", "", ""},
      {"Z1=2 Z2=1 A:Jup=75.5 F:Jup=5.5 K:Jup=7.5 K:Sat=5.5 C:Jup=35.5", "2@10 3@10", ""},
      {"Z1=2 Z2=1 A:Jup=75.5 F:Jup=5.5 K:Jup=7 K:Sat=5.5 C:Jup=35.5", "2@10", ""},
      // Rule 3 only after rule 2.
      {"K:Sat=5.5 K:Jup=7.5", "", ""},
      // Jupiter in house 6, 150 up to 180.
      {"A:Mars=1 A:Ven=0.5 A:Sat=74.5 M:Jup=DOB F:Jup=8.5 Houses=0 L:Jup=160 M:Sat=DOB", "4@10", "="},
      {"A:Mars=1 A:Ven=0.5 A:Sat=74.5 M:Jup=DOB F:Jup=8.5 Houses=0 L:Jup=180 M:Sat=DOB", "", "="},
      {"A:Mars=1 A:Ven=0.5 A:Sat=74 M:Jup=DOB F:Jup=8.5 Houses=0 L:Jup=160 M:Sat=DOB", "", "="},
      {"A:Mars=1 A:Ven=0.5 A:Sat=74.5 M:Jup=DOB F:Jup=8 Houses=0 L:Jup=160 M:Sat=DOB", "", "="},
      {"M:Jup=POR U:Jup=8.5 C:Sat=45.5", "5@10", ""},
      {"M:Jup=POR U:Jup=8.5 C:Sat=45", "", ""},
      // House 10, 270 up to 300; across 0 Aries from 350 to 20.
      {"Houses=0 L:Jup=280 K:Jup=-0.5 M:Jup=POR U:Plu=9.5 U:Sat=9.5", "6@1", "="},
      {"Houses=0 L:Jup=280 K:Jup=-0.5 M:Jup=POR U:Plu=9.5 U:Sat=9", "", "="},
      {"Houses=0 L:Jup=300 K:Jup=-0.5 M:Jup=POR U:Plu=9.5 U:Sat=9.5", "", "="},
      {"Houses=80 L:Jup=10 K:Jup=-0.5 M:Jup=POR U:Plu=9.5 U:Sat=9.5", "6@1", "="},
      // House 12, 330 up to cusp 1 at 0; across 0 Aries from 345 to 15.
      {"K:Jup=-3.5 F:Jup=1.5 Houses=0 L:Jup=345 M:Plu=POR U:Jup=13.5 U:Sat=7.5", "7@8", "="},
      {"K:Jup=-3.5 F:Jup=2 Houses=0 L:Jup=345 M:Plu=POR U:Jup=13.5 U:Sat=7.5", "", "="},
      {"K:Jup=-3 F:Jup=1.5 Houses=0 L:Jup=345 M:Plu=POR U:Jup=13.5 U:Sat=7.5", "", "="},
      {"K:Jup=-3.5 F:Jup=1.5 Houses=15 L:Jup=5 M:Plu=POR U:Jup=13.5 U:Sat=7.5", "7@8", "="},
      {"K:Jup=-3.5 F:Jup=1.5 Houses=15 L:Jup=15 M:Plu=POR U:Jup=13.5 U:Sat=7.5", "", "="},
  };
  ExpectCases(RuleDominantJupiter, DominantJupiterRules(), cases);
}

TEST(DominantRulesTest, Saturn) {
  const Case cases[] = {
      {"", "", "="},
      {"C:Sat=1 C:Jup=0.5 C:Plu=1 C:Ven=0.5 U:Sat=13.5", "1@1", "="},
      {"C:Sat=1 C:Jup=0.5 C:Plu=1 C:Ven=0.5 U:Sat=13", "", "="},
      {"C:Sat=1 C:Jup=1 C:Plu=1 C:Ven=0.5 U:Sat=13.5", "", "="},
      // Saturn the alcocoden.
      {"Dom=7 Alc=7 F:Ven=8.5 F:Sat=9 M:Sat=DOB C:Sat=35.5", "2@1", "="},
      {"Dom=7 Alc=6 F:Ven=8.5 F:Sat=9 M:Sat=DOB C:Sat=35.5", "", "="},
      {"Dom=7 Alc=7 F:Ven=9 F:Sat=9 M:Sat=DOB C:Sat=35.5", "", "="},
      {"Dom=7 Alc=7 F:Ven=8.5 F:Sat=9 M:Sat=DOB C:Sat=35", "", "="},
      // The unfavourable total of whichever body the anareta is.
      {"M:Plu=POR U:Sat=19.5 K:Plu=-0.5 Ana=4 U:Ven=9.5", "3@1", "="},
      {"M:Plu=POR U:Sat=19.5 K:Plu=-0.5 Ana=4 U:Ven=9", "", "="},
      {"M:Plu=POR U:Sat=19.5 K:Plu=-0.5 Ana=5 U:Ven=9.5", "", "="},
      {"M:Plu=POR U:Sat=19 K:Plu=-0.5 Ana=4 U:Ven=9.5", "", "="},
      {"M:Sat=POR", "4@1", "="},
      {"M:Sat=DOB", "", "="},
      {"K:Sat=-0.5 M:Sat=POR C:Sat=1 C:Ven=0.5", "4@1 5@1", "="},
      {"K:Sat=-0.5 M:Sat=POR C:Sat=1 C:Ven=1", "4@1", "="},
      {"K:Sat=0 M:Sat=POR C:Sat=1 C:Ven=0.5", "4@1", "="},
      // Saturn the anareta.
      {"K:Plu=-0.5 U:Plu=19.5 Dom=7 Ana=7 U:Sat=16.5 K:Sat=-0.5", "6@1", "="},
      {"K:Plu=-0.5 U:Plu=19.5 Dom=7 Ana=6 U:Sat=16.5 K:Sat=-0.5", "", "="},
      {"K:Plu=-0.5 U:Plu=19.5 Dom=7 Ana=7 U:Sat=16 K:Sat=-0.5", "", "="},
      {"K:Plu=-0.5 U:Plu=19 Dom=7 Ana=7 U:Sat=16.5 K:Sat=-0.5", "", "="},
  };
  ExpectCases(RuleDominantSaturn, DominantSaturnRules(), cases);
}

TEST(DominantRulesTest, Uranus) {
  const Case cases[] = {
      {"", "", "="},
      {"M:Ura=POR M:Ven=POR", "1@11", "="},
      {"M:Ura=POR M:Ven=DOB", "", "="},
      {"U:Plu=13.5 A:Ura=1 A:Sat=0.5 C:Ura=35.5 A:Mars=1", "2@1", "="},
      {"U:Plu=13.5 A:Ura=1 A:Sat=0.5 C:Ura=35 A:Mars=1", "", "="},
      {"U:Plu=13 A:Ura=1 A:Sat=0.5 C:Ura=35.5 A:Mars=1", "", "="},
      {"M:Plu=POR U:Ura=18.5 U:Sat=18.5", "3@1", "="},
      {"M:Plu=POR U:Ura=18 U:Sat=18.5", "", "="},
      {"M:Plu=POR U:Ura=18.5 U:Sat=18", "", "="},
  };
  ExpectCases(RuleDominantUranus, DominantUranusRules(), cases);
}

TEST(DominantRulesTest, Neptune) {
  const Case cases[] = {
      {"", "", "="},
      {"C:Nep=-0.5 U:Nep=15.5 M:Rara=POR U:Sat=7.5", "1@1", "="},
      {"C:Nep=-0.5 U:Nep=15 M:Rara=POR U:Sat=7.5", "", "="},
      {"C:Nep=0 U:Nep=15.5 M:Rara=POR U:Sat=7.5", "", "="},
      {"A:Nep=65.5 F:Nep=8.5 U:Nep=13.5 M:Rara=POR", "2@1", "="},
      {"A:Nep=65 F:Nep=8.5 U:Nep=13.5 M:Rara=POR", "", "="},
      {"A:Nep=65.5 F:Nep=8 U:Nep=13.5 M:Rara=POR", "", "="},
      {"A:Nep=60.5 U:Nep=13.5 U:Rara=13.5", "3@1", "="},
      {"A:Nep=60.5 U:Nep=13.5 U:Rara=13", "", "="},
      {"A:Nep=60 U:Nep=13.5 U:Rara=13.5", "", "="},
      {"M:Nep=POR A:Mars=75.5 F:Nep=8.5 F:Jup=8.5", "4@1", "="},
      {"M:Nep=POR A:Mars=75.5 F:Nep=8.5 F:Jup=8", "", "="},
      {"M:Nep=POR A:Mars=75 F:Nep=8.5 F:Jup=8.5", "", "="},
      {"K:Nep=1 K:Sat=0.5 M:Nep=POR A:Ven=90.5 C:Nep=1 C:Sat=0.5", "5@1", "="},
      {"K:Nep=1 K:Sat=0.5 M:Nep=POR A:Ven=90 C:Nep=1 C:Sat=0.5", "", "="},
      {"K:Nep=1 K:Sat=1 M:Nep=POR A:Ven=90.5 C:Nep=1 C:Sat=0.5", "", "="},
      {"K:Nep=3.5 M:Jup=DOB K:Sel=1 K:Lil=0.5 C:Nep=25.5 F:Nep=8.5 M:Nep=DOB F:Ura=4.5", "6@9", "="},
      {"K:Nep=3.5 M:Jup=DOB K:Sel=1 K:Lil=0.5 C:Nep=25.5 F:Nep=8.5 M:Nep=DOB F:Ura=4", "", "="},
      {"K:Nep=3.5 M:Jup=DOB K:Sel=1 K:Lil=0.5 C:Nep=25 F:Nep=8.5 M:Nep=DOB F:Ura=4.5", "", "="},
      {"K:Sat=-0.5 K:Nep=-4.5 C:Nep=-0.5 M:Plu=POR U:Sat=9.5", "7@1", "="},
      {"K:Sat=-0.5 K:Nep=-4 C:Nep=-0.5 M:Plu=POR U:Sat=9.5", "", "="},
      {"K:Sat=-0.5 K:Nep=-4.5 C:Nep=-0.5 M:Plu=POR U:Sat=9", "", "="},
      {"M:Mer=POR K:Nep=-4.5 M:Rara=POR M:Mars=POR U:Nep=13.5 C:Nep=-5.5 M:Chi=POR U:Sat=9.5", "8@1", "="},
      {"M:Mer=POR K:Nep=-4.5 M:Rara=POR M:Mars=POR U:Nep=13.5 C:Nep=-5 M:Chi=POR U:Sat=9.5", "", "="},
      {"M:Mer=POR K:Nep=-4.5 M:Rara=POR M:Mars=POR U:Nep=13 C:Nep=-5.5 M:Chi=POR U:Sat=9.5", "", "="},
  };
  ExpectCases(RuleDominantNeptune, DominantNeptuneRules(), cases);
}

TEST(DominantRulesTest, Pluto) {
  const Case cases[] = {
      {"", "", ""},
      {"UP:Plu=6.5 A:Rahu=20.5", "1@1", ""},
      {"UP:Plu=6.5 A:Rahu=20", "", ""},
      {"UP:Plu=6 A:Rahu=20.5", "", ""},
      {"F:Nep=6.5 A:Ura=55.5", "2@9", ""},
      {"F:Nep=6.5 A:Ura=55", "", ""},
      {"A:Plu=65.5 M:Plu=DOB F:Nep=7.5 A:Ura=55.5", "2@9 3@1", ""},
      {"A:Plu=65.5 M:Plu=DOB F:Nep=7 A:Ura=55.5", "2@9", ""},
      {"A:Plu=65 M:Plu=DOB F:Nep=7.5 A:Ura=55.5", "2@9", ""},
      // Rules 4 and 5 in every Russian report.
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35.5 K:Plu=5.5", "4@10", "="},
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35.5 K:Plu=5", "", ""},
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35 K:Plu=5.5", "", ""},
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35.5 K:Plu=6.5 U:Plu=9.5", "4@10 5@8", "="},
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35.5 K:Plu=6 U:Plu=9.5", "4@10", "="},
      {"A:Jup=65.5 M:Plu=DOB F:Plu=9.5 C:Plu=35.5 K:Plu=6.5 U:Plu=9", "4@10", "="},
      // Rule 5's own test, Pluto's karmic score below -6, without rule 4.
      {"U:Plu=9.5 K:Plu=-6.5", "", ""},
  };
  ExpectCases(RuleDominantPluto, DominantPlutoRules(), cases);
}

TEST(DominantRulesTest, Chiron) {
  const Case cases[] = {
      {"", "", "="},
      {"A:Plu=1 A:Rara=0.5 M:Chi=DOB M:Plu=DOB", "1@1", "="},
      {"A:Plu=1 A:Rara=0.5 M:Chi=DOB M:Plu=DOB UP:Sat=1", "", "="},
      {"A:Plu=1 A:Rara=0.5 M:Chi=DOB M:Plu=DOB UP:Rahu=1", "", "="},
      {"A:Plu=1 A:Rara=0.5 M:Chi=DOB M:Plu=DOB UP:Rahu=0.5", "1@1", "="},
      {"A:Plu=65.5 M:Rahu=DOB M:Chi=DOB M:Plu=DOB UP:Sat=1.5 UP:Rahu=1.5", "2@1", "="},
      {"A:Plu=65.5 M:Rahu=DOB M:Chi=DOB M:Plu=DOB UP:Sat=1.5 UP:Rahu=2", "", "="},
      {"A:Plu=65 M:Rahu=DOB M:Chi=DOB M:Plu=DOB UP:Sat=1.5 UP:Rahu=1.5", "", "="},
      {"A:Plu=65.5 M:Rahu=DOB M:Chi=DOB M:Plu=DOB", "1@1 2@1", "="},
      {"A:Nep=65.5 M:Chi=DOB A:Ura=55.5 C:Nep=25.5", "3@9", "="},
      {"A:Nep=65.5 M:Chi=DOB A:Ura=55.5 C:Nep=25", "", "="},
      {"A:Nep=65.5 M:Chi=DOB A:Ura=55 C:Nep=25.5", "", "="},
      {"A:Rara=85.5 M:Chi=POR U:Sat=6.5 A:Chi=20.5", "4@1", "="},
      {"A:Rara=85.5 M:Chi=POR U:Sat=6.5 A:Chi=20", "", "="},
      {"A:Rara=85 M:Chi=POR U:Sat=6.5 A:Chi=20.5", "", "="},
      {"A:Ven=90.5 M:Chi=POR M:Ven=POR", "5@1", "="},
      {"A:Ven=90 M:Chi=POR M:Ven=POR", "", "="},
      {"A:Ven=90.5 M:Chi=POR M:Ven=DOB", "", "="},
  };
  ExpectCases(RuleDominantChiron, DominantChironRules(), cases);
}
// clang-format on

}  // namespace
}  // namespace zorvic::patterns
