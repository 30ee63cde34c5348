#pragma once
// The defence of one chokepoint: a short line of bunkers with two missile turrets beside it, the
// marines that man the bunkers and a row of sieged tanks behind them. The build manager makes two
// at most (the home entrance, and later the natural expansion) and keeps them for the whole match.
// Everything here runs on the game thread.
//
// The line is found once, by the constructor, and never searched again. A defence without a line
// (bunkerTile null) has no bunker, turret or tank tiles and no rally point for the rest of the match.
#include <array>
#include <list>
#include <memory>
#include <utility>

#include <BWAPI.h>
#include <BWTA.h>

class ChokeDefense {
 public:
  // Layouts of the line, the values of `orientation`.
  static constexpr int kColumn = 0;  // bunkers stacked at (x, y), (x, y+2), (x, y-2)
  static constexpr int kRow = 90;    // bunkers side by side at (x, y), (x+3, y), (x-3, y)

  // The main base's defence of its entrance chokepoint: searches the line and fixes the rally point.
  // Without a chokepoint or a region there is no line.
  ChokeDefense(BWTA::Chokepoint* chokepoint, BWTA::Region* region);
  // The natural expansion's defence: picks the expansion's chokepoint away from home (region must
  // have more than one chokepoint, else there is no line), searches the line facing the enemy region.
  static std::unique_ptr<ChokeDefense> forNatural(BWTA::Region* region, BWTA::Region* enemyRegion);

  // ---- Tiles of the line (new objects owned by the caller, or null) ----

  // Whether the search found a line. Only a defence with a line has bunker, turret and tank tiles.
  bool hasLine() const { return bunkerTile != nullptr; }

  // The first tile of the line on which no Bunker stands and the game takes one; null before the
  // analysis, without a line, or when no tile of the three qualifies.
  std::unique_ptr<BWAPI::TilePosition> getBunkerPosition();
  // The first of the line's two turret tiles on which no Missile Turret stands, the game takes one,
  // and a turret keeps off every base's Command Center site; null without a line or when neither
  // qualifies.
  std::unique_ptr<BWAPI::TilePosition> getTurretPosition();
  // Hands the first tank entry whose tank no longer exists to the new tank (same spot); false when
  // every entry's tank lives, or there are none.
  bool replaceDeadTank(BWAPI::Unit* tank);
  // The tile from which tank spots are laid out; null without a line.
  std::unique_ptr<BWAPI::TilePosition> tankAnchor();
  // The three bunker tiles of a line of the layout whose first bunker stands at `first`, in the order
  // they are filled.
  static std::array<BWAPI::TilePosition, 3> lineTiles(int layout, BWAPI::TilePosition first);
  // The two turret tiles beside a line of the layout whose first bunker stands at `first`, in the
  // order they are filled: for a line on the expansion's own side (`ownSide`), between the line and
  // the chokepoint; otherwise on the side the region's quarter of the map gives. Needs a region, and
  // for the own side a chokepoint.
  std::array<BWAPI::TilePosition, 2> turretTiles(int layout, BWAPI::TilePosition first, bool ownSide) const;
  // Whether a new Bunker or Missile Turret of the bot may have been built for this defence: always
  // without a line; with a line, when it stands on the line's ground or the line still has a free
  // site of its kind that the game takes. The production pass passes over a line that the game
  // refuses at every free site, so a building elsewhere was meant for another defence or the ring.
  bool mayBeBuiltFor(BWAPI::Unit* building);
  // Whether the rectangle of tiles from `topLeft`, `width` by `height`, covers ground of one of the
  // line's three bunker sites or two turret sites; false without a line. The bot's other buildings
  // keep off these sites: the line is searched once, and a building on it would stand there for good.
  bool coversLineSite(BWAPI::TilePosition topLeft, int width, int height) const;

  // ---- Line searches, run by the constructors only ----

  // Chooses the layout for the natural expansion and searches with it. Reads regionChokeCount.
  std::unique_ptr<BWAPI::TilePosition> planNaturalBunker(BWTA::Region* region, BWTA::Chokepoint* chokepoint,
                                                         BWTA::Region* enemyRegion);
  // Blocks of buildable ground near the chokepoint, stepping back into the home base, whose line of
  // three bunkers the game takes. The chokepoint's angle picks the layout; when that layout finds
  // nothing the other one is tried once. Sets `orientation` when it returns a tile.
  std::unique_ptr<BWAPI::TilePosition> findMainBunkerTile(int quadrant, int angle, BWAPI::Position centre);
  // The real footprints of three bunkers and two turrets inside the chokepoint's regions, stepping
  // toward the map's centre, whose line of three bunkers the game takes. The layout asked for is
  // searched first (a column only with room for it); when it finds nothing the other one is tried
  // once. When neither finds a line, the same search steps back into the expansion instead, its
  // footprints kept off the base's Command Center site and mining ground. Sets `orientation` when it
  // returns a tile, and `ownSideLine` to whether the tile came from the second search.
  std::unique_ptr<BWAPI::TilePosition> findNaturalBunkerTile(int quadrant, int orientation, BWAPI::Position centre);
  // Whether the footprint's four corners each lie in one of the chokepoint's two regions and all
  // its tiles are buildable.
  bool canBuildAtChoke(BWAPI::UnitType type, BWAPI::TilePosition tile) const;

  // ---- Upkeep ----

  // Takes a Bunker, Missile Turret, Marine or tank-mode Siege Tank and gives it its first order;
  // any other unit (null included) is ignored.
  void addDefender(BWAPI::Unit* unit);
  // Living units of each list.
  int countBunkers() const;
  int countTurrets() const;
  int countMarines() const;
  int countTanks() const;
  // Fewer than three living tanks.
  bool needsTanks() const;
  // Whether the unit is one of this defence's bunkers, living or not; false for null.
  bool hasBunker(BWAPI::Unit* unit) const;
  // Whether the unit is one of this defence's living marines.
  bool isDefendingMarine(BWAPI::Unit* unit) const;
  // Every frame: the rally retry, and the manning and siege step.
  void updateDefense();
  // Sends the free marines to the rally point, or leaves the rally pending while one is fighting.
  void rallyMarines();
  // Any destroyed unit, of any owner.
  void onDefenderDestroyed(BWAPI::Unit* unit);
  void loadBunkers();
  void updateTanks();
  void removeDeadUnits();

  std::unique_ptr<BWAPI::TilePosition> bunkerTile;
  int orientation = kRow;
  // The line stands on the expansion's own side of the chokepoint, found by the search that steps
  // back into it; its turrets then stand between it and the chokepoint.
  bool ownSideLine = false;
  BWTA::Region* region = nullptr;
  BWTA::Chokepoint* chokepoint = nullptr;
  bool rallyPending = false;
  int regionChokeCount = 0;
  std::list<BWAPI::Unit*> bunkers;
  std::list<BWAPI::Unit*> turrets;
  std::list<BWAPI::Unit*> marines;
  // Tank spots in the order they were made, each with the tank holding it. A spot is null only for
  // a tank that a defence without a line took in: it has nowhere to stand.
  std::list<std::pair<std::unique_ptr<BWAPI::Position>, BWAPI::Unit*>> tanks;
  std::unique_ptr<BWAPI::Position> rallyPoint;

 private:
  // The rally point: six tiles from the first bunker, across the line, toward the region's corner;
  // beside a base's Command Center site rather than on it.
  void setRallyPoint();
};

// Whether a unit of the type id stands on the build tile, whoever owns it and in whatever state.
bool isTypeOnTile(int typeId, BWAPI::TilePosition tile);
