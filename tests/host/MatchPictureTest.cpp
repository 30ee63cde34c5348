/*
 * Tests the match picture, a bitmap of the whole map drawn for one viewer. It covers unit and
 * resource colours, fog dimming, the bot's frame drawings, line clipping and the bitmap font
 * behind drawn text. Each test draws a scenario and samples single pixels.
 */
#include <gtest/gtest.h>

#include "host/render/BitmapFont.h"
#include "host/render/MatchPicture.h"
#include "host/render/Palette.h"
#include "host/scenario/Scenario.h"

namespace {

using BWAPI::UnitTypes::Resource_Mineral_Field;
using BWAPI::UnitTypes::Terran_Command_Center;
using BWAPI::UnitTypes::Terran_Marine;
using host::Rgb;

// The picture pixel that shows a map pixel.
Rgb at(const host::RgbImage& image, int mapX, int mapY) {
  // Integer division finds the picture pixel covering a map pixel. The picture has eight pixels
  // per 32-pixel tile, so the divisor is 4, and map x 336 falls in picture column 84.
  return image.get(mapX / host::kMapPixelsPerPicturePixel, mapY / host::kMapPixelsPerPicturePixel);
}

int brightness(Rgb c) { return c.r + c.g + c.b; }

// Scans the half-open box left <= x < right, top <= y < bottom, in picture pixels.
bool anyPixelIn(const host::RgbImage& image, int left, int top, int right, int bottom, Rgb colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (image.get(x, y) == colour) return true;
  return false;
}

TEST(MatchPicture, UnitsAndResourcesInTheirColours) {
  host::Scenario s(host::openMap(24, 16));
  s.add(Terran_Marine, {10, 8});
  s.add(Terran_Marine, {14, 8}, s.enemy());
  s.add(Resource_Mineral_Field, {4, 12}, s.neutral());
  const host::RgbImage image = host::drawMatchPicture(s.world(), s.self());
  EXPECT_EQ(image.width(), 24 * 8);
  EXPECT_EQ(image.height(), 16 * 8);
  // Each unit is sampled at its tile's centre, the tile corner plus 16. A mineral field is two
  // tiles wide, so its middle lies 32 pixels in.
  EXPECT_EQ(at(image, 10 * 32 + 16, 8 * 32 + 16), host::playerColour(s.self()->getID()));
  EXPECT_EQ(at(image, 14 * 32 + 16, 8 * 32 + 16), host::playerColour(s.enemy()->getID()));
  EXPECT_NE(host::playerColour(s.self()->getID()), host::playerColour(s.enemy()->getID()));
  EXPECT_EQ(at(image, 4 * 32 + 32, 12 * 32 + 16), host::kMineralColour);
}

TEST(MatchPicture, FogDimsTheUnseenAndHidesNothingButMarksIt) {
  host::Scenario s(host::openMap(40, 24));
  s.add(Terran_Marine, {30, 12});
  host::HostUnit* hidden = s.add(Terran_Command_Center, {4, 16}, s.enemy());
  // With reveal-all off, the viewer sees only around its marine. Tile (20, 20) is explored but
  // unseen, and tile (36, 20) stays unexplored.
  s.setRevealAll(false);
  s.setExplored({20, 20}, true);
  const host::RgbImage image = host::drawMatchPicture(s.world(), s.self());
  const int visible = brightness(at(image, 30 * 32 + 16, 10 * 32 + 16));  // beside the marine
  const int explored = brightness(at(image, 20 * 32 + 16, 20 * 32 + 16));
  const int unexplored = brightness(at(image, 36 * 32 + 16, 20 * 32 + 16));
  EXPECT_GT(visible, explored);
  EXPECT_GT(explored, unexplored);
  EXPECT_GT(unexplored, 0) << "the unexplored map still shows";
  // The enemy's depot out of sight: outlined in its colour, not filled.
  const Rgb enemy = host::playerColour(s.enemy()->getID());
  // left()/4 and top()/4 give the picture pixel at the building's top-left corner, where its
  // outline runs. The centre is not filled.
  EXPECT_EQ(image.get(hidden->left() / 4, hidden->top() / 4), enemy);
  EXPECT_NE(at(image, hidden->getPosition().x, hidden->getPosition().y), enemy);

  // Without a viewer (a replay) nothing is dimmed.
  const host::RgbImage open = host::drawMatchPicture(s.world(), nullptr);
  EXPECT_EQ(at(open, 36 * 32 + 16, 20 * 32 + 16), at(open, 30 * 32 + 16, 10 * 32 + 16));
}

TEST(MatchPicture, TheBotsDrawingsOfTheFrame) {
  host::Scenario s(host::openMap(32, 32));
  BWAPI::Game& game = s.game();
  game.drawBoxMap(400, 400, 600, 520, BWAPI::Colors::Yellow, false);
  game.drawBoxMap(700, 700, 760, 760, BWAPI::Colors::Blue, true);
  game.drawLineMap(200, 800, 400, 800, BWAPI::Colors::Green);
  game.drawDotMap(800, 300, BWAPI::Colors::White);
  game.drawTextMap(160, 600, "\x06%s", "Fragment Grenade");
  game.drawBoxMap(900, 900, 960, 960, BWAPI::Color(61), false);
  // Far off the map: clipped, quick, harmless.
  game.drawLineMap(-2'000'000'000, 1000, 2'000'000'000, 1000, BWAPI::Colors::Cyan);
  game.drawBoxMap(-2'000'000'000, 5, 2'000'000'000, 2'000'000'000, BWAPI::Colors::Orange, false);
  game.drawTextMap(2'000'000'000, -2'000'000'000, "%s", "nowhere");
  const host::RgbImage image = host::drawMatchPicture(s.world(), s.self());

  EXPECT_EQ(at(image, 400, 400), host::paletteColour(135));  // Yellow, the outline's corner
  // (600, 460) lies on the outline's right edge, halfway down.
  EXPECT_EQ(at(image, 600, 460), host::paletteColour(135));
  EXPECT_NE(at(image, 500, 460), host::paletteColour(135)) << "an outline is not filled";
  EXPECT_EQ(at(image, 730, 730), host::paletteColour(165));
  EXPECT_EQ(at(image, 300, 800), host::paletteColour(117));
  EXPECT_EQ(at(image, 800, 300), host::paletteColour(255));
  EXPECT_EQ(at(image, 900, 930), host::paletteColour(61)) << "an unnamed index still gets a colour";
  // The text starts at map (160, 600), which is picture (40, 150). The strip covers eight rows and
  // a hundred columns, and the control byte itself draws nothing.
  EXPECT_TRUE(anyPixelIn(image, 40, 150, 140, 158, host::textControlColour(0x06, {}))) << "red label text";
  EXPECT_EQ(at(image, 512, 1000), host::paletteColour(128)) << "the endless line crosses the picture";
}

struct ClipCase {
  const char* name;
  int x1, y1, x2, y2;
  bool inside;
  int cx1, cy1, cx2, cy2;
};

TEST(MatchPicture, LinesAreClippedToThePicture) {
  // Every case clips to a 10 by 10 picture, so a segment crossing an edge is cut to 0 or 9.
  const ClipCase cases[] = {
      {"inside stays", 1, 2, 8, 9, true, 1, 2, 8, 9},
      {"crossing from the left", -10, 5, 5, 5, true, 0, 5, 5, 5},
      {"through both sides", -10, 5, 30, 5, true, 0, 5, 9, 5},
      {"wholly outside", -10, -10, -1, 5, false, 0, 0, 0, 0},
      {"below", 2, 12, 8, 40, false, 0, 0, 0, 0},
      {"a point inside", 4, 4, 4, 4, true, 4, 4, 4, 4},
      {"huge diagonal", -2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000, true, 0, 0, 9, 9},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    // clipLine rewrites the endpoints in place and returns whether any part of the segment lies in
    // the picture. Only then are the endpoints checked.
    ASSERT_EQ(host::clipLine(x1, y1, x2, y2, 10, 10), c.inside);
    if (!c.inside) continue;
    EXPECT_EQ(x1, c.cx1);
    EXPECT_EQ(y1, c.cy1);
    EXPECT_EQ(x2, c.cx2);
    EXPECT_EQ(y2, c.cy2);
  }
}

TEST(BitmapFont, GlyphsColoursAndWidths) {
  const Rgb white{255, 255, 255};
  host::RgbImage a(8, 8), n(8, 8), accented(8, 8), coloured(16, 8);
  host::drawText(a, 0, 0, "A", white);
  // 'A': a top bar over two legs, the crossbar in the middle.
  EXPECT_EQ(a.get(2, 0), white);
  EXPECT_EQ(a.get(0, 0), Rgb{});
  EXPECT_EQ(a.get(0, 6), white);
  EXPECT_EQ(a.get(2, 3), white);
  EXPECT_EQ(a.get(2, 6), Rgb{});

  host::drawText(n, 0, 0, "n", white);
  host::drawText(accented, 0, 0, "\xF1", white);  // Latin-1 n with tilde
  // The Latin-1 byte is drawn with the plain letter's glyph, pixel for pixel.
  EXPECT_EQ(n.data(), accented.data());

  host::drawText(coloured, 0, 0, "I\x07I", white);
  EXPECT_EQ(coloured.get(2, 1), white);
  EXPECT_EQ(coloured.get(2 + host::kGlyphAdvance, 1), host::textControlColour(0x07, white));
  EXPECT_NE(host::textControlColour(0x07, white), white);

  EXPECT_EQ(host::textWidth(""), 0);
  // Width is that of the longest line, here the three glyphs of "cde", less one.
  EXPECT_EQ(host::textWidth("ab\ncde"), 3 * host::kGlyphAdvance - 1);
  EXPECT_EQ(host::textWidth("\x07" "ab"), 2 * host::kGlyphAdvance - 1) << "control bytes take no room";
}

}  // namespace
