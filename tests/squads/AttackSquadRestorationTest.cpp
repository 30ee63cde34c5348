// Which members the squad's Medics restore: Goliaths and Siege Tanks under any of the five
// disabling effects, both while the squad fights and while it keeps formation.
#include "Afflictions.h"
#include "AttackSquadScenario.h"
#include "support/TableCase.h"

namespace squad_test {
namespace {

using squads_test::afflict;
using squads_test::Effect;

struct EffectCase {
  const char* name;
  Effect effect;
  bool restored;
};
PRINT_ROW_BY_NAME(EffectCase)

class AttackSquadRestoration : public AttackSquadScenario, public ::testing::WithParamInterface<EffectCase> {
 protected:
  static constexpr Position kLeaderAt{900, 300};

  AttackSquadRestoration() {
    analyseMap();
    holdRegions(middle, home);
    squad.leader = own(Types::Terran_Marine, kLeaderAt);
    squad.marines = {squad.leader};
  }
  host::HostUnit* afflicted(BWAPI::UnitType type, Position at) {
    host::HostUnit* unit = own(type, at);
    afflict(unit, GetParam().effect);
    return unit;
  }
  host::HostUnit* medic() {
    host::HostUnit* unit = own(Types::Terran_Medic, kLeaderAt);
    unit->setEnergy(200);
    squad.medics.push_back(unit);
    return unit;
  }
  // The id of the unit the Medic was ordered to restore; -1 for none.
  int restoredBy(const host::HostUnit* caster) const {
    for (const host::OrderRecord& order : s.ordersOf(caster))
      if (order.kind == OrderKind::UseTechOnUnit && order.tech == BWAPI::TechTypes::Restoration) return order.targetId;
    return -1;
  }
  int expected(const host::HostUnit* patient) const { return GetParam().restored ? patient->getID() : -1; }

  AttackSquad squad;
};

TEST_P(AttackSquadRestoration, WhileFightingGoliathsThenTanks) {
  host::HostUnit* goliath = afflicted(Types::Terran_Goliath, kLeaderAt);
  squad.goliaths = {goliath};
  // At home, outside the target: it does not take the lead.
  host::HostUnit* tank = afflicted(Types::Terran_Siege_Tank_Tank_Mode, {300, 300});
  squad.tanks = {tank};
  host::HostUnit* first = medic();
  host::HostUnit* second = medic();
  squadEngaged = true;

  s.setFrame(13);  // no pick frame: the squad stays engaged
  squad.updateSquad();

  EXPECT_EQ(restoredBy(first), expected(goliath));
  EXPECT_EQ(restoredBy(second), expected(tank));
}

TEST_P(AttackSquadRestoration, WhileKeepingFormationGoliaths) {
  host::HostUnit* goliath = afflicted(Types::Terran_Goliath, kLeaderAt);
  squad.goliaths = {goliath};
  host::HostUnit* caster = medic();

  s.setFrame(6);
  squad.keepFormation();

  EXPECT_EQ(restoredBy(caster), expected(goliath));
}

INSTANTIATE_TEST_SUITE_P(Effects, AttackSquadRestoration,
                         ::testing::Values(EffectCase{"LockedDown", Effect::LockedDown, true},
                                           EffectCase{"Parasited", Effect::Parasited, true},
                                           EffectCase{"Ensnared", Effect::Ensnared, true},
                                           EffectCase{"Blind", Effect::Blind, true},
                                           EffectCase{"Plagued", Effect::Plagued, true},
                                           // Irradiate hurts but does not disable: not the squad's concern.
                                           EffectCase{"Irradiated", Effect::Irradiated, false},
                                           EffectCase{"Unharmed", Effect::None, false}),
                         table_case::CaseName{});

}  // namespace
}  // namespace squad_test
