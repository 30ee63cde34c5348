// The debug shapes: bullet lines and labels, the target's tile box and the repairers' unit boxes.
#include "module/BotFixture.h"

using namespace BWAPI;

namespace {

using OverlayDrawing = BotTest;

// Nobody stands for a bullet whose owner is null.
enum class Owner { Self, Enemy, Neutral, Nobody };

// Each row draws one bullet at (300,200) with the given velocity; colour and label prefix differ
// only between the bot's own bullets and all others.
struct BulletCase {
  const char* name;
  Owner owner;
  double vx, vy;
  int color;
  int endDx, endDy;  // the line's end relative to the bullet
  std::string label;
};

TEST_F(OverlayDrawing, BulletsGetALineAlongTheirVelocityAndALabel) {
  // The line's end is the velocity truncated toward zero: 0.9,-1.7 gives 0,-1 and -2.5,3.99 gives
  // -2,3, so the end can equal the start, as in the neutral row.
  const BulletCase cases[] = {
      {"own, truncated toward zero", Owner::Self, 0.9, -1.7, 117, 0, -1, "\x07Gauss Rifle Hit"},
      {"own, negative x", Owner::Self, -2.5, 3.99, 117, -2, 3, "\x07Gauss Rifle Hit"},
      {"enemy", Owner::Enemy, 4.0, 0.0, 111, 4, 0, "\x06Gauss Rifle Hit"},
      {"neutral", Owner::Neutral, -0.2, 0.2, 111, 0, 0, "\x06Gauss Rifle Hit"},
      {"no owner", Owner::Nobody, 1.5, 1.5, 111, 1, 1, "\x06Gauss Rifle Hit"},
  };
  for (const BulletCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::HostPlayer* owner = c.owner == Owner::Self      ? s.self()
                              : c.owner == Owner::Enemy   ? s.enemy()
                              : c.owner == Owner::Neutral ? s.neutral()
                                                          : nullptr;
    host::HostBullet* bullet = s.world().addBullet(owner, BulletTypes::Gauss_Rifle_Hit, {300, 200});
    bullet->setVelocity(c.vx, c.vy);
    // Cleared after the bullet is added, so only what drawBullets produces is compared.
    s.clearLog();
    drawBullets();
    ASSERT_EQ(s.drawings().size(), 2u);
    const host::Drawing& line = s.drawings()[0];
    EXPECT_EQ(line.kind, host::Drawing::Kind::Line);
    EXPECT_EQ(std::vector<int>({line.x1, line.y1, line.x2, line.y2}),
              std::vector<int>({300, 200, 300 + c.endDx, 200 + c.endDy}));
    EXPECT_EQ(line.color, c.color);
    const host::Drawing& text = s.drawings()[1];
    EXPECT_EQ(text.kind, host::Drawing::Kind::Text);
    EXPECT_EQ(std::vector<int>({text.x1, text.y1}), std::vector<int>({300, 200}));
    EXPECT_EQ(text.text, c.label);
    // Removing the bullet keeps the next row at exactly one bullet, which the size assertion of
    // two drawings relies on.
    s.world().removeBullet(bullet);
  }
}

// Each bullet yields its line and then its label, so the labels sit at indexes 1 and 3, in the
// order the bullets were added.
TEST_F(OverlayDrawing, BulletsAreDrawnInTheHostsOrder) {
  s.world().addBullet(s.enemy(), BulletTypes::Melee, {10, 10});
  s.world().addBullet(s.self(), BulletTypes::Gauss_Rifle_Hit, {20, 20});
  drawBullets();
  ASSERT_EQ(s.drawings().size(), 4u);
  EXPECT_EQ(s.drawings()[1].text, "\x06Melee");
  EXPECT_EQ(s.drawings()[3].text, "\x07Gauss Rifle Hit");
}

TEST_F(OverlayDrawing, TileBoxCoversTwoByTwoTiles) {
  // Tile (10,20) starts at pixel (320,640) at 32 pixels a tile; two tiles further on, the far
  // corner is (384,704).
  drawTileBox({10, 20});
  ASSERT_EQ(s.drawings().size(), 1u);
  const host::Drawing& box = s.drawings()[0];
  EXPECT_EQ(box.kind, host::Drawing::Kind::Box);
  EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}), std::vector<int>({320, 640, 384, 704}));
  EXPECT_EQ(box.color, 179);
  EXPECT_FALSE(box.solid);
}

TEST_F(OverlayDrawing, UnitBoxIsTwiceTheUnitsExtent) {
  // A Marine's extents are 8 left, 9 up, 8 right, 10 down.
  host::HostUnit* marine = s.addAt(UnitTypes::Terran_Marine, {200, 300});
  // Each extent is doubled from the centre: 200-16=184, 300-18=282, 200+16=216, 300+20=320.
  drawUnitBox(marine, 61);
  ASSERT_EQ(s.drawings().size(), 1u);
  const host::Drawing& box = s.drawings()[0];
  EXPECT_EQ(box.kind, host::Drawing::Kind::Box);
  EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}), std::vector<int>({184, 282, 216, 320}));
  EXPECT_EQ(box.color, 61);
  EXPECT_FALSE(box.solid);
}

TEST_F(OverlayDrawing, UnitBoxOfNoUnitDrawsNothing) {
  // A null unit is accepted and draws nothing rather than failing.
  drawUnitBox(nullptr, 61);
  EXPECT_TRUE(s.drawings().empty());
}

}  // namespace
