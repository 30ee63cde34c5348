#include "build/Trainers.h"

#include <cstddef>

#include "build/BuildManager.h"
#include "build/Lookups.h"

namespace {

using BWAPI::UnitType;
namespace Types = BWAPI::UnitTypes;

// The home Command Center keeps at most this many SCVs queued, and trains only above this stock.
constexpr std::size_t kWorkerQueueLimit = 2;
constexpr int kWorkerMineralsAbove = 50;

// One member of the trainer family: what it trains, where, and how full the producer's queue may be.
struct Trainer {
  UnitType unit;
  UnitType producer;
  std::size_t queueBelow;  // the producer's queue must hold fewer entries than this
};

constexpr Trainer kMarine{Types::Terran_Marine, Types::Terran_Barracks, 2};
constexpr Trainer kMedic{Types::Terran_Medic, Types::Terran_Barracks, 2};
constexpr Trainer kGhost{Types::Terran_Ghost, Types::Terran_Barracks, 1};
constexpr Trainer kGoliath{Types::Terran_Goliath, Types::Terran_Factory, 2};
constexpr Trainer kVulture{Types::Terran_Vulture, Types::Terran_Factory, 1};
constexpr Trainer kSiegeTank{Types::Terran_Siege_Tank_Tank_Mode, Types::Terran_Factory, 1};

// The first producer that can make the unit now and has room wins; a shorter queue later in the
// set does not. One call trains at most one unit.
void trainAtFirstProducer(const Trainer& trainer) {
  BWAPI::Unit* producer = firstOwnUnit([&trainer](BWAPI::Unit* unit) {
    return unit->getType() == trainer.producer && BWAPI::Broodwar->canMake(unit, trainer.unit) &&
           unit->getTrainingQueue().size() < trainer.queueBelow;
  });
  if (producer != nullptr) producer->train(trainer.unit);
}

}  // namespace

void trainWorker(BuildManager& manager) {
  BWAPI::Unit* home = manager.homeCommandCenter;
  // Only the home Command Center trains workers; an expansion's does not stand in for a lost one.
  if (home == nullptr || !home->exists()) return;
  BWAPI::Player* self = BWAPI::Broodwar->self();
  if (self->minerals() <= kWorkerMineralsAbove) return;
  if (home->getTrainingQueue().size() >= kWorkerQueueLimit) return;
  home->train(self->getRace().getWorker());
}

void trainMarine() { trainAtFirstProducer(kMarine); }
void trainMedic() { trainAtFirstProducer(kMedic); }
void trainGhost() { trainAtFirstProducer(kGhost); }
void trainGoliath() { trainAtFirstProducer(kGoliath); }
void trainVulture() { trainAtFirstProducer(kVulture); }
void trainSiegeTank() { trainAtFirstProducer(kSiegeTank); }
