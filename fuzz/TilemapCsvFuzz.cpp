// Feeds arbitrary text to a tilemap as the CSV of a level's tile layer, then
// collides, searches and casts a ray on whatever grid it became. Text may be
// refused with a gx::Error; nothing else may fail.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gx/EngineRegistration.h"
#include "gx/GxObject.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxPoint.h"
#include "platform/BitmapData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gx::registerEngineClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using gx::tile::GxTilemap;
  using gx::util::GxPoint;
  if (size == 0) return 0;
  const std::int32_t autoMode = data[0] % 3;
  const std::string csv(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto strip = gx::make<platform::BitmapData>(64, 16, true, 0xFF808080u);
  auto map = gx::make<GxTilemap>();
  try {
    map->loadMap(gx::Dynamic(csv), gx::Dynamic(strip), 16, 16, autoMode, 0, 1, 1);
  } catch (const gx::Error&) {
    map->destroy();
    return 0;
  }
  auto body = gx::make<gx::GxObject>(20.0, 20.0, 40.0, 40.0);
  body->last->set(10, 10);
  gx::GxObject::separate(body.get(), map.get());
  map->setTile(1, 1, 3);
  map->setTileByIndex(map->totalTiles - 1, 0);
  (void)map->findPath(GxPoint::get(8, 8), GxPoint::get(map->width - 8, map->height - 8));
  (void)map->ray(GxPoint::get(0, 0), GxPoint::get(map->width, map->height));
  (void)map->getTileInstances(1);
  map->destroy();
  return 0;
}
