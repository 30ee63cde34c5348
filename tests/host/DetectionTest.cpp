// Detection: every detector of either side reveals cloaked and burrowed units of the other within
// its sight, and no farther; a blinded detector only within its blind sight.
#include <gtest/gtest.h>

#include "FightScenario.h"
#include "host/rules/CombatRules.h"
#include "host/rules/GameConstants.h"

using namespace BWAPI;

namespace {

struct DetectorCase {
  const char* name;
  UnitType detector;
  bool ours;  // the bot's detector against the enemy's hidden unit, else the other way round
};

// The bot's detectors are tested against a burrowed Zergling and the enemy's against a cloaked
// Ghost, so both kinds of hiding are covered.
const DetectorCase kDetectors[] = {
    {"missile turret", UnitTypes::Terran_Missile_Turret, true},
    {"science vessel", UnitTypes::Terran_Science_Vessel, true},
    {"scanner sweep", UnitTypes::Spell_Scanner_Sweep, true},
    {"photon cannon", UnitTypes::Protoss_Photon_Cannon, false},
    {"observer", UnitTypes::Protoss_Observer, false},
    {"spore colony", UnitTypes::Zerg_Spore_Colony, false},
    {"overlord", UnitTypes::Zerg_Overlord, false},
};

class Detectors : public ::testing::TestWithParam<DetectorCase> {};

TEST_P(Detectors, RevealHiddenUnitsWithinTheirSightOnly) {
  const DetectorCase& c = GetParam();
  const int range = c.detector.sightRange();
  // The hidden unit is placed 8 pixels inside and then 8 pixels beyond the detector's sight range,
  // which is measured in pixels, so only the first placement may be detected.
  for (const int offset : {-8, 8}) {
    fight::FightScenario s;
    host::HostPlayer* watcher = c.ours ? s.self() : s.enemy();
    host::HostPlayer* hider = c.ours ? s.enemy() : s.self();
    s.addAt(c.detector, {200, 1000}, watcher);
    host::HostUnit* hidden = c.ours ? s.addAt(UnitTypes::Zerg_Zergling, {200 + range + offset, 1000}, hider)
                                    : s.addAt(UnitTypes::Terran_Ghost, {200 + range + offset, 1000}, hider);
    if (c.ours) hidden->setBurrowed(true);
    else hidden->setCloaked(true);
    hidden->effects().lockdown = 10000;
    host::rules::updateDetection(s.world());
    const bool expected = offset < 0;
    EXPECT_EQ(host::rules::isDetectedBy(s.world(), *hidden, watcher), expected) << c.name << " at " << offset;
    // The neutral player never detects anything, even with a detector close by.
    EXPECT_FALSE(host::rules::isDetectedBy(s.world(), *hidden, s.neutral())) << c.name;
    // isDetected is checked only when the bot is the one watching.
    if (c.ours) {
      EXPECT_EQ(hidden->isDetected(), expected) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachDetector, Detectors, ::testing::ValuesIn(kDetectors));

TEST(Detection, ABlindDetectorSeesOnlyItsBlindRange) {
  fight::FightScenario s;
  host::HostUnit* vessel = s.ours(UnitTypes::Terran_Science_Vessel, {200, 1000});
  vessel->effects().blind = true;
  // kBlindSight is in tiles, so it is multiplied by 32 to get pixels; one Dark Templar stands 8
  // pixels within the blind range and the other 40 pixels beyond it.
  host::HostUnit* near = s.theirs(UnitTypes::Protoss_Dark_Templar, {200 + host::rules::kBlindSight * 32 - 8, 1000});
  host::HostUnit* far = s.theirs(UnitTypes::Protoss_Dark_Templar, {200 + host::rules::kBlindSight * 32 + 40, 1000});
  host::rules::updateDetection(s.world());
  EXPECT_TRUE(near->isCloaked());
  EXPECT_TRUE(near->isDetected());
  EXPECT_FALSE(far->isDetected());
}

TEST(Detection, UnfinishedDetectorsDetectNothingAndVisibleUnitsAreAlwaysDetected) {
  fight::FightScenario s;
  host::HostUnit* turret = s.add(UnitTypes::Terran_Missile_Turret, {5, 30});
  // An unfinished turret must not detect the Dark Templar 60 pixels away until it is completed.
  turret->setCompleted(false);
  host::HostUnit* templar = s.theirs(UnitTypes::Protoss_Dark_Templar, {turret->getPosition().x + 60, turret->getPosition().y});
  // An uncloaked Zealot far beyond the turret's reach still counts as detected.
  host::HostUnit* zealot = s.theirs(UnitTypes::Protoss_Zealot, {turret->getPosition().x + 600, turret->getPosition().y});
  host::rules::updateDetection(s.world());
  EXPECT_FALSE(templar->isDetected());
  EXPECT_TRUE(zealot->isDetected());
  turret->setCompleted(true);
  host::rules::updateDetection(s.world());
  EXPECT_TRUE(templar->isDetected());
}

}  // namespace

TEST(Detection, ASightUpgradeLengthensItsDetectorsReach) {
  for (const bool upgraded : {false, true}) {
    fight::FightScenario s;
    host::HostUnit* overlord = s.theirs(UnitTypes::Zerg_Overlord, {200, 1000});
    // The Antennae effect amount is used as the distance in pixels, and the Ghost stands 8 pixels
    // inside it, so only the upgraded Overlord should detect it.
    const int reach = UpgradeTypes::Antennae.effectAmount();
    host::HostUnit* ghost = s.ours(UnitTypes::Terran_Ghost, {overlord->getPosition().x + reach - 8, 1000});
    ghost->setCloaked(true);
    if (upgraded) s.enemy()->setUpgradeLevel(UpgradeTypes::Antennae, 1);
    host::rules::updateDetection(s.world());
    EXPECT_EQ(host::rules::isDetectedBy(s.world(), *ghost, s.enemy()), upgraded) << upgraded;
  }
}
