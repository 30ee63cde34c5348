/*
 * Renders the terrain analysis as a picture at kScale picture pixels per walk cell. Walkable
 * ground is shaded by height and buildability and tinted by region. Region outlines and holes,
 * region centres, resources, base depot footprints and chokepoint lines are then drawn over it in
 * that order, so later layers cover earlier ones.
 */
#include "host/terrain/AnalysisPicture.h"

#include <cmath>

#include <BWTA/Bases.h>

namespace host {
namespace {

constexpr int kScale = kAnalysisPictureScale;

// A well-spread colour per region id (hues a golden angle apart).
Rgb regionColour(int id) {
  // The hue is in sixths of the circle. For id 1, 137.508 / 60 ≈ 2.29 falls in case 2 with x ≈
  // 0.29, giving green full and blue about a third.
  const double hue = std::fmod(id * 137.508, 360.0) / 60.0;
  const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
  }
  // Maps each channel from 0..1 onto 60..240, so no region colour is black or pure white. Id 1
  // comes out near (60, 240, 112).
  auto channel = [](double v) { return static_cast<std::uint8_t>(60 + v * 180); };
  return {channel(r), channel(g), channel(b)};
}

// Map pixels to picture pixels.
int px(int mapPixel) { return mapPixel * kScale / 8; }

void drawPolygon(RgbImage& image, const BWTA::Polygon& polygon, Rgb colour) {
  // j trails i by one and starts at the last vertex, so the edge from the last vertex back to the
  // first closes the outline.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    image.drawLine(px(polygon[j].x), px(polygon[j].y), px(polygon[i].x), px(polygon[i].y), colour);
}

}  // namespace

RgbImage drawAnalysis(const BWTA::MapInput& map, const BWTA::Terrain& terrain) {
  // Cells left unpainted keep this dark background, which marks unwalkable ground.
  RgbImage image(map.walkWidth() * kScale, map.walkHeight() * kScale, {20, 20, 24});
  // Ground: lighter when higher, darker when not buildable, tinted by the region of its build tile.
  for (int wy = 0; wy < map.walkHeight(); ++wy)
    for (int wx = 0; wx < map.walkWidth(); ++wx) {
      if (!map.isWalkable(wx, wy)) continue;
      // Four walk cells to a tile side, so walk cell (9, 5) belongs to tile (2, 1).
      const int tx = wx / 4, ty = wy / 4;
      const std::size_t t = static_cast<std::size_t>(ty * map.width + tx);
      // A tile beyond the height data counts as level 0.
      const int height = t < map.groundHeight.size() ? map.groundHeight[t] / 2 : 0;
      // Level 2 ground that is not buildable gives 70 + 60 - 25 = 105.
      const int grey = 70 + 30 * height - (map.isBuildable(tx, ty) ? 0 : 25);
      Rgb colour{static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey)};
      image.fillRect(wx * kScale, wy * kScale, (wx + 1) * kScale, (wy + 1) * kScale, colour);
      if (const BWTA::Region* region = terrain.regionAt({tx, ty})) {
        const Rgb tint = regionColour(region->getID());
        for (int y = wy * kScale; y < (wy + 1) * kScale; ++y)
          for (int x = wx * kScale; x < (wx + 1) * kScale; ++x) image.blend(x, y, tint, 0.45);
      }
    }
  for (const BWTA::Region* region : terrain.regions()) {
    drawPolygon(image, region->getPolygon(), {255, 255, 255});
    for (const BWTA::Polygon& hole : region->getPolygon().getHoles()) drawPolygon(image, hole, {200, 200, 200});
    image.drawCircle(px(region->getCenter().x), px(region->getCenter().y), 4, {255, 255, 255});
  }
  for (const BWTA::ResourceInput& r : map.resources) {
    const int w = BWTA::resourceTileWidth(r.typeId), h = BWTA::resourceTileHeight(r.typeId);
    const Rgb colour = BWTA::isGeyserType(r.typeId) ? Rgb{40, 220, 90} : Rgb{80, 200, 255};
    // Tile corners go to map pixels (times 32) and then to picture pixels, with the footprint's
    // width and height in tiles from the resource type.
    image.fillRect(px(r.tile.x * 32), px(r.tile.y * 32), px((r.tile.x + w) * 32), px((r.tile.y + h) * 32), colour);
  }
  for (const BWTA::BaseLocation* base : terrain.baseLocations()) {
    const BWAPI::TilePosition t = base->getTilePosition();
    const Rgb colour = base->isStartLocation() ? Rgb{255, 220, 0} : Rgb{255, 140, 0};
    const int l = px(t.x * 32), top = px(t.y * 32), r = px((t.x + BWTA::kDepotWidth) * 32), b = px((t.y + BWTA::kDepotHeight) * 32);
    image.drawRect(l, top, r, b, colour);
    // A second rectangle inset by one pixel gives the base outline a width of two pixels.
    image.drawRect(l + 1, top + 1, r - 1, b - 1, colour);
  }
  for (const BWTA::Chokepoint* choke : terrain.chokepoints()) {
    const auto& [a, b] = choke->getSides();
    image.drawLine(px(a.x), px(a.y), px(b.x), px(b.y), {255, 40, 40});
    // The same line shifted one pixel right thickens the chokepoint line.
    image.drawLine(px(a.x) + 1, px(a.y), px(b.x) + 1, px(b.y), {255, 40, 40});
    image.drawCircle(px(choke->getCenter().x), px(choke->getCenter().y), 3, {255, 255, 0});
  }
  return image;
}

}  // namespace host
