/*
 * Builds a level from its text, runs its frames and takes it down again. create makes the groups,
 * loadLevel fills them from the loader and sets up cameras and music, and update then runs
 * collisions around the engine's own update. Entities reach the running level through Reg::s,
 * which create sets before any of them is built. The players list drives the cameras, the
 * collisions and the restart once all are dead. Split-screen cameras outlive a level and are put
 * back by resetCams on the way to the menus.
 */
#include "game/PlayState.h"
#include "game/ComicState.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Audio.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/SteamUtils.h"
#include "game/ent/Boss.h"
#include "game/ent/Clouds.h"
#include "game/ent/Darkness.h"
#include "game/ent/EntGroup.h"
#include "game/ent/EntityCollidable.h"
#include "game/ent/FlamePit.h"
#include "game/ent/FlamePitFlame.h"
#include "game/ent/Gib.h"
#include "game/ent/LavaSteam.h"
#include "game/ent/Lightning.h"
#include "game/ent/Portal.h"
#include "game/ent/Rain.h"
#include "game/ent/Saw.h"
#include "game/ent/Snow.h"
#include "game/ent/Teleporter.h"
#include "game/ent/Timer.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/LevelIntroState.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/PortalMenu.h"
#include "game/menu/WinState.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/MultiScaleMode.h"
#include "game/util/QBGamePad.h"
#include "game/util/TiledLoader.h"
#include "game/util/WindowZoom.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxPoint.h"
#include "platform/Assets.h"
#include "platform/Lib.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace game {

namespace GxG = gx::GxG;
using gx::GxObject;
using gx::group::GxGroup;

namespace {

struct Layout {
  std::vector<std::pair<double, double>> cameras;
  std::int32_t stageWidth;
  std::int32_t stageHeight;
};

// Camera positions and window size of split screen, by number of players.
const Layout* splitLayout(std::size_t players) {
  // Entry 0 is for two players. The numbers fit views of 640 x 360 with a gap of 16: centres 656
  // apart need 656 + 640 = 1296 across, and 376 + 360 = 736 down.
  static const std::array<Layout, 3> layouts = {{
      {{{0, -188}, {0, 188}}, 640, 736},
      {{{-328, -188}, {328, -188}, {0, 188}}, 1296, 736},
      {{{-328, -188}, {328, -188}, {-328, 188}, {328, 188}}, 1296, 736},
  }};
  if (players < 2 || players > 4) return nullptr;
  return &layouts[players - 2];
}

gx::Ref<GxGroup> group() {
  return gx::make<GxGroup>(0);
}

bool isLavaTile(std::int32_t tile) {
  return tile >= 22 && tile <= 24;
}

}  // namespace

void PlayState::construct(bool useAssets) {
  GxState::construct(0);
  // Read later by loadLevel, so it has to be set before create runs.
  useAssetsLvl = useAssets;
}

PlayState::PlayState() = default;

PlayState::~PlayState() {
  // The next level may already have put itself in Reg::s; only a pointer to this state is cleared.
  if (Reg::s == this) Reg::s = nullptr;
}

void PlayState::create() {
  GxState::create();
  Reg::s = this;
  if (GxG::mouse) GxG::mouse->set_visible(false);
  // The lists of the previous level's objects.
  ent::Saw::inittedSound = false;
  ent::Saw::clearInstanceList();
  ent::FlamePit::clearInstanceList();
  cameraSet = false;
  players.clear();
  bosses.clear();
  deadPlayers = 0;
  makeGroups();
  // Only the new level's teleporters pair up.
  ent::Teleporter::resetTeleporters();
  // On failure a switch to the menus is already requested and there is no timer, player or portal
  // to go on with.
  if (!loadLevel()) return;
  // The level's objects (the players among them) read the state from here on.
  skippedFirstUpdate = false;
  if (timer) timer->curTime = 0.0001;
  // The first call of update skips the engine's update, so the hud, the exits and the teleporters
  // get one here to be set up for the first frame shown.
  hud->update();
  const std::vector<gx::Ref<gx::GxBasic>> members = ents->members;
  for (const gx::Ref<gx::GxBasic>& member : members)
    if (dynamic_cast<ent::Portal*>(member.get()) || dynamic_cast<ent::Teleporter*>(member.get()))
      member->update();
  openLevelIntro();
  Reg::sendEvent(AchievementEvent::NewLvl);
  Pools::preAllocate();
  Reg::runGarbageCollection();
}

// The order of the add calls is the drawing order, from the backdrop to the mortar markers.
// toCollide, toPreCollide and chars are not added: they only list objects that are drawn and
// updated elsewhere, and adding them would handle those twice.
void PlayState::makeGroups() {
  back = group();
  add(back);
  gibs = group();
  add(gibs);
  ents = gx::make<ent::EntGroup>(0);
  add(ents);
  emitters = group();
  add(emitters);
  tilemaps = group();
  add(tilemaps);
  onTop = group();
  add(onTop);
  toCollide = group();
  toPreCollide = group();
  chars = group();
  hud = group();
  add(hud);
  mortarMarkers = group();
  add(mortarMarkers);
  auto backdrop =
      gx::make<gx::GxSprite>(-16, -16, gx::Dynamic("assets/images/background_720p.png"));
  back->add(backdrop);
  // A scroll factor of 0 keeps the backdrop still while the camera moves over the level.
  backdrop->scrollFactor->set(0, 0);
}

bool PlayState::loadLevel() {
  // When this is false, the text already in Reg::lvlText is built as it stands.
  if (useAssetsLvl) {
    const std::string path = Reg::curLvl ? Reg::curLvl->assetPath : std::string();
    Reg::lvlText = platform::Assets::getText(path).value_or("");
  }
  gx::Ref<util::TiledLoader> loader;
  try {
    loader = gx::make<util::TiledLoader>(Reg::lvlText);
    // Thrown here so that a level without tiles takes the same way out as one that cannot be
    // parsed.
    if (loader->tilemaps.empty()) throw gx::Error("The level has no tile layer");
  } catch (const gx::Error& e) {
    // A broken or missing level file must not stop the game: back to the menus.
    platform::Lib::trace(std::string("Could not build the level: ") + e.what());
    // Nothing has been added to the groups yet, so the loader's objects must be destroyed by hand.
    // The loader itself is null if its constructor threw.
    if (loader) {
      for (const auto& map : loader->tilemaps) map->destroy();
      for (const auto& entity : loader->entities) entity->destroy();
    }
    GxG::switchState(gx::make<menu::MenuBackground>(nullptr));
    return false;
  }
  GxG::cameras->set_bgColor(static_cast<std::uint32_t>(loader->bgColor));
  if (Reg::curLvl) Reg::curLvl->minTime = loader->time;
  // The steps depend on each other: addLavaSteam reads the tilemaps taken here, splitScreen needs
  // the players found by sortEntities, and playTheme needs the bosses.
  takeTilemaps(*loader);
  makeLayers(*loader);
  addLavaSteam();
  sortEntities(*loader);
  Reg::multiplayer = players.size() > 1;
  splitScreen();
  const std::shared_ptr<gx::CameraList> cameras = GxG::cameras->list;
  // Replaces the default camera given in sortEntities with the one of the same index. The loop
  // stops at the shorter list, so a player without a camera of their own keeps the default.
  for (std::size_t i = 0; i < players.size() && cameras && i < cameras->size(); ++i) {
    players[i]->setCamera((*cameras)[i].get());
    players[i]->setCameraFollow();
  }
  playTheme(*loader);
  return true;
}

// Stretches the world bounds in place so that they reach each map's far edges. With x = 0 and a
// width of 640, a map at 0 that is 800 wide makes the width 800; a narrower one at 0 changes
// nothing.
void PlayState::takeTilemaps(util::TiledLoader& loader) {
  gx::util::GxRect& bounds = *GxG::worldBounds;
  for (const gx::Ref<gx::tile::GxTilemap>& map : loader.tilemaps) {
    tilemaps->add(map);
    // The width and height tests use the x and y already moved.
    if (bounds.x > map->x) bounds.x = map->x;
    if (bounds.y > map->y) bounds.y = map->y;
    if (map->x + map->width > bounds.x + bounds.width)
      bounds.width = map->x + map->width - bounds.x;
    if (map->y + map->height > bounds.y + bounds.height)
      bounds.height = map->y + map->height - bounds.y;
  }
}

void PlayState::makeLayers(util::TiledLoader& loader) {
  timer = gx::make<ent::Timer>();
  hud->add(timer);
  clouds = gx::make<ent::Clouds>();
  back->add(clouds);
  darkness = gx::make<ent::Darkness>();
  back->add(darkness);
  // Takes over the alpha the previous level left in destroy, before the level's own setting is
  // applied below.
  darkness->set_alpha(Reg::darknessAlpha);
  // Rain wins over snow.
  if (loader.rain)
    weather = gx::make<ent::Rain>();
  else if (loader.snow)
    weather = gx::make<ent::Snow>();
  // The hud is drawn after the level's groups, so the weather falls in front of them. With neither
  // flag set there is none.
  if (weather) hud->add(weather);
  if (loader.darkness)
    darkness->makeSuperDark();
  else
    darkness->lighten(0.2);
}

// Puts one steam object on each lava cell of the first tile layer. Cells are 16 pixels, so column
// 3 of row 2 gives an offset of 48, 32 from the map's corner.
void PlayState::addLavaSteam() {
  gx::tile::GxTilemap* map = levelTilemap();
  if (!map) return;
  for (std::int32_t row = 0; row < map->heightInTiles; ++row)
    for (std::int32_t column = 0; column < map->widthInTiles; ++column)
      if (isLavaTile(map->getTile(column, row)))
        back->add(gx::make<ent::LavaSteam>(map->x + column * 16.0, map->y + row * 16.0));
}

// Two passes: the first adds everything but the players, the second adds the players, who
// therefore come last in ents and are drawn over the rest.
void PlayState::sortEntities(util::TiledLoader& loader) {
  for (const gx::Ref<gx::GxSprite>& entity : loader.entities)
    if (!dynamic_cast<Quelbrand*>(entity.get())) ents->add(entity);
  for (const gx::Ref<gx::GxSprite>& entity : loader.entities) {
    if (auto* player = dynamic_cast<Quelbrand*>(entity.get())) {
      ents->add(entity);
      // Taken before the player is appended, so the indexes start at 0 and match the positions in
      // players.
      player->idx = static_cast<std::int32_t>(players.size());
      players.emplace_back(player);
      player->setCamera(GxG::camera.get());
      player->setCameraFollow();
      player->stopDisabled = loader.stopDisabled;
      player->jumpDisabled = loader.jumpDisabled;
    } else if (auto* exit = dynamic_cast<ent::Portal*>(entity.get())) {
      // With several exits in a level the last one found is kept.
      portal = gx::Ref<ent::Portal>(exit);
    } else if (dynamic_cast<ent::Boss*>(entity.get())) {
      bosses.push_back(entity);
    }
  }
}

// Does nothing for a single player or for a number without a layout.
void PlayState::splitScreen() {
  const Layout* layout = splitLayout(players.size());
  if (!Reg::multiplayer || !layout) return;
  // A level restarted within a split-screen match keeps its cameras.
  if (GxG::cameras->list && GxG::cameras->list->size() > 1) return;
  // A copy, because remove changes the list being walked.
  const gx::CameraList old = GxG::cameras->list ? *GxG::cameras->list : gx::CameraList{};
  for (const gx::Ref<gx::GxCamera>& camera : old) GxG::cameras->remove(camera, true);
  gx::Ref<gx::GxCamera> first;
  for (const auto& [cx, cy] : layout->cameras) {
    auto camera =
        gx::make<gx::GxCamera>(cx, cy, VIEW_WIDTH, VIEW_HEIGHT, static_cast<double>(Reg::zoom));
    GxG::cameras->add(camera);
    if (!first) first = camera;
  }
  // The old default camera has just been removed, so the first new one takes its place.
  GxG::camera = first;
  if (platform::Stage* stage = GxG::get_stage())
    stage->setWindowSize(layout->stageWidth, layout->stageHeight);
  if (GxG::get_scaleMode())
    GxG::get_scaleMode()->onMeasure(layout->stageWidth, layout->stageHeight);
  // The new mode goes in after the window has its split-screen size.
  GxG::set_scaleMode(gx::make<util::MultiScaleMode>(static_cast<std::int32_t>(players.size())));
}

// The first match wins: a boss, then castle tiles, then snow without lava, then the common theme.
void PlayState::playTheme(const util::TiledLoader& loader) {
  std::string theme = Audio::THEME_GAME;
  if (!bosses.empty()) {
    // Read by name because bosses holds plain sprites. A value that is no bool counts as an
    // ordinary boss.
    const gx::Dynamic final = gx::getProperty(gx::Dynamic(bosses.front()), "final");
    theme = final.isBool() && final.toBool() ? Audio::THEME_FINAL_BOSS : Audio::THEME_BOSS;
  } else if (loader.hasCastleTiles) {
    theme = Audio::THEME_CASTLE;
  } else if (loader.hasSnowTiles && !loader.hasLavaTiles) {
    theme = Audio::THEME_GAME_SNOW;
  }
  Audio::playMusic(theme);
  Audio::playEnvironment(std::nullopt);
  Audio::playEnvironment2(std::nullopt);
}

// Lava steam and magic tiles look at this first layer only. Callers must expect null when there is
// none.
gx::tile::GxTilemap* PlayState::levelTilemap() const {
  if (!tilemaps || tilemaps->members.empty()) return nullptr;
  return dynamic_cast<gx::tile::GxTilemap*>(tilemaps->members.front().get());
}

bool PlayState::overlapsExit(GxObject* object) const {
  return portal && object && portal->overlaps(object);
}

bool PlayState::firstBossIsMortar() const {
  if (bosses.empty()) return false;
  // Looked up by its registered name; if no such class is registered the answer is false.
  const gx::Class* cls = gx::Registry::instance().findClass("ent.mortar.MortarOrc");
  return cls && bosses.front()->getClass()->isSubclassOf(cls);
}

bool PlayState::collides(const Quelbrand& player) const {
  // In a match a player out of play (dead, in an exit) passes through.
  return !Reg::multiplayer || player.affected;
}

void PlayState::collidePlayers(GxGroup* with) {
  // A copy, so that a collision callback may change players without upsetting the loop.
  const std::vector<gx::Ref<Quelbrand>> all = players;
  for (const gx::Ref<Quelbrand>& player : all) {
    if (!collides(*player)) continue;
    GxG::collide(with, player.get(),
                 [this](GxObject* object, GxObject* hero) { onCollide(object, hero); });
  }
}

void PlayState::update() {
  if (!skippedFirstUpdate) {
    // The first frame after building shows the level without moving it.
    skippedFirstUpdate = true;
  } else {
    // Counts down by one each frame and stops at 0, so a platform has to renew the value while the
    // player stands on it.
    for (const gx::Ref<Quelbrand>& player : players)
      player->isOnMovingPlatform = std::max(0, player->isOnMovingPlatform - 1);
    // This group is tested before GxState::update moves anything, toCollide after it.
    collidePlayers(toPreCollide.get());
    Reg::updateAchievements(GxG::elapsed);
    GxState::update();
    collidePlayers(toCollide.get());
    GxG::collide(ents.get(), tilemaps.get(),
                 [this](GxObject* object, GxObject* map) { onTileCollide(object, map); });
    updateMagicTiles();
    const std::vector<gx::Ref<gx::GxBasic>> settling = chars->members;
    // Runs once both collision passes have settled the positions, and over a copy of the list.
    for (const gx::Ref<gx::GxBasic>& member : settling)
      if (auto* character = dynamic_cast<ent::chr::Char*>(member.get()))
        character->updateAfterCollisions();
    checkPauseKeys();
    // Without the test for an empty list a level with no players would restart on every frame, as
    // 0 equals 0.
    if (!players.empty() && deadPlayers == static_cast<std::int32_t>(players.size())) {
      deadPlayers = 0;
      resetEnts();
    }
  }
  handOverController();
  Reg::pollLvlReload();
  // The controllers are only checked when the overlay check returns false.
  if (SteamUtils::checkOverlayPause() || SteamUtils::checkGamePads()) ents->pauseEnts();
}

void PlayState::checkPauseKeys() {
  // A sub state that is requested but not yet open counts too, so one frame cannot ask for two.
  if (subState || _requestedSubState) return;
  const bool key =
      GxG::keys && (GxG::keys->checkStatus(KEY_ESCAPE, 2) || GxG::keys->checkStatus(KEY_P, 2));
  gx::input::gamepad::GxGamepad* pad = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  if (key || (pad && util::QBGamePad::startBtn(pad))) openPauseMenu();
}

void PlayState::handOverController() {
  if (GxG::gamepads) menu::multi::MultiMenu::handOverController(GxG::gamepads->lastActive);
}

void PlayState::onCollide(GxObject* object, GxObject* player) {
  // The pair comes in either order.
  if (!dynamic_cast<Quelbrand*>(player)) std::swap(object, player);
  if (auto* collidable = dynamic_cast<ent::EntityCollidable*>(object)) {
    if (auto* hero = dynamic_cast<Quelbrand*>(player)) collidable->onCollide(hero);
  }
  // Standing on an object counts as ground: the jump timer starts again at its own length,
  // whatever kind of object it is.
  if (auto* hero = dynamic_cast<Quelbrand*>(player); hero && hero->isTouching(GxObject::DOWN))
    hero->jumpTimer->reset(hero->jumpTimer->time);
}

// Entities other than players match nobody in the list and are left alone.
void PlayState::onTileCollide(GxObject* object, GxObject*) {
  for (const gx::Ref<Quelbrand>& player : players) {
    if (player.get() != object || !player->isTouching(GxObject::DOWN)) continue;
    player->isOnGrass = true;
    player->jumpTimer->reset(player->jumpTimer->time);
    Reg::sendPlayerEvent(AchievementEvent::PlayerOnGround, player->idx);
  }
}

// Fades magic tiles out while a player near them faces them and back in otherwise. Each cell keeps
// its own alpha in tileInstanceAlphas; a cell with no entry is fully opaque.
void PlayState::updateMagicTiles() {
  gx::tile::GxTilemap* map = levelTilemap();
  if (!map || map->widthInTiles <= 0) return;
  const std::optional<std::vector<std::int32_t>> cells = map->getTileInstances(MAGIC_TILE);
  if (!cells || cells->empty()) return;
  bool changed = false;
  for (std::int32_t h : *cells) {
    // The centre of the cell. In a map 20 wide at 0, 0, index 45 is column 5 of row 2, so its
    // centre is 88, 40.
    const double cx = (h % map->widthInTiles) * 16.0 + map->x + 8;
    const double cy = std::floor(h / map->widthInTiles) * 16.0 + map->y + 8;
    const auto stored = map->tileInstanceAlphas.find(h);
    const double cur = stored == map->tileInstanceAlphas.end() ? 1 : stored->second;
    double value = cur;
    bool approached = false;
    for (const gx::Ref<Quelbrand>& p : players) {
      gx::Ref<gx::util::GxPoint> m = p->getMidpoint();
      const double d = std::hypot(m->x - cx, m->y - cy);
      m->put();
      // The player must stand wholly before the tile's near edge, 8 from its centre. Someone
      // inside its column does not count, and the tile fades back in.
      const bool facingIt = (p->facing == GxObject::RIGHT && p->x + p->width <= cx - 8) ||
                            (p->facing == GxObject::LEFT && p->x >= cx + 8);
      if (d <= MAGIC_RADIUS && facingIt) {
        approached = true;
        // Starts from cur and not from value, so two players at one tile do not fade it twice as
        // fast.
        value = std::max(0.0, cur - GxG::elapsed * MAGIC_FADE_RATE);
      }
    }
    if (!approached) value = std::min(1.0, cur + GxG::elapsed * MAGIC_FADE_RATE);
    if (value != cur) {
      map->tileInstanceAlphas[h] = value;
      changed = true;
    }
  }
  // The map is only marked for redrawing when some alpha really changed.
  if (changed) map->setDirty();
}

// Restarts the level in place, without loading it again. Groups are walked as copies because a
// reset may add or remove members.
void PlayState::resetEnts() {
  ents->resetEnts();
  if (timer) timer->resetEnt();
  if (darkness) darkness->lighten(0.2);
  const std::vector<gx::Ref<gx::GxBasic>> remains = gibs->members;
  for (const gx::Ref<gx::GxBasic>& member : remains)
    if (auto* gib = dynamic_cast<ent::Gib*>(member.get())) gib->onReset();
  const std::vector<gx::Ref<gx::GxBasic>> overlays = hud->members;
  for (const gx::Ref<gx::GxBasic>& member : overlays) {
    if (!member) continue;
    // Compares the exact class, so an object of a derived class is not reset here.
    if (member->getClass() == ent::Lightning::staticClass())
      static_cast<ent::Lightning*>(member.get())->resetEnt();
    else if (member->getClass() == ent::FlamePitFlame::staticClass())
      static_cast<ent::FlamePitFlame*>(member.get())->resetEnt();
  }
  const std::vector<gx::Ref<gx::GxBasic>> markers = mortarMarkers->members;
  for (const gx::Ref<gx::GxBasic>& marker : markers) {
    if (!marker) continue;
    marker->kill();
    marker->destroy();
  }
  // The markers were destroyed above; the group must not keep them.
  mortarMarkers->clear();
}

void PlayState::openPauseMenu() {
  // Tested again here because checkPauseKeys is not the only way in: the method is also registered
  // by name.
  if (subState || _requestedSubState) return;
  ents->pauseEnts();
  openSubState(gx::make<menu::PauseMenu>());
}

void PlayState::openLevelIntro() {
  openSubState(gx::make<menu::LevelIntroState>());
}

void PlayState::openPortalMenu(bool skipEffects) {
  // A level played from its text alone is no level of the list.
  if (!Reg::curLvl) {
    startNextLevel();
    return;
  }
  openSubState(gx::make<menu::PortalMenu>(skipEffects));
}

void PlayState::openWinState() {
  GxG::switchState(gx::make<menu::WinState>(gx::Ref<PlayState>(this)));
}

void PlayState::openEndComic() {
  openSubState(gx::make<ComicState>(ComicState::END));
}

// Goes on to the next level if there is one and its file exists, otherwise to the menus. The
// cameras are reset only on the way to the menus, so a split-screen match keeps them from level to
// level.
void PlayState::startNextLevel() {
  if (Reg::lvls.empty()) menu::LvlData::buildList();
  const gx::Ref<menu::LvlData> next =
      Reg::curLvl ? menu::LvlData::getNext(Reg::curLvl->idx) : nullptr;
  if (next && platform::Assets::exists(next->assetPath)) {
    Reg::curLvl = next;
    Reg::openPlayStateRedo();
    return;
  }
  resetCams();
  GxG::switchState(gx::make<menu::MenuBackground>(nullptr));
}

// Shakes only the cameras that have the object in view. With a multiplier of 0.5 an intensity of
// 0.02 becomes 0.01.
void PlayState::shakeAt(GxObject* object, double intensity, double duration) {
  const std::vector<gx::Ref<Quelbrand>> all = players;
  for (const gx::Ref<Quelbrand>& p : all)
    if (p->cam && object->isOnScreen(p->cam.get()))
      p->cam->shake(Reg::shakeMult * intensity, duration, nullptr);
}

void PlayState::resetCams() {
  // With a single camera there was no split screen, and the window and scale mode stay as they
  // are.
  if (!GxG::cameras || !GxG::cameras->list || GxG::cameras->list->size() <= 1) return;
  GxG::cameras->reset();
  if (GxG::get_scaleMode()) GxG::get_scaleMode()->onMeasure(640, 360);
  GxG::set_scaleMode(gx::make<gx::system::scaleModes::PixelPerfectScaleMode>());
  // Split-screen play grew the window; every screen after it is drawn for
  // the window the zoom option gives.
  util::WindowZoom::apply();
}

// The order matters: the overlay's alpha and the cameras' targets are dealt with while darkness
// and players are still there, before the base class takes the groups down.
void PlayState::destroy() {
  if (Reg::s == this) Reg::s = nullptr;
  // The next level's overlay starts where this one's is.
  if (darkness) Reg::darknessAlpha = darkness->alpha;
  // The cameras outlive the state; they must not keep the players.
  for (const gx::Ref<Quelbrand>& p : players)
    if (p->cam && p->cam->target.get() == p.get()) p->cam->follow(nullptr);
  players.clear();
  bosses.clear();
  portal = nullptr;
  // These lists were never added to the state, so the base class does not reach them. They are
  // null if create did not run.
  for (GxGroup* list : {toCollide.get(), toPreCollide.get(), chars.get()})
    if (list) list->clear();
  GxState::destroy();
}

// The strings are the names by which members are found at run time, so a renamed member must keep
// its string or the lookups must change with it. The constructor's argument defaults to true, a
// level read from the assets.
void PlayState::registerClass() {
  gx::ClassBuilder<PlayState>("PlayState")
      .extends<gx::GxState>()
      .constructor<bool>({true})
      .field("players", &PlayState::players)
      .field("bosses", &PlayState::bosses)
      .field("deadPlayers", &PlayState::deadPlayers)
      .field("portal", &PlayState::portal)
      .field("timer", &PlayState::timer)
      .field("darkness", &PlayState::darkness)
      .field("trail", &PlayState::trail)
      .field("clouds", &PlayState::clouds)
      .field("weather", &PlayState::weather)
      .field("back", &PlayState::back)
      .field("gibs", &PlayState::gibs)
      .field("ents", &PlayState::ents)
      .field("emitters", &PlayState::emitters)
      .field("tilemaps", &PlayState::tilemaps)
      .field("onTop", &PlayState::onTop)
      .field("toCollide", &PlayState::toCollide)
      .field("toPreCollide", &PlayState::toPreCollide)
      .field("chars", &PlayState::chars)
      .field("hud", &PlayState::hud)
      .field("mortarMarkers", &PlayState::mortarMarkers)
      .field("cameraSet", &PlayState::cameraSet)
      .field("skippedFirstUpdate", &PlayState::skippedFirstUpdate)
      .field("useAssetsLvl", &PlayState::useAssetsLvl)
      .method("onCollide", &PlayState::onCollide)
      .method("onTileCollide", &PlayState::onTileCollide)
      .method("updateMagicTiles", &PlayState::updateMagicTiles)
      .method("resetEnts", &PlayState::resetEnts)
      .method("openPauseMenu", &PlayState::openPauseMenu)
      .method("shakeAt", &PlayState::shakeAt)
      .staticMethod("resetCams", &PlayState::resetCams);
}

}  // namespace game
