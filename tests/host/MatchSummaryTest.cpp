// A player's part of the match summary: units made during the match (the starting ones are not),
// lost and left, by type; spells such as a Scanner Sweep are no unit of anybody's.
#include <gtest/gtest.h>

#include "host/report/MatchSummary.h"
#include "host/scenario/Scenario.h"

using namespace BWAPI;

namespace {

TEST(MatchSummary, CountsUnitsMadeLostAndLeftButNoSpells) {
  host::Scenario s(host::openMap(40, 40));
  s.add(UnitTypes::Terran_Command_Center, {5, 5});  // a starting unit, frame 0
  s.setFrame(100);
  s.add(UnitTypes::Terran_Marine, {20, 20});
  host::HostUnit* lost = s.add(UnitTypes::Terran_Marine, {22, 20});
  host::HostUnit* sweep = s.addAt(UnitTypes::Spell_Scanner_Sweep, Position(600, 600), s.self());
  s.world().killUnit(lost);
  s.world().killUnit(sweep);

  const host::PlayerSummary summary = host::summarizePlayer(s.world(), *s.self(), "bot");
  EXPECT_EQ(summary.unitsMade, (std::map<std::string, int>{{"Terran Marine", 2}}));
  EXPECT_EQ(summary.unitsLost, (std::map<std::string, int>{{"Terran Marine", 1}}));
  EXPECT_EQ(summary.unitsAtEnd, (std::map<std::string, int>{{"Terran Command Center", 1}, {"Terran Marine", 1}}));
}

}  // namespace
