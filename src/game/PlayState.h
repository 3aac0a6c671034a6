#pragma once

#include <cstdint>
#include <vector>

#include "gx/GxState.h"
#include "gx/group/GxGroup.h"

// The members are named, not included: a source that reaches into one
// includes its header, and a change to an entity rebuilds only those.
namespace gx {
class GxObject;
class GxSprite;
}  // namespace gx
namespace gx::tile {
class GxTilemap;
}
namespace game::ent {
class Clouds;
class Darkness;
class EntGroup;
class Portal;
class Timer;
}  // namespace game::ent
namespace game::ent::chr::qb {
class Quelbrand;
}

namespace game {

namespace util {
class TiledLoader;
}

// The state in which a level is played. create builds the level from its
// TMX text: tilemaps, level objects sorted into the drawing and collision
// groups, one camera per player (split screen for two to four), weather,
// darkness, lava steam and music. Each frame it collides the players with
// the level objects before and after the update and everything with the
// tilemaps, fades the magic tiles, settles the characters, opens the pause
// screen, restarts the level once every player is dead and hands a newly
// used controller to a waiting player.
class PlayState : public gx::GxState {
  GX_CLASS(PlayState, gx::GxState)
 public:
  using Quelbrand = ent::chr::qb::Quelbrand;

  static constexpr std::int32_t KEY_ESCAPE = 27;
  static constexpr std::int32_t KEY_P = 80;
  static constexpr std::int32_t MAGIC_TILE = 15;
  static constexpr double MAGIC_RADIUS = 128;
  static constexpr double MAGIC_FADE_RATE = 6;
  static constexpr std::int32_t VIEW_WIDTH = 320;
  static constexpr std::int32_t VIEW_HEIGHT = 180;

  // useAssetsLvl: read the level from the carried level files; false uses
  // the text already in Reg::lvlText.
  void construct(bool useAssetsLvl = true);
  // Out of line, where the members' classes are complete.
  PlayState();
  ~PlayState() override;
  void create() override;
  void update() override;
  void destroy() override;

  void onCollide(gx::GxObject* object, gx::GxObject* player);
  void onTileCollide(gx::GxObject* object, gx::GxObject* tilemap);
  void updateMagicTiles();
  // Every player is dead: the level goes back to its start in this state.
  void resetEnts();
  void openPauseMenu();
  // Shakes the camera of every player that shows the object.
  void shakeAt(gx::GxObject* object, double intensity, double duration);
  // Leaves split screen: one camera of the game size again.
  static void resetCams();

  // The screens a level opens. Each is the one place where its screen is
  // started: the intro (then the look-around) when the level is built, the
  // level-complete screen at the exit (a level played from bare text, which
  // is no level of the list, goes straight on), and the pause screen.
  void openLevelIntro();
  // skipEffects keeps the screen from flashing the cameras white and lifting
  // the darkness, for an ending that has already lit the level.
  void openPortalMenu(bool skipEffects = false);
  void openWinState();
  // The story's ending, opened over the level once the final boss is beaten.
  void openEndComic();
  // The level after the current one, or the menus after the last.
  static void startNextLevel();

  // Whether the object overlaps the level's exit; a level without an exit
  // has nothing to overlap.
  bool overlapsExit(gx::GxObject* object) const;
  // The level's tilemap for every tile query, or null.
  gx::tile::GxTilemap* levelTilemap() const;
  bool firstBossIsMortar() const;

  static void registerClass();

  // The player characters in the order the level loader made them; a
  // player's idx is its index here.
  std::vector<gx::Ref<Quelbrand>> players;
  std::vector<gx::Ref<gx::GxSprite>> bosses;
  std::int32_t deadPlayers = 0;
  gx::Ref<ent::Portal> portal;
  gx::Ref<ent::Timer> timer;
  gx::Ref<ent::Darkness> darkness;
  gx::Ref<gx::GxBasic> trail;
  gx::Ref<ent::Clouds> clouds;
  // The level's rain or snow, or null.
  gx::Ref<gx::GxObject> weather;
  gx::Ref<gx::group::GxGroup> back;
  gx::Ref<gx::group::GxGroup> gibs;
  gx::Ref<ent::EntGroup> ents;
  gx::Ref<gx::group::GxGroup> emitters;
  gx::Ref<gx::group::GxGroup> tilemaps;
  gx::Ref<gx::group::GxGroup> onTop;
  gx::Ref<gx::group::GxGroup> toCollide;
  gx::Ref<gx::group::GxGroup> toPreCollide;
  gx::Ref<gx::group::GxGroup> chars;
  gx::Ref<gx::group::GxGroup> hud;
  gx::Ref<gx::group::GxGroup> mortarMarkers;
  bool cameraSet = false;
  bool skippedFirstUpdate = false;
  bool useAssetsLvl = true;

 private:
  void makeGroups();
  // Reads the level text and builds it; false (logged) when it cannot.
  bool loadLevel();
  void takeTilemaps(util::TiledLoader& loader);
  void makeLayers(util::TiledLoader& loader);
  void addLavaSteam();
  void sortEntities(util::TiledLoader& loader);
  void splitScreen();
  void playTheme(const util::TiledLoader& loader);
  void collidePlayers(gx::group::GxGroup* group);
  void checkPauseKeys();
  void handOverController();
  bool collides(const Quelbrand& player) const;
};

}  // namespace game
