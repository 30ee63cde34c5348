// Two designs that share a corner: a main on high ground with a ramp down into a natural, which
// opens to the rest of the map through one chokepoint. Randomness only shifts things a little, so
// every seed gives the same kind of map.
#include "Layouts.h"

namespace mapgen {
namespace {

// Player 0's corner: main plateau (0,0)-(mainRight,25), cliffs along its east and south, a ramp
// through the south cliff, and a natural (0,28)-(33,53) walled off but for a chokepoint eastwards.
std::vector<BasePlan> drawCorner(Canvas& c, Rng& rng) {
  const int mainRight = 27 + rng.between(-1, 1);
  c.paint({0, 0, mainRight + 1, 26}, kHigh);
  c.paint({mainRight + 1, 0, 2, 26}, kCliff);
  c.paint({0, 26, 36, 2}, kCliff);  // the main's south cliff, reaching on to close the natural

  const int rampX = 19 + rng.between(0, 3);
  c.paint({rampX, 26, 2, 2}, kRamp);
  c.lock({rampX - 3, 23, 8, 8});

  c.paint({34, 28, 2, 28}, kCliff);  // the natural's east wall
  c.paint({0, 54, 36, 2}, kCliff);   // and its south wall
  const int chokeY = 40 + rng.between(0, 4);
  c.paint({34, chokeY, 2, 5}, kLow);
  c.lock({30, chokeY - 3, 10, 11});

  const BasePlan main{{12 + rng.between(-1, 1), 11}, kNorth, kWest, rng.between(8, 9), true};
  const BasePlan natural{{9, 38 + rng.between(0, 2)}, kWest, kSouth, rng.between(8, 9), false};
  return {main, natural};
}

// A plateau of high ground ringed by cliff, `ramps` cut into the ring.
void drawPlateau(Canvas& c, Rect area, const std::vector<Rect>& ring, const std::vector<Rect>& ramps) {
  c.paint(area, kHigh);
  for (const Rect& r : ring) c.paint(r, kCliff);
  for (const Rect& r : ramps) {
    c.paint(r, kRamp);
    c.lock({r.x - 3, r.y - 3, r.w + 6, r.h + 6});
  }
}

// Two players on 96 x 128, mains in opposite corners; a third base along the top edge, a fourth
// along the west edge, and a small high-ground plateau in the middle.
std::vector<BasePlan> drawDuel(Canvas& c, Rng& rng) {
  std::vector<BasePlan> bases = drawCorner(c, rng);
  drawPlateau(c, {42, 57, 12, 7}, {{42, 57, 12, 2}, {42, 57, 2, 7}, {52, 57, 2, 7}},
              {{48 + rng.between(0, 2), 57, 2, 2}, {42, 60 + rng.between(0, 2), 2, 2}});
  // Ridges that split the open ground into lanes past the plateau.
  c.paint({62, 34 + rng.between(0, 3), 2, 16}, kRidge);
  c.paint({44 + rng.between(-2, 2), 30, 10, 2}, kRidge);
  bases.push_back({{78, 10 + rng.between(0, 2)}, kEast, kNorth, rng.between(8, 9), false});
  bases.push_back({{8, 74 + rng.between(0, 2)}, kWest, kSouth, rng.between(8, 9), false});
  return bases;
}

// Four players on 128 x 128, one per corner; a third base along the edge beside each main, and a
// high-ground plateau in the centre with a ramp on each side.
std::vector<BasePlan> drawCrossroads(Canvas& c, Rng& rng) {
  std::vector<BasePlan> bases = drawCorner(c, rng);
  drawPlateau(c, {54, 54, 10, 10}, {{54, 54, 10, 2}, {54, 54, 2, 10}}, {{58 + rng.between(0, 2), 54, 2, 2}});
  // Ridges that make each natural's way out a road between the third base and the centre.
  c.paint({40, 24 + rng.between(0, 3), 12, 2}, kRidge);
  c.paint({44 + rng.between(0, 2), 40, 2, 10}, kRidge);
  bases.push_back({{46 + rng.between(-1, 1), 9}, kNorth, kEast, rng.between(8, 9), false});
  return bases;
}

}  // namespace

const std::vector<Layout>& layouts() {
  static const std::vector<Layout> all = {
      {"duel", "Brivane Duel", 96, 128, Symmetry::HalfTurn, 40, drawDuel},
      {"crossroads", "Brivane Crossroads", 128, 128, Symmetry::QuarterTurns, 30, drawCrossroads},
  };
  return all;
}

const Layout* findLayout(const std::string& name) {
  for (const Layout& layout : layouts()) {
    if (layout.name == name) return &layout;
  }
  return nullptr;
}

}  // namespace mapgen
