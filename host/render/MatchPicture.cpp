/*
 * Renders a World into an RgbImage at one picture pixel per 4 x 4 map pixels. drawMatchPicture
 * sizes the image from the walk grid, then paints in layers, each over the last: terrain with fog,
 * start outlines, units in three passes, the module's drawings, then the legend. Map coordinates
 * go through px, which floors and bounds them, so wild values from the bot only become off-picture
 * pixels, which RgbImage skips. clipLine cuts lines to the picture before they are walked pixel by
 * pixel.
 */
#include "host/render/MatchPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "host/render/BitmapFont.h"
#include "host/render/Palette.h"

namespace host {
namespace {

constexpr int kScale = kMapPixelsPerPicturePixel;
// 8 map pixels per walk tile over 4 gives 2 picture pixels; 32 per build tile gives 8.
constexpr int kWalkTilePixels = 8 / kScale;   // picture pixels per walk tile
constexpr int kBuildTilePixels = 32 / kScale;  // picture pixels per build tile
constexpr double kExploredDim = 0.72;          // explored, not in sight
constexpr double kUnexploredDim = 0.50;        // never seen

// Map pixels to picture pixels, rounding down; wild coordinates from the bot stay wild but safe.
int px(int mapPixel) {
  // Plain division rounds toward zero, so negatives are floored by hand: -1 gives (-1 - 4 + 1) / 4
  // = -1, where -1 / 4 would give 0. The 64-bit sum cannot overflow near INT_MIN.
  const std::int64_t p = mapPixel >= 0 ? mapPixel / kScale : (static_cast<std::int64_t>(mapPixel) - kScale + 1) / kScale;
  // The bound keeps later arithmetic such as px(x) + 2 well inside int.
  return static_cast<int>(std::clamp<std::int64_t>(p, -1'000'000, 1'000'000));
}

Rgb scaled(Rgb c, double f) {
  // The cast truncates: 92 * 0.78 = 71.76 becomes 71.
  auto channel = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// Low, high and very high ground, lighter as it rises; doodad levels share their ground's colour.
Rgb groundColour(int height, bool buildable) {
  static constexpr Rgb kLevels[] = {{92, 84, 66}, {124, 114, 90}, {156, 146, 118}};
  // Heights 0 and 1 take the first colour, 2 and 3 the second, 4 and up the third; negative
  // heights the first.
  const Rgb base = kLevels[std::clamp(height / 2, 0, 2)];
  return buildable ? base : scaled(base, 0.78);
}

void drawTerrain(RgbImage& image, const World& world, const HostPlayer* viewer) {
  const MapData& map = world.map();
  constexpr Rgb kUnwalkable{22, 22, 30};
  for (int wy = 0; wy < map.walkHeight(); ++wy)
    for (int wx = 0; wx < map.walkWidth(); ++wx) {
      // Four walk tiles per build tile: walk tile (9, 5) reads build tile (2, 1).
      const int tx = wx / 4, ty = wy / 4;
      Rgb colour = map.isWalkable(wx, wy) ? groundColour(map.heightAt(tx, ty), map.isBuildable(tx, ty)) : kUnwalkable;
      // Without a viewer nothing is dimmed. The explored test comes first because an unexplored
      // tile is also not visible and must get the darker 0.50.
      if (viewer != nullptr) {
        if (!world.isExplored(viewer, {tx, ty})) colour = scaled(colour, kUnexploredDim);
        else if (!world.isVisible(viewer, {tx, ty})) colour = scaled(colour, kExploredDim);
      }
      // Each walk tile becomes a 2 x 2 block.
      image.fillRect(wx * kWalkTilePixels, wy * kWalkTilePixels, (wx + 1) * kWalkTilePixels,
                     (wy + 1) * kWalkTilePixels, colour);
    }
}

void drawStartLocations(RgbImage& image, const World& world) {
  // The depot's footprint, 4 x 3 build tiles, outlined: empty starts show too.
  for (const BWAPI::TilePosition& start : world.map().startLocations)
    image.drawRect(start.x * kBuildTilePixels - 1, start.y * kBuildTilePixels - 1, (start.x + 4) * kBuildTilePixels + 1,
                   (start.y + 3) * kBuildTilePixels + 1, kStartMarkerColour);
}

Rgb unitColour(const HostUnit& unit) {
  const HostPlayer* owner = unit.owner();
  if (owner == nullptr || owner->isNeutral()) {
    if (unit.getType().isMineralField()) return kMineralColour;
    if (unit.getType() == BWAPI::UnitTypes::Resource_Vespene_Geyser) return kGeyserColour;
    return kNeutralColour;
  }
  return playerColour(owner->getID());
}

void drawUnit(RgbImage& image, const HostUnit& unit, bool seen) {
  const Rgb colour = unitColour(unit);
  // With right() 104, px(103) is 25, so the exclusive bound is 26.
  int left = px(unit.left()), top = px(unit.top()), right = px(unit.right() - 1) + 1, bottom = px(unit.bottom() - 1) + 1;
  // Small units still get 2 x 2 pixels.
  if (right - left < 2) right = left + 2;
  if (bottom - top < 2) bottom = top + 2;
  // An unseen unit is drawn hollow, outline only.
  if (!seen) {
    image.drawRect(left, top, right, bottom, colour);
    return;
  }
  // Buildings of players get a darker body inside an outline; resources are plain blocks.
  const bool neutral = unit.owner() == nullptr || unit.owner()->isNeutral();
  const bool building = unit.getType().isBuilding() && !neutral;
  // A player's building under construction gets only its outline; once completed, a body at 0.7
  // brightness goes inside. Everything else is a solid block.
  if (!building || unit.isCompleted()) image.fillRect(left, top, right, bottom, building ? scaled(colour, 0.7) : colour);
  if (building) image.drawRect(left, top, right, bottom, colour);
}

void drawUnits(RgbImage& image, const World& world, const HostPlayer* viewer) {
  // Resources and neutral units first, so that players' units stand on top of them; buildings
  // before the units that walk around them.
  auto pass = [&](auto wanted) {
    for (const auto& unit : world.allUnits()) {
      // Dead units and units loaded inside others are not drawn.
      if (!unit->alive() || unit->isLoaded() || !wanted(*unit)) continue;
      const bool neutral = unit->owner() == nullptr || unit->owner()->isNeutral();
      // Only the unit's own tile decides visibility of an enemy unit.
      const bool seen = viewer == nullptr || neutral || unit->owner() == viewer ||
                        world.isVisible(viewer, unit->getTilePosition());
      drawUnit(image, *unit, seen);
    }
  };
  auto isNeutral = [](const HostUnit& u) { return u.owner() == nullptr || u.owner()->isNeutral(); };
  // Each pass walks all units again; the pass order sets what ends up on top.
  pass(isNeutral);
  pass([&](const HostUnit& u) { return !isNeutral(u) && u.getType().isBuilding(); });
  pass([&](const HostUnit& u) { return !isNeutral(u) && !u.getType().isBuilding(); });
}

void drawModuleDrawings(RgbImage& image, const World& world) {
  for (const Drawing& d : world.drawings()) {
    const Rgb colour = paletteColour(d.color);
    switch (d.kind) {
      case Drawing::Kind::Box: {
        // min and max accept corners in either order; the + 1 makes the far corner's pixel part of
        // the box.
        const int left = std::min(px(d.x1), px(d.x2)), right = std::max(px(d.x1), px(d.x2)) + 1;
        const int top = std::min(px(d.y1), px(d.y2)), bottom = std::max(px(d.y1), px(d.y2)) + 1;
        if (d.solid) {
          image.fillRect(left, top, right, bottom, colour);
        } else {
          // Outlines go through lines, so clip them to just outside the picture first.
          const int w = image.width(), h = image.height();
          // Clamping to -1 and w + 1 keeps drawLine's loops short. Because drawRect draws at right
          // - 1, a clipped edge lands at w, off the picture, and so is not drawn.
          image.drawRect(std::max(left, -1), std::max(top, -1), std::min(right, w + 1), std::min(bottom, h + 1), colour);
        }
        break;
      }
      case Drawing::Kind::Line: {
        int x1 = px(d.x1), y1 = px(d.y1), x2 = px(d.x2), y2 = px(d.y2);
        if (clipLine(x1, y1, x2, y2, image.width(), image.height())) image.drawLine(x1, y1, x2, y2, colour);
        break;
      }
      case Drawing::Kind::Dot:
        // A 3 x 3 square centred on the point.
        image.fillRect(px(d.x1) - 1, px(d.y1) - 1, px(d.x1) + 2, px(d.y1) + 2, colour);
        break;
      case Drawing::Kind::Text:
        // Text starts in the label colour; control bytes in it can change that.
        drawText(image, px(d.x1), px(d.y1), d.text, kLabelColour);
        break;
    }
  }
}

void drawLegend(RgbImage& image, const World& world) {
  // One line for the frame, then one per non-neutral player in that player's colour.
  std::vector<std::pair<std::string, Rgb>> lines{{"frame " + std::to_string(world.frame()), kLabelColour}};
  for (const BWAPI::Player* player : world.players())
    if (!player->isNeutral()) lines.emplace_back(player->getName(), playerColour(player->getID()));
  int width = 0;
  for (const auto& [text, colour] : lines) width = std::max(width, textWidth(text));
  const int height = static_cast<int>(lines.size()) * kLineAdvance;
  // The backing box darkens by 60 % toward black, with 3 pixels of margin around the text drawn at
  // (3, 3).
  for (int y = 0; y < height + 4; ++y)
    for (int x = 0; x < width + 6; ++x) image.blend(x, y, {0, 0, 0}, 0.6);
  for (std::size_t i = 0; i < lines.size(); ++i)
    drawText(image, 3, 3 + static_cast<int>(i) * kLineAdvance, lines[i].first, lines[i].second);
}

}  // namespace

// edge(p, q) handles one side: p == 0 means the line runs parallel to it, kept only if q >= 0; p <
// 0 raises the entry t0, p > 0 lowers the exit t1. Example: (-10, 5) to (10, 5) with width 8 gives
// t0 = 0.5 and t1 = 17 / 20 = 0.85, so x runs from 0 to 7.
bool clipLine(int& x1, int& y1, int& x2, int& y2, int width, int height) {
  // Liang-Barsky against [0, width - 1] x [0, height - 1].
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  double t0 = 0, t1 = 1;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  // An empty picture has nothing a line can be inside.
  if (width <= 0 || height <= 0) return false;
  if (!edge(-dx, x1 - 0.0) || !edge(dx, (width - 1.0) - x1) || !edge(-dy, y1 - 0.0) || !edge(dy, (height - 1.0) - y1))
    return false;
  // The start is saved because x1 and y1 are overwritten before x2 and y2 are computed from it.
  const double ox = x1, oy = y1;
  x1 = static_cast<int>(std::lround(ox + t0 * dx));
  y1 = static_cast<int>(std::lround(oy + t0 * dy));
  x2 = static_cast<int>(std::lround(ox + t1 * dx));
  y2 = static_cast<int>(std::lround(oy + t1 * dy));
  return true;
}

RgbImage drawMatchPicture(const World& world, const HostPlayer* viewer) {
  const MapData& map = world.map();
  // Picture size follows the walk grid: a 512 x 512 walk grid gives 1024 x 1024 pixels.
  RgbImage image(map.walkWidth() * kWalkTilePixels, map.walkHeight() * kWalkTilePixels);
  drawTerrain(image, world, viewer);
  drawStartLocations(image, world);
  drawUnits(image, world, viewer);
  drawModuleDrawings(image, world);
  drawLegend(image, world);
  return image;
}

}  // namespace host
