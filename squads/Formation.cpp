// Formation keeping: while the squad is not fighting, members that strayed beyond their kind's leash
// walk back to the leader and the others halt; Medics heal wounded Marines and restore disabled
// Goliaths. Each kind has its own phase of a 12-frame cycle, so one frame orders at most one kind
// (and the Medics).
#include <BWAPI.h>

#include "squads/AttackSquad.h"
#include "squads/Restoration.h"

namespace {

namespace Types = BWAPI::UnitTypes;

// Leash distances in pixels: behind any leader, and behind a Siege Tank in tank mode.
struct Leash {
  double normal;
  double behindTank;
};
constexpr Leash kMarineLeash{80, 140};
constexpr Leash kTankLeash{160, 80};
constexpr Leash kGoliathLeash{140, 110};
constexpr Leash kVesselLeash{200, 200};
constexpr Leash kMedicLeash{110, 160};
constexpr Leash kFirebatLeash{80, 140};

constexpr int kCycle = 12;
constexpr int kMarinePhase = 0;
constexpr int kTankPhase = 3;
constexpr int kGoliathPhase = 6;
constexpr int kVesselPhase = 9;
constexpr int kFirebatPhase = 11;
// The Medics are served right after the kinds that fill their two scratch lists.
constexpr int kMedicHealPhase = kMarinePhase;
constexpr int kMedicRestorePhase = kGoliathPhase;

// Restoration costs 50 energy; a Medic needs more than that.
constexpr int kRestorationEnergyAbove = 50;

// One call's view of the squad: the leader, which leash column applies, and the two scratch lists
// that the Marine and Goliath blocks fill and the Medic block empties.
class FormationPass {
 public:
  explicit FormationPass(BWAPI::Unit* leader)
      : leader_(leader),
        leaderAt_(leader->getPosition()),
        behindTank_(leader->getType() == Types::Terran_Siege_Tank_Tank_Mode) {}

  void marines(const UnitList& units) {
    for (BWAPI::Unit* marine : units) {
      if (beyond(marine, kMarineLeash)) {
        marine->rightClick(leaderAt_);
        continue;
      }
      if (!isLeader(marine) && marine->exists()) marine->holdPosition();
      if (marine->getHitPoints() < marine->getType().maxHitPoints() && !marine->isBeingHealed())
        wounded_.push_back(marine);
    }
  }

  void tanks(const UnitList& units) {
    for (BWAPI::Unit* tank : units) {
      if (beyond(tank, kTankLeash)) {
        if (tank->isSieged()) tank->unsiege();
        tank->rightClick(leaderAt_);
        continue;
      }
      // While the leader rides a transport, the tanks near it are left as they are.
      if (isLeader(tank) || leader_->isLoaded() || !tank->exists()) continue;
      tank->holdPosition();
      if (tank->isSieged()) tank->unsiege();
    }
  }

  void goliaths(const UnitList& units) {
    for (BWAPI::Unit* goliath : units) {
      if (beyond(goliath, kGoliathLeash))
        goliath->rightClick(leaderAt_);
      else if (goliath->exists() && goliath->isMoving())
        goliath->holdPosition();
      if (needsRestoration(goliath)) toRestore_.push_back(goliath);
    }
  }

  void scienceVessels(const UnitList& units) {
    for (BWAPI::Unit* vessel : units) {
      if (beyond(vessel, kVesselLeash))
        vessel->rightClick(leaderAt_);
      else if (vessel->exists() && vessel->isMoving())
        vessel->stop();
    }
  }

  void medics(const UnitList& units) {
    for (BWAPI::Unit* medic : units) {
      if (beyond(medic, kMedicLeash)) {
        medic->rightClick(leaderAt_);
        continue;
      }
      if (isLeader(medic)) continue;
      // A Medic that died since the squad's last purge keeps its turn, like a dead Marine keeps its
      // place on the wounded list: it takes its patients off the lists, and only the orders, which
      // a dead unit cannot carry out, are left out.
      const bool alive = medic->exists();
      if (alive && medic->isMoving()) medic->stop();
      if (!toRestore_.empty() && medic->getEnergy() > kRestorationEnergyAbove) {
        BWAPI::Unit* patient = takeFront(toRestore_);
        if (alive && patient->exists()) medic->useTech(BWAPI::TechTypes::Restoration, patient);
      }
      if (!wounded_.empty()) {
        BWAPI::Unit* patient = takeFront(wounded_);
        // A Medic right-clicked onto a friendly unit heals it.
        if (alive && patient->exists()) medic->rightClick(patient);
      }
    }
  }

  void firebats(const UnitList& units) {
    for (BWAPI::Unit* firebat : units) {
      if (beyond(firebat, kFirebatLeash))
        firebat->rightClick(leaderAt_);
      else if (!isLeader(firebat) && firebat->exists())
        firebat->stop();
    }
  }

 private:
  bool isLeader(BWAPI::Unit* unit) const { return unit->getID() == leader_->getID(); }

  // A member that no longer exists, and the leader itself, never count as strayed.
  bool beyond(BWAPI::Unit* unit, const Leash& leash) const {
    const double limit = behindTank_ ? leash.behindTank : leash.normal;
    return unit->exists() && unit->getDistance(leaderAt_) > limit && !isLeader(unit);
  }

  static BWAPI::Unit* takeFront(UnitList& units) {
    BWAPI::Unit* front = units.front();
    units.pop_front();
    return front;
  }

  BWAPI::Unit* leader_;
  BWAPI::Position leaderAt_;
  bool behindTank_;
  UnitList wounded_;
  UnitList toRestore_;
};

}  // namespace

void AttackSquad::keepFormation() {
  if (leader == nullptr || !leader->exists()) return;
  const int phase = BWAPI::Broodwar->getFrameCount() % kCycle;
  FormationPass pass(leader);
  if (phase == kMarinePhase && !marines.empty()) pass.marines(marines);
  if (phase == kTankPhase && !tanks.empty()) pass.tanks(tanks);
  if (phase == kGoliathPhase && !goliaths.empty()) pass.goliaths(goliaths);
  if (phase == kVesselPhase && !scienceVessels.empty()) pass.scienceVessels(scienceVessels);
  if ((phase == kMedicHealPhase || phase == kMedicRestorePhase) && !medics.empty()) pass.medics(medics);
  if (phase == kFirebatPhase && !firebats.empty()) pass.firebats(firebats);
}
