// Feeds arbitrary text to the level loader, as a level file from outside the
// executable would be. Whatever it reads, it must not crash, every entity it
// makes must be of a class declared creatable from level data, and every
// tilemap must stay within the cell limit and hold the cells its size
// declares, each empty (-1) or a tile of the forest sheet; a level that
// loads has exactly one spawn point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Registration.h"
#include "game/ent/Entity.h"
#include "game/ent/Teleporter.h"
#include "game/util/TiledLoader.h"
#include "game/util/TmxForm.h"
#include "gx/GxSprite.h"
#include "gx/tile/GxTilemap.h"
#include "runtime/ClassBuilder.h"

namespace {

// A level object with a field of each kind a level may set, so that the
// conversions are reached too.
class Probe : public gx::GxSprite, public virtual game::ent::Entity {
  GX_CLASS(Probe, gx::GxSprite)
 public:
  void construct(double X, double Y) {
    GxSprite::construct(X, Y);
    setSize(10, 14);
  }
  void doneSetup() override {}
  void resetEnt() override {}
  std::int32_t count = 0;
  double speed = 0;
  bool flag = false;
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::registerGameClasses();
  gx::ClassBuilder<Probe>("ent.Probe")
      .extends<gx::GxSprite>()
      .implements<game::ent::Entity>()
      .constructor<double, double>()
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("text", &Probe::text)
      .dataFields({"count", "speed", "flag", "text"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gx::Ref<game::util::TiledLoader> loader;
  try {
    loader =
        gx::make<game::util::TiledLoader>(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const gx::Error&) {
    game::ent::Teleporter::resetTeleporters();
    return 0;
  }
  int heroes = 0;
  for (const auto& entity : loader->entities) {
    if (!entity->getClass()->isDataClass()) std::abort();
    if (entity->getClass()->name() == game::util::TiledLoader::PLAYER_CLASS) ++heroes;
  }
  if (heroes != 1) std::abort();  // no lobby: the single player's hero
  for (const auto& tilemap : loader->tilemaps) {
    const std::int64_t cells = std::int64_t{tilemap->widthInTiles} * tilemap->heightInTiles;
    if (cells > game::util::TiledLoader::MAX_LAYER_CELLS) std::abort();
    if (cells > 0 && static_cast<std::int64_t>(tilemap->getData().size()) != cells) std::abort();
    for (std::int32_t tile : tilemap->getData())
      if (tile < -1 || tile > game::util::TmxForm::LAST_TILE) std::abort();
  }
  // The caller owns what was built, and ends it as a play state would; the
  // next level starts without this one's teleporters.
  for (const auto& entity : loader->entities) entity->destroy();
  for (const auto& tilemap : loader->tilemaps) tilemap->destroy();
  game::ent::Teleporter::resetTeleporters();
  return 0;
}
