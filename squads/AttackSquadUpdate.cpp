// The squad's per-frame step: where it is headed, whom its leader fights, what the casters do while
// it fights, and when it waits or advances one region further.
#include <BWAPI.h>
#include <BWTA.h>

#include "module/AnalysisOverlay.h"
#include "module/BaseSites.h"
#include "module/MatchState.h"
#include "squads/AttackSquad.h"
#include "squads/Restoration.h"
#include "squads/SquadTerrain.h"

namespace {

using squad_terrain::centreTile;
using squad_terrain::firstRegionAfter;
using squad_terrain::standsIn;

// The leader looks for an enemy on one frame in three.
constexpr int kPickPeriod = 3;
constexpr int kPickPhase = 2;
// While the squad holds home, the first region toward the enemy is looked up this often.
constexpr int kTargetUpdatePeriod = 30;
constexpr int kTargetUpdatePhase = 15;
// A leader outside the target region is sent back this often while the squad waits.
constexpr int kLeaderReturnPeriod = 50;
constexpr int kLeaderReturnPhase = 27;
// The squad advances only after more than this many waiting frames.
constexpr int kAdvanceAfterFrames = 50;
// Casters need more than this energy (Restoration and Defensive Matrix cost 50 and 100).
constexpr int kRestorationEnergyAbove = 50;
constexpr int kMatrixEnergyAbove = 100;
// One kind list is purged of the dead on each of these frames of a 200-frame cycle.
constexpr int kPurgePeriod = 200;

bool isAlive(BWAPI::Unit* unit) { return unit != nullptr && unit->exists(); }

// While the squad holds home and an enemy building is known, the target moves to the first region
// on the way there; the squad still stages at home.
void updateTarget(int frame) {
  if (squadTargetRegion == nullptr) {
    if (mapAnalyzed.load()) {
      squadTargetRegion = homeRegion;
      squadStagingRegion = homeRegion;
    }
    return;
  }
  if (knownEnemyTiles.empty() || squadTargetRegion != homeRegion || frame % kTargetUpdatePeriod != kTargetUpdatePhase)
    return;
  const auto path = BWTA::getShortestPath(centreTile(homeRegion), knownEnemyTiles);
  if (BWTA::Region* next = firstRegionAfter(path, homeRegion)) squadTargetRegion = next;
}

// The nearest living enemy strictly within the leader's seek range; the earlier one on a tie.
BWAPI::Unit* nearestEnemyInSight(BWAPI::Unit* leader) {
  BWAPI::Player* enemy = BWAPI::Broodwar->enemy();
  if (enemy == nullptr) return nullptr;
  double best = leader->getType().seekRange();
  BWAPI::Unit* pick = nullptr;
  for (BWAPI::Unit* unit : enemy->getUnits()) {
    if (!unit->exists()) continue;
    const double distance = leader->getDistance(unit->getPosition());
    if (distance < best) {
      best = distance;
      pick = unit;
    }
  }
  return pick;
}

void pickEnemy(AttackSquad& squad) {
  BWAPI::Unit* pick = nearestEnemyInSight(squad.leader);
  if (pick != nullptr && pick->exists()) {
    squad.attackTarget(pick);
    squadEngaged = true;
    return;
  }
  squadEngaged = false;
  // Nothing to shoot at: a sieged leader could not lead the squad anywhere.
  if (squad.leader->isSieged()) squad.leader->unsiege();
}

// Each caster takes the front of its queue, one cast per frame, while the queue lasts.
void castFromQueue(const UnitList& casters, UnitList& queue, BWAPI::TechType tech, int energyAbove) {
  for (BWAPI::Unit* caster : casters) {
    if (queue.empty()) return;
    if (!caster->exists() || caster->getEnergy() <= energyAbove) continue;
    BWAPI::Unit* patient = queue.front();
    queue.pop_front();
    if (patient->exists()) caster->useTech(tech, patient);
  }
}

void supportCasts(AttackSquad& squad) {
  for (auto it = squad.goliaths.begin(); it != squad.goliaths.end();) {
    BWAPI::Unit* goliath = *it;
    if (!goliath->exists()) {
      it = squad.goliaths.erase(it);
      continue;
    }
    if (needsRestoration(goliath)) restorationQueue.push_back(goliath);
    ++it;
  }
  for (auto it = squad.tanks.begin(); it != squad.tanks.end();) {
    BWAPI::Unit* tank = *it;
    if (!tank->exists()) {
      it = squad.tanks.erase(it);
      continue;
    }
    if (needsRestoration(tank)) restorationQueue.push_back(tank);
    if (!tank->isDefenseMatrixed()) matrixQueue.push_back(tank);
    ++it;
  }
  castFromQueue(squad.medics, restorationQueue, BWAPI::TechTypes::Restoration, kRestorationEnergyAbove);
  castFromQueue(squad.scienceVessels, matrixQueue, BWAPI::TechTypes::Defensive_Matrix, kMatrixEnergyAbove);
}

// One more frame of waiting: the leader is called back to the target now and then, and the target
// is marked on the map.
void waitFrame(AttackSquad& squad, int frame) {
  ++attackDelayCounter;
  if (squadTargetRegion == nullptr) return;
  if (!standsIn(squad.leader, squadTargetRegion) && frame % kLeaderReturnPeriod == kLeaderReturnPhase)
    squad.leader->rightClick(gatheringPoint(squadTargetRegion));
  drawTileBox(centreTile(squadTargetRegion));
}

// One region further along the leader's way to the nearest known enemy building; the others follow
// the leader through the formation keeping.
void advance(AttackSquad& squad) {
  const auto path = BWTA::getShortestPath(squad.leader->getTilePosition(), knownEnemyTiles);
  if (BWTA::Region* next = firstRegionAfter(path, squadTargetRegion)) {
    squadStagingRegion = squadTargetRegion;
    squadTargetRegion = next;
  }
  if (squadTargetRegion != nullptr && !standsIn(squad.leader, squadTargetRegion))
    squad.leader->rightClick(gatheringPoint(squadTargetRegion));
  attackDelayCounter = 0;
}

void attackGate(AttackSquad& squad, int frame) {
  if (attackDelayCounter > kAdvanceAfterFrames && squad.isReadyToAttack() && !knownEnemyTiles.empty()) {
    if (mapAnalyzed.load()) advance(squad);
    return;
  }
  waitFrame(squad, frame);
}

void purgeByPhase(AttackSquad& squad, int frame) {
  switch (frame % kPurgePeriod) {
    case 0: AttackSquad::purgeDead(squad.marines); break;
    case 10: AttackSquad::purgeDead(squad.medics); break;
    case 20: AttackSquad::purgeDead(squad.tanks); break;
    case 30: AttackSquad::purgeDead(squad.goliaths); break;
    case 40: AttackSquad::purgeDead(squad.scienceVessels); break;
    case 50: AttackSquad::purgeDead(squad.firebats); break;
    default: break;
  }
}

}  // namespace

void AttackSquad::updateSquad() {
  const int frame = BWAPI::Broodwar->getFrameCount();
  restorationQueue.clear();
  matrixQueue.clear();
  updateTarget(frame);
  chooseLeader();
  // While the leader is busy with a living target the squad keeps its mode.
  if (isAlive(leader) && frame % kPickPeriod == kPickPhase && !isAlive(leader->getTarget())) pickEnemy(*this);
  if (squadEngaged) {
    supportCasts(*this);
  } else if (isAlive(leader)) {
    keepFormation();
    attackGate(*this, frame);
  }
  purgeByPhase(*this, frame);
}
